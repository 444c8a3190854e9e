/*
 * Runs the program's start against a temporary installation and checks what it opens, what it
 * shows and how it backs out. A start that succeeds enters the program in the suite database,
 * copies the project's database into the account's folder and works on that copy. One that is
 * refused or cancelled must leave no visible window, and must leave the project and any earlier
 * unsaved copy as they were. The fixture queues answers for the message boxes and records each box
 * shown, so the tests can compare both with what they expect.
 */
#include "shell/shell_run.h"

#include "platform/files.h"
#include "store/suite.h"
#include "workspace/working_copy.h"

#include <QMenu>
#include <QMenuBar>

#include <unistd.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds readers for what a start leaves behind: the suite's entry for the running program, the
// status bar and the menus.
class StartUp : public ShellRun {
protected:
    // Reads through the file in the suite's folder rather than the window's connection, so it also
    // works after a refused start or once the run has ended.
    QString runningProgram() const { return dump(suiteDatabaseIn(root), "SELECT PROG FROM ADMIN"); }

    /// Text and tooltip.
    QString panel(int number) const {
        return window->stbMAIN.Panels(number).text() + '|' + window->stbMAIN.Panels(number).toolTip();
    }

    /// The captions below a menu or the bar; those of disabled entries stand in brackets.
    static QString captionsOf(const QWidget& menu) {
        // A disabled entry such as Werkzeuge comes out as [Werkzeuge], and a separator as a dash,
        // so one string comparison covers order, caption and state.
        QStringList captions;
        for (const QAction* entry : menu.actions()) {
            const QString caption = entry->isSeparator() ? "-" : entry->text();
            captions << (entry->isEnabled() ? caption : '[' + caption + ']');
        }
        return captions.join('|');
    }

    // Starts twice, first under the fixture's locale and then under en_GB, which holds until the
    // function returns. The messages of both starts add up, hence exactly two, German first. Call
    // it with no box recorded beforehand.
    void expectRefusal(const char* german, const char* english) {
        EXPECT_FALSE(start());
        const ScopedLocale locale("en_GB");
        EXPECT_FALSE(start());
        EXPECT_THAT(user.messages(), ElementsAre(german, english));
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(QFile::exists(workingCopy()));
    }
};

TEST_F(StartUp, OpensACopyOfTheUsersProjectWithoutAQuestion) {
    addToProject({"W1", "Achse 3", {}});
    ASSERT_TRUE(start());

    EXPECT_THAT(user.boxes, IsEmpty());
    EXPECT_EQ(db().path(), workingCopy());
    EXPECT_TRUE(window->run.cnnX_V.isOpen());
    EXPECT_FALSE(window->BOGEAENDERT);
    EXPECT_EQ(runningProgram(), "VELMORA");
    // The panel's text is the shortened folder with a closing slash, while the tooltip carries the
    // whole path without one.
    EXPECT_TRUE(panel(1).endsWith("/PROJEKTE/|" + root + "/PROJEKTE"));
    EXPECT_EQ(panel(2), "P1|Prüfer");
    EXPECT_EQ(panel(4), "VELMORA|Stavrolin");
    EXPECT_EQ(panel(6), "W1|Achse 3");
    EXPECT_THAT(visiblePanels(), IsEmpty());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->workspace.ActiveForm()->objectName(), "mdiAUTOSTART");
}

TEST_F(StartUp, SpeaksEnglishOnlyUnderAnEnglishLocale) {
    // en_AU shows that the language counts and not the country; fr_FR shows that a language other
    // than English falls back to German.
    const struct {
        const char *locale, *bar, *tools, *closePanel;
    } cases[]{
        {"en_AU", "&File|&Evaluate|Tools|&?",
         "[Preset Data]|[Preset Electronic Data]|-|[Grafic Tools]|Compact Database", "Close|Back to the front window"},
        {"fr_FR", "&Datei|&Auswerten|E&xtras|&?", "[&Vorgaben]|[&Elektronikvorgaben]|-|[&Werkzeuge]|&Komprimieren",
         "Schließen|Zurück zum Startbildschirm"},
    };
    for (const auto& [name, bar, tools, closePanel] : cases) {
        const ScopedLocale locale(name);
        ASSERT_TRUE(start());
        EXPECT_EQ(captionsOf(*window->menuBar()), bar);
        EXPECT_EQ(captionsOf(*window->menuItem("mnuEXTRAS").menu()), tools);
        EXPECT_EQ(panel(15), closePanel);
    }
}

TEST_F(StartUp, RefusesAUserWithoutARow) {
    // The row is kept but belongs to another name, so the lookup by user finds nothing although
    // the table is readable.
    Connection(suiteDatabaseIn(root)).execute("UPDATE ADMIN SET BENUTZER='SOMEONE ELSE'");
    expectRefusal("VELMORA: Programm VELMORA kann nur über das Rahmenprogramm ausgeführt werden!",
                  "VELMORA: Program VELMORA can used only via the frame program!");
    // This refusal comes before the program enters itself as running, so the entry of the frame
    // program still stands.
    EXPECT_EQ(runningProgram(), "KARVEST");
}

TEST_F(StartUp, RefusesAMissingProjectFolder) {
    QDir(root + "/PROJEKTE/P1").removeRecursively();
    expectRefusal("VELMORA: Projektsverzeichnis P1 existiert nicht!", "VELMORA: Project directory P1 dosn't exist!");
}

TEST_F(StartUp, RefusesAMissingEmptyDatabase) {
    removeFile(programFolder + "/VELMORA.mdb");
    expectRefusal("VELMORA: Die leere Datenbank VELMORA.mdb existiert nicht!\nKarvestos muß neu installiert werden!",
                  "VELMORA: The empty database VELMORA.mdb dosn't exist!\nKarvesto has to be installed again!");
    // Unlike the refusal for a missing row, this one comes after the program has entered itself as
    // running, and the entry stays.
    EXPECT_EQ(runningProgram(), "VELMORA");
}

TEST_F(StartUp, ReportsMissingSuiteDatabasesAndThenRefuses) {
    // The setting leads to a folder that does not exist, so the suite's files cannot be opened.
    // Each failure is reported in a box of its own, and the last of the four is the refusal for
    // want of a user's row.
    databaseFolderSetting.write(root + "/nowhere");
    EXPECT_FALSE(start());
    ASSERT_EQ(user.boxes.size(), 4);
    EXPECT_TRUE(user.messages().front().startsWith("VELMORA: QX-Error: 53\n"));
    EXPECT_TRUE(user.messages().back().contains("Rahmenprogramm"));
}

/// A step of the start that fails, after a run that was killed with unsaved work in its copy.
struct FailingStep {
    const char* name;
    /// Makes the step fail. Given the installation's folder and the killed run's copy.
    void (*spoil)(const QString& root, const QString& copy);
    /// The step comes after the question whether to go on with that copy, which is answered Yes.
    bool afterTheCopy;
};

// Cuts the file to its first half. It still exists and can be opened, so the failure appears only
// when its content is read.
void damage(const QString& database) {
    const QByteArray sound = readFile(database);
    replaceFile(database, sound.left(sound.size() / 2));
}

class CancelledStart : public StartUp, public testing::WithParamInterface<FailingStep> {};

// Each step is spoiled only after a first run has been killed with a record in its copy. Cancel at
// the error box must then end the run, hand control back to the frame program, and leave that
// record in the copy and out of the project.
TEST_P(CancelledStart, EndsTheRunLeadsBackToTheProjectsAndKeepsAnEarlierRunsCopy) {
    provideFrameProgram();
    start();
    db().insert("E1", {{"ID", 1}, {"KEN", "UNSAVED"}});
    kill();
    GetParam().spoil(root, workingCopy());
    // Taken after the spoiling, which may itself change the suite database, so that the comparison
    // at the end sees only what the start wrote.
    const QByteArray suite = readFile(suiteDatabaseIn(root));
    // A late step is reached only through the question about the interrupted work, so a Yes comes
    // first. That gives two boxes where an early step gives one.
    if (GetParam().afterTheCopy)
        user.answers = {Answer::Yes, Answer::Cancel};
    else
        user.answers = {Answer::Cancel};

    EXPECT_FALSE(start());
    // An empty queue proves that the boxes expected were really shown and took their answers.
    EXPECT_THAT(user.answers, IsEmpty());
    ASSERT_EQ(user.boxes.size(), GetParam().afterTheCopy ? 2 : 1);
    EXPECT_TRUE(user.boxes.back().text.startsWith("QX-Error: ")) << user.messages().back().toStdString();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(frameProgramRan(true));
    EXPECT_EQ(dump(workingCopy(), "SELECT KEN FROM E1"), "UNSAVED");
    EXPECT_EQ(dump(projectDatabase(), "SELECT KEN FROM E1"), "");
    // What the start had written into the suite database it hands back; before that, it has written nothing.
    if (GetParam().afterTheCopy)
        EXPECT_EQ(runningProgram(), "KARVEST");
    else
        EXPECT_EQ(readFile(suiteDatabaseIn(root)), suite);
}

INSTANTIATE_TEST_SUITE_P(
    , CancelledStart,
    testing::Values(
        FailingStep{"RunLock",
                    [](const QString&, const QString& copy) {
                        // A folder under the lock's name cannot be opened for writing as a file,
                        // and this holds for root too, whom file permissions would not stop.
                        const QString lock = parentFolder(copy) + "/VELMORA.running";
                        removeFile(lock);
                        makeFolder(lock);
                    },
                    false},
        FailingStep{"SuiteDatabase", [](const QString& root, const QString&) { damage(suiteDatabaseIn(root)); }, false},
        FailingStep{"DefaultsDatabase", [](const QString& root, const QString&) { damage(defaultsDatabaseIn(root)); },
                    false},
        FailingStep{
            "UsersRow",
            [](const QString& root, const QString&) { Connection(suiteDatabaseIn(root)).execute("DROP TABLE ADMIN"); },
            false},
        FailingStep{"RunningProgram",
                    [](const QString& root, const QString&) {
                        // The trigger aborts updates of the table but lets it be read, so the
                        // user's row is found and only the entry of the running program fails.
                        Connection(suiteDatabaseIn(root))
                            .execute(
                                "CREATE TRIGGER kept BEFORE UPDATE ON ADMIN BEGIN SELECT RAISE(ABORT, 'kept'); END");
                    },
                    false},
        FailingStep{
            "MarkedRecords",
            [](const QString&, const QString& copy) { Connection(copy).execute("ALTER TABLE E1 DROP COLUMN AKT"); },
            true}),
    [](const auto& info) { return info.param.name; });

TEST_F(StartUp, TheDraftsThatAKilledRunOfThisAccountLeftGoAtItsNextStartAndThoseOfOthersStay) {
    addToProject({"W1", "Achse 3", {}});
    // The account's folder and the project's, as a first run leaves them.
    ASSERT_TRUE(start());
    // Ends the first run before anything is planted, so that the next start is a new run in
    // folders that already exist.
    window.reset();
    const QString account = parentFolder(workingCopy());
    const QString replaced[]{projectDatabase(), saveLockOf(projectDatabase()), account + "/VELMORA.lock",
                             account + "/VELMORA.running"};
    QStringList killed;
    // Drafts of other accounts, which may be in progress: of another name, and of another account of the same name.
    QStringList others;
    for (const QString& file : replaced) {
        // A draft's name carries the account's name after .draft-, and replacing that part turns
        // it into the draft of another account. Each file the program replaces gets one of either
        // kind.
        killed << newDraftOf(file);
        others << QString(killed.back()).replace(".draft-" + frmMAIN::BENUTZER() + '-', ".draft-ANDERE-");
    }
    for (const QString& draft : killed + others)
        replaceFile(draft, "left");
    // Only root can give a file away. This draft bears this account's own name but belongs to user
    // 4321, so the owner has to be looked at as well as the name.
    if (::geteuid() == 0) {
        others << newDraftOf(saveLockOf(projectDatabase()));
        replaceFile(others.back(), "in progress");
        ASSERT_EQ(::chown(QFile::encodeName(others.back()), 4321, 4321), 0);
    }

    ASSERT_TRUE(start());
    for (const QString& draft : killed)
        EXPECT_FALSE(QFile::exists(draft)) << draft.toStdString();
    for (const QString& draft : others)
        EXPECT_TRUE(QFile::exists(draft)) << draft.toStdString();
}

TEST_F(StartUp, AFreshCopyWhoseMarkedRecordsCannotBeReadGoesAtCancelAndStaysAtOk) {
    // The column is missing from the project itself, so the copy made from it lacks the column
    // too. There is no earlier work in this copy, which is why Cancel may delete it.
    Connection(projectDatabase()).execute("ALTER TABLE E1 DROP COLUMN AKT");
    const QByteArray project = readFile(projectDatabase());
    user.answers = {Answer::Cancel};
    EXPECT_FALSE(start());
    EXPECT_TRUE(ended);
    EXPECT_FALSE(QFile::exists(workingCopy()));
    EXPECT_EQ(readFile(projectDatabase()), project);

    user.answers = {Answer::Ok};
    ASSERT_TRUE(start());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(db().isOpen());
    EXPECT_EQ(user.boxes.size(), 2);
}

TEST_F(StartUp, OkAtADamagedDefaultsDatabaseGoesOnWithTheProject) {
    // The defaults are not needed for opening the project: Ok leaves the run complete, with the
    // project's record in its panel, and quitting hands the suite entry back as usual.
    damage(defaultsDatabaseIn(root));
    addToProject({"W1", "Achse 3", {}});
    user.answers = {Answer::Ok};
    ASSERT_TRUE(start());
    EXPECT_EQ(user.boxes.size(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(runningProgram(), "VELMORA");
    EXPECT_EQ(panel(6), "W1|Achse 3");
    choose("mnuBEENDEN");
    EXPECT_TRUE(ended);
    EXPECT_EQ(runningProgram(), "KARVEST");
    EXPECT_FALSE(QFile::exists(workingCopy()));
}

TEST_F(StartUp, DevelopmentModeNeedsNoSuiteAndWritesNothingToIt) {
    programFolder = root + "/my-Source";
    makeFolder(root + "/TE0000.00");
    createProjectDatabase(root + "/TE0000.00/VELMORA.mdb");
    // OTHER is neither this program's entry nor the frame program's, so a write at the start or at
    // the end would show.
    Connection(suiteDatabaseIn(root)).execute("UPDATE ADMIN SET PROG='OTHER'");

    ASSERT_TRUE(start());
    EXPECT_EQ(window->run.PROJEKTSPFAD, root);
    EXPECT_EQ(panel(2), "TE0000.00|" + frmMAIN::BENUTZER());
    EXPECT_TRUE(db().isOpen());
    EXPECT_FALSE(window->run.cnnX_V.isOpen());
    choose("mnuBEENDEN");

    EXPECT_THAT(user.boxes, IsEmpty());
    EXPECT_EQ(runningProgram(), "OTHER");
}

// The closing slash counts. The first path has 21 characters with it and is shown whole; the
// second has 22 and loses its leading slash. Further levels go as needed, but the last one stays
// whole even where it alone has 28 characters, as in the final case.
TEST(FolderPanel, DropsLeadingLevelsOfALongPath) {
    const std::pair<const char*, const char*> cases[]{
        {"/srv/projekte/statik", "/srv/projekte/statik/"},
        {"/srv/projekte/statik2", " ... srv/projekte/statik2/"},
        {"/srv/projekte/statik/2003", " ... /statik/2003/"},
        {"/srv/ein-sehr-langer-ordnername", " ... /ein-sehr-langer-ordnername/"},
    };
    for (const auto& [folder, shown] : cases)
        EXPECT_EQ(shortenedFolder(folder), shown);
}

} // namespace
} // namespace velmora
