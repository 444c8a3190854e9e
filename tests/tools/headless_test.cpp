#include "store/example_records.h"
#include "store/record_io.h"

#include "support/gui/pdf_reader.h"
#include "support/testing.h"

#include <QProcess>

namespace velmora {
namespace {

struct Outcome {
    int exitCode;
    QString output;
};

Outcome headless(const QStringList& arguments) {
    QProcess process;
    process.start(HEADLESS_PROGRAM, arguments);
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput()};
}

QByteArray contentOf(const QString& file) {
    QFile opened(file);
    return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
}

TEST(Headless, CalculatesInPlaceAndTellsTheOutcomeByItsExitCode) {
    TestRun test;
    const QString file = test.folder.filePath("new.mdb");
    EXPECT_EQ(headless({"calculate", file}).exitCode, 1) << "no file";
    ASSERT_EQ(headless({"new", file}).exitCode, 0);
    EXPECT_EQ(headless({"calculate", file}).exitCode, 1) << "no record";

    openProjectDatabase(test.db, file);
    addRecord(test.db, "P", "", examplePile().input);
    EXPECT_EQ(headless({"new", file}).exitCode, 1) << "never overwrites";
    EXPECT_THAT(headless({"calculate", file}), testing::FieldsAre(0, ""));
    EXPECT_EQ(test.dump("SELECT count(*) FROM A1 WHERE BONEU AND HH>0"), "1");

    test.db.update("E7", {{"DEZMAX", 0}}, {});
    const QByteArray calculated = contentOf(file);
    EXPECT_THAT(headless({"calculate", file}),
                testing::FieldsAre(1, "Auswerten: Die maximale Streifenhöhe muss größer als 0 sein.\n"));
    EXPECT_TRUE(contentOf(file) == calculated) << "a failed calculation keeps the former results";
}

TEST(Headless, PrintsTheFivePagesOfACalculatedRecord) {
    TestRun test;
    const QString file = test.db.path(), pdf = test.folder.filePath("out.pdf");
    addRecord(test.db, "ANKER", "", exampleAnchoredWall().input);
    EXPECT_EQ(headless({"print", file, pdf}).exitCode, 1) << "not calculated";
    EXPECT_FALSE(QFile::exists(pdf));

    ASSERT_EQ(headless({"calculate", file}).exitCode, 0);
    EXPECT_EQ(headless({"print", file, test.folder.filePath("no folder/out.pdf")}).exitCode, 1);
    EXPECT_EQ(headless({"print", file, file}).exitCode, 1) << "never over the project";
    const QString other = test.folder.filePath("other.mdb");
    createProjectDatabase(other);
    const QByteArray before = contentOf(other);
    EXPECT_EQ(headless({"print", file, other}).exitCode, 1) << "nor over another database";
    EXPECT_TRUE(contentOf(other) == before);
    ASSERT_THAT(headless({"print", file, pdf}), testing::FieldsAre(0, ""));

    const PdfReader printed(pdf);
    ASSERT_EQ(printed.pageCount(), 5);
    int page = 0;
    for (const char* title :
         {"Berechnungsvorgaben", "Erddruck: Linke", "Drucklinie", "Biegemoment", "Iterationsschritte"})
        EXPECT_THAT(printed.text(++page).toStdString(),
                    AllOf(testing::HasSubstr("Datensatz ANKER"), testing::HasSubstr(title)));
}

} // namespace
} // namespace velmora
