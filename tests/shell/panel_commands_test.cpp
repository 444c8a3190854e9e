// The status bar, the page chooser, the screen copy and closing the pages.

#include "shell/shell_run.h"

#include "platform/files.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QLineEdit>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A run with the result pages and, loaded after them, the input pages; page 3 is on top.
class PanelCommands : public ShellRun {
protected:
    PanelCommands() {
        ExampleRecord record = examplePile();
        // The slash cannot be part of a file name, which the test of the screen copy relies on.
        record.name = "P/1";
        addToProject(record);
        start();
        // The last command brings the results back on top of the input pages that the second one
        // has loaded.
        for (const char* command : {"mnuNEUBERECHNEN", "mnuEINGABEGRAFIK", "mnuBERECHNEN"})
            choose(command);
        // Forgets the waits of the commands above, so that a test sees just its own.
        user.waits.clear();
    }

    QString activeWindow() const { return window->workspace.ActiveForm()->objectName(); }

    QDialog& openChooser() {
        click(Panel::Show);
        return *window->findChild<QDialog*>("frmANZEIGEN");
    }
    static QLineEdit* numberIn(QDialog& chooser) { return chooser.findChild<QLineEdit*>("txtSEITE"); }
    // Keys reach the chooser only once its window is active. The typed text replaces the proposed
    // number: with "3" proposed, typing "4" means page 4 and not 34. Escape instead of Return
    // leaves the page as it is.
    static void enter(QDialog& chooser, const QString& text, Qt::Key key = Qt::Key_Return) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return chooser.isActiveWindow(); }));
        QTest::keyClicks(numberIn(chooser), text);
        QTest::keyClick(numberIn(chooser), key);
    }

    // Searches the whole program root, hidden files included, so that a picture written to a wrong
    // folder is found too. The iterator promises no order, hence the sorting.
    QStringList bitmaps() const {
        QStringList files;
        for (QDirIterator found(root, {"*.bmp"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             found.hasNext();)
            files << QDir(root).relativeFilePath(found.next());
        files.sort();
        return files;
    }
};

TEST_F(PanelCommands, APanelLooksPressedUntilItsCommandEndsOrTheMouseLeavesIt) {
    StatusBar& bar = window->stbMAIN;
    const QLabel& copy = bar.Panels(Panel::Copy);
    // The box appears in the middle of the command, which is the moment when the panel has to look
    // pressed.
    user.whileOpen = [&](const Box&) { EXPECT_EQ(copy.frameShadow(), QFrame::Sunken); };
    click(Panel::Copy);
    EXPECT_EQ(copy.frameShadow(), QFrame::Raised);
    EXPECT_THAT(user.waits, ElementsAre(250ms));

    // Pressed on one panel and released on another, a click belongs to neither: no second box
    // appears, and the page is still open, so Close has not run. The click on panel 2 has no
    // effect either.
    QTest::mousePress(&bar, Qt::LeftButton, {}, copy.geometry().center());
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.Panels(Panel::Close).geometry().center());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.Panels(2).geometry().center());
    EXPECT_EQ(copy.frameShadow(), QFrame::Raised);
    EXPECT_EQ(user.boxes.size(), 1);
    EXPECT_EQ(activeWindow(), "mdiSEITE1");
}

TEST_F(PanelCommands, CloseReturnsToTheStartScreen) {
    EXPECT_THAT(visiblePanels(), ElementsAre("Anzeigen", "Drucken", "Kopie", "Word", "Schließen"));
    click(Panel::Close);
    // What remains is the start screen; all pages are gone.
    EXPECT_EQ(window->workspace.windows().size(), 1);
    EXPECT_EQ(activeWindow(), "mdiAUTOSTART");
    EXPECT_THAT(visiblePanels(), IsEmpty());
    EXPECT_TRUE(window->menuItem("mnuDATEI").isEnabled());
}

TEST_F(PanelCommands, TheChooserCountsInputPagesFirstAndProposesTheActivePage) {
    QDialog& chooser = openChooser();
    EXPECT_FALSE(chooser.isModal());
    // Two input pages come before three result pages. The active mdiSEITE1 is therefore number 3
    // of 5.
    EXPECT_EQ(chooser.findChild<QLabel*>("lblSEITEN(1)")->text(), "5");
    EXPECT_EQ(numberIn(chooser)->text(), "3");
    // A second click on the panel brings back the same dialog and creates no other.
    EXPECT_EQ(&openChooser(), &chooser);

    enter(chooser, "1", Qt::Key_Escape);
    EXPECT_EQ(activeWindow(), "mdiSEITE1");
}

TEST_F(PanelCommands, TheChooserShowsTheNearestPageToWhatWasTyped) {
    // Numbers outside 1 to 5 are moved to the nearest end, so "0" shows the first page and "9" the
    // fifth. Text that is no number counts like 0.
    const std::pair<const char*, const char*> cases[]{
        {"4", "mdiSEITE2"}, {"0", "mdiESEITE1"}, {"9", "mdiSEITE3"}, {"x", "mdiESEITE1"}, {"2", "mdiESEITE2"}};
    for (const auto& [typed, page] : cases) {
        enter(openChooser(), typed);
        EXPECT_EQ(activeWindow(), page) << typed;
    }
    // Five pages and the start screen: choosing a page loads none again.
    EXPECT_EQ(window->workspace.windows().size(), 6);
}

TEST_F(PanelCommands, AChooserLeftOpenOverClosedPagesDoesNothing) {
    QDialog& chooser = openChooser();
    click(Panel::Close);
    // Carries out the pending deletions, so that the pages are really destroyed and not just
    // closed when the chooser is used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chooser.isVisible());

    enter(chooser, "4");
    EXPECT_EQ(activeWindow(), "mdiAUTOSTART");
    EXPECT_THAT(user.boxes, IsEmpty());
}

TEST_F(PanelCommands, AChooserStillShowsItsPagesOverPagesThatWereLoadedAfterIt) {
    click(Panel::Close);
    choose("mnuNEUBERECHNEN");
    // The chooser is opened over three result pages. The input pages loaded next would come first
    // in a new count, where "2" would be mdiESEITE2, but this chooser keeps its own count.
    QDialog& chooser = openChooser();
    choose("mnuEINGABEGRAFIK");
    ASSERT_EQ(activeWindow(), "mdiESEITE1");

    chooser.activateWindow();
    enter(chooser, "2");
    EXPECT_EQ(activeWindow(), "mdiSEITE2");
}

TEST_F(PanelCommands, AChooserLeftOpenShowsNoPageOverTheInputFormAndEscLeavesTheFormWithItsInput) {
    QDialog& chooser = openChooser();
    click(Panel::Close);
    // A cancelled command that stores diagram settings afresh leaves the input pages loaded but hidden, and the File
    // menu open.
    const QString trap = trapDiagramSettings();
    // Outdated results and missing diagram settings force the next command to store the settings
    // afresh, which runs into the trap.
    db().execute("UPDATE A1 SET BONEU=1");
    db().execute("DELETE FROM G0");
    user.answers = {Answer::Cancel};
    choose("mnuEINGABEGRAFIK");
    ASSERT_TRUE(window->workspace.find("mdiESEITE1"));
    // The trap has done its work and must not disturb the commands that follow.
    db().execute("DROP TRIGGER " + trap);

    choose("mnuNEU");
    ASSERT_EQ(activeWindow(), "mdiEINGABE");
    QLineEdit& name = *window->workspace.ActiveForm()->findChild<QLineEdit*>("txtKEN");
    window->activateWindow();
    QTest::mouseClick(&name, Qt::LeftButton);
    QTest::keyClicks(&name, "NEU");
    chooser.activateWindow();
    // Page 1 is loaded but hidden at this point, so the chooser could find one by that name; the
    // input form must stay on top all the same.
    enter(chooser, "1");
    EXPECT_EQ(activeWindow(), "mdiEINGABE");
    // Escape closes result pages, but here it would throw away typed input, so the form ignores
    // it.
    QTest::keyClick(window->workspace.ActiveForm(), Qt::Key_Escape);

    ASSERT_EQ(activeWindow(), "mdiEINGABE");
    EXPECT_EQ(name.text(), "NEU");
    EXPECT_THAT(visiblePanels(), ElementsAre("OK", "Abbrechen"));
    EXPECT_THAT(user.boxes, SizeIs(1)) << "only the one of the cancelled command";
}

TEST_F(PanelCommands, AScreenCopyGoesIntoTheProjectsPictureFolder) {
    // The empty name gives up the first copy and the second name is used as typed. For the third
    // click no input is left, and the proposed name is taken.
    user.inputs = {"", "Seite 3"};
    for (int copy = 0; copy < 3; ++copy)
        click(Panel::Copy);

    // The slash in the record name "P/1" becomes an underscore, otherwise it would name a further
    // folder.
    const QString proposed = root + "/PROJEKTE/P1/JPG/P_1-1.bmp";
    EXPECT_EQ(user.messages()[0], "KOPIE: Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: " + proposed);
    EXPECT_THAT(bitmaps(), ElementsAre("PROJEKTE/P1/JPG/P_1-1.bmp", "PROJEKTE/P1/JPG/Seite 3.bmp"));

    const QImage picture(proposed, "BMP");
    // The picture shows the screen, so the workspace is found in it at its global position. A part
    // of 400 by 400 pixels is enough to compare with what the workspace draws itself.
    const QRect page(window->workspace.mapToGlobal(QPoint()), QSize(400, 400));
    EXPECT_EQ(picture.copy(page), window->workspace.grab({0, 0, 400, 400}).toImage().convertToFormat(picture.format()));
    EXPECT_EQ(QApplication::clipboard()->image().size(), picture.size());
}

TEST_F(PanelCommands, AScreenCopyCannotLeaveItsFolderNorReplaceADatabaseAndAFailedWriteIsReported) {
    // A folder with the name of a picture: "taken" cannot be written as a file, and the second
    // name below tries to climb out through it.
    QDir().mkpath(root + "/PROJEKTE/P1/JPG/taken.bmp");
    const QString project = root + "/PROJEKTE/P1/VELMORA.mdb";
    const QByteArray before = readFile(project);
    // A link in the picture folder that points to the project database. Writing through it would
    // replace the data.
    ASSERT_TRUE(QFile::link(project, root + "/PROJEKTE/P1/JPG/project.bmp"));
    for (const QString& name :
         QStringList{"../escape", "taken.bmp/../../escape", root + "/escape", "taken", "project"}) {
        user.boxes.clear();
        user.inputs = {name};
        click(Panel::Copy);
        // One box asks for the name and the second reports the failure.
        ASSERT_EQ(user.boxes.size(), 2);
        EXPECT_TRUE(user.messages()[1].startsWith("Kopie: QX-Error: ")) << name.toStdString();
    }
    EXPECT_EQ(readFile(project), before);
    // The link is still there, and the folder "taken.bmp" is not listed because the search takes
    // files only.
    EXPECT_THAT(bitmaps(), ElementsAre("PROJEKTE/P1/JPG/project.bmp"));
}

} // namespace
} // namespace velmora
