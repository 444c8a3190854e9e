// What happens to unsaved work around killed runs, other runs and other projects.

#include "shell/shell_run.h"

#include "platform/files.h"
#include "store/suite.h"
#include "support/full_disk.h"

#include <QCryptographicHash>

#include <sys/stat.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Leaves the files as a writer does that is killed while it renames all records: half written, with a journal.
void killInMidTransaction(const QString& path) {
    // These live outside the block because the writer rolls back when it closes, which restores
    // the file and ends its journal. The bytes are taken while the transaction is open and put
    // back after the writer is gone.
    QByteArray database;
    QByteArray journal;
    {
        Connection writer(path);
        // With a cache of one page SQLite must write changed pages into the database file before
        // any commit. With its usual cache the file would stay as it was and there would be
        // nothing half written to copy.
        writer.execute("PRAGMA cache_size=1");
        const Transaction transaction(writer);
        writer.update("E1", {{"KEN", "TORN"}}, {});
        // The rows overflow the tiny cache, so that the page with the renamed records is pushed
        // out to the file, and its old content into the journal before that.
        for (int row = 0; row < 5000; ++row)
            writer.insert("A4", {{"ID", 1}, {"I1", row}});
        database = readFile(path);
        journal = readFile(path + "-journal");
    }
    // Proves that the rename reached the file. Without it the tests below would pass with a
    // database that needs no recovery.
    ASSERT_TRUE(database.contains("TORN"));
    replaceFile(path, database);
    // The journal must lie beside the database under this name: the next connection then takes it
    // for a crashed writer's and rolls TORN back. A dump that shows TORN means that the journal
    // was lost or ignored.
    replaceFile(path + "-journal", journal);
}

// Every test starts from project P1 with the one saved record SAVED, so a dump tells by the names
// alone which state survived: SAVED is the project's, any other name is work of a run.
class Recovery : public ShellRun {
protected:
    Recovery() { addToProject({"SAVED", "", {}}); }

    // The insert goes into the working copy and the kill skips the exit, so the copy holds SAVED
    // and the new name while the project still holds SAVED alone.
    void leaveUnsaved(const char* name) {
        ASSERT_TRUE(start());
        db().insert("E1", {{"ID", 2}, {"KEN", name}});
        kill();
    }
};

TEST_F(Recovery, YesKeepsTheInterruptedWorkAndTheExitAsksToSaveIt) {
    leaveUnsaved("NEW");
    // Adds a torn transaction on top of the finished insert. Recovery must undo the first and keep
    // the second.
    killInMidTransaction(workingCopy());

    start();
    EXPECT_EQ(dump(names), "SAVED;NEW");
    // This run changed nothing itself, yet the exit must ask, because the resumed copy still holds
    // work that the project lacks.
    choose("mnuBEENDEN");

    EXPECT_THAT(user.messages(),
                ElementsAre(interruptedBox, "&Beenden: Sollen die Änderungen in Projekt P1 gespeichert werden?"));
    EXPECT_EQ(dump(projectDatabase(), names), "SAVED;NEW");
}

TEST_F(Recovery, TheKilledRunsJournalNeverTouchesAFreshCopy) {
    // Once the killed run leaves both copy and journal, once the journal alone. Either way the
    // journal belongs to a file that is about to be replaced.
    for (const bool copyIsLeft : {true, false}) {
        leaveUnsaved("NEW");
        killInMidTransaction(workingCopy());
        if (!copyIsLeft)
            removeFile(workingCopy());

        // No gives up the leftover, so the start copies the project anew.
        user.answers = {Answer::No};
        start();
        EXPECT_EQ(dump(names), "SAVED");
        EXPECT_FALSE(window->BOGEAENDERT);
        // Compared byte by byte: an old journal beside the fresh copy would be rolled back into it
        // at the first opening and mix pages of two databases.
        EXPECT_EQ(readFile(workingCopy()), readFile(projectDatabase()));
        choose("mnuBEENDEN");
    }
    // One box for both rounds: a journal without its copy is no work that could be offered, and an
    // unchanged copy makes the exit ask nothing.
    EXPECT_THAT(user.messages(), ElementsAre(interruptedBox));
}

TEST_F(Recovery, AJournalBesideTheProjectHarmsNeitherTheCopyNorTheNextSave) {
    // The project itself is torn here. Its journal has to be applied before or while it is copied,
    // or the copy would show TORN.
    killInMidTransaction(projectDatabase());
    start();
    EXPECT_EQ(dump(names), "SAVED");

    db().insert("E1", {{"ID", 2}, {"KEN", "NEW"}});
    // Torn once more while the run is open, so that the save meets a journal older than what it
    // writes. Left in place, that journal would roll old pages into the project just saved.
    killInMidTransaction(projectDatabase());
    choose("mnuSPEICHERN");
    EXPECT_EQ(dump(projectDatabase(), names), "SAVED;NEW");
}

TEST_F(Recovery, AFailedSaveLeavesAHalfWrittenProjectItsJournal) {
    start();
    // Until a save has succeeded, this journal is the one way back to SAVED, so the save may not
    // drop it beforehand.
    killInMidTransaction(projectDatabase());
    {
        // Leaves too little room for the save to finish.
        const FullDisk full(1000);
        choose("mnuSPEICHERN");
    }
    EXPECT_EQ(user.boxes.size(), 1);
    // This dump opens the torn project, and SAVED appears only if the journal is still there to
    // undo TORN.
    EXPECT_EQ(dump(projectDatabase(), names), "SAVED");
}

TEST_F(Recovery, TheLeftoverIsOfferedOnAFullDisk) {
    leaveUnsaved("NEW");
    {
        // The disk is full for the start alone. The work must be offered even though nothing more
        // can be written, and the dump after the block reads it with the disk free again.
        const FullDisk full(0);
        start();
    }
    EXPECT_THAT(user.messages(), testing::Contains(interruptedBox));
    EXPECT_EQ(dump(names), "SAVED;NEW");
}

TEST_F(Recovery, EachProjectsLeftoverWaitsForItsOwnProject) {
    leaveUnsaved("OF P1");
    // The leftover of P1 carries a journal, so setting it aside must move both files together. The
    // loop below expects SAVED;OF P1 and would find TORN if they were parted.
    killInMidTransaction(workingCopy());
    chooseProject("other/../P2");
    leaveUnsaved("OF P2");

    // Another project that is also called P1, in another folder. A leftover matched by name alone
    // would be offered here, but the dump must be empty.
    chooseProject("elsewhere/P1");
    start();
    EXPECT_EQ(dump(names), "");
    choose("mnuSPEICHERN");
    choose("mnuBEENDEN");
    // One box each time that work is set aside, which names its project.
    const auto setAside = [&](const char* project) {
        return QString("VELMORA: Eine unterbrochene Arbeit an Projekt %1 (%2) wurde beiseitegelegt.")
            .arg(project, parentFolder(projectDatabase(project)));
    };
    const auto firstLines = [&] {
        QStringList lines;
        for (const QString& message : user.messages())
            lines << message.section('\n', 0, 0);
        return lines;
    };
    // P1 was set aside when P2 started, and P2 when the other P1 started.
    EXPECT_EQ(firstLines(), QStringList({setAside("P1"), setAside("P2")}));

    const QString interrupted = QString(interruptedBox).section('\n', 0, 0);
    // P1 goes first and leaves its saved copy behind for the start of P2, which is why the
    // expected boxes differ between the rounds.
    for (const auto& [project, records] : {std::pair{"P1", "SAVED;OF P1"}, {"P2", "OF P2"}}) {
        chooseProject(project);
        user.boxes.clear();
        start();
        // The copy of P1, saved but not deleted by an exit, is set aside for P1 again.
        const QStringList boxes =
            project == QString("P1") ? QStringList{interrupted} : QStringList{setAside("P1"), interrupted};
        EXPECT_EQ(firstLines(), boxes);
        EXPECT_EQ(dump(names), records);
        // Each leftover knows the state of its own project that it began from: nobody has changed that since.
        choose("mnuSPEICHERN");
        // No further box: the stamp set aside with the leftover still fits the project, so the
        // save need not ask before it replaces it.
        EXPECT_EQ(firstLines(), boxes);
        EXPECT_EQ(dump(projectDatabase(project), names), records);
    }
}

/// The stamps as an older version kept them, whose digest was Blake2b's 256 bits of the whole project with the
/// counters at 24–27 and 92–99 left out.
QByteArray withOlderDigest(const QByteArray& stamps, QByteArray project) {
    // The counters are overwritten with zeros, 4 bytes and 8 bytes, and not cut out, so the length
    // and the other offsets stay. The project is taken by value, so the caller's bytes do not
    // change.
    for (const auto& [from, to] : {std::pair{24, 28}, {92, 100}})
        project.replace(from, to - from, QByteArray(to - from, '\0'));
    QList<QByteArray> lines = stamps.split('\n');
    // The digests stand on every second line from the second on. The lines between them are kept.
    for (qsizetype fingerprint = 1; fingerprint < lines.size(); fingerprint += 2)
        lines[fingerprint] = QCryptographicHash::hash(project, QCryptographicHash::Blake2b_256).toHex();
    return lines.join('\n');
}

/// How a crash may leave the stamp of the project that the interrupted copy began from.
enum class Stamp { Kept, Missing, Empty, Garbled, Folder, LinkToAnotherProject, Pipe, OlderDigest };

TEST_F(Recovery, AResumedRunAsksBeforeReplacingChangesOfOthersAndAsksAlwaysWhereItsStampIsNotKnown) {
    chooseProject("P2");
    // Kept to show at the end of each round that nothing was written through the link to P2.
    const QByteArray another = readFile(projectDatabase("P2"));
    chooseProject("P1");
    const QString baseline = parentFolder(workingCopy()) + "/VELMORA.baseline";
    for (const Stamp stamp : {Stamp::Kept, Stamp::Missing, Stamp::Empty, Stamp::Garbled, Stamp::Folder,
                              Stamp::LinkToAnotherProject, Stamp::Pipe, Stamp::OlderDigest}) {
        for (const bool othersSaved : {false, true}) {
            SCOPED_TRACE(testing::Message() << "stamp " << static_cast<int>(stamp) << ", others saved " << othersSaved);
            leaveUnsaved("NEW");
            // Read before others save, because the older digest must describe the project that the
            // copy began from.
            const QByteArray asCopied = readFile(projectDatabase());
            // Changes KOM and no name, so the dumps of names look the same whether or not others
            // saved.
            if (othersSaved)
                Connection(projectDatabase()).update("E1", {{"KOM", "THEIRS"}}, {});
            switch (stamp) {
            case Stamp::Kept:
                break;
            case Stamp::Missing:
                removeFile(baseline);
                break;
            case Stamp::Empty:
                replaceFile(baseline, "");
                break;
            case Stamp::Garbled: {
                QByteArray garbled = readFile(baseline);
                // Keeps the length and the characters of the stamp but not their order, so neither
                // a size check nor a check of the characters would notice.
                std::reverse(garbled.begin(), garbled.end());
                replaceFile(baseline, garbled);
                break;
            }
            case Stamp::Folder:
                removeFile(baseline);
                makeFolder(baseline);
                break;
            case Stamp::LinkToAnotherProject:
                removeFile(baseline);
                // Reading the stamp would follow the link into P2, and writing it in place would
                // overwrite that project.
                ASSERT_TRUE(QFile::link(projectDatabase("P2"), baseline));
                break;
            case Stamp::Pipe:
                removeFile(baseline);
                // Opening a pipe for reading blocks until somebody writes to it, so a start that
                // simply opened the stamp would hang here.
                ASSERT_EQ(::mkfifo(QFile::encodeName(baseline), 0600), 0);
                break;
            case Stamp::OlderDigest:
                replaceFile(baseline, withOlderDigest(readFile(baseline), asCopied));
                // Another program turns the journal of the project and back: its content stays, its identity not.
                Connection(projectDatabase()).execute("PRAGMA journal_mode=WAL");
                Connection(projectDatabase()).execute("PRAGMA journal_mode=DELETE");
                break;
            }
            // The older digest counts as unknown too, although it was made from the very project
            // that was copied: its save has to ask even if nobody else saved.
            const bool known = stamp == Stamp::Kept;

            // The work is kept after Yes, with no other box.
            user.boxes.clear();
            ASSERT_TRUE(start());
            EXPECT_THAT(user.messages(), ElementsAre(interruptedBox));
            EXPECT_EQ(dump(names), "SAVED;NEW");

            // No keeps the project as it is, and so does Enter.
            const bool asks = othersSaved || !known;
            choose("mnuSPEICHERN");
            // The first box is the offer at the start, the second the question before replacing
            // the project.
            EXPECT_EQ(user.boxes.size(), asks ? 2 : 1);
            EXPECT_EQ(dump(projectDatabase(), names), asks ? "SAVED" : "SAVED;NEW");
            if (asks) {
                EXPECT_EQ(user.boxes.back().preferred, Answer::No);
                // The refused save must leave the work in the copy, so that a second try with Yes
                // can still write it.
                user.answers = {Answer::Yes};
                choose("mnuSPEICHERN");
            }
            EXPECT_EQ(dump(projectDatabase(), names), "SAVED;NEW");
            choose("mnuBEENDEN");
            EXPECT_TRUE(ended);
            EXPECT_EQ(readFile(projectDatabase("P2")), another);
            // A folder or a pipe in its place is left there.
            EXPECT_EQ(QFileInfo::exists(baseline), stamp == Stamp::Folder || stamp == Stamp::Pipe);
            // rmdir takes only an empty folder and remove only what is no folder, so calling both
            // frees the place whatever lies there. The next round needs it free.
            QDir().rmdir(baseline);
            QFile::remove(baseline);
            // Brings the project back to SAVED alone, or the next round's insert would add to a
            // project that already holds NEW.
            Connection(projectDatabase()).execute("DELETE FROM E1 WHERE KEN='NEW'");
        }
    }
}

TEST_F(Recovery, ASaveWhoseStampCannotBeKeptSaysSoAndItsCopyIsNoInterruptedWorkAfterACrash) {
    const QString baseline = parentFolder(workingCopy()) + "/VELMORA.baseline";
    ASSERT_TRUE(start());
    db().insert("E1", {{"ID", 2}, {"KEN", "NEW"}});
    // Set by hand so that the check after the save proves that the save clears it, even though the
    // stamp failed.
    window->BOGEAENDERT = true;
    removeFile(baseline);
    makeFolder(baseline);
    // A folder with something in it can be neither removed by rmdir nor replaced by a rename, so
    // the new stamp has no way into its place.
    makeFolder(baseline + "/in the way");
    choose("mnuSPEICHERN");
    const QString told = "&Speichern: Projekt P1 ist gespeichert, aber sein neuer Stand kann nicht neben der "
                         "Arbeitskopie vermerkt werden:\nFehler beim Zugriff auf die Datei: " +
                         baseline;
    // Only the beginning is compared. What follows the path is left open.
    EXPECT_THAT(user.messages(),
                ElementsAre(testing::ResultOf([&](const QString& box) { return box.startsWith(told); }, true)));
    EXPECT_FALSE(window->BOGEAENDERT);
    EXPECT_EQ(dump(projectDatabase(), names), "SAVED;NEW");

    // The copy holds what the project holds: the next start asks nothing.
    kill();
    user.boxes.clear();
    ASSERT_TRUE(start());
    EXPECT_THAT(user.boxes, IsEmpty());
    EXPECT_EQ(dump(names), "SAVED;NEW");
    EXPECT_FALSE(window->BOGEAENDERT);

    // Work that the project lacks is offered as ever.
    db().insert("E1", {{"ID", 3}, {"KEN", "MORE"}});
    kill();
    ASSERT_TRUE(start());
    EXPECT_THAT(user.messages(), ElementsAre(interruptedBox));
    EXPECT_EQ(dump(names), "SAVED;NEW;MORE");
}

TEST_F(Recovery, ALeftoverThatCannotBeSetAsideIsNotOpened) {
    leaveUnsaved("OF P1");
    // A file of this name keeps the folder for leftovers from being made, so the work of P1 cannot
    // be moved out of the way.
    replaceFile(parentFolder(workingCopy()) + "/UNTERBROCHEN", "a file in the folder's place");
    chooseProject("P2");

    // Going on would mean overwriting the work of P1 or opening it as P2. The run ends instead,
    // and the work stays where it was.
    EXPECT_FALSE(start());
    EXPECT_TRUE(ended);

    EXPECT_EQ(dump(projectDatabase("P2"), names), "");
    EXPECT_EQ(dump(workingCopy(), names), "SAVED;OF P1");
}

TEST_F(Recovery, AnUnusableProjectDatabaseIsReportedOnceAndEndsTheRunLeavingItAsItIs) {
    const QByteArray sound = readFile(projectDatabase());
    // Four kinds of damage: an empty file, which SQLite opens as a valid database without tables;
    // no database at all; one cut in half with its header intact; and a sound database that is no
    // project.
    for (const QByteArray& content :
         {QByteArray(), QByteArray(9000, 'x'), sound.left(sound.size() / 2), readFile(suiteDatabaseIn(root))}) {
        replaceFile(projectDatabase(), content);
        user.boxes.clear();
        EXPECT_FALSE(start());
        EXPECT_TRUE(ended);
        ASSERT_EQ(user.boxes.size(), 1);
        // The dot after 300 matches any one character, so the four kinds of damage may differ in
        // the last digit.
        EXPECT_THAT(user.boxes[0].text.toStdString(),
                    testing::MatchesRegex("QX-Error: 300.\nProjekt P1 kann nicht geöffnet werden:\n.*"));
        EXPECT_FALSE(QFile::exists(workingCopy()));
        EXPECT_EQ(readFile(projectDatabase()), content);
        EXPECT_EQ(dump(suiteDatabaseIn(root), "SELECT PROG FROM ADMIN"), "KARVEST") << "the frame's turn again";
    }
}

TEST_F(Recovery, TheLeftoverOutlivesNoWhenItIsTheOnlySoundCopy) {
    leaveUnsaved("NEW");
    replaceFile(projectDatabase(), "ruined");
    // No asks for a fresh copy, but the ruined project cannot give one. The leftover may be
    // dropped only after a new copy has been made, so this failed start must leave it.
    user.answers = {Answer::No};
    EXPECT_FALSE(start());

    // The work is offered again and kept, and the save then writes a sound project over the ruined
    // one.
    start();
    choose("mnuSPEICHERN");
    EXPECT_EQ(dump(projectDatabase(), names), "SAVED;NEW");
}

TEST_F(Recovery, ASecondRunSaysSoAndTouchesNothing) {
    start();
    db().insert("E1", {{"ID", 2}, {"KEN", "NEW"}});
    // With P2 chosen, a second run that went ahead would set the open copy of P1 aside under the
    // first run.
    chooseProject("P2");
    {
        frmMAIN second(programFolder, user, clock);
        EXPECT_FALSE(second.startUp());
    }
    EXPECT_THAT(user.messages(), ElementsAre("VELMORA: Programm VELMORA läuft bereits!"));
    // The first run has not announced that it is closing, so the second gives up at once instead
    // of waiting.
    EXPECT_THAT(user.waits, IsEmpty());
    EXPECT_EQ(dump(workingCopy(), names), "SAVED;NEW");
    EXPECT_EQ(dump(suiteDatabaseIn(root), "SELECT PROG FROM ADMIN"), "KARVEST");
}

TEST_F(Recovery, ANewRunWaitsForOneThatIsStillClosing) {
    // Runs the test's own code wherever the program would let time pass. An empty function throws
    // when called, so meanwhile must be set before anything waits.
    struct Waiting : ScriptedUser {
        std::function<void()> meanwhile;
        void wait(std::chrono::milliseconds) override { meanwhile(); }
    } next;
    // The box about a frame program that cannot be started shows the moment at which it would have been.
    replaceFile(root + "/KARVEST", "no program");
    start();

    WorkingCopy nextCopy(programFolder, frmMAIN::BENUTZER());
    int waits = 0;
    next.meanwhile = [&] { ++waits; };
    // While the box is open the closing run still holds its lock, so this attempt waits and then
    // fails. That it waited at all shows that the closing had been announced.
    user.whileOpen = [&](const Box&) { EXPECT_FALSE(nextCopy.lock(next)); };
    choose("mnuSCHLIESSEN");
    EXPECT_GT(waits, 0);

    ASSERT_TRUE(nextCopy.lock(next));
    // Now nextCopy plays the closing run. The first wait of the new run releases the lock, so the
    // start succeeds and shows no box.
    nextCopy.announceClosing();
    next.meanwhile = [&] { nextCopy.unlock(); };
    EXPECT_TRUE(frmMAIN(programFolder, next, clock).startUp());
    EXPECT_THAT(next.boxes, IsEmpty());
}

} // namespace
} // namespace velmora
