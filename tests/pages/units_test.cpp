// The units of forces and moments in the printed document.

#include "test_document.h"

#include <QRegularExpression>

namespace velmora {
namespace {

/// Every unit of a force or a moment in the text, in the order of reading.
QStringList forceUnits(const QStringList& lines) {
    QStringList units;
    for (const auto& match : QRegularExpression(R"(\[kNm?(/m)?\])").globalMatch(lines.join('\n')))
        units << match.captured();
    return units;
}

QStringList repeated(const QString& unit, int count) {
    QStringList units;
    for (int i = 0; i < count; ++i)
        units << unit;
    return units;
}

struct BodyUnits {
    ExampleRecord record;
    const char* force;
    const char* moment;
};

TEST(PrintedUnits, AWallIsReckonedPerMetreOnEveryPageAndAPileAsAWhole) {
    /// How many forces and moments each page labels: the loads, the anchors, the loads and the resultant at the
    /// toe, the diagrams of normal force, shear force and moment, and the resultant of each pass.
    constexpr std::array<std::pair<int, int>, pageCount> labels{{{2, 1}, {1, 0}, {4, 1}, {2, 1}, {2, 0}}};
    for (const auto& [record, force, moment] :
         {BodyUnits{exampleCantileverWall(), "[kN/m]", "[kNm/m]"}, BodyUnits{examplePile(), "[kN]", "[kNm]"}}) {
        TestDocument test;
        test.open(record);
        test.print({1, 2, 3, 4, 5});
        ASSERT_EQ(pdfSheetCount(test.pdf()), pageCount);
        for (int sheet = 1; sheet <= pageCount; ++sheet) {
            const auto [forces, moments] = labels.at(sheet - 1);
            const QStringList lines = pdfLines(test.pdf(), sheet);
            EXPECT_THAT(forceUnits(lines),
                        testing::UnorderedElementsAreArray(repeated(force, forces) + repeated(moment, moments)))
                << record.name << ", page " << sheet << ":\n"
                << lines.join('\n').toStdString();
        }
        EXPECT_THAT(test.user.boxes, testing::IsEmpty());
    }
}

} // namespace
} // namespace velmora
