// The installed program takes a working copy for this account's and this project's only where that is known for
// certain: with links, other accounts' files and other projects in their places, and with two real accounts that it
// knows by one name, two without an entry in the system's list of users or two whose names differ only in case.

#include "program/faulty_run.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

/// A group that both accounts share, so that what one makes under umask 002 the other may write.
constexpr int sharedGroup = 70000;

struct Account {
    int id;
    /// The name that the system gives the account; none for an id without an entry.
    QString login;

    QStringList runAs() const {
        return {"setpriv", "--reuid=" + QString::number(id), "--regid=" + QString::number(sharedGroup),
                "--clear-groups"};
    }
};

/// The box that tells where work has been set aside, and the one that tells of the account's own folder.
constexpr const char* setAside = "beiseitegelegt";
constexpr const char* ownFolder = "gehört einem anderen Konto";
constexpr const char* interrupted = "Programm wurde während der Ausführung unterbrochen!";

class WhoseWork : public FaultyRun {
protected:
    QString databaseOf(const QString& project) const { return root + "/PROJEKTE/" + project + "/VELMORA.mdb"; }
    QString setAsideFolder() const { return parentFolder(workingCopy()) + "/UNTERBROCHEN"; }

    /// Another project beside the example: its records under other names.
    DatabaseState makeProject(const QString& project) {
        makeFolder(parentFolder(databaseOf(project)));
        replaceFile(databaseOf(project), readFile(projectDatabase()));
        Connection(databaseOf(project)).execute("UPDATE [E1] SET [KEN]='X'||[KEN]");
        return stateOf(databaseOf(project));
    }
    void chooseLastProject(const QString& project) {
        Connection(root + "/ARCHIV.mdb").execute("UPDATE ADMIN SET PROJEKT=?", {project});
    }

    /// Works on the example project, calculates, and is killed. Returns the state of the work.
    DatabaseState interruptedAtWork() {
        QProcess& program = startWith({});
        calculateAndClose(program);
        const DatabaseState work = stateOf(workingCopy());
        killNow(program);
        return work;
    }

    /// Answers the boxes of the start with Return until the main window shows, and returns the text of each.
    QStringList boxesUntilTheMainWindow(QProcess& program) {
        QStringList boxes;
        QString box;
        await("the main window", [&] {
            const QString focused = focusedWindow();
            if (focused.isEmpty() || focused == box)
                return false;
            const QString title = titleOf(focused);
            if (title == mainWindow)
                return true;
            if (title.isEmpty() || !run("xwininfo", {"-id", focused}).contains("IsViewable"))
                return false;
            boxes << boxText().trimmed();
            box = focused;
            press("Return", either(leaving(focused), ending(program)));
            return false;
        });
        awaitWindowOf(program, mainWindow);
        awaitIdle();
        return boxes;
    }

    /// Answers every box of a command with Return until the program is idle or has ended, and returns the text of
    /// each.
    QStringList boxesOfCommand(QProcess& program) {
        constexpr const char* info = "Info zu VELMORA";
        QStringList boxes;
        QString box;
        const bool alive = awaitUnlessEnded(program, "the end of the command", [&] {
            const QString focused = focusedWindow();
            const QString title = focused.isEmpty() ? QString() : titleOf(focused);
            if (title.isEmpty() || focused == box)
                return false;
            if (title == info)
                return true;
            if (title == mainWindow) {
                press("alt+question i", knocking(program));
                return false;
            }
            if (!run("xwininfo", {"-id", focused}).contains("IsViewable"))
                return false;
            boxes << boxText();
            box = focused;
            press("Return", either(leaving(focused), ending(program)));
            return false;
        });
        if (alive) {
            EXPECT_TRUE(answerUnlessEnded(program, info));
            EXPECT_TRUE(awaitWindowUnlessEnded(program, mainWindow));
        }
        return boxes;
    }

    void quitWithoutSaving(QProcess& program) {
        press("alt+d b", either(showing("Beenden"), ending(program)));
        // Its No.
        ASSERT_TRUE(answerUnlessEnded(program, "Beenden", "Tab space"));
        EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
    }
};

/// The one box of a start, which must hold `text`.
MATCHER_P(OneBoxSaying, text, "") {
    return arg.size() == 1 && arg[0].contains(text);
}

TEST_F(WhoseWork, AfterACrashANoteOfOriginThatIsALinkSetsTheWorkAsideAndAnotherProjectOpensFromItself) {
    const DatabaseState ours = interruptedAtWork();
    // A link to a note of the same project, even.
    const QString note = parentFolder(workingCopy()) + "/VELMORA.origin";
    replaceFile(home() + "/origin", readFile(note));
    removeFile(note);
    ASSERT_TRUE(QFile::link(home() + "/origin", note));
    const DatabaseState theirs = makeProject("ANDERES");
    chooseLastProject("ANDERES");

    QProcess& program = launchWith({}, false);
    EXPECT_THAT(boxesUntilTheMainWindow(program), OneBoxSaying(setAside));
    EXPECT_EQ(stateOf(workingCopy()).content, theirs.content);
    const QStringList aside = QDir(setAsideFolder()).entryList({"UNBEKANNT-*.mdb"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(stateOf(setAsideFolder() + '/' + aside[0]).content, ours.content);

    // Every question answered Yes, the other project keeps its own records.
    press("alt+d s s Return");
    ASSERT_TRUE(finishCommand(program));
    press("alt+d b", ending(program));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
    EXPECT_EQ(stateOf(databaseOf("ANDERES")).content, theirs.content);
}

TEST_F(WhoseWork, AnAccountsFolderThatIsALinkToAProjectLeavesThatProjectWhole) {
    const QByteArray example = readFile(projectDatabase());
    const QString folder = parentFolder(workingCopy());
    ASSERT_TRUE(QDir().rename(folder, folder + ".alt"));
    ASSERT_TRUE(QFile::link(parentFolder(projectDatabase()), folder));
    makeProject("ANDERES");
    chooseLastProject("ANDERES");

    // Told once, at the start, and never again.
    for (const bool first : {true, false}) {
        QProcess& program = launchWith({}, false);
        const QStringList boxes = boxesUntilTheMainWindow(program);
        if (first)
            EXPECT_THAT(boxes, OneBoxSaying(ownFolder));
        else
            EXPECT_THAT(boxes, testing::IsEmpty());
        calculateAndClose(program);
        ASSERT_NO_FATAL_FAILURE(quitWithoutSaving(program));
        EXPECT_EQ(readFile(projectDatabase()), example);
    }
}

TEST_F(WhoseWork, ASaveAfterTheProjectsFolderWasSwappedAsksNamingWhereTheOpenedOneLiesNowAndNoKeepsBoth) {
    const DatabaseState theirs = makeProject("ANDERES");
    const QByteArray example = readFile(projectDatabase());
    const QString projects = root + "/PROJEKTE";
    // Swapped for a link to the other project, or with the other project's folder.
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "a link" : "the other project's folder");
        QProcess& program = startWith({});
        calculateAndClose(program);
        const QString moved = projects + (link ? "/WEG" : "/ANDERES");
        const QString other = projects + (link ? "/ANDERES" : "/BEISPIEL");
        if (link) {
            ASSERT_TRUE(QDir().rename(projects + "/BEISPIEL", moved));
            ASSERT_TRUE(QFile::link(projects + "/ANDERES", projects + "/BEISPIEL"));
        } else {
            ASSERT_TRUE(QDir().rename(projects + "/BEISPIEL", projects + "/TAUSCH"));
            ASSERT_TRUE(QDir().rename(projects + "/ANDERES", projects + "/BEISPIEL"));
            ASSERT_TRUE(QDir().rename(projects + "/TAUSCH", moved));
        }

        press("alt+d s s Return");
        ASSERT_TRUE(awaitWindowUnlessEnded(program, "Speichern"));
        await("the question on the screen", [&] {
            return run("xwininfo", {"-id", activeWindowId()}).contains("IsViewable");
        });
        EXPECT_EQ(
            boxText().section('\n', 0, 1).trimmed(),
            "Projekt BEISPIEL wurde aus " + projects + "/BEISPIEL/VELMORA.mdb geöffnet und liegt nun in " + moved +
                "/VELMORA.mdb.\nUnter seinem Namen liegt nun ein anderer Ordner oder eine andere Datei: " + other +
                "/VELMORA.mdb!");
        ASSERT_TRUE(answerUnlessEnded(program, "Speichern", "Return"));
        ASSERT_TRUE(awaitIdleUnlessEnded(program));
        EXPECT_EQ(stateOf(other + "/VELMORA.mdb").content, theirs.content);
        EXPECT_EQ(readFile(moved + "/VELMORA.mdb"), example);
        ASSERT_NO_FATAL_FAILURE(quitWithoutSaving(program));
        // Each back in its place.
        if (link) {
            removeFile(projects + "/BEISPIEL");
            ASSERT_TRUE(QDir().rename(moved, projects + "/BEISPIEL"));
        }
    }
}

TEST_F(WhoseWork, InterruptedWorkFollowsItsRenamedProjectAndGoesToNoNewProjectOfTheOldName) {
    const DatabaseState ours = interruptedAtWork();
    const QString projects = root + "/PROJEKTE";
    ASSERT_TRUE(QDir().rename(projects + "/BEISPIEL", projects + "/UMBENANNT"));
    makeFolder(projects + "/BEISPIEL");
    restoreProject();

    // A new project of the old name opens from itself, and says where the old work lies.
    QProcess& program = launchWith({}, false);
    EXPECT_THAT(boxesUntilTheMainWindow(program), OneBoxSaying(setAside));
    EXPECT_EQ(stateOf(workingCopy()).content, stateOf(projectDatabase()).content);
    press("alt+d b", ending(program));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);

    // The renamed one is offered its work, and Yes with File/Save puts it there.
    chooseLastProject("UMBENANNT");
    QProcess& renamed = launchWith({}, false);
    EXPECT_THAT(boxesUntilTheMainWindow(renamed), OneBoxSaying(interrupted));
    EXPECT_EQ(stateOf(workingCopy()).content, ours.content);
    press("alt+d s s Return");
    ASSERT_TRUE(finishCommand(renamed));
    press("alt+d b", ending(renamed));
    EXPECT_EQ(awaitEnd(renamed), EXIT_SUCCESS);
    EXPECT_EQ(stateOf(databaseOf("UMBENANNT")).content, ours.content);
}

/// The folder's device and inode, as the note beside a copy holds them on its second line; and whether the file
/// system knows when the folder was made.
QByteArray deviceAndInode(const QString& folder) {
    struct stat status {};
    ::stat(QFile::encodeName(folder), &status);
    return QByteArray::number(status.st_dev) + ' ' + QByteArray::number(status.st_ino);
}

bool keepsBirthTime(const QString& folder) {
    struct statx status {};
    return ::statx(AT_FDCWD, QFile::encodeName(folder), 0, STATX_BTIME, &status) == 0 &&
           (status.stx_mask & STATX_BTIME) != 0;
}

TEST_F(WhoseWork, AProjectMadeAnewWhereAnotherWasDeletedAfterACrashIsNotOfferedTheDeletedOnesWork) {
    const QString folder = parentFolder(projectDatabase());
    const QByteArray old = deviceAndInode(folder);
    const DatabaseState ours = interruptedAtWork();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    makeFolder(folder);
    restoreProject();
    const DatabaseState fresh = stateOf(projectDatabase());
    if (!keepsBirthTime(folder))
        GTEST_SKIP() << "the file system keeps no birth time, so a folder made anew with the old one's inode is the "
                        "old one to the program";
    // On ext4 the new folder mostly has the old one's inode; where it has not, the note is given the new one's.
    const QString note = parentFolder(workingCopy()) + "/VELMORA.origin";
    if (deviceAndInode(folder) != old) {
        QList<QByteArray> lines = readFile(note).split('\n');
        ASSERT_EQ(lines.value(1), old);
        lines[1] = deviceAndInode(folder);
        replaceFile(note, lines.join('\n'));
    }

    QProcess& program = launchWith({}, false);
    const QStringList boxes = boxesUntilTheMainWindow(program);
    EXPECT_THAT(boxes, OneBoxSaying("Dieses Projekt ist im Ordner " + parentFolder(folder) + " nicht mehr zu finden."));
    EXPECT_EQ(stateOf(workingCopy()).content, fresh.content);
    press("alt+d s s Return");
    ASSERT_TRUE(finishCommand(program));
    press("alt+d b", ending(program));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
    EXPECT_EQ(stateOf(projectDatabase()).content, fresh.content);
    const QStringList aside = QDir(setAsideFolder()).entryList({"BEISPIEL-*.mdb"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(stateOf(setAsideFolder() + '/' + aside[0]).content, ours.content);
}

TEST_F(WhoseWork, WorkSetAsideAfterTwoProjectsSwappedTheirFoldersIsSaidToGoWhereItsProjectLiesNowAndGoesThere) {
    const DatabaseState ours = interruptedAtWork();
    const DatabaseState theirs = makeProject("ANDERES");
    const QString projects = root + "/PROJEKTE";
    ASSERT_TRUE(QDir().rename(projects + "/BEISPIEL", projects + "/TAUSCH"));
    ASSERT_TRUE(QDir().rename(projects + "/ANDERES", projects + "/BEISPIEL"));
    ASSERT_TRUE(QDir().rename(projects + "/TAUSCH", projects + "/ANDERES"));

    // The folder named BEISPIEL is the other project's now, and opens from itself.
    QProcess& program = launchWith({}, false);
    const QStringList boxes = boxesUntilTheMainWindow(program);
    EXPECT_THAT(boxes, OneBoxSaying("Dieses Projekt liegt nun in " + projects + "/ANDERES."));
    EXPECT_THAT(boxes, OneBoxSaying("wenn Projekt ANDERES geöffnet wird"));
    EXPECT_EQ(stateOf(workingCopy()).content, theirs.content);
    press("alt+d b", ending(program));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);

    chooseLastProject("ANDERES");
    QProcess& moved = launchWith({}, false);
    EXPECT_THAT(boxesUntilTheMainWindow(moved), OneBoxSaying(interrupted));
    EXPECT_EQ(stateOf(workingCopy()).content, ours.content);
    press("alt+d s s Return");
    ASSERT_TRUE(finishCommand(moved));
    press("alt+d b", ending(moved));
    EXPECT_EQ(awaitEnd(moved), EXIT_SUCCESS);
    EXPECT_EQ(stateOf(databaseOf("ANDERES")).content, ours.content);
    EXPECT_EQ(stateOf(databaseOf("BEISPIEL")).content, theirs.content);
}

/// What each way out of the program does once its account's folder, or the folder above it, has been swapped for a
/// link that leads to another project.
TEST_F(WhoseWork, AnAccountsFolderSwappedWhileTheProgramRunsIsUsedToTheEndAndNoOtherProjectIsTouched) {
    const QString folder = parentFolder(workingCopy());
    const QString users = parentFolder(folder);
    const QString planted = root + "/FREMD";
    const struct {
        const char* way;
        const char* keys;
        const char* opened; ///< the window that the keys open, where one comes whatever happens
        bool above;         ///< whether the folder above the account's is swapped
    } ways[]{
        {"File/Save", "alt+d s s Return", nullptr, false},
        {"File/Quit, Yes", "alt+d b", "Beenden", false},
        {"the close box, Yes", "alt+F4", "Beenden", false},
        {"compaction", "alt+x k", "Komprimieren", false},
        {"File/Quit, No", nullptr, nullptr, false},
        {"File/Save, the folder above swapped", "alt+d s s Return", nullptr, true},
        {"File/Quit, No, the folder above swapped", nullptr, nullptr, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const QString swapped = way.above ? users : folder;
        const QString moved = root + "/WEG";
        const QString movedCopy = moved + (way.above ? "/" + QFileInfo(folder).fileName() : QString()) + "/VELMORA.mdb";
        const DatabaseState theirs = makeProject("ANDERES");
        const QByteArray example = readFile(projectDatabase());
        QProcess& program = startWith({});
        calculateAndClose(program);
        const DatabaseState work = stateOf(workingCopy());
        ASSERT_TRUE(QDir().rename(swapped, moved));
        if (way.above) {
            makeFolder(planted);
            ASSERT_TRUE(QFile::link("../PROJEKTE/ANDERES", planted + '/' + QFileInfo(folder).fileName()));
            ASSERT_TRUE(QFile::link("FREMD", users));
        } else {
            ASSERT_TRUE(QFile::link("../PROJEKTE/ANDERES", folder));
        }

        if (way.keys) {
            if (way.opened)
                press(way.keys, either(showing(way.opened), ending(program)));
            else
                press(way.keys);
            const QStringList boxes = boxesOfCommand(program);
            const auto tells = [&](const QString& box) {
                return box.contains(folder) && box.contains("verschoben oder ersetzt") && box.contains(movedCopy);
            };
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), tells)) << boxes.join("\n---\n").toStdString();
            // The work is still there to be saved once the folder is back.
            EXPECT_EQ(stateOf(movedCopy).content, work.content);
        }
        // Without a question where nothing is left to save.
        if (program.state() != QProcess::NotRunning) {
            press("alt+d b", either(showing("Beenden"), ending(program)));
            answerUnlessEnded(program, "Beenden", "Tab space");
            EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
        }
        ASSERT_TRUE(QFile::exists(databaseOf("ANDERES")));
        EXPECT_EQ(stateOf(databaseOf("ANDERES")).content, theirs.content);
        EXPECT_EQ(readFile(projectDatabase()), example);
        // No is the user's word that the work may go.
        EXPECT_FALSE(QFile::exists(movedCopy));

        ASSERT_TRUE(QFile::remove(swapped));
        ASSERT_TRUE(QDir().rename(moved, swapped));
        QDir(planted).removeRecursively();
        restoreProject();
    }
}

class OneName : public WhoseWork {
protected:
    OneName() {
        if (::geteuid() != 0)
            return;
        EXPECT_EQ(run("chmod", {"-R", "a+rwX", home()}), "");
        for (QString folder = parentFolder(home()); folder != QDir::tempPath(); folder = parentFolder(folder))
            QFile(folder).setPermissions(QFile(folder).permissions() | QFile::ExeOther);
    }

    QProcess& launchAs(const Account& account) { return launchWith({}, false, account.login, account.runAs()); }
};

TEST_F(OneName, NeitherAccountIsOfferedNorDeletesTheInterruptedWorkOfTheOther) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "two real accounts need root to be run as";
    const mode_t umask = ::umask(002);
    const auto restoring = qScopeGuard([&] { ::umask(umask); });
    const struct {
        const char* what;
        Account first;
        Account second;
        QString folder;
    } pairs[]{
        {"two accounts without a name", {70001, {}}, {70002, {}}, "UNBEK."},
        {"demo and DEMO", {65534, "demo"}, {1, "DEMO"}, "DEMO"},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.what);
        const QString named = root + "/BENUTZER/" + pair.folder;
        const QString firstsCopy = named + "/VELMORA.mdb";

        // The first account is interrupted at work.
        QProcess& first = launchAs(pair.first);
        EXPECT_THAT(boxesUntilTheMainWindow(first), testing::IsEmpty());
        calculateAndClose(first);
        const DatabaseState firsts = stateOf(firstsCopy);
        killNow(first);

        // The second is told once where its own copy lies, and is offered nothing.
        const QString own = named + '-' + QString::number(pair.second.id);
        for (const int time : {1, 2}) {
            QProcess& second = launchAs(pair.second);
            const QStringList boxes = boxesUntilTheMainWindow(second);
            if (time == 1)
                EXPECT_THAT(boxes, OneBoxSaying(ownFolder));
            else
                EXPECT_THAT(boxes, testing::IsEmpty());
            EXPECT_TRUE(QFileInfo(own + "/VELMORA.mdb").isFile());
            calculateAndClose(second);
            ASSERT_NO_FATAL_FAILURE(quitWithoutSaving(second));
            EXPECT_FALSE(QFile::exists(own + "/VELMORA.mdb"));
            EXPECT_EQ(stateOf(firstsCopy).content, firsts.content);
        }

        // The first one's work is still offered to it, and its save brings it into the project.
        QProcess& resumed = launchAs(pair.first);
        EXPECT_THAT(boxesUntilTheMainWindow(resumed), OneBoxSaying(interrupted));
        EXPECT_EQ(stateOf(firstsCopy).content, firsts.content);
        press("alt+d s s Return");
        ASSERT_TRUE(finishCommand(resumed));
        press("alt+d b", ending(resumed));
        EXPECT_EQ(awaitEnd(resumed), EXIT_SUCCESS);
        EXPECT_EQ(stateOf(projectDatabase()).content, firsts.content);
        EXPECT_FALSE(QFile::exists(firstsCopy));
        restoreProject();
    }
}

} // namespace
} // namespace velmora
