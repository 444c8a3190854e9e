/*
 * Checks how a program folder is set up and how the project window creates, chooses and starts
 * projects, using real files and databases in a temporary folder. Calling use() stands for a start
 * of the program: it creates what is missing and must leave existing work alone. The window acts
 * on an Installation and talks to a scripted user, whose answers are queued before the click that
 * asks for them. Results are then read back from the stored row or the files, not from the objects
 * under test.
 */
#include "frame/project_window.h"

#include "kernel/clsBERECHNEN.h"
#include "platform/files.h"
#include "store/project_database.h"
#include "support/program_folder.h"
#include "support/testing.h"
#include "workspace/working_copy.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Frame : testing::Test {
    Frame() { makeFolder(root); }

    Installation use() const { return {root, "O'NEIL"}; }
    // Opens its own connection to the folder named in the setting, so it sees what has really been
    // stored. A missing row makes value() throw and fails the test.
    AdminRow storedRow() const {
        Connection suite(suiteDatabaseIn(databaseFolderSetting.read()));
        return readAdminRow(suite, "O'NEIL").value();
    }
    QString inExample(const QString& file) const { return root + "/PROJEKTE/BEISPIEL/" + file; }
    // Maps each path to its bytes, hidden files included, so comparing two results shows created,
    // deleted and changed files. Folders are not entries themselves.
    QMap<QString, QByteArray> allFiles() const {
        QMap<QString, QByteArray> files;
        for (QDirIterator file(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            files[path] = readFile(path);
        }
        return files;
    }
    // The name is the button's objectName. The click is handled before the call returns, so
    // expected answers must be in user.inputs beforehand.
    static void press(const QWidget& window, const char* button) {
        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    // Declared before root, which is built from it; the folder is removed with everything in it
    // when the test ends.
    QTemporaryDir home;
    // Umlaut, comma, semicolon, blanks and percent sign are characters that paths, connection
    // settings and format strings can trip over. The quote in the user name does the same for SQL
    // text.
    QString root = home.filePath("Müller, open source; 100%");
    ScriptedUser user;
};

TEST_F(Frame, FirstUseMakesAllThatTheProgramNeedsToStart) {
    EXPECT_THAT(use().projects(), ElementsAre("BEISPIEL"));
    EXPECT_EQ(databaseFolderSetting.read(), root);
    EXPECT_EQ(storedRow(), (AdminRow{"O'NEIL", "KARVEST", root + "/PROJEKTE", "BEISPIEL", "O'NEIL"}));
    EXPECT_THAT(Connection(defaultsDatabaseIn(root)).tables(), ElementsAre("VELMORA_VE1", "VELMORA_VE2"));
}

TEST_F(Frame, LaterUseChangesNothingAndBringsNoDeletedExampleBack) {
    Installation first = use();
    first.createProject("P2");
    first.choose("P2", "Prüfer");
    // The example is deleted as a user might do it; the next start must not take this for an
    // incomplete installation.
    QDir(inExample("")).removeRecursively();
    const auto before = allFiles();

    EXPECT_EQ(use().choice().BEARBEITER, "Prüfer");
    EXPECT_TRUE(allFiles() == before);
}

TEST_F(Frame, ALostSuiteDatabaseOrAMovedHomeCostsNoProject) {
    use();
    // These bytes are no database, so an example written anew would show in the comparison at the
    // end.
    replaceFile(inExample("VELMORA.mdb"), "the user's work");
    removeFile(suiteDatabaseIn(root));
    use();

    const QString moved = home.filePath("moved");
    // exchange() hands the old path to rename() and stores the new one in root, so the following
    // use() and inExample() work in the moved folder.
    QDir().rename(std::exchange(root, moved), moved);
    use();
    EXPECT_EQ(storedRow().PROJEKTSPFAD, moved + "/PROJEKTE");
    EXPECT_EQ(readFile(inExample("VELMORA.mdb")), "the user's work");
}

TEST_F(Frame, AStartByTheFrameProgramIsNeverDevelopmentMode) {
    EXPECT_FALSE(isDevelopmentMode("/opt/karvesto/VELMORA"));
    EXPECT_TRUE(isDevelopmentMode(root));
    // The folder was accepted one line above, so the variable outranks it. It is set for this
    // scope alone and does not affect later tests.
    const ScopedVariable mark(startedByFrameVariable, "1");
    EXPECT_FALSE(isDevelopmentMode(root));
}

TEST_F(Frame, TheExampleRecordsCalculateWithoutABox) {
    use();
    TestRun test;
    openProjectDatabase(test.db, inExample("VELMORA.mdb"));
    EXPECT_EQ(test.dump("SELECT KEN FROM E1 WHERE AKT"), "PFAHL");
    for (const RecordId id : {1, 2, 3}) {
        // One statement makes the given record active and all others inactive, because the
        // comparison yields 1 for a single ID.
        test.db.execute("UPDATE E1 SET AKT=(ID=?)", {id});
        // Clears the header of earlier results before the record is calculated.
        resetResultHeader(test.db, id);
        EXPECT_TRUE(clsBERECHNEN(test.run, test.progress).BERECHNUNG()) << id;
    }
    EXPECT_THAT(test.user.boxes, IsEmpty());
}

TEST_F(Frame, ImportingFromTheExampleDatabasesGivesTheExamplesOwnPressures) {
    use();
    Connection project(inExample("VELMORA.mdb")), earth(inExample("TAV.mdb")), water(inExample("MIRLAN.mdb"));
    // The databases name their columns differently, so the dumps are compared by position. Sorting
    // by the first two columns puts the rows of both sides in the same order.
    const auto rows = [](Connection& database, const QString& columns, const QString& table, const QString& where) {
        return dumpOf(database, "SELECT " + columns + " FROM " + table + " JOIN E1 USING (ID) WHERE " + where);
    };
    // The import changes the sign on the left side only.
    EXPECT_EQ(rows(earth, "I1,OUE,ZE,round(-EH,2),EV", "A2", "KEN='ANKER_LP' ORDER BY 1,2"),
              rows(project, "I1,OUE,ZE,round(EH,2),EV", "E5", "KEN='ANKER' AND K=11 ORDER BY 1,2"));
    EXPECT_EQ(rows(earth, "I1,OUE,ZE,EH,EV", "A2", "KEN='PFAHL_RA' ORDER BY 1,2"),
              rows(project, "I1,OUE,ZE,EH,EV", "E5", "KEN='PFAHL' AND K=20 ORDER BY 1,2"));
    // Water pressures are compared by amount, since abs() drops the sign on the project's side.
    EXPECT_EQ(rows(water, "K,I3,Z,round(WH,2)", "A2", "KEN='ANKER' AND OU=0 ORDER BY 1,2"),
              rows(project, "K,I1,ZW,round(abs(WH),2)", "E6", "KEN='ANKER' ORDER BY 1,2"));
}

TEST_F(Frame, TheWindowCreatesAProjectAndStoresTheChoiceOnStart) {
    Installation installation = use();
    ProjectWindow window(installation, user);
    window.show();
    // The blanks around the name are removed: the project is stored and its folder created as
    // "Brücke 7".
    user.inputs = {" Brücke 7 "};
    press(window, "create");
    auto* editor = window.findChild<QLineEdit*>();
    // Typing then replaces the name already in the field instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, "A. B.");
    // Return does the same as the start button and closes the window with the choice stored.
    QTest::keyClick(editor, Qt::Key_Return);

    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(storedRow().PROJEKT, "Brücke 7");
    EXPECT_EQ(storedRow().BEARBEITER, "A. B.");
    // Opening the database proves that creating the project made more than a folder.
    Connection project;
    openProjectDatabase(project, root + "/PROJEKTE/Brücke 7/VELMORA.mdb");

    // A new installation and a new window read the stored choice, so the selection cannot come
    // from the first window.
    Installation again = use();
    EXPECT_EQ(ProjectWindow(again, user).findChild<QListWidget*>()->currentItem()->text(), "Brücke 7");
}

TEST_F(Frame, WhileTheProgramRunsAnotherProjectIsNotChosenAndTheLastOneStaysTheUsers) {
    Installation installation = use();
    installation.createProject("P2");
    const AdminRow before = storedRow();
    WorkingCopy running(root + "/VELMORA", "O'NEIL");
    // Holds the lock that a running program would hold, and keeps it until unlock() below.
    ASSERT_TRUE(running.lock(user));

    ProjectWindow window(installation, user);
    window.show();
    // Row 0 is the example and row 1 the new project, which the next check confirms before the
    // click.
    window.findChild<QListWidget*>()->setCurrentRow(1);
    ASSERT_EQ(window.findChild<QListWidget*>()->currentItem()->text(), "P2");
    press(window, "start");
    EXPECT_THAT(user.messages(), ElementsAre("Karvesto: Programm VELMORA läuft bereits!"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(storedRow().PROJEKT, before.PROJEKT);
    EXPECT_EQ(storedRow().BEARBEITER, before.BEARBEITER);

    // Once that run has ended, the choice is stored.
    running.unlock();
    // The same window is used again, so the earlier refusal must have left it in working order.
    press(window, "start");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(storedRow().PROJEKT, "P2");
}

TEST_F(Frame, NamesThatAreTakenOrLeadElsewhereAreRefused) {
    Installation installation = use();
    ProjectWindow window(installation, user);
    const auto before = allFiles();
    for (const QString& name :
         QStringList{"beispiel", "..", "../VELMORA", "BEISPIEL/x", ".hidden", QString(300, 'x')}) {
        // Emptied for each name, so that the count of two belongs to this attempt.
        user.boxes.clear();
        user.inputs = {name};
        press(window, "create");
        EXPECT_EQ(user.boxes.size(), 2u) << "the question and the refusal of " << name.toStdString();
    }
    // None of the refused names left a file behind, inside the projects folder or beside it.
    EXPECT_TRUE(allFiles() == before);
}

TEST_F(Frame, WithoutAProjectThereIsNothingToStart) {
    Installation installation = use();
    // The folder itself remains, but without its database it does not count as a project.
    removeFile(inExample("VELMORA.mdb"));
    ProjectWindow window(installation, user);
    window.show();
    // Return must not get past the disabled button.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(window.findChild<QPushButton*>("start")->isEnabled());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Frame, AProjectsFolderThatCannotBeReadIsReportedRatherThanShownEmpty) {
    Installation installation = use();
    // Where permissions hold, an unreadable folder fails alike; see the program tests.
    ASSERT_TRUE(QDir(root + "/PROJEKTE").removeRecursively());
    // Listing a file as a folder fails whatever rights the user running the test has.
    replaceFile(root + "/PROJEKTE", "a file in the folder's place");
    ProjectWindow window(installation, user);
    // The box appears while the window is being built, before the user has done anything.
    ASSERT_EQ(user.boxes.size(), 1);
    EXPECT_THAT(user.boxes[0].text.toStdString(),
                testing::StartsWith("Der Ordner der Projekte kann nicht gelesen werden.\nFehler beim Zugriff auf die "
                                    "Datei: " +
                                    (root + "/PROJEKTE (").toStdString()));
    EXPECT_FALSE(window.findChild<QPushButton*>("start")->isEnabled());

    user.inputs = {"Neu"};
    QTest::mouseClick(window.findChild<QPushButton*>("create"), Qt::LeftButton);
    // The box from the construction is still counted, which makes three with the question and the
    // refusal.
    EXPECT_EQ(user.boxes.size(), 3) << "the name, and the refusal";
}

} // namespace
} // namespace velmora
