/*
 * Drives a real document from storing a record to reading the printed PDF. A record is added as
 * the marked one with an empty result header, calculated, and then shown by loading pages.
 * Printing writes to one file in the folder of the run, which pdfLines and pdfSheetCount read
 * back.
 */
#include "test_document.h"

#include "kernel/clsBERECHNEN.h"
#include "store/record_io.h"
#include "support/gui/pdf_reader.h"

#include <QCoreApplication>

namespace velmora {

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
    // Cleared only after both sketches have loaded, since they fit their windows while the flag is
    // set.
    db.update("A1", {{"BONEU", false}}, {{"ID", id}});
}

void TestDocument::close() {
    for (Page* each : document.pages())
        workspace.unload(*each);
    // Carries out pending deleteLater calls now; without a running event loop they would wait.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDocument::print(std::initializer_list<int> numbers) {
    std::vector<Page*> chosen;
    for (const int number : numbers)
        chosen.push_back(&page(number));
    document.print(chosen);
}

QStringList pdfLines(const QString& file, int sheet, const QRectF& area) {
    QStringList lines;
    for (const QString& line : PdfReader(file).text(sheet, area).split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    return lines;
}

int pdfSheetCount(const QString& file) {
    return PdfReader(file).pageCount();
}

} // namespace velmora
