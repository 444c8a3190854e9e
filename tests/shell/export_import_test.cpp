/*
 * Operates the export and import dialog with mouse and keys and compares both project databases
 * afterwards. The fixture's own database stands for the current project, listed in lstIMP, and a
 * second connection looks into the external project that is opened through the folder list and
 * shown in lstEXP. Transfers act on the selected rows, and obstacles are planted by SQL, such as
 * duplicates, triggers or records without a key. Throughout, the caption names the project that an
 * export goes to, even when lstEXP is empty.
 */
#include "shell/frmEXPIMP.h"

#include "platform/files.h"
#include "store/project_database.h"
#include "support/testing.h"
#include "workspace/working_copy.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The project "P1" with the records A, B and C, beside the empty project "TE0000.00" and a folder without one.
struct ExportImport : testing::Test, TestRun {
    ExportImport() {
        makeFolder(folder.filePath("Fotos"));
        makeFolder(folder.filePath("TE0000.00"));
        createProjectDatabase(folder.filePath("TE0000.00/VELMORA.mdb"));
        other.open(folder.filePath("TE0000.00/VELMORA.mdb"));
        // The IDs follow neither the names nor an unbroken sequence, so sorting by name shows in
        // the lists and new IDs can be told from old ones: an import continues after 7. M is
        // stored too, but the expected lists do not name it.
        db.insert("E1", {{"ID", 1}, {"KEN", "C"}});
        db.insert("E1", {{"ID", 2}, {"KEN", "A"}, {"KOM", "Wand"}, {"AKT", true}});
        db.insert("E1", {{"ID", 7}, {"KEN", "B"}});
        db.insert("E1", {{"ID", 3}, {"KEN", "M"}});
    }

    void open() {
        // A second call destroys the previous dialog and builds a new one, so a test that loops
        // starts each turn without an open project or a selection.
        dialog.emplace(run, db.path(), tag);
        dialog->show();
    }
    template <typename Control>
    Control& control(const char* name) {
        return *dialog->findChild<Control*>(name);
    }
    QStringList items(const char* list) {
        QStringList texts;
        // An empty text is contained in every item, so this yields the whole list in row order.
        for (const QListWidgetItem* item : control<QListWidget>(list).findItems("", Qt::MatchContains))
            texts << item->text();
        return texts;
    }
    void clickItem(const char* name, const QString& beginning, Qt::KeyboardModifiers keys = {}) {
        auto& list = control<QListWidget>(name);
        // Matching the beginning lets "A" find "A (Wand)"; of several matches the first is taken.
        const QListWidgetItem* item = list.findItems(beginning, Qt::MatchStartsWith).value(0);
        ASSERT_TRUE(item) << beginning.toStdString();
        // The click goes to a position in the viewport, so the item has to be scrolled into view
        // before its rectangle is asked for.
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, keys, list.visualItemRect(item).center());
    }
    void goTo(const QString& project) {
        // Clicking the fixture folder's own entry first leads back up from whatever project was
        // opened before, so that its subfolders are on offer again.
        clickItem("dirEXP", QFileInfo(folder.path()).fileName());
        clickItem("dirEXP", project);
    }
    void select(const char* list, const QStringList& names) {
        for (const QString& name : names)
            clickItem(list, name, Qt::ControlModifier);
    }
    void press(const char* button) { QTest::mouseClick(&control<QPushButton>(button), Qt::LeftButton); }
    QString caption() { return control<QGroupBox>("fraEXP").title(); }
    QString exported() { return dumpOf(other, "SELECT ID,KEN FROM E1 ORDER BY ID"); }

    Connection other;
    QString tag;
    // Declared last and so destroyed first: the dialog writes its answer into tag, which has to
    // outlive it.
    std::optional<frmEXPIMP> dialog;
};

TEST_F(ExportImport, NothingIsExportedOrAnsweredBeforeAProjectIsOpen) {
    open();
    EXPECT_THAT(items("lstIMP"), ElementsAre("A (Wand)", "B ()", "C ()"));
    EXPECT_EQ(control<QGroupBox>("fraIMP").title(), "Aktuelles Projekt: P1");

    for (const char* noProject : {"Fotos", "P1"}) { // in this fixture P1 holds the working copy
        goTo(noProject);
        EXPECT_THAT(items("lstEXP"), IsEmpty());
        EXPECT_FALSE(control<QPushButton>("cmdEXP").isEnabled());
    }
    press("cmdIMP");
    EXPECT_EQ(caption(), "Externes Projekt");
    // Without a transfer the dialog closes on Return and leaves the tag empty; after an export it
    // is "OK".
    QTest::keyClick(&*dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(tag, "");
    EXPECT_THAT(user.boxes, IsEmpty());
}

TEST_F(ExportImport, ExportCopiesTheSelectionInListOrder) {
    open();
    goTo("TE0000.00");
    EXPECT_EQ(caption(), "Projekt TE0000");
    EXPECT_THAT(items("lstEXP"), ElementsAre("<leer>"));
    // The placeholder of an empty project can be selected like a record, but importing it must
    // neither copy anything nor open a box.
    select("lstEXP", {"<leer>"});
    press("cmdIMP");

    // Clicked in the order C, A, yet A receives ID 1 and C ID 2: the order of the list decides,
    // not that of the clicks.
    select("lstIMP", {"C", "A"});
    press("cmdEXP");
    EXPECT_EQ(exported(), "1|A;2|C");
    EXPECT_THAT(items("lstEXP"), ElementsAre("A (Wand)", "C ()"));
    EXPECT_THAT(user.boxes, IsEmpty());
    dialog->close();
    EXPECT_EQ(tag, "OK");
}

TEST_F(ExportImport, NothingIsExportedToAProjectWhoseInterruptedWorkWouldOverwriteIt) {
    WorkingCopy copy(folder.filePath("VELMORA"), "USER");
    ASSERT_TRUE(copy.lock(user));
    copy.chooseProject(other.path());
    copy.copyFromProject();
    // Choosing P1 without copying again leaves a working copy that was taken from TE0000.00 while
    // another project is the chosen one. Exporting to TE0000.00 is refused in exactly this state.
    copy.chooseProject(db.path());

    dialog.emplace(run, copy.path(), tag).show();
    goTo("TE0000.00");
    select("lstIMP", {"A"});
    press("cmdEXP");
    EXPECT_EQ(exported(), "");
    ASSERT_EQ(user.boxes.size(), 1);
    EXPECT_TRUE(user.boxes[0].text.startsWith("Projekt TE0000.00 hat ungespeicherte Änderungen"));

    copy.chooseProject(other.path());
    // The selection of A has survived the refusal, so the button alone repeats the export.
    press("cmdEXP");
    EXPECT_EQ(exported(), "1|A");
}

TEST_F(ExportImport, ImportAddsToTheWorkingCopy) {
    other.insert("E1", {{"ID", 1}, {"KEN", "X"}});
    other.insert("E1", {{"ID", 2}, {"KEN", "Y"}});
    other.insert("E3", {{"ID", 2}, {"V", 450}});
    open();
    goTo("TE0000.00");
    select("lstEXP", {"X", "Y"});
    press("cmdIMP");
    // The new IDs are 8 and 9, and the E3 row of Y moves from ID 2 to 9 along with its record. X
    // has no such row, which the left join shows as null.
    EXPECT_EQ(dump("SELECT ID,KEN,V FROM E1 LEFT JOIN E3 USING (ID) WHERE ID>7"), "8|X|null;9|Y|450");
    EXPECT_THAT(items("lstIMP"), ElementsAre("A (Wand)", "B ()", "C ()", "X ()", "Y ()"));
}

TEST_F(ExportImport, ADuplicateOrAFailureSkipsTheRecordAfterOkAndEndsTheTransferAfterCancel) {
    // The obstacle has ID 0 so that the final query, which asks for ID>0, counts only what the
    // export copied.
    const char* duplicate = "INSERT INTO E1 (ID,KEN) VALUES (0,'B')";
    // RAISE(FAIL) does not undo the row just inserted, so B would remain in the table if the
    // export did not take it back itself.
    const char* failure = "CREATE TRIGGER t AFTER INSERT ON E1 WHEN new.KEN='B' BEGIN SELECT RAISE(FAIL,'x'); END";
    const struct {
        const char* obstacle;
        Answer answer;
        const char* message;
        Icon icon;
        const char* copied;
    } cases[]{
        {duplicate, Answer::Ok, "VELMORA: Datensatz B ist bereits vorhanden!", Icon::Warning, "A;C"},
        {duplicate, Answer::Cancel, "VELMORA: Datensatz B ist bereits vorhanden!", Icon::Warning, "A"},
        {failure, Answer::Ok, "Export/Import: QX-Error: 3000\n", Icon::None, "A;C"},
        {failure, Answer::Cancel, "Export/Import: QX-Error: 3000\n", Icon::None, "A"},
    };
    for (const auto& each : cases) {
        // The turns share one database, so records and trigger of the previous turn have to go
        // before the next obstacle is planted.
        other.execute("DELETE FROM E1");
        other.execute("DROP TRIGGER IF EXISTS t");
        other.execute(each.obstacle);
        user.boxes.clear();
        user.answers = {each.answer};
        open();
        goTo("TE0000.00");
        select("lstIMP", {"A", "B", "C"});
        press("cmdEXP");

        ASSERT_EQ(user.boxes.size(), 1u);
        EXPECT_THAT(user.messages()[0].toStdString(), testing::StartsWith(each.message));
        EXPECT_EQ(user.boxes[0].icon, each.icon);
        EXPECT_EQ(dumpOf(other, "SELECT KEN FROM E1 WHERE ID>0"), each.copied);
    }
}

TEST_F(ExportImport, TheOpenProjectStaysTheTargetWhenAnotherFolderHasNoneOrADamagedOne) {
    open();
    goTo("TE0000.00");
    goTo("Fotos");
    EXPECT_THAT(user.boxes, IsEmpty());
    // These bytes lack the SQLite header, so opening the file fails. The last check compares them
    // again to prove that nothing was written to it.
    const QByteArray rubbish(5000, 'x');
    replaceFile(folder.filePath("Fotos/VELMORA.mdb"), rubbish);
    goTo("Fotos");
    EXPECT_EQ(user.boxes.size(), 1u);
    EXPECT_THAT(items("lstEXP"), IsEmpty());
    EXPECT_EQ(caption(), "Projekt TE0000");

    select("lstIMP", {"B"});
    press("cmdEXP");
    EXPECT_EQ(exported(), "1|B");
    EXPECT_EQ(readFile(folder.filePath("Fotos/VELMORA.mdb")), rubbish);
}

TEST_F(ExportImport, AProjectWhoseListFailsPartWayOffersNoneOfItsRecordsAndKeepsTheOneBefore) {
    other.insert("E1", {{"ID", 1}, {"KEN", "X"}});
    const QString failingPath = folder.filePath("Z/VELMORA.mdb");
    makeFolder(parentFolder(failingPath));
    createProjectDatabase(failingPath);
    Connection failing(failingPath);
    failing.insert("E1", {{"ID", 1}, {"KEN", "P"}});
    // In order of names this record lies between P and R, so reading fails when P has already been
    // read.
    failing.insert("E1", {{"KEN", "Q"}}); // no key
    failing.insert("E1", {{"ID", 3}, {"KEN", "R"}});
    open();
    goTo("TE0000.00");
    goTo("Z");
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.messages()[0], "Export/Import: QX-Error: 94\nEin benötigter Wert fehlt\n"
                                  "Die Liste des Projekts Z kann nicht gelesen werden.");
    EXPECT_EQ(caption(), "Projekt TE0000");
    EXPECT_THAT(items("lstEXP"), IsEmpty());

    // With the list empty this selects nothing, so the import must bring over neither P from the
    // failed project nor X from the one still open.
    control<QListWidget>("lstEXP").selectAll();
    press("cmdIMP");
    EXPECT_EQ(dump("SELECT KEN FROM E1 ORDER BY KEN"), "A;B;C;M");
    select("lstIMP", {"B"});
    press("cmdEXP");
    EXPECT_EQ(exported(), "1|X;2|B") << "into the project of the caption";
    EXPECT_THAT(items("lstEXP"), ElementsAre("B ()", "X ()"));
    EXPECT_EQ(dumpOf(failing, "SELECT KEN FROM E1 ORDER BY KEN"), "P;Q;R");

    // A list that fails on its refill after a transfer shows what it showed before.
    other.insert("E1", {{"KEN", "Y"}});
    // A plain click replaces whatever is still selected. Y has no key, so the refill after this
    // export fails and the rows B and X stay.
    clickItem("lstIMP", "C");
    press("cmdEXP");
    ASSERT_EQ(user.boxes.size(), 2u);
    EXPECT_THAT(user.messages()[1].toStdString(),
                testing::EndsWith("\nDie Liste des Projekts TE0000 kann nicht gelesen werden."));
    EXPECT_THAT(items("lstEXP"), ElementsAre("B ()", "X ()"));

    // And the list of the open project, after an import.
    db.insert("E1", {{"KEN", "Z"}});
    clickItem("lstEXP", "X");
    press("cmdIMP");
    ASSERT_EQ(user.boxes.size(), 3u);
    EXPECT_THAT(user.messages()[2].toStdString(),
                testing::EndsWith("\nDie Liste des Projekts P1 kann nicht gelesen werden."));
}

TEST_F(ExportImport, DrivesAndFoldersCanBeChosenWithKeys) {
    open();
    auto& folders = control<QListWidget>("dirEXP");
    // TE0000.00 is the last folder in the list, so End reaches it and Space opens it.
    QTest::keyClick(&folders, Qt::Key_End);
    QTest::keyClick(&folders, Qt::Key_Space);
    EXPECT_EQ(caption(), "Projekt TE0000");

    auto& drives = control<QComboBox>("drvEXP");
    // Clearing the choice makes the Down key a real change even where there is a single drive.
    drives.setCurrentIndex(-1);
    QTest::keyClick(&drives, Qt::Key_Down);
    // The root needs its own case because QDir("/").dirName() is empty.
    EXPECT_EQ(folders.currentItem()->text(), drives.currentText() == "/" ? "/" : QDir(drives.currentText()).dirName());
}

TEST_F(ExportImport, AFailedLoadIsReportedAndTheDialogOpensInTheRunsLanguage) {
    run.SPRACHE = Language::English;
    // Closed before the dialog is built, so its first list cannot be read; the external side must
    // still work afterwards.
    db.close();
    open();
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_EQ(user.boxes[0].title, "VELMORA");
    EXPECT_THAT(user.boxes[0].text.toStdString(), testing::EndsWith("\nThe list of project P1 cannot be read."));
    EXPECT_EQ(caption(), "External Project");
    goTo("TE0000.00");
    EXPECT_EQ(caption(), "Project TE0000");
}

} // namespace
} // namespace velmora
