// The units of forces and moments in the printed document.

#include "test_document.h"

#include "support/gui/pdf_reader.h"

#include <QRegularExpression>

#include <algorithm>

namespace velmora {
namespace {

using Word = PdfReader::Word;

/// The words that follow each other without a gap, such as a symbol and its index, as one text.
QString joined(std::vector<Word> words) {
    std::ranges::sort(words, {}, [](const Word& word) { return word.box.left(); });
    QString text;
    for (const Word& word : words)
        text += word.text;
    return text;
}

/// The symbol of a unit: the words just before it on its line, or else the column heading right above it.
QString symbolOf(const Word& unit, const std::vector<Word>& words) {
    constexpr double blank = 1.5; // mm, wider than a blank and narrower than a table's column gap
    constexpr double touching = 0.1;
    std::vector<Word> before;
    for (double end = unit.box.left(), gap = blank;; gap = touching) {
        const auto next = std::ranges::find_if(words, [&](const Word& word) {
            return word.box.right() <= end + touching && end - word.box.right() < gap &&
                   word.box.center().y() > unit.box.top() && word.box.center().y() < unit.box.bottom();
        });
        if (next == words.end())
            break;
        before.push_back(*next);
        end = next->box.left();
    }
    if (!before.empty())
        return joined(before);
    std::vector<Word> heading;
    for (const Word& word : words)
        if (const QPointF centre = word.box.center(); centre.x() > unit.box.left() && centre.x() < unit.box.right() &&
                                                      centre.y() < unit.box.top() &&
                                                      unit.box.top() - centre.y() < unit.box.height())
            heading.push_back(word);
    return joined(heading);
}

/// Every force or moment on the sheet with its unit, such as "Qh [kN/m]".
QStringList labelledUnits(const std::vector<Word>& words) {
    const QRegularExpression forceUnit(R"(^\[kNm?(/m)?\]$)");
    QStringList labels;
    for (const Word& unit : words)
        if (forceUnit.match(unit.text).hasMatch())
            labels << symbolOf(unit, words) + ' ' + unit.text;
    return labels;
}

struct BodyUnits {
    ExampleRecord record;
    const char* force;
    const char* moment;
};

TEST(PrintedUnits, AWallIsReckonedPerMetreOnEveryPageAndAPileAsAWhole) {
    /// The forces and moments on each page: the loads; the anchors; the loads and the resultant at the toe; the
    /// diagrams of normal force, shear force and moment; the resultant of each pass.
    const std::array<std::pair<QStringList, QStringList>, pageCount> labels{{
        {{"V", "H"}, {"M"}},
        {{"A"}, {}},
        {{"V", "H", "Qh", "Qv"}, {"M"}},
        {{"V", "H"}, {"M"}},
        {{"Qv", "Qh"}, {}},
    }};
    for (const auto& [record, force, moment] :
         {BodyUnits{exampleCantileverWall(), "[kN/m]", "[kNm/m]"}, BodyUnits{examplePile(), "[kN]", "[kNm]"}}) {
        TestDocument test;
        test.open(record);
        test.print({1, 2, 3, 4, 5});
        ASSERT_EQ(pdfSheetCount(test.pdf()), pageCount);
        const PdfReader pdf(test.pdf());
        for (int sheet = 1; sheet <= pageCount; ++sheet) {
            const auto& [forces, moments] = labels.at(sheet - 1);
            QStringList expected;
            for (const QString& symbol : forces)
                expected << symbol + ' ' + force;
            for (const QString& symbol : moments)
                expected << symbol + ' ' + moment;
            EXPECT_THAT(labelledUnits(pdf.words(sheet)), testing::UnorderedElementsAreArray(expected))
                << record.name << ", page " << sheet << ":\n"
                << pdfLines(test.pdf(), sheet).join('\n').toStdString();
        }
        EXPECT_THAT(test.user.boxes, testing::IsEmpty());
    }
}

} // namespace
} // namespace velmora
