// Printing and the export to the word processor.

#include "test_document.h"

#include "platform/files.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Prints through the print dialog, which `operate` fills in. Returns the page numbers in the headers of the file.
QStringList printThroughDialog(TestDocument& test, const std::function<void(QDialog&)>& operate) {
    // A file left by an earlier call would otherwise be read as the result of this one.
    QFile::remove(test.pdf());
    // Queued before the dialog exists: askWhatToPrint() blocks while the dialog is open, and the
    // dialog's own event loop runs this. The references stay valid because the call returns only
    // after the dialog has been accepted.
    QTimer::singleShot(0, [&] {
        auto& dialog = *qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        operate(dialog);
        dialog.accept();
    });
    test.document.print(test.document.askWhatToPrint());

    QStringList numbers;
    // Takes the three characters after "Seite ", for example "2/5". The first line of a sheet must
    // therefore carry a page number, so this does not suit pages whose header or number is
    // switched off.
    for (int sheet = 1; sheet <= pdfSheetCount(test.pdf()); ++sheet)
        numbers << pdfLines(test.pdf(), sheet).first().section("Seite ", 1).first(3);
    return numbers;
}

// Leaves the two spin boxes at their preset, which one test checks by choosing nothing more.
void chooseRange(QDialog& dialog) {
    dialog.findChild<QRadioButton*>("printRange")->click();
}

// Needs the program unzip on the search path; -p writes the entry to standard output without
// creating a file. A failure is recorded, but the caller still gets whatever was read.
QByteArray unzip(const QString& archive, const QString& entry) {
    QProcess process;
    process.start("unzip", {"-p", archive, entry});
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << entry.toStdString();
    return process.readAllStandardOutput();
}

TEST(Printing, TheChosenRangeOfTheLoadedPagesGoesIntoOneFile) {
    TestDocument test;
    test.open(examplePile());
    test.workspace.showWindow(test.page(4));
    const auto secondAndThird = [](QDialog& dialog) {
        chooseRange(dialog);
        dialog.findChild<QSpinBox*>("from")->setValue(2);
        dialog.findChild<QSpinBox*>("to")->setValue(3);
    };
    EXPECT_THAT(printThroughDialog(test, secondAndThird), ElementsAre("2/5", "3/5"));
    EXPECT_THAT(printThroughDialog(test, [](QDialog&) {}), ElementsAre("1/5", "2/5", "3/5", "4/5", "5/5"));
    EXPECT_THAT(printThroughDialog(test, chooseRange), ElementsAre("4/5")) << "preset to the active page";

    test.close();
    test.workspace.showWindow(test.page(3));
    // With the input pages closed, 3, 4 and 5 are the loaded ones. The range counts positions
    // among the loaded pages, so 2 to 3 now means pages 4 and 5.
    EXPECT_THAT(printThroughDialog(test, secondAndThird), ElementsAre("4/5", "5/5"));
    const auto reversed = [](QDialog& dialog) { dialog.findChild<QCheckBox*>("reverse")->click(); };
    EXPECT_THAT(printThroughDialog(test, reversed), ElementsAre("5/5", "4/5", "3/5"));
    EXPECT_THAT(test.user.boxes, IsEmpty());
}

TEST(Printing, AnotherRecordIsNotProposedTheFileOfTheOneBefore) {
    TestDocument test;
    // Stands for a job of an earlier record. Accepting the dialog untouched must then yield the
    // name of the current record, in the same folder.
    test.document.device().setDocName("VELMORA-WAND");
    test.document.device().setOutputFileName(test.folder.filePath("VELMORA-WAND.pdf"));
    test.add(examplePile());
    test.page(1);
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept(); });
    test.document.askWhatToPrint();
    EXPECT_EQ(test.document.device().outputFileName(), test.folder.filePath("VELMORA-PFAHL.pdf"));
}

TEST(Printing, AJobThatCannotBeSentIsReportedAndLeavesNothingBehind) {
    TestDocument test;
    test.open(examplePile());
    // The folder does not exist, so the file cannot be created. Cancel at the first message ends
    // the job, which is why two pages give a single box.
    test.document.device().setOutputFileName(test.folder.filePath("no folder/a.pdf"));
    test.user.answers = {Answer::Cancel};
    test.print({2, 3});
    ASSERT_EQ(test.user.boxes.size(), 1U);
    EXPECT_TRUE(test.user.messages()[0].startsWith("Drucken von Seite 1: QX-Fehler: 482\n"));

    test.document.device().setOutputFileName(test.pdf());
    // One sheet in the file shows that nothing of the failed job was carried over into this one.
    test.page(5).DRUCKEN();
    EXPECT_EQ(pdfSheetCount(test.pdf()), 1);
}

TEST(Printing, NeverWritesOverADatabaseWhicheverPathLeadsToIt) {
    TestDocument test;
    test.open(examplePile());
    const QString project = test.db.path();
    const QString logged = test.folder.filePath("ARCHIV.mdb");
    Connection::create(logged, "CREATE TABLE T (X)");
    // Has to stay open to the end of the test: SQLite normally removes the -wal file when the last
    // connection closes, and that file is one of the paths tried below.
    Connection withLog(logged);
    withLog.execute("PRAGMA journal_mode=WAL");
    withLog.execute("INSERT INTO T VALUES (1)");
    const QString link = test.folder.filePath("link.pdf");
    ASSERT_TRUE(QFile::link(project, link));
    // The same database directly, through a link and through a roundabout path, then a second
    // database and its log. Comparing the text of paths would miss some of these.
    const QStringList paths{project, link, test.folder.filePath("P1/../P1/./VELMORA.mdb"), logged, logged + "-wal"};
    std::map<QString, QByteArray> before;
    for (const QString& path : paths)
        before[path] = readFile(path);

    const QString proposal = test.folder.filePath("VELMORA-PFAHL.pdf");
    test.document.device().setOutputFileName(proposal);
    for (const QString& path : paths) {
        // Two timers are nested because accept() may itself open a question and block. The inner
        // one is queued before accept() and answers yes, so that the refusal comes from the
        // program and not from an unanswered question. Where no question appears, the cast gives
        // null and nothing is clicked.
        QTimer::singleShot(0, [&] {
            auto& dialog = *qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            dialog.findChild<QLineEdit*>("filename")->setText(path);
            // The dialog's own question whether to overwrite the file.
            QTimer::singleShot(0, [] {
                if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    question->button(QMessageBox::Yes)->click();
            });
            dialog.accept();
        });
        const std::optional<Failure> refusal = failureOf([&] { test.document.askWhatToPrint(); });
        ASSERT_TRUE(refusal) << path.toStdString();
        EXPECT_EQ(withReason(refusal->description(), *refusal),
                  "Die Datei gibt es schon: " + path + "\nSie ist eine Datenbank und wird nicht überschrieben.");
        EXPECT_EQ(test.document.device().outputFileName(), proposal) << "the refused path is not kept";
    }

    // Where the file was set without the dialog, the printer refuses it.
    test.document.device().setOutputFileName(link);
    test.user.answers = {Answer::Cancel};
    test.print({1, 2});
    ASSERT_EQ(test.user.boxes.size(), 1U);
    EXPECT_THAT(test.user.messages()[0].toStdString(),
                testing::EndsWith(": QX-Fehler: 58\nDie Datei gibt es schon: " + link.toStdString() +
                                  "\nSie ist eine Datenbank und wird nicht überschrieben."));
    // Compared byte by byte with the copies taken before the first attempt, so even a file that
    // was opened and truncated would be noticed.
    for (const QString& path : paths)
        EXPECT_EQ(readFile(path), before[path]) << path.toStdString();

    test.document.device().setOutputFileName(test.pdf());
    test.page(5).DRUCKEN();
    EXPECT_EQ(pdfSheetCount(test.pdf()), 1);
}

TEST(TextExport, HoldsEachVisiblePictureUnderItsName) {
    TestDocument test;
    test.open(examplePile());
    Page& page = test.page(3);
    test.workspace.showWindow(page);
    // Hidden before the export, so 15 has to be absent from the list of pictures at the end.
    page.picture(15).hide();
    const QString file = test.document.exportActivePage();

    EXPECT_EQ(unzip(file, "mimetype"), "application/vnd.oasis.opendocument.text");
    // Captures the picture's number, its width in points and the path of its image inside the
    // archive. The lazy quantifiers stop at the nearest match, so the values of one picture are
    // not mixed with those of the next.
    const QRegularExpression nameAndImage(R"(>picBILD(\d+)<.*?svg:width="([\d.]+)pt".*?xlink:href="(.*?)\")",
                                          QRegularExpression::DotMatchesEverythingOption);
    std::vector<int> pictures;
    for (const auto& match : nameAndImage.globalMatch(QString::fromUtf8(unzip(file, "content.xml")))) {
        // emplace_back() returns the new element, so the number is recorded and used for the
        // lookup in one step.
        const PictureWidget& picture = page.picture(pictures.emplace_back(match.captured(1).toInt()));
        const QImage image = QImage::fromData(unzip(file, match.captured(3)));
        // Points become millimetres with 25.4 / 72, so 72 pt are 25.4 mm.
        EXPECT_NEAR(match.captured(2).toDouble() * 25.4 / 72, picture.area().width(), 0.5);
        // Brought to one format first, so that the pixels are compared and not the way decoding
        // happens to store them.
        EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) ==
                    picture.picture().image(3).convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_THAT(pictures, ElementsAre(11, 12, 16));
}

TEST(TextExport, StaysInItsFolderAndOverwritesNothing) {
    TestDocument test;
    // A name that would lead out of the folder if used as a path. The slashes become underscores,
    // and the second export gets "-2" appended instead of replacing the first.
    test.add({"../a/b", "", examplePile().input});
    test.workspace.showWindow(test.page(2));
    test.document.exportActivePage();
    test.document.exportActivePage();
    EXPECT_THAT(QDir(test.run.projectFolder() + "/ODT").entryList(QDir::Files),
                testing::UnorderedElementsAre("VELMORA-.._a_b-Seite2.odt", "VELMORA-.._a_b-Seite2-2.odt"));
}

} // namespace
} // namespace velmora
