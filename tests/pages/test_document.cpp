#include "test_document.h"

#include "kernel/clsBERECHNEN.h"
#include "store/record_io.h"

#include <QCoreApplication>
#include <QProcess>

namespace velmora {
namespace {

QString pdfToText(const QStringList& arguments) {
    QProcess process;
    process.start("pdftotext", arguments + QStringList{"-"});
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << process.readAllStandardError().constData();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TestDocument::TestDocument(const QString& localeName) : TestRun(localeName) {
    workspace.resize(1200, 750);
    workspace.show();
    document.device().setOutputFileName(pdf());
}

RecordId TestDocument::add(const ExampleRecord& record) {
    const RecordId id = addRecord(db, record.name, record.comment, record.input);
    resetResultHeader(db, id);
    return id;
}

void TestDocument::calculate() {
    RecordedProgress unseen;
    ASSERT_TRUE(clsBERECHNEN(run, unseen).BERECHNUNG()) << testing::PrintToString(user.boxes);
}

void TestDocument::open(const ExampleRecord& record) {
    const RecordId id = add(record);
    calculate();
    document.load(PageId::InputSketch);
    document.load(PageId::ResultSketch);
    db.update("A1", {{"BONEU", false}}, {{"ID", id}});
}

void TestDocument::close() {
    for (Page* each : document.pages())
        workspace.unload(*each);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDocument::print(std::initializer_list<int> numbers) {
    std::vector<Page*> chosen;
    for (const int number : numbers)
        chosen.push_back(&page(number));
    document.print(chosen);
}

QStringList pdfLines(const QString& file, int sheet, const QRectF& area) {
    // At 254 dots to the inch, a dot is a tenth of a millimetre.
    const auto dots = [](double length) { return QString::number(qRound(length * 10)); };
    const QString number = QString::number(sheet);
    const QString text = pdfToText({"-layout", "-r", "254", "-f", number, "-l", number, "-x", dots(area.x()), "-y",
                                    dots(area.y()), "-W", dots(area.width()), "-H", dots(area.height()), file});
    QStringList lines;
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    return lines;
}

int pdfSheetCount(const QString& file) {
    return static_cast<int>(pdfToText({file}).count('\f'));
}

} // namespace velmora
