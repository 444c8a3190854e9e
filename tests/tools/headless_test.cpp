/*
 * Runs the headless tool as a separate process, as a shell would, and checks its exit code, its
 * standard output and what it leaves on disk. The tests prepare and inspect the project through
 * their own connection, while the tool opens the same file by its path. Expected texts are German
 * unless a test passes another locale.
 */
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

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "exit " << outcome.exitCode << ", output \"" << outcome.output.toStdString() << '"';
}

// The locale goes in through the environment, because the test's own default locale does not reach
// another process. Standard error is not part of the outcome, so a command that ends by an
// exception shows only its exit code here.
Outcome headless(const QStringList& arguments, const QString& locale = "de_DE.UTF-8") {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", locale);
    process.setProcessEnvironment(environment);
    process.start(HEADLESS_PROGRAM, arguments);
    process.waitForFinished(-1);
    // A program that crashed gives -1, which no normal exit code equals.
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
    // A new database has no marked record, so there is nothing to calculate.
    EXPECT_EQ(headless({"calculate", file}).exitCode, 1) << "no record";

    openProjectDatabase(test.db, file);
    addRecord(test.db, "P", "", examplePile().input);
    EXPECT_EQ(headless({"new", file}).exitCode, 1) << "never overwrites";
    EXPECT_THAT(headless({"calculate", file}), testing::FieldsAre(0, ""));
    EXPECT_EQ(test.dump("SELECT count(*) FROM A1 WHERE BONEU AND HH>0"), "1");

    // Zero is below the minimum of 0.001, so the next calculation must be refused.
    test.db.update("E7", {{"DEZMAX", 0}}, {});
    // Read after the update, so that any difference later can only come from the failed run.
    const QByteArray calculated = contentOf(file);
    EXPECT_THAT(headless({"calculate", file}),
                testing::FieldsAre(1, "Maximale Streifenhöhe: Zahlenwert außerhalb der vorgegeben Schranken:\n"
                                      "Minimum: 0,001, Maximum: 10\n"));
    EXPECT_TRUE(contentOf(file) == calculated) << "a failed calculation keeps the former results";
}

TEST(Headless, RefusesANumberThatAnotherToolHasStoredOutsideItsLimitsAndKeepsTheFormerResults) {
    // Builds the text of the box as the tool prints it, title first. The final newline is the one
    // that the tool adds after each box.
    const auto refusal = [](const char* title, const char* range) {
        return QString(title) + ": Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: " + range + "\n";
    };
    const std::pair<const char*, QString> cases[]{
        {"UPDATE E2 SET B=-1", refusal("Pfahlbreite", "0,1, Maximum: 15")},
        {"UPDATE E2 SET B=0", refusal("Pfahlbreite", "0,1, Maximum: 15")},
        {"UPDATE E2 SET L=0", refusal("Pfahllänge", "0,1, Maximum: 15")},
        {"UPDATE E2 SET A=0", refusal("Pfahlquerschnitt", "0,1, Maximum: 200")},
        {"UPDATE E2 SET GA=-20", refusal("Wichte des Bodens", "5, Maximum: 30")},
        {"UPDATE E7 SET DEZMAX=1e-30, H0=1e-30, DELH=1e-30", refusal("Maximale Streifenhöhe", "0,001, Maximum: 10")},
        // As the fuzzer found it; the first number beyond its limits in the order of the form is named.
        {"UPDATE E2 SET B=1, L=1, A=-0.25, GA=1e-38; UPDATE E7 SET DEZMAX=1e-30, H0=1e-30, DELH=1e-30",
         refusal("Pfahlquerschnitt", "0,1, Maximum: 200")},
    };
    // Each case starts from a fresh project with valid results, so a refusal cannot stem from an
    // earlier change.
    for (const auto& [change, output] : cases) {
        SCOPED_TRACE(change);
        TestRun test;
        const QString file = test.db.path();
        addRecord(test.db, "P", "", examplePile().input);
        ASSERT_EQ(headless({"calculate", file}).exitCode, 0);
        // Taken before the change: the results in A1 and the number of rows in A4 must both
        // survive the refused run.
        const QString results = test.dump("SELECT HH, H2 FROM A1") + test.dump("SELECT count(*) FROM A4");
        // The last case holds two statements, which are run one by one.
        for (const QString& statement : QString(change).split(';'))
            test.db.execute(statement);

        EXPECT_THAT(headless({"calculate", file}), testing::FieldsAre(1, output));
        EXPECT_EQ(test.dump("SELECT HH, H2 FROM A1") + test.dump("SELECT count(*) FROM A4"), results);
    }

    // Under an English locale both the wording and the decimal sign change: 0.1 instead of 0,1.
    TestRun test;
    addRecord(test.db, "P", "", examplePile().input);
    test.db.execute("UPDATE E2 SET B=-1");
    EXPECT_THAT(headless({"calculate", test.db.path()}, "en_US.UTF-8"),
                testing::FieldsAre(1, "Pfahlbreite: Numeric value out of preset limits:\nMinimum: 0.1, Maximum: 15\n"));
}

// Limits count as allowed: a width B of 0.1 passes here, while 0 is refused in the test above.
TEST(Headless, CalculatesNumbersAtTheirLimits) {
    // Nothing is iterated, so the depth is the first one, H0 = 3 m, whatever the other numbers.
    for (const char* change :
         {"UPDATE E2 SET B=0.1", "UPDATE E2 SET B=15, L=15", "UPDATE E2 SET L=0.1, A=0.1", "UPDATE E2 SET A=200",
          "UPDATE E2 SET GA=5", "UPDATE E2 SET GA=30", "UPDATE E7 SET DEZMAX=0.001", "UPDATE E7 SET H2=2.7"}) {
        SCOPED_TRACE(change);
        TestRun test;
        addRecord(test.db, "P", "", examplePile().input);
        test.db.execute("UPDATE E7 SET KRIT=0");
        test.db.execute(change);
        EXPECT_THAT(headless({"calculate", test.db.path()}), testing::FieldsAre(0, ""));
        // The row must also be flagged by BONEU, so a depth without that flag would give an empty
        // text instead of 3.
        EXPECT_EQ(test.dump("SELECT HH FROM A1 WHERE BONEU"), "3");
    }
}

TEST(Headless, PrintsTheFivePagesOfACalculatedRecord) {
    TestRun test;
    const QString file = test.db.path(), pdf = test.folder.filePath("out.pdf");
    addRecord(test.db, "ANKER", "", exampleAnchoredWall().input);
    EXPECT_EQ(headless({"print", file, pdf}).exitCode, 1) << "not calculated";
    // The refusal comes before the printer is given its file name, so not even an empty file may
    // appear.
    EXPECT_FALSE(QFile::exists(pdf));

    ASSERT_EQ(headless({"calculate", file}).exitCode, 0);
    EXPECT_EQ(headless({"print", file, test.folder.filePath("no folder/out.pdf")}).exitCode, 1);
    EXPECT_EQ(headless({"print", file, file}).exitCode, 1) << "never over the project";
    // A valid database that is not the project itself: comparing the two paths would not protect
    // it, so its bytes are compared before and after.
    const QString other = test.folder.filePath("other.mdb");
    createProjectDatabase(other);
    const QByteArray before = contentOf(other);
    EXPECT_EQ(headless({"print", file, other}).exitCode, 1) << "nor over another database";
    EXPECT_TRUE(contentOf(other) == before);
    ASSERT_THAT(headless({"print", file, pdf}), testing::FieldsAre(0, ""));

    const PdfReader printed(pdf);
    ASSERT_EQ(printed.pageCount(), 5);
    // Raised before each use, since the reader counts pages from 1. The titles therefore also
    // check the order of the pages.
    int page = 0;
    for (const char* title :
         {"Berechnungsvorgaben", "Erddruck: Linke", "Drucklinie", "Biegemoment", "Iterationsschritte"})
        EXPECT_THAT(printed.text(++page).toStdString(),
                    AllOf(testing::HasSubstr("Datensatz ANKER"), testing::HasSubstr(title)));
}

} // namespace
} // namespace velmora
