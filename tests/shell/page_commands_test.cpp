// The main window's commands with real pages: loading, keys, printing and the word processor.

#include "shell/shell_run.h"

#include "support/gui/pdf_reader.h"
#include "support/program_folder.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace velmora {
namespace {

using testing::IsEmpty;

// Starts with one calculated record, so its result pages are already open when a test begins, the
// third one on top.
class PageCommands : public ShellRun {
protected:
    PageCommands() {
        addToProject(examplePile());
        start();
        choose("mnuNEUBERECHNEN");
    }

    /// Presses a key wherever the focus is.
    void press(Qt::Key key, Qt::KeyboardModifier modifier = Qt::NoModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->windowHandle(), key, modifier);
    }
    QString activeWindow() const { return window->workspace.ActiveForm()->objectName(); }
};

TEST_F(PageCommands, OnlyACalculationFitsTheDiagramsAnew) {
    const QString window22 = "SELECT XMIN,XMAX FROM G0 WHERE IDOBJEKT=22";
    // The range that the first calculation fitted, kept for comparison with the later ones.
    const QString fitted = dump(window22);
    // A range far from the fitted one, so that it shows whether a command has fitted the diagram
    // again. mnuBERECHNEN must keep it and mnuNEUBERECHNEN must replace it.
    db().execute("UPDATE G0 SET XMIN=-50000, XMAX=50000 WHERE IDOBJEKT=22");
    press(Qt::Key_Escape);
    EXPECT_EQ(activeWindow(), "mdiAUTOSTART");
    choose("mnuBERECHNEN");
    EXPECT_EQ(dump(window22), "-50000|50000");

    press(Qt::Key_Escape);
    choose("mnuNEUBERECHNEN");
    EXPECT_EQ(dump(window22), fitted);
    EXPECT_THAT(user.boxes, IsEmpty());
}

// No page is clicked here: the keys must reach the page on top right after the command that
// brought it up.
TEST_F(PageCommands, APageHasTheKeysAfterEveryCommand) {
    press(Qt::Key_PageUp);
    EXPECT_EQ(activeWindow(), "mdiSEITE2");
    choose("mnuEINGABEGRAFIK");
    press(Qt::Key_PageUp);
    EXPECT_EQ(activeWindow(), "mdiESEITE2");
    choose("mnuBERECHNEN");
    press(Qt::Key_PageDown);
    EXPECT_EQ(activeWindow(), "mdiESEITE2");

    // Answers the question whether to save the project, since the calculation has changed it.
    user.answers = {Answer::No};
    press(Qt::Key_Q, Qt::AltModifier);
    EXPECT_TRUE(ended);
}

TEST_F(PageCommands, PrintingAsksFirstAndCancellingIsSilent) {
    const QString pdf = root + "/out.pdf";
    // Cancelling comes first, while no PDF file exists yet; the other way round, the check for its
    // absence would fail.
    for (const bool confirmed : {false, true}) {
        // Registered before the key press, because the print dialog is modal and the press returns
        // only after it has closed.
        inNextDialog([&](QDialog& dialog) {
            // The last destination is the PDF file, whatever printers the machine has.
            auto* destinations = dialog.findChild<QComboBox*>("printers");
            destinations->setCurrentIndex(destinations->count() - 1);
            dialog.findChild<QLineEdit*>("filename")->setText(pdf);
            confirmed ? dialog.accept() : dialog.reject();
        });
        press(Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(QFile::exists(pdf), confirmed);
    }
    EXPECT_EQ(PdfReader(pdf).pageCount(), 3);
    EXPECT_THAT(user.boxes, IsEmpty());
    // The waiting cursor must be taken back after printing as well as after cancelling.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PageCommands, WordOpensTheExportedPageOrSaysWhereItIs) {
    const QString stem = root + "/PROJEKTE/P1/ODT/VELMORA-PFAHL-Seite3";
    ProgramFolder programs;
    // No word processor can be found yet, so the export succeeds and a box names the file.
    click(Panel::Word);
    ASSERT_EQ(user.boxes.size(), 1U);
    EXPECT_EQ(user.boxes[0].title, "Word");
    EXPECT_TRUE(user.boxes[0].text.endsWith(stem + ".odt") && QFile::exists(stem + ".odt"));

    programs.addRecorder("libreoffice");
    press(Qt::Key_W, Qt::ControlModifier);
    // The first export still exists, so the second one gets the suffix "-2" and does not replace
    // it.
    EXPECT_EQ(programs.nextCall(), "libreoffice|" + stem + "-2.odt");
    // Still the one box from before: a program that starts needs no message.
    EXPECT_EQ(user.boxes.size(), 1U);
}

} // namespace
} // namespace velmora
