/*
 * Runs the main window in a temporary installation and checks what saving, compacting and leaving
 * do to two databases, the project and the user's working copy. A test usually changes the copy
 * through db(), queues answers for the scripted user, chooses a menu item, and then compares the
 * records in both files and the boxes shown. Answers are queued before the item is chosen, since
 * the boxes open while choose runs; boxes add up until a test clears them. Disturbances such as
 * FullDisk last as long as their scope, so a later save in the same test can succeed.
 */
#include "shell/shell_run.h"

#include "platform/file_lock.h"
#include "platform/files.h"
#include "store/clsDATEN.h"
#include "store/suite.h"
#include "support/after_turn_from_log.h"
#include "support/failing_flush.h"
#include "support/failing_threads.h"
#include "support/full_disk.h"
#include "support/write_ahead_log.h"
#include "workspace/baseline.h"
#include "workspace/working_copy.h"

#include <QApplication>
#include <QElapsedTimer>

#include <sys/stat.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Saving : public ShellRun {
protected:
    // The record has to be in the project before start, which takes the working copy from it. From
    // then on "OLD" stands for the project and "NEW" for the copy.
    Saving() { addToProject({"OLD", "", {}}); }

    // The update goes straight to the open working copy, past the window, so the flag for unsaved
    // changes is set by hand.
    void startAndChange() {
        ASSERT_TRUE(start());
        db().update("E1", {{"KEN", "NEW"}}, {});
        window->BOGEAENDERT = true;
    }

    // Lock and draft files begin with a dot and are listed only with QDir::Hidden. The names come
    // sorted, which the comparisons with ElementsAre rely on.
    static QStringList filesBeside(const QString& file) {
        return QDir(parentFolder(file)).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(Saving, OnlySaveChangesTheProject) {
    startAndChange();
    EXPECT_EQ(dump(projectDatabase(), names), "OLD");
    choose("mnuSPEICHERN");
    EXPECT_EQ(dump(projectDatabase(), names), "NEW");
    EXPECT_FALSE(window->BOGEAENDERT);
    EXPECT_THAT(user.boxes, IsEmpty());
}

TEST_F(Saving, AFullDiskLeavesTheProjectWholeAndTheProgramOpen) {
    startAndChange();
    const QByteArray before = readFile(projectDatabase());
    // In both rounds the first answer agrees to save at the exit and the second closes the failure
    // box. Neither way of closing it may end the program.
    for (const Answer toFailure : {Answer::Ok, Answer::Cancel}) {
        const FullDisk full;
        user.answers = {Answer::Yes, toFailure};
        choose("mnuBEENDEN");
    }
    // Boxes of both rounds are still in the list, so the last one is read. The failure is reported
    // under the save command, although Quit was chosen.
    EXPECT_TRUE(user.messages().back().startsWith("&Speichern: QX-Error: 75\n"));
    EXPECT_TRUE(user.messages().back().endsWith("\nAuf dem Datenträger ist kein Platz mehr frei."));
    EXPECT_FALSE(ended);
    EXPECT_TRUE(window->isVisible());
    // A wait cursor left over from the failed save would show here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Comparing bytes instead of records also notices a partial write that the query would not
    // show.
    EXPECT_EQ(readFile(projectDatabase()), before);
    // The lock file stays beside the project, but no draft does.
    EXPECT_THAT(filesBeside(projectDatabase()), ElementsAre(".VELMORA.mdb.lock", "VELMORA.mdb"));

    // The disk has room again. The failed attempts must have left the change in the copy, or the
    // project could not end up with "NEW".
    choose("mnuBEENDEN");
    EXPECT_TRUE(ended);
    EXPECT_EQ(dump(projectDatabase(), names), "NEW");
}

TEST_F(Saving, ACopyThatTheDiskCouldNotTakeReplacesNothingAndTheBoxSaysWhy) {
    startAndChange();
    const QByteArray before = readFile(projectDatabase());
    {
        // The flush of the copy while it is read back fails; the one before the rename finds nothing amiss.
        const FailingFlush lostPages("/.VELMORA.mdb.draft-");
        choose("mnuSPEICHERN");
        // Proves that the failure really struck, and just once; otherwise the box could have
        // another cause.
        EXPECT_EQ(lostPages.failures(), 1);
    }
    ASSERT_EQ(user.boxes.size(), 1);
    EXPECT_TRUE(user.messages()[0].startsWith("&Speichern: QX-Error: 75\n"));
    // The expected text is the system's own for EIO, so the check does not depend on its wording.
    EXPECT_THAT(user.messages()[0].toStdString(), testing::HasSubstr(qt_error_string(EIO).toStdString()));
    EXPECT_EQ(readFile(projectDatabase()), before);
    EXPECT_THAT(filesBeside(projectDatabase()), ElementsAre(".VELMORA.mdb.lock", "VELMORA.mdb"));
    EXPECT_TRUE(window->BOGEAENDERT);

    choose("mnuSPEICHERN");
    // The list was not cleared: still one box means that this save added none.
    EXPECT_EQ(user.boxes.size(), 1);
    EXPECT_EQ(dump(projectDatabase(), names), "NEW");
}

TEST_F(Saving, WhereNoThreadCanBeStartedOnceTheProjectIsReplacedTheSaveIsDoneAndKeepsItsStamp) {
    startAndChange();
    // A file put in place by a rename has another inode than the one it replaces, so the number
    // tells whether the project has been exchanged. Gives 0 if the file cannot be examined.
    const auto inode = [](const QString& path) {
        struct stat status {};
        return ::stat(QFile::encodeName(path), &status) == 0 ? status.st_ino : 0;
    };
    const ino_t replaced = inode(projectDatabase());
    {
        // The condition compares with the inode taken before the save, so threads begin to fail
        // only once the new project is in place.
        const FailingThreads exhausted([&] { return inode(projectDatabase()) != replaced; });
        choose("mnuSPEICHERN");
        EXPECT_EQ(exhausted.failures(), 1);
    }
    EXPECT_THAT(user.boxes, IsEmpty());
    EXPECT_FALSE(window->BOGEAENDERT);
    EXPECT_EQ(dump(projectDatabase(), names), "NEW");
    // Only the state that was saved, and no handle left open on the replaced project.
    EXPECT_EQ(baselineBeside(workingCopy()).size(), 1U);
    // The entries link to what the process has open, and stat follows the link. QDir::System also
    // lists those without an ordinary target. The handle that read this folder is closed again by
    // now, so a failing stat is passed over.
    for (const QString& handle : QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System)) {
        struct stat status {};
        if (::stat(QFile::encodeName("/proc/self/fd/" + handle), &status) == 0) {
            EXPECT_NE(status.st_ino, replaced) << handle.toStdString();
        }
    }

    // The next save finds the project as this one left it, and asks nothing.
    db().update("E1", {{"KEN", "NEWER"}}, {});
    window->BOGEAENDERT = true;
    choose("mnuSPEICHERN");
    EXPECT_THAT(user.boxes, IsEmpty());
    EXPECT_EQ(dump(projectDatabase(), names), "NEWER");
}

TEST_F(Saving, AProjectThatAnotherProgramHoldsOpenWithAWriteAheadLogStaysAsItIsAndTheBoxSaysThatItIsLocked) {
    startAndChange();
    // Held by pointer so that the test can close the connection midway with reset.
    auto other = std::make_unique<Connection>(projectDatabase());
    other->execute("PRAGMA journal_mode=WAL");
    // It is in the middle of reading.
    other->execute("BEGIN");
    // BEGIN alone takes no lock in SQLite; the first read does, and keeps it while the transaction
    // is open.
    other->query(names);
    user.answers = {Answer::Ok};
    choose("mnuSPEICHERN");
    ASSERT_EQ(user.boxes.size(), 1);
    EXPECT_TRUE(user.messages()[0].startsWith("&Speichern: QX-Error: "));
    EXPECT_TRUE(user.messages()[0].endsWith("\nDie Datei ist von einem anderen Programm gesperrt."));
    // Read through the connection that is still in its transaction: the refused save has not
    // disturbed it.
    EXPECT_EQ(dumpOf(*other, names), "OLD");
    EXPECT_EQ(dump(names), "NEW");
    EXPECT_TRUE(window->BOGEAENDERT);

    // Once the other program has let go, the save goes through without a question.
    other.reset();
    user.boxes.clear();
    choose("mnuSPEICHERN");
    EXPECT_THAT(user.boxes, IsEmpty());
    EXPECT_EQ(dump(projectDatabase(), names), "NEW");
    // The save that went through leaves a project without the log mode that the other program had
    // set.
    EXPECT_FALSE(hasWriteAheadLogMode(projectDatabase()));
}

TEST_F(Saving, AProjectThatAnotherProgramTurnsBackToAWriteAheadLogBeforeTheLockKeepsThatProgramsCommits) {
    startAndChange();
    // Another tool has left the project with a write-ahead log, which the save takes in and turns to a rollback
    // journal; right then another program turns it back and commits into the log, and keeps it open.
    changeInWriteAheadLog(projectDatabase(), "SELECT 1");
    // Filled by the hook below and declared before it, so that it outlives the hook. It stays open
    // after the hook returns, as the other program would.
    std::optional<Connection> other;
    const AfterTurnFromLog turnedBack(projectDatabase(), [&] {
        other.emplace(projectDatabase());
        other->execute("PRAGMA journal_mode=WAL");
        // Writes KOM, while this run has changed KEN. A lost commit and a replaced project can
        // thus be told apart in "OLD|THEIRS".
        other->update("E1", {{"KOM", "THEIRS"}}, {});
    });
    choose("mnuSPEICHERN");
    // Without this, a save refused for another reason would look the same.
    ASSERT_TRUE(turnedBack.happened());
    ASSERT_EQ(user.boxes.size(), 1);
    EXPECT_TRUE(user.messages()[0].endsWith("\nDie Datei ist von einem anderen Programm gesperrt."));
    EXPECT_EQ(dumpOf(*other, "SELECT KEN, KOM FROM E1"), "OLD|THEIRS");
    EXPECT_TRUE(window->BOGEAENDERT);

    // Once that program has let go, its commit is in the project, and the next save asks before it replaces it.
    other.reset();
    EXPECT_EQ(dump(projectDatabase(), "SELECT KEN, KOM FROM E1"), "OLD|THEIRS");
    user.boxes.clear();
    choose("mnuSPEICHERN");
    // The one box is the question. No answer is queued for it, and the project stays as the other
    // program left it.
    EXPECT_EQ(user.boxes.size(), 1);
    EXPECT_EQ(dump(projectDatabase(), "SELECT KEN, KOM FROM E1"), "OLD|THEIRS");
}

TEST_F(Saving, AProjectThatAnotherProgramIsWritingOrAnotherRunIsSavingStaysAsItIsAndTheBoxSaysWhoHoldsIt) {
    const QString locked = "\nDie Datei ist von einem anderen Programm gesperrt.";
    startAndChange();
    // Another program is in the middle of a write, with a rollback journal; it commits afterwards.
    {
        Connection other(projectDatabase());
        // The transaction is open across the save and is committed only after it, so the save
        // meets a lock that does not go away while it waits.
        Transaction writing(other);
        other.update("E1", {{"KEN", "THEIRS"}}, {});
        QElapsedTimer waited;
        waited.start();
        choose("mnuSPEICHERN");
        // A program may keep its project locked all day; the check waits only a moment for it.
        EXPECT_LT(waited.elapsed(), 10'000);
        writing.commit();
    }
    ASSERT_EQ(user.boxes.size(), 1);
    EXPECT_TRUE(user.messages()[0].startsWith("&Speichern: QX-Error: "));
    EXPECT_TRUE(user.messages()[0].endsWith(locked));
    // The other program's commit came after the refused save and is intact, while the copy keeps
    // this run's change.
    EXPECT_EQ(dump(projectDatabase(), names), "THEIRS");
    EXPECT_EQ(dump(names), "NEW");
    EXPECT_TRUE(window->BOGEAENDERT);

    // Another run of this program holds the project while it checks and replaces it.
    user.boxes.clear();
    FileLock saving;
    // Taking the lock also shows that the refused save above has let go of it. The test holds it
    // in place of a second run.
    ASSERT_TRUE(saving.tryLock(parentFolder(projectDatabase()) + "/.VELMORA.mdb.lock"));
    choose("mnuSPEICHERN");
    ASSERT_EQ(user.boxes.size(), 1);
    EXPECT_TRUE(user.messages()[0].endsWith("\nEin anderer Lauf von VELMORA speichert gerade in das Projekt."));
    // The save has waited for the lock before it gave up.
    EXPECT_FALSE(user.waits.empty());
    EXPECT_EQ(dump(projectDatabase(), names), "THEIRS");
    EXPECT_TRUE(window->BOGEAENDERT);

    // Once it has let go, the change by the other program is found.
    saving.unlock();
    user.boxes.clear();
    // The project now holds "THEIRS", which this run has not seen, so the save asks. No leaves it
    // there.
    user.answers = {Answer::No};
    choose("mnuSPEICHERN");
    EXPECT_EQ(user.boxes.size(), 1);
    EXPECT_EQ(dump(projectDatabase(), names), "THEIRS");
}

TEST_F(Saving, AProjectThatChangesOnceMoreWhileTheQuestionIsOpenIsAskedAboutAgain) {
    startAndChange();
    // The connection is a temporary and closes at the end of the statement, so it holds no lock
    // when the save goes on.
    const auto saveAs = [&](const QString& name) { Connection(projectDatabase()).update("E1", {{"KEN", name}}, {}); };
    saveAs("THEIRS");
    int round = 0;
    // The first question is about "THEIRS", but while it is open the project becomes "LATER". Its
    // Yes therefore no longer covers what would be replaced, and a second question follows,
    // answered No. The hook stays set for the saves below, where the count is past 1 and it
    // changes nothing.
    user.whileOpen = [&](const Box&) {
        if (++round == 1)
            saveAs("LATER");
    };
    user.answers = {Answer::Yes, Answer::No};
    choose("mnuSPEICHERN");
    EXPECT_EQ(user.boxes.size(), 2);
    EXPECT_EQ(dump(projectDatabase(), names), "LATER");
    EXPECT_TRUE(window->BOGEAENDERT);

    // Enter says No; Yes replaces what it was asked about.
    user.boxes.clear();
    choose("mnuSPEICHERN");
    ASSERT_EQ(user.boxes.size(), 1);
    // The box has no queued answer, so the preferred one decides.
    EXPECT_EQ(user.boxes[0].preferred, Answer::No);
    EXPECT_EQ(dump(projectDatabase(), names), "LATER");
    user.answers = {Answer::Yes};
    choose("mnuSPEICHERN");
    EXPECT_EQ(dump(projectDatabase(), names), "NEW");
    EXPECT_FALSE(window->BOGEAENDERT);
}

TEST_F(Saving, AProjectThatAnotherUserHasSavedMeanwhileIsReplacedOnlyWhenTheUserSaysSo) {
    // A save that another user has in progress, and what a killed save of this user has left.
    const QString project = parentFolder(projectDatabase());
    // The two drafts differ in the user name: the start clears away this user's own, and the other
    // user's has to survive until the end of the test.
    const QString othersDraft = project + "/.VELMORA.mdb.draft-ANDERE-0000002e";
    const QString killedDraft = project + "/.VELMORA.mdb.draft-" + frmMAIN::BENUTZER() + "-0000001f";
    replaceFile(othersDraft, "in progress");

    // The expected boxes in one language, as the scripted user notes them: title, colon, text.
    struct Case {
        const char* language;
        QString save;
        QString quit;
    };
    const Case languages[]{
        {"de_DE",
         "&Speichern: Projekt P1 wurde seit dem Öffnen geändert, vielleicht von einem anderen Benutzer!\n"
         "Sollen diese Änderungen durch die eigenen ersetzt werden?",
         "&Beenden: Sollen die Änderungen in Projekt P1 gespeichert werden?"},
        {"en_US",
         "&Save: Project P1 was changed since it was opened, perhaps by another user!\n"
         "Do you want to replace those changes with your own?",
         "&Quit: Do you want to save changes to project P1?"},
    };
    for (const Case& language : languages) {
        SCOPED_TRACE(language.language);
        const ScopedLocale locale(language.language);
        // The round before has left "NEWER" in the project. It is set back before the start,
        // because a change after it would count as made by others.
        Connection(projectDatabase()).update("E1", {{"KEN", "OLD"}}, {});
        replaceFile(killedDraft, "left");
        user.boxes.clear();
        startAndChange();
        EXPECT_FALSE(QFile::exists(killedDraft));

        // The other user's run takes its copy of the same project, and saves its own work first.
        WorkingCopy other(programFolder, "ANDERE");
        // The second copy is locked, filled and changed after this run has taken its own, so its
        // save is a change that this run does not know of.
        ASSERT_TRUE(other.lock(user));
        other.chooseProject(projectDatabase());
        other.copyFromProject();
        {
            // The block closes the connection before the copy is saved.
            Connection copy;
            other.open(copy);
            copy.update("E1", {{"KEN", "THEIRS"}}, {});
        }
        other.saveToProject(user, {[] { return true; }, [](const SaveQuestions::Elsewhere&) { return false; },
                                   [](const QString&) { return true; }});
        other.remove();
        other.unlock();

        // No keeps both, at File/Save and at the exit.
        user.answers = {Answer::No, Answer::Yes, Answer::No};
        choose("mnuSPEICHERN");
        choose("mnuBEENDEN");
        // The save asks and gets No. Quit asks and gets Yes, which leads to the same save
        // question; its No calls off the exit as well, so the window stays.
        EXPECT_EQ(user.messages(), (std::vector<QString>{language.save, language.quit, language.save}));
        EXPECT_EQ(dump(projectDatabase(), names), "THEIRS");
        EXPECT_EQ(dump(names), "NEW");
        EXPECT_TRUE(window->BOGEAENDERT);
        EXPECT_FALSE(ended);

        user.boxes.clear();
        user.answers = {Answer::Yes};
        choose("mnuSPEICHERN");
        EXPECT_EQ(user.boxes.size(), 1);
        EXPECT_EQ(dump(projectDatabase(), names), "NEW");
        // What this run has saved itself is no change by others.
        db().update("E1", {{"KEN", "NEWER"}}, {});
        // The question was for the other user's change only. The count stays at 1 because the
        // project is still as this run's last save left it.
        choose("mnuSPEICHERN");
        EXPECT_EQ(user.boxes.size(), 1);
        EXPECT_EQ(dump(projectDatabase(), names), "NEWER");
        choose("mnuBEENDEN");
        EXPECT_TRUE(ended);
    }
    // Neither the starts nor the saves of both rounds have touched the other user's draft.
    EXPECT_EQ(readFile(othersDraft), "in progress");
}

TEST_F(Saving, ADamagedWorkingCopyNeverReplacesTheProject) {
    startAndChange();
    // Cuts the open database to 10,000 bytes, less than three of its pages of 4096 bytes, so most
    // of its content is gone.
    QFile::resize(workingCopy(), 10'000);
    choose("mnuSPEICHERN");
    EXPECT_EQ(user.boxes.size(), 1);
    EXPECT_TRUE(window->BOGEAENDERT);
    EXPECT_EQ(dump(projectDatabase(), names), "OLD");
}

TEST_F(Saving, OffersCompactionOnlyAboveTenMegabytes) {
    startAndChange();
    // The limit applies to the size rounded to one decimal: 10,049,999 bytes are 10.0 MB and bring
    // no offer, 10,050,001 are 10.1 MB and do.
    QFile::resize(workingCopy(), 10'049'999);
    choose("mnuSPEICHERN");
    EXPECT_THAT(user.boxes, IsEmpty());

    db().update("E1", {{"KEN", "NEWER"}}, {});
    QFile::resize(workingCopy(), 10'050'001);
    // No declines the compaction only; the save still takes place.
    user.answers = {Answer::No};
    choose("mnuSPEICHERN");
    EXPECT_THAT(user.messages(),
                ElementsAre("&Speichern: Datenbank hat 10,1 MB erreicht! \nSoll die Datei komprimiert werden?"));
    EXPECT_EQ(dump(projectDatabase(), names), "NEWER");

    replaceFile(programFolder + "/VELMORA.hlp", "@topic 0 de\n# Inhalt\n@topic 34 de\n# Komprimieren\n");
    // Asks for help while the offer is open. It comes up again because the declined compaction has
    // left the copy as large as it was.
    user.whileOpen = [](const Box& box) { box.help(); };
    user.answers = {Answer::No};
    choose("mnuSPEICHERN");
    EXPECT_NE(window->findChild<QWidget*>("cdlHILFE"), nullptr);
}

TEST_F(Saving, AtTheExitCompactsReportsAndSavesInThatOrder) {
    // Set before the start and declared first, so that it lasts for the whole run.
    const ScopedLocale english("en_US");
    startAndChange();
    // Padding at the end of the file makes the copy large without adding records.
    QFile::resize(workingCopy(), 12'300'000);
    choose("mnuBEENDEN");

    // A project with one record takes 30 pages of 4096 bytes: (12.3 - 0.1) / 12.3 = 99.19 %.
    EXPECT_THAT(user.messages(), ElementsAre("&Quit: Do you want to save changes to project P1?",
                                             "&Save: Database reaches 12.3 MB! \nDo you want to compact the file?",
                                             "Compact Database: Database was compact about 99.2 % to 0.1 MB!"));
    // 30 pages of 4096 bytes are 122,880 bytes. A project below this bound was therefore saved
    // from the compacted copy, not from the padded one.
    EXPECT_LT(QFileInfo(projectDatabase()).size(), 150'000);
    EXPECT_EQ(dump(projectDatabase(), names), "NEW");
}

TEST_F(Saving, CompactionFreesSpaceAndEarlierDataObjectsWorkOn) {
    startAndChange();
    // Made before the compaction, which exchanges the database file under it. It must reach the
    // new one afterwards.
    clsDATEN earlier(window->run);
    // SQLite keeps the pages of deleted rows in the file. About 2.1 MB shrink to 0.1 MB, and (2.1
    // - 0.1) / 2.1 gives the 95.2 % in the box.
    db().execute("INSERT INTO A5 VALUES (zeroblob(2000000))");
    db().execute("DELETE FROM A5");
    // A leftover under this name must not stop the compaction.
    replaceFile(parentFolder(workingCopy()) + "/VELMORATEMP.mdb", "left by a killed compaction");

    choose("mnuKOMPRIMIEREN");
    EXPECT_THAT(user.messages(), ElementsAre("&Komprimieren: Datenbank wurde um 95,2 % auf 0,1 MB komprimiert !"));
    // The write counts only if it lands in the reopened copy, which the save below then carries
    // into the project.
    EXPECT_TRUE(earlier.DVTT("KOM", "later"));
    choose("mnuSPEICHERN");
    EXPECT_EQ(dump(projectDatabase(), "SELECT KEN,KOM FROM E1"), "NEW|later");
}

TEST_F(Saving, AFailedCompactionKeepsTheCopyAndReopensIt) {
    startAndChange();
    // Taken before the failures, so that a temporary file left by one of them shows up as a
    // difference.
    const QStringList files = filesBeside(workingCopy());
    for (const Answer answer : {Answer::Ok, Answer::Cancel}) {
        user.boxes.clear();
        user.answers = {answer};
        {
            const FullDisk full;
            choose("mnuKOMPRIMIEREN");
        }
        ASSERT_EQ(user.boxes.size(), 1);
        EXPECT_TRUE(user.messages()[0].startsWith("&Komprimieren: QX-Error: "));
        // The query runs on the run's own connection, so it also shows that the copy is open
        // again.
        EXPECT_EQ(dump(names), "NEW");
        EXPECT_EQ(filesBeside(workingCopy()), files);
    }
}

class Exit : public Saving {
protected:
    Exit() { provideFrameProgram(); }
    // The suite database notes which program is running: "VELMORA" during a run, "KARVEST" once it
    // has handed back.
    QString runningProgram() const { return dump(suiteDatabaseIn(root), "SELECT PROG FROM ADMIN"); }
};

// One way out of the program, the answer to its question, and what must be true afterwards.
struct ExitCase {
    const char* name;
    const char* menuItem;         ///< null for the close box
    std::optional<Answer> answer; ///< none when nothing has changed
    const char* savedRecord;
    bool backToFrame;
};

class ExitPaths : public Exit, public testing::WithParamInterface<ExitCase> {};

TEST_P(ExitPaths, AsksSavesAndHandsBack) {
    const ExitCase& path = GetParam();
    startAndChange();
    // The copy is changed in any case, but the flag is set only where an answer is given.
    // "QuitUnchanged" thus expects "OLD": the flag decides, not the content of the copy.
    window->BOGEAENDERT = path.answer.has_value();
    // Where no question is expected, Cancel is queued: a box that came up regardless would keep
    // the window open and be noticed.
    user.answers = {path.answer.value_or(Answer::Cancel)};
    if (path.menuItem)
        choose(path.menuItem);
    else
        window->close();

    // An empty answer does not equal Cancel, so an exit without a question counts as leaving.
    const bool stays = path.answer == Answer::Cancel;
    EXPECT_EQ(user.boxes.size(), path.answer ? 1 : 0);
    EXPECT_EQ(ended, !stays);
    EXPECT_EQ(window->isVisible(), stays);
    // Leaving removes the working copy, even when the changes are discarded.
    EXPECT_EQ(QFile::exists(workingCopy()), stays);
    EXPECT_EQ(runningProgram(), stays ? "VELMORA" : "KARVEST");
    EXPECT_EQ(dump(projectDatabase(), names), path.savedRecord);
    EXPECT_EQ(frameProgramRan(path.backToFrame), path.backToFrame);
}

// Quit does not start the frame program. Close and the close box do, unless the question is
// cancelled.
INSTANTIATE_TEST_SUITE_P(, ExitPaths,
                         testing::Values(ExitCase{"QuitUnchanged", "mnuBEENDEN", {}, "OLD", false},
                                         ExitCase{"QuitSaving", "mnuBEENDEN", Answer::Yes, "NEW", false},
                                         ExitCase{"CloseDiscarding", "mnuSCHLIESSEN", Answer::No, "OLD", true},
                                         ExitCase{"CloseCancelled", "mnuSCHLIESSEN", Answer::Cancel, "OLD", false},
                                         ExitCase{"CloseBoxSaving", nullptr, Answer::Yes, "NEW", true},
                                         ExitCase{"CloseBoxCancelled", nullptr, Answer::Cancel, "OLD", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Exit, QuitAfterACancelledCloseStartsNoFrameProgram) {
    startAndChange();
    user.answers = {Answer::Cancel, Answer::No};
    choose("mnuSCHLIESSEN");
    // The cancelled Close must not leave behind its intention to start the frame program, or this
    // Quit would carry it out.
    window->mnuBEENDEN_Click();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(frameProgramRan(false));
}

TEST_F(Exit, FailuresAreReportedAndTheProgramEndsAllTheSame) {
    start();
    // Without the execute bit the frame program cannot be started. Nothing was changed, so no save
    // question comes, and both boxes are failures.
    QFile::setPermissions(root + "/KARVEST", QFile::ReadOwner);
    QFile::setPermissions(workingCopy(), QFile::ReadOwner);
    user.answers = {Answer::Cancel, Answer::Cancel};
    window->close();

    ASSERT_EQ(user.boxes.size(), 2);
    EXPECT_TRUE(user.messages()[0].startsWith("VELMORA: QX-Error: 429\n"));
    EXPECT_TRUE(user.messages()[1].endsWith(")\nEs fehlt die Berechtigung zum Schreiben."));
    EXPECT_TRUE(QFile::exists(workingCopy()));
    EXPECT_TRUE(ended);
}

TEST_F(Exit, LogoutAsksNothingAndKeepsUnsavedWorkForTheNextStart) {
    startAndChange();
    // Ends the run without a box. The suite is handed back, but the project is not saved and the
    // frame program not started.
    window->endAtShutdown();
    EXPECT_THAT(user.boxes, IsEmpty());
    EXPECT_EQ(runningProgram(), "KARVEST");
    EXPECT_FALSE(frameProgramRan(false));
    EXPECT_EQ(dump(projectDatabase(), names), "OLD");

    // The new run finds the copy that the logout has kept, asks its one question and goes on with
    // the change.
    start();
    EXPECT_EQ(user.boxes.size(), 1);
    EXPECT_EQ(dump(names), "NEW");
}

TEST_F(Exit, LogoutKeepsWhatAnOpenDialogHasWritten) {
    start();
    // Queued before the item is chosen, because choose returns only after the modal dialog has
    // closed.
    inNextDialog([&](QDialog&) {
        db().insert("E1", {{"ID", 2}, {"KEN", "IMPORTED"}});
        window->endAtShutdown();
    });
    choose("mnuEXPIMP");
    // Read from the file by a connection of its own, since the run has already ended.
    EXPECT_EQ(dump(workingCopy(), names), "OLD;IMPORTED");
}

} // namespace
} // namespace velmora
