// The installed program on a project that other users and other programs work on too.

#include "program/faulty_run.h"

#include "platform/files.h"
#include "support/other_account.h"
#include "support/write_ahead_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

constexpr const char* question = "Speichern";
// A reflexive Enter keeps the other user's work.
constexpr const char* no = "Return";
constexpr const char* yes = "Tab space";

class SharedProject : public FaultyRun {
protected:
    /// Opens the first record and writes the comment into it.
    void writeComment(QProcess& program, const QString& comment) {
        press("alt+d Down Return", showing("Datei/Öffnen"));
        press("Return", leaving());
        ASSERT_TRUE(awaitIdleUnlessEnded(program));
        press("Tab ctrl+a");
        type(comment);
        press("ctrl+s");
        ASSERT_TRUE(finishCommand(program));
        press("Escape");
        ASSERT_TRUE(awaitIdleUnlessEnded(program));
    }

    /// Another user opens the project, writes the comment into a record, and saves it at the exit.
    void saveAsAnotherUser(const QString& comment) {
        QProcess& other = startWith({}, "ANDERE");
        ASSERT_TRUE(QFile::exists(workingCopy("ANDERE")));
        ASSERT_NO_FATAL_FAILURE(writeComment(other, comment));
        press("alt+d b", either(showing("Beenden"), ending(other)));
        ASSERT_TRUE(answerUnlessEnded(other, "Beenden"));
        ASSERT_EQ(awaitEnd(other), EXIT_SUCCESS);
        ASSERT_TRUE(stateOf(projectDatabase()).content.contains(comment));
    }

    /// File/Save, with the key that answers its box.
    void saveAnswering(QProcess& program, const QString& key) {
        press("alt+d s s Return");
        ASSERT_TRUE(answerUnlessEnded(program, question, key));
        ASSERT_TRUE(awaitIdleUnlessEnded(program));
    }

    /// Starts the program again after a kill, keeps the interrupted work at the only question of the start, and waits
    /// until the program is idle.
    QProcess& resumeKeepingTheWork() {
        QProcess& resumed = start(root + "/KARVEST", {"--start"});
        if (!answerUnlessEnded(resumed, "VELMORA"))
            throw std::runtime_error("The resumed run ended at its question.");
        await("the main window", [&] { return activeWindow() == mainWindow || activeWindow() == "VELMORA"; });
        if (activeWindow() != mainWindow)
            throw std::runtime_error("A second box at the start.");
        awaitWindowOf(resumed, mainWindow);
        awaitIdle();
        return resumed;
    }

    /// The stamp that the tester's run keeps beside its working copy.
    QString stampFile() const { return parentFolder(workingCopy()) + "/VELMORA.baseline"; }

    /// Lets every account use the installed programs and what they keep.
    void openToAll() {
        EXPECT_EQ(run("chmod", {"-R", "a+rwX", home()}), "");
        for (QString folder = parentFolder(home()); folder != QDir::tempPath(); folder = parentFolder(folder))
            QFile(folder).setPermissions(QFile(folder).permissions() | QFile::ExeOther);
    }

    /// Starts the program as an account of the system with these further groups, and waits until it is idle.
    QProcess& startAs(const Account& account) {
        QStringList arguments{"--reuid=" + QString::number(account.user), "--regid=" + QString::number(account.group)};
        QStringList groups;
        for (const gid_t group : account.groups)
            groups << QString::number(group);
        arguments << (groups.isEmpty() ? "--clear-groups" : "--groups=" + groups.join(','));
        QProcess& program = start("setpriv", arguments << root + "/KARVEST"
                                                       << "--start");
        awaitWindowOf(program, mainWindow);
        awaitIdle();
        return program;
    }

    /// An account of the system, in these further groups. Each account keeps its working copy in a folder of its name,
    /// so the tests take accounts that have one.
    static std::optional<Account> systemAccount(const char* name, std::vector<gid_t> groups = {}) {
        const passwd* account = ::getpwnam(name);
        return account ? std::optional(Account{account->pw_uid, account->pw_gid, std::move(groups)}) : std::nullopt;
    }

    /// Two accounts of the system in the group; none where the tests cannot act as them or the system lacks them, and
    /// `why` says which.
    static std::vector<Account> membersOf(gid_t group, QString& why) {
        why = whyNoOtherAccount();
        if (!why.isEmpty())
            return {};
        const std::optional<Account> accounts[]{systemAccount("daemon", {group}), systemAccount("bin", {group})};
        if (!accounts[0] || !accounts[1]) {
            why = "the system has no accounts daemon and bin";
            return {};
        }
        return {*accounts[0], *accounts[1]};
    }

    /// Gives the project folder and the project to the group.
    void share(gid_t group, mode_t folderMode) {
        const QString folder = parentFolder(projectDatabase());
        ASSERT_EQ(::chown(QFile::encodeName(folder), 0, group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder), folderMode), 0);
        ASSERT_EQ(::chown(QFile::encodeName(projectDatabase()), 0, group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(projectDatabase()), 0660), 0);
    }

    static struct stat statusOf(const QString& path) {
        struct stat status {};
        ::lstat(QFile::encodeName(path), &status);
        return status;
    }

    /// Gives the group the project, in a folder that all may write, with the set-group-id bit or without, and lets the
    /// account sys, which is outside the group, write the project too through an access list. Returns why that cannot
    /// be made, where it cannot.
    QString shareWithOutsider(mode_t folderMode) {
        if (const QString why = whyNoOtherAccount(); !why.isEmpty())
            return why;
        const std::optional<Account> found = systemAccount("sys");
        if (!found)
            return "the system has no account sys";
        outsider = *found;
        openToAll();
        share(projectGroup, folderMode);
        outsidersList = accessList(0660, outsider.user, 06);
        if (!setAccessList(projectDatabase(), outsidersList))
            return "the file system keeps no access lists";
        return {};
    }
    const gid_t projectGroup = spareId(0);
    Account outsider{};
    QByteArray outsidersList;

    /// Quits without saving, which leaves the project as it is.
    void quitWithoutSaving(QProcess& program) {
        press("alt+d b", either(showing("Beenden"), ending(program)));
        // Its No.
        ASSERT_TRUE(answerUnlessEnded(program, "Beenden", "Tab space"));
        EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
    }
};

TEST_F(SharedProject, ResultsCalculatedInAProjectThatAnotherToolLeftWithAWriteAheadLogReachItAtSave) {
    {
        Connection project(projectDatabase());
        project.execute("DELETE FROM A4");
        project.execute("PRAGMA journal_mode=WAL");
    }
    ASSERT_TRUE(hasWriteAheadLogMode(projectDatabase()));
    QProcess& program = startWith({});
    calculateAndClose(program);
    const DatabaseState calculated = stateOf(workingCopy());

    // No box comes up.
    press("alt+d s s Return");
    ASSERT_TRUE(awaitIdleUnlessEnded(program));
    EXPECT_EQ(stateOf(projectDatabase()).content, calculated.content);
    EXPECT_FALSE(hasWriteAheadLogMode(projectDatabase()));
    Connection project(projectDatabase());
    EXPECT_EQ(dumpOf(project, "SELECT count(*) > 0 FROM A4"), "1");
    project.close();

    press("alt+d b", ending(program));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
}

TEST_F(SharedProject, TheSecondOfTwoUsersToSaveIsAskedAndEnterKeepsBothStates) {
    constexpr const char* comment = "Vom anderen Benutzer";

    QProcess& first = startWith({});
    calculateAndClose(first);
    const DatabaseState ours = stateOf(workingCopy());

    // Meanwhile another user opens the project, changes a record, and saves it at the exit.
    ASSERT_NO_FATAL_FAILURE(saveAsAnotherUser(comment));
    const DatabaseState theirs = stateOf(projectDatabase());
    ASSERT_NE(theirs.content, ours.content);

    // The first user is asked at File/Save, and at the exit; No keeps both, and the run goes on.
    awaitWindowOf(first, mainWindow);
    ASSERT_NO_FATAL_FAILURE(saveAnswering(first, no));
    press("alt+d b", either(showing("Beenden"), ending(first)));
    ASSERT_TRUE(answerUnlessEnded(first, "Beenden"));
    ASSERT_TRUE(answerUnlessEnded(first, question, no));
    ASSERT_TRUE(awaitIdleUnlessEnded(first));
    EXPECT_EQ(stateOf(projectDatabase()).content, theirs.content);
    EXPECT_EQ(stateOf(workingCopy()).content, ours.content);

    // Yes replaces the project.
    ASSERT_NO_FATAL_FAILURE(saveAnswering(first, yes));
    EXPECT_EQ(stateOf(projectDatabase()).content, ours.content);
    press("alt+d b", ending(first));
    EXPECT_EQ(awaitEnd(first), EXIT_SUCCESS);
}

TEST_F(SharedProject, AfterACrashAndAResumeFileSaveAsksWhereAnotherUserHasSavedMeanwhile) {
    QProcess& first = startWith({});
    calculateAndClose(first);
    const DatabaseState ours = stateOf(workingCopy());
    killNow(first);
    ASSERT_NO_FATAL_FAILURE(saveAsAnotherUser("Vom anderen Benutzer"));
    const DatabaseState theirs = stateOf(projectDatabase());

    // The resumed run goes on with the interrupted work, and knows what it began from.
    QProcess& resumed = resumeKeepingTheWork();
    EXPECT_EQ(stateOf(workingCopy()).content, ours.content);
    ASSERT_NO_FATAL_FAILURE(saveAnswering(resumed, no));
    EXPECT_EQ(stateOf(projectDatabase()).content, theirs.content);
    EXPECT_EQ(stateOf(workingCopy()).content, ours.content);
    quitWithoutSaving(resumed);
}

TEST_F(SharedProject, OfTwoRunsThatSaveAtOnceOnlyOneReplacesTheProjectUnasked) {
    QProcess& other = startWith({}, "ANDERE");
    calculateAndClose(other);
    const Fault holdUp{.kind = Fault::PauseAtRename, .at = 1, .folder = parentFolder(projectDatabase())};
    QProcess& first = startWith(holdUp);
    ASSERT_NO_FATAL_FAILURE(writeComment(first, "Vom ersten Lauf"));
    const DatabaseState firsts = stateOf(workingCopy());

    // The first run is held up right before it replaces the project; the other saves meanwhile, waits for it, and
    // then says that the project is locked.
    arm();
    press("alt+d s s Return");
    await("the first run at its replace", [&] { return paused(); });
    activate(other);
    ASSERT_NO_FATAL_FAILURE(saveAnswering(other, "Return"));
    arm(false);
    activate(first);
    ASSERT_TRUE(awaitIdleUnlessEnded(first));
    EXPECT_EQ(stateOf(projectDatabase()).content, firsts.content);

    // Now the other run finds the first one's save, and asks.
    activate(other);
    ASSERT_NO_FATAL_FAILURE(saveAnswering(other, no));
    EXPECT_EQ(stateOf(projectDatabase()).content, firsts.content);
    quitWithoutSaving(other);
    activate(first);
    press("alt+d b", ending(first));
    EXPECT_EQ(awaitEnd(first), EXIT_SUCCESS);
}

TEST_F(SharedProject, AProjectThatAnotherProgramIsWritingIsNotReplacedAndThatProgramCommitsAfterwards) {
    constexpr const char* comment = "Vom anderen Programm";
    QProcess& program = startWith({});
    calculateAndClose(program);
    const DatabaseState ours = stateOf(workingCopy());

    Connection other(projectDatabase());
    Transaction writing(other);
    other.update("E1", {{"KOM", comment}}, {});
    // The box that says that the project is locked.
    ASSERT_NO_FATAL_FAILURE(saveAnswering(program, "Return"));
    writing.commit();
    other.close();
    EXPECT_TRUE(stateOf(projectDatabase()).content.contains(comment));
    EXPECT_EQ(stateOf(workingCopy()).content, ours.content);

    // The next File/Save finds the other program's change, and asks.
    ASSERT_NO_FATAL_FAILURE(saveAnswering(program, no));
    EXPECT_TRUE(stateOf(projectDatabase()).content.contains(comment));
    quitWithoutSaving(program);
}

TEST_F(SharedProject, AStampThatIsALinkIsReplacedAndWhatItLeadsToStaysAsItIs) {
    // Another project, and a text of the user's own.
    const QString otherProject = root + "/PROJEKTE/ANDERES/VELMORA.mdb";
    ASSERT_TRUE(QDir().mkpath(parentFolder(otherProject)));
    ASSERT_TRUE(QFile::copy(projectDatabase(), otherProject));
    const QString text = home() + "/Notizen.txt";
    replaceFile(text, "Eine Notiz\n");
    QProcess& program = startWith({});

    int change = 0;
    for (const QString& target : {otherProject, text}) {
        SCOPED_TRACE(target.toStdString());
        const QByteArray before = readFile(target);
        ASSERT_NO_FATAL_FAILURE(writeComment(program, "Stand " + QString::number(++change)));
        QFile::remove(stampFile());
        ASSERT_TRUE(QFile::link(target, stampFile()));

        press("alt+d s s Return");
        int boxes = 0;
        ASSERT_TRUE(finishCommand(program, &boxes));
        EXPECT_EQ(boxes, 0);
        EXPECT_EQ(stateOf(projectDatabase()).content, stateOf(workingCopy()).content);
        EXPECT_EQ(readFile(target), before);
        EXPECT_FALSE(QFileInfo(stampFile()).isSymLink());
    }
    // The stamp that took the link's place is the one that the next save compares with: no question.
    ASSERT_NO_FATAL_FAILURE(writeComment(program, "Stand 3"));
    press("alt+d b", either(showing("Beenden"), ending(program)));
    ASSERT_TRUE(answerUnlessEnded(program, "Beenden"));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
    EXPECT_TRUE(stateOf(projectDatabase()).content.contains("Stand 3"));
}

TEST_F(SharedProject, AfterACrashAStampThatCannotBeReadKeepsTheWorkAndFileSaveAsks) {
    QProcess& first = startWith({});
    calculateAndClose(first);
    const DatabaseState ours = stateOf(workingCopy());
    killNow(first);
    ASSERT_TRUE(QFile::remove(stampFile()));
    ASSERT_TRUE(QDir().mkdir(stampFile()));

    // Ja keeps the work, and no other box follows.
    QProcess& resumed = resumeKeepingTheWork();
    EXPECT_EQ(stateOf(workingCopy()).content, ours.content);

    // Whether others have saved meanwhile is not known, so File/Save asks; Yes puts the work into the project. The
    // folder stays in the stamp's place, and a box says that the new stamp could not be written.
    press("alt+d s s Return");
    ASSERT_TRUE(answerUnlessEnded(resumed, question, yes));
    int boxes = 0;
    ASSERT_TRUE(finishCommand(resumed, &boxes));
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(stateOf(projectDatabase()).content, ours.content);
    press("alt+d b", ending(resumed));
    EXPECT_EQ(awaitEnd(resumed), EXIT_SUCCESS);
}

TEST_F(SharedProject, TwoAccountsThatShareTheProjectFolderBothSaveAtFileSaveAndAtQuit) {
    if (const QString why = whyNoOtherAccount(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // A folder that all may write, as a group shares it, and files made with the common umask.
    const mode_t umask = ::umask(022);
    const auto restoring = qScopeGuard([&] { ::umask(umask); });
    openToAll();

    // The first account saves, and so makes the lock file.
    QProcess& first = startWith({});
    ASSERT_NO_FATAL_FAILURE(writeComment(first, "Vom ersten Konto"));
    press("alt+d s s Return");
    ASSERT_TRUE(finishCommand(first));
    press("alt+d b", ending(first));
    EXPECT_EQ(awaitEnd(first), EXIT_SUCCESS);
    const QString lock = parentFolder(projectDatabase()) + "/.VELMORA.mdb.lock";
    ASSERT_TRUE(QFileInfo(lock).isFile());

    // The second one saves after it, at File/Save and at Quit, without a box.
    QProcess& second =
        start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", root + "/KARVEST", "--start"});
    awaitWindowOf(second, mainWindow);
    awaitIdle();
    ASSERT_NO_FATAL_FAILURE(writeComment(second, "Vom zweiten Konto"));
    press("alt+d s s Return");
    int boxes = 0;
    ASSERT_TRUE(finishCommand(second, &boxes));
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(stateOf(projectDatabase()).content.contains("Vom zweiten Konto"));

    // A lock file that only its maker may write, as earlier runs have left it, is taken all the same.
    ASSERT_TRUE(QFile(lock).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_NO_FATAL_FAILURE(writeComment(second, "Beim Beenden"));
    press("alt+d b", either(showing("Beenden"), ending(second)));
    ASSERT_TRUE(answerUnlessEnded(second, "Beenden"));
    EXPECT_FALSE(awaitUnlessEnded(second, "the end of the run", [&] {
        const QString window = activeWindow();
        return !window.isEmpty() && window != mainWindow && window != "Beenden" && window != frameWindow;
    })) << "a box at the save at Quit";
    EXPECT_TRUE(stateOf(projectDatabase()).content.contains("Beim Beenden"));
}

TEST_F(SharedProject, TwoAccountsOfTheProjectsGroupKeepItOpenToEachOtherWithOrWithoutSetGroupIdAndForEitherUmask) {
    const gid_t group = spareId(0);
    QString why;
    const std::vector<Account> accounts = membersOf(group, why);
    if (accounts.empty())
        GTEST_SKIP() << why.toStdString();
    openToAll();
    const mode_t umask = ::umask(022);
    const auto restoring = qScopeGuard([&] { ::umask(umask); });

    int round = 0;
    for (const bool setGroupId : {false, true})
        for (const mode_t mask : {007, 022}) {
            SCOPED_TRACE(testing::Message() << "set group id " << setGroupId << ", umask " << mask);
            ::umask(mask);
            ASSERT_NO_FATAL_FAILURE(share(group, 0770 | (setGroupId ? S_ISGID : 0)));
            // Each account saves after the other, and neither is asked anything.
            for (const Account& account : accounts) {
                const QString comment = "Runde " + QString::number(++round);
                QProcess& program = startAs(account);
                ASSERT_NO_FATAL_FAILURE(writeComment(program, comment));
                press("alt+d s s Return");
                int boxes = 0;
                ASSERT_TRUE(finishCommand(program, &boxes));
                EXPECT_EQ(boxes, 0);
                EXPECT_TRUE(stateOf(projectDatabase()).content.contains(comment));
                EXPECT_EQ(statusOf(projectDatabase()).st_uid, account.user);
                EXPECT_EQ(statusOf(projectDatabase()).st_gid, group);
                EXPECT_EQ(statusOf(projectDatabase()).st_mode & 07777, 0660);
                press("alt+d b", ending(program));
                EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
            }
        }
}

TEST_F(SharedProject, MembersOfTheProjectsGroupEachSaveScreenCopiesAndPagesWithOrWithoutSetGroupIdForEitherUmask) {
    const gid_t group = spareId(0);
    QString why;
    const std::vector<Account> accounts = membersOf(group, why);
    if (accounts.empty())
        GTEST_SKIP() << why.toStdString();
    // A word processor that only ends, and no desktop's choice of one, so that no box says that none is installed.
    const QString programs = home() + "/Programme";
    makeFolder(programs);
    replaceFile(programs + "/libreoffice", "#!/bin/sh\nexit 0\n");
    ASSERT_EQ(::chmod(QFile::encodeName(programs + "/libreoffice"), 0755), 0);
    environment.insert("PATH", programs + ':' + environment.value("PATH"));
    for (const char* variable : {"XDG_DATA_HOME", "XDG_DATA_DIRS"})
        environment.insert(variable, programs);
    openToAll();
    const mode_t umask = ::umask(022);
    const auto restoring = qScopeGuard([&] { ::umask(umask); });
    // The panels "Kopie" and "Word", the third and the second from the right end of the status bar.
    const QSize size = screen().size();
    const QPoint copyPanel{size.width() - 2 - 2 * 89 - 87 / 2, size.height() - 14};
    const QPoint wordPanel{size.width() - 2 - 89 - 87 / 2, size.height() - 14};
    const QString folder = parentFolder(projectDatabase());

    for (const bool setGroupId : {false, true})
        for (const mode_t mask : {007, 022}) {
            SCOPED_TRACE(testing::Message() << "set group id " << setGroupId << ", umask " << mask);
            ::umask(mask);
            ASSERT_NO_FATAL_FAILURE(share(group, 0770 | (setGroupId ? S_ISGID : 0)));
            for (const char* made : {"/JPG", "/ODT"})
                QDir(folder + made).removeRecursively();
            // Each member copies the screen under the name proposed, which the second one's copy replaces, and sends
            // the page to the word processor; neither is told of a fault.
            for (const Account& account : accounts) {
                QProcess& program = startAs(account);
                press("alt+a e");
                ASSERT_TRUE(awaitIdleUnlessEnded(program));
                click(copyPanel, showing("KOPIE"));
                press("Return", leaving());
                int boxes = 0;
                ASSERT_TRUE(finishCommand(program, &boxes));
                click(wordPanel);
                ASSERT_TRUE(finishCommand(program, &boxes));
                EXPECT_EQ(boxes, 0);
                press("Escape");
                ASSERT_TRUE(awaitIdleUnlessEnded(program));
                press("alt+d b", either(showing("Beenden"), ending(program)));
                ASSERT_TRUE(answerUnlessEnded(program, "Beenden", "Tab space"));
                EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
            }
            EXPECT_EQ(QDir(folder + "/JPG").entryList(QDir::Files).size(), 1);
            EXPECT_EQ(QDir(folder + "/ODT").entryList(QDir::Files).size(), 2);
            for (const char* made : {"/JPG", "/ODT"}) {
                SCOPED_TRACE(made);
                EXPECT_EQ(statusOf(folder + made).st_gid, group);
                EXPECT_EQ(statusOf(folder + made).st_mode & 07777, 0770 | (setGroupId ? S_ISGID : 0));
                for (const QFileInfo& file : QDir(folder + made).entryInfoList(QDir::Files)) {
                    EXPECT_EQ(statusOf(file.filePath()).st_gid, group);
                    EXPECT_EQ(statusOf(file.filePath()).st_mode & 07777, 0660);
                }
            }
        }
}

TEST_F(SharedProject, AnAccountOutsideTheProjectsGroupIsAskedBeforeItLocksTheGroupOutAndEnterKeepsTheProject) {
    if (const QString why = shareWithOutsider(0777); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_FALSE(HasFatalFailure());
    const gid_t group = projectGroup;
    const QByteArray& list = outsidersList;

    QProcess& program = startAs(outsider);
    ASSERT_NO_FATAL_FAILURE(writeComment(program, "Nicht in der Gruppe"));
    const QByteArray before = readFile(projectDatabase());
    ASSERT_NO_FATAL_FAILURE(saveAnswering(program, no));
    EXPECT_EQ(readFile(projectDatabase()), before);
    EXPECT_EQ(statusOf(projectDatabase()).st_gid, group);

    // Yes saves; the file is the account's now, and all but the group stays.
    ASSERT_NO_FATAL_FAILURE(saveAnswering(program, yes));
    EXPECT_TRUE(stateOf(projectDatabase()).content.contains("Nicht in der Gruppe"));
    EXPECT_EQ(statusOf(projectDatabase()).st_gid, outsider.group);
    EXPECT_EQ(statusOf(projectDatabase()).st_mode & 07777, 0660);
    EXPECT_EQ(accessListOf(projectDatabase()), list);
    press("alt+d b", ending(program));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
}

TEST_F(SharedProject, InAFolderThatGivesNewFilesTheProjectsGroupAnAccountOutsideItSavesUnaskedAndTheGroupKeepsIt) {
    if (const QString why = shareWithOutsider(02777); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_FALSE(HasFatalFailure());

    QProcess& program = startAs(outsider);
    ASSERT_NO_FATAL_FAILURE(writeComment(program, "Nicht in der Gruppe"));
    press("alt+d s s Return");
    int boxes = 0;
    ASSERT_TRUE(finishCommand(program, &boxes));
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(stateOf(projectDatabase()).content.contains("Nicht in der Gruppe"));
    EXPECT_EQ(statusOf(projectDatabase()).st_gid, projectGroup);
    EXPECT_EQ(statusOf(projectDatabase()).st_mode & 07777, 0660);
    EXPECT_EQ(accessListOf(projectDatabase()), outsidersList);
    press("alt+d b", ending(program));
    EXPECT_EQ(awaitEnd(program), EXIT_SUCCESS);
}

} // namespace
} // namespace velmora
