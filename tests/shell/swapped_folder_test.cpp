// The account's folder swapped for a link to another project's folder in the very moment after the run has checked
// it: the work goes on in the folder that the run holds, and nothing behind the new path is touched.

#include "shell/shell_run.h"

#include "platform/files.h"
#include "support/after_looking.h"
#include "support/before_rename.h"
#include "workspace/baseline.h"
#include "workspace/working_copy.h"

#include <QRegularExpression>

#include <optional>

#include <sys/stat.h>

namespace velmora {
namespace {

class SwappedFolder : public ShellRun {
protected:
    SwappedFolder() {
        addToProject({"SAVED", "", {}});
        for (const char* project : {"P2", "P3", "P1"})
            chooseProject(project);
        another = readFile(projectDatabase("P3"));
    }

    QString userFolder() const { return parentFolder(workingCopy()); }
    QString held() const { return userFolder() + ".weg"; }
    /// What another member of the group does to this run's folder.
    void swap() const {
        ASSERT_TRUE(QDir().rename(userFolder(), held()));
        ASSERT_TRUE(QFile::link(parentFolder(projectDatabase("P3")), userFolder()));
    }
    /// Swaps the folder right after the run's look at it that follows `passing` others, from now on.
    void swapAfterLooking(std::optional<AfterLooking>& moment, int passing) const {
        moment.emplace(
            QFile::encodeName(userFolder()), [this] { swap(); }, passing);
    }
    void expectOtherProjectUntouched() const {
        EXPECT_EQ(entriesOf(parentFolder(projectDatabase("P3"))), QStringList{"VELMORA.mdb"});
        expectOtherDatabaseUntouched();
    }
    void expectOtherDatabaseUntouched() const {
        QFile database(projectDatabase("P3"));
        EXPECT_TRUE(database.open(QIODevice::ReadOnly));
        EXPECT_EQ(database.readAll(), another);
    }
    /// Takes a copy of P1 for this run, with a record that the project lacks.
    void takeAndChange(WorkingCopy& copy) const {
        copy.chooseProject(projectDatabase());
        copy.copyFromProject();
        Connection work;
        copy.open(work);
        work.insert("E1", {{"ID", 2}, {"KEN", "NEW"}});
    }
    /// Leaves the interrupted work of P1 in the account's folder.
    void leaveUnsaved() {
        ASSERT_TRUE(start());
        db().insert("E1", {{"ID", 2}, {"KEN", "OF P1"}});
        kill();
    }
    /// Chooses the project while the folder is swapped right after a look at it that follows `passing` others; then
    /// puts the folder back. Gives the failure of the choice, where it fails.
    std::optional<Failure> chooseWhileSwapped(const QString& project, int passing) {
        WorkingCopy copy(programFolder, frmMAIN::BENUTZER());
        EXPECT_TRUE(copy.lock(user));
        std::optional<AfterLooking> moment;
        swapAfterLooking(moment, passing);
        const std::optional<Failure> failed = failureOf([&] { copy.chooseProject(projectDatabase(project)); });
        EXPECT_TRUE(moment->happened());
        moment.reset();
        expectOtherProjectUntouched();
        // What comes next through the path is refused.
        EXPECT_TRUE(failureOf([&] { copy.requireInPlace(); }));
        copy.unlock();
        return failed;
    }
    void putBack() const {
        ASSERT_TRUE(QFile::remove(userFolder()));
        ASSERT_TRUE(QDir().rename(held(), userFolder()));
    }
    /// The copies of P1 in the held folder's work set aside.
    QStringList setAsideForP1() const {
        const QString folder = QFileInfo::exists(held()) ? held() : userFolder();
        return entriesOf(folder + "/UNTERBROCHEN").filter(QRegularExpression("^P1-.*\\.mdb$"));
    }
    static QStringList entriesOf(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    static ino_t inodeOf(const QString& path) {
        struct stat status {};
        return ::lstat(QFile::encodeName(path), &status) == 0 ? status.st_ino : 0;
    }

    QByteArray another;
};

TEST_F(SwappedFolder, ARunTakesItsLocksInTheFolderThatItHoldsAndKeepsOthersOutOfIt) {
    AccountFolder taken(programFolder, frmMAIN::BENUTZER());
    taken.path();
    swap();
    ASSERT_TRUE(taken.lock(user));
    expectOtherProjectUntouched();
    EXPECT_TRUE(QFile::exists(held() + "/VELMORA.running"));
    EXPECT_TRUE(QFile::exists(held() + "/VELMORA.lock"));
    putBack();
    // The folder is where it was, and in use.
    EXPECT_FALSE(AccountFolder(programFolder, frmMAIN::BENUTZER()).unlessInUse([] {}));
    taken.unlock();
}

// Right after the first check, the move is refused at the check before it; right after that check, it is made in the
// held folder.

TEST_F(SwappedFolder, ChoosingAnotherProjectSetsAsideTheCopyLeftOnlyInTheHeldFolder) {
    leaveUnsaved();
    for (const int passing : {0, 1}) {
        SCOPED_TRACE(passing);
        const std::optional<Failure> failed = chooseWhileSwapped("P2", passing);
        EXPECT_EQ(failed.has_value(), passing == 0);
        const QStringList aside = setAsideForP1();
        const QString work = passing == 0 ? held() + "/VELMORA.mdb" : held() + "/UNTERBROCHEN/" + aside.value(0);
        EXPECT_EQ(aside.size(), passing == 0 ? 0 : 1);
        EXPECT_EQ(dump(work, names), "SAVED;OF P1");
        putBack();
    }
}

TEST_F(SwappedFolder, WorkSetAsideIsTakenBackOnlyIntoTheHeldFolder) {
    leaveUnsaved();
    chooseProject("P2");
    ASSERT_TRUE(start());
    choose("mnuBEENDEN");
    ASSERT_EQ(setAsideForP1().size(), 1);
    for (const int passing : {0, 1}) {
        SCOPED_TRACE(passing);
        const std::optional<Failure> failed = chooseWhileSwapped("P1", passing);
        EXPECT_EQ(failed.has_value(), passing == 0);
        const QStringList aside = setAsideForP1();
        const QString work = passing == 0 ? held() + "/UNTERBROCHEN/" + aside.value(0) : held() + "/VELMORA.mdb";
        EXPECT_EQ(aside.size(), passing == 0 ? 1 : 0);
        EXPECT_EQ(dump(work, names), "SAVED;OF P1");
        putBack();
    }
}

TEST_F(SwappedFolder, TheStampAndNoteThatASaveKeepsAreWrittenOnlyInTheHeldFolder) {
    // Right after the look before the stamp's write, or before the note's.
    for (const int passing : {0, 1}) {
        SCOPED_TRACE(passing);
        WorkingCopy copy(programFolder, frmMAIN::BENUTZER());
        ASSERT_TRUE(copy.lock(user));
        takeAndChange(copy);
        const ino_t note = inodeOf(userFolder() + "/VELMORA.origin");
        // Once the project has been replaced.
        std::optional<AfterLooking> moment;
        {
            const BeforeRename saving(QFile::encodeName(projectDatabase()), [&] {
                swapAfterLooking(moment, passing);
                return 0;
            });
            const SaveQuestions yes{[] { return true; }, [](const SaveQuestions::Elsewhere&) { return true; },
                                    [](const QString&) { return true; }};
            EXPECT_TRUE(copy.saveToProject(user, yes));
        }
        ASSERT_TRUE(moment && moment->happened());
        expectOtherProjectUntouched();
        EXPECT_EQ(dump(projectDatabase(), names), "SAVED;NEW");
        // The stamp of the saved project alone, where a save cut short would have kept that of the copy's start too.
        EXPECT_EQ(baselineBeside(held() + "/VELMORA.mdb").size(), 1U);
        // The note is written anew once the folder has been checked, and not after a check that finds it swapped.
        EXPECT_EQ(inodeOf(held() + "/VELMORA.origin") != note, passing == 1);
        moment.reset();
        copy.unlock();
        putBack();
        Connection(projectDatabase()).execute("DELETE FROM E1 WHERE KEN='NEW'");
    }
}

TEST_F(SwappedFolder, ACompactionWhileTheFolderIsSwappedPutsNothingInTheOtherProjectsPlace) {
    WorkingCopy copy(programFolder, frmMAIN::BENUTZER());
    ASSERT_TRUE(copy.lock(user));
    takeAndChange(copy);
    std::optional<AfterLooking> moment;
    swapAfterLooking(moment, 0);
    EXPECT_TRUE(failureOf([&] { copy.compact(); }));
    ASSERT_TRUE(moment->happened());
    // SQLite has written the compacted copy through the path, beside it; that stays there.
    expectOtherDatabaseUntouched();
    EXPECT_EQ(dump(held() + "/VELMORA.mdb", names), "SAVED;NEW");
}

} // namespace
} // namespace velmora
