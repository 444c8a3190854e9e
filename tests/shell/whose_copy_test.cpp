// A working copy is opened, saved, moved or deleted only where it is known for certain to be this account's and this
// project's. Anything else is set aside, and the project that was asked for opens from itself.

#include "shell/shell_run.h"

#include "platform/entries.h"
#include "platform/files.h"

#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A spare account with no entry in the system's list of users.
constexpr uid_t otherAccount = 65534;

// Giving a file to another account needs root, so the cases with another owner run only then and
// are skipped otherwise.
bool asRoot() {
    return ::geteuid() == 0;
}

// Tells saved from unsaved work by the names in table E1. P1 starts with SAVED, and what a killed
// run adds, usually OF P1, exists only in its working copy. A dump of any database thus shows
// whose data it holds.
class WhoseCopy : public ShellRun {
protected:
    WhoseCopy() { addToProject({"SAVED", "", {}}); }

    // Kills the run after the insert, so the copy and its note stay in the account's folder as
    // after a crash. The assertion ends only this helper and not the calling test.
    void leaveUnsaved(const char* name) {
        ASSERT_TRUE(start());
        db().insert("E1", {{"ID", 2}, {"KEN", name}});
        kill();
    }
    /// Starts the project, which then holds just what was saved, and quits.
    void opensFromItselfWithoutABox(const QString& project) {
        // Boxes of earlier starts are dropped first, since the check is that this start shows
        // none. A leftover copy offered here would add a box, and one opened without asking would
        // add a name to the dump.
        chooseProject(project);
        user.boxes.clear();
        ASSERT_TRUE(start());
        EXPECT_THAT(user.boxes, IsEmpty());
        EXPECT_EQ(dump(names), "SAVED");
        choose("mnuBEENDEN");
    }
    QString userFolder() const { return parentFolder(workingCopy()); }
    // The note beside the copy records which project it was taken from; the tests spoil it to make
    // the copy's origin uncertain.
    QString note() const { return userFolder() + "/VELMORA.origin"; }

    /// Where the one box of the start says that work has been set aside; empty where none says so.
    QString setAsideBox() const {
        // Takes the path from between the two German phrases of the box, so a change to that
        // wording has to be made here too. The second condition keeps out boxes that give a place
        // but do not speak of setting aside.
        static const QRegularExpression where("liegt in (.+) und wird");
        for (const Box& box : user.boxes)
            if (const auto found = where.match(box.text); found.hasMatch() && box.text.contains("beiseitegelegt"))
                return found.captured(1);
        // Callers assert that the result is not empty before they use it as a path.
        return {};
    }

    static void giveToOtherAccount(const QString& path) {
        // lchown changes the entry itself, so a link would be given away and not the file it leads
        // to.
        ASSERT_EQ(::lchown(QFile::encodeName(path), otherAccount, otherAccount), 0);
    }
};

/// What may be found in the place of a file that the program keeps.
enum class Found { Missing, LinkToOwnNote, Folder, Damaged, OtherAccounts, LinkToAnotherProject, Pipe };

// Replaces what lies at the path by something of the given kind. The target matters only for
// LinkToAnotherProject; the other kinds ignore it, so callers may pass an empty one.
void plant(Found found, const QString& path, const QString& target) {
    // Read before the removal, because three kinds are made from the old content. Where no file
    // was there, as with a journal that does not exist, the content is empty.
    const QByteArray content = QFileInfo(path).isFile() ? readFile(path) : QByteArray();
    QFile::remove(path);
    switch (found) {
    case Found::Missing:
        break;
    // The content behind the link is intact and right. Only the kind of the entry is wrong, so a
    // reader that merely checks the content would accept it.
    case Found::LinkToOwnNote:
        replaceFile(path + ".kept", content);
        ASSERT_TRUE(QFile::link(path + ".kept", path));
        break;
    case Found::Folder:
        makeFolder(path);
        break;
    // Half of the note is left: it can be read but is incomplete.
    case Found::Damaged:
        replaceFile(path, content.left(content.size() / 2));
        break;
    case Found::OtherAccounts:
        replaceFile(path, content);
        ASSERT_EQ(::lchown(QFile::encodeName(path), otherAccount, otherAccount), 0);
        break;
    case Found::LinkToAnotherProject:
        ASSERT_TRUE(QFile::link(target, path));
        break;
    // Opening a pipe for reading normally waits until somebody writes to it. A start that opened
    // it before looking at its kind would hang here instead of failing.
    case Found::Pipe:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0);
        break;
    }
}

// Spoils the note while the copy itself stays sound. The work must survive and its place be told,
// but since its project is no longer known, neither P1 nor P2 may offer it as its own interrupted
// work.
TEST_F(WhoseCopy, WorkWhoseNoteCannotBeTrustedIsSetAsideAndOfferedToNoProject) {
    for (const Found found :
         {Found::Missing, Found::LinkToOwnNote, Found::Folder, Found::Damaged, Found::OtherAccounts, Found::Pipe}) {
        if (found == Found::OtherAccounts && !asRoot())
            continue;
        SCOPED_TRACE(static_cast<int>(found));
        chooseProject("P1");
        leaveUnsaved("OF P1");
        plant(found, note(), {});

        // P2 opens from P2, and says where P1's work lies, which is offered to neither project.
        chooseProject("P2");
        // setAsideBox searches all boxes recorded, so those of the previous round have to go
        // before the start.
        user.boxes.clear();
        ASSERT_TRUE(start());
        const QString aside = setAsideBox();
        EXPECT_THAT(user.messages(), testing::Not(testing::Contains(interruptedBox)));
        ASSERT_FALSE(aside.isEmpty()) << testing::PrintToString(user.messages());
        EXPECT_EQ(dump(aside, names), "SAVED;OF P1");
        EXPECT_EQ(dump(names), "");
        // P2 is saved and closed after opening, so that any of P1's records in its working copy
        // would reach P2's database and show in the next check.
        choose("mnuSPEICHERN");
        choose("mnuBEENDEN");
        EXPECT_EQ(dump(projectDatabase("P2"), names), "");

        opensFromItselfWithoutABox("P1");
        // Opening P1 again has neither taken the work back nor deleted it, although P1 is where it
        // came from.
        EXPECT_EQ(dump(aside, names), "SAVED;OF P1");
    }
}

// Here the note is right and the copy's own place is taken by something else. Without the check,
// the link would let the run open P2's database as its working copy and write P1's changes into
// it.
TEST_F(WhoseCopy, WhatIsNoPlainFileOfThisAccountInTheCopysPlaceIsSetAsideAsItIsAndNeverWrittenThrough) {
    chooseProject("P2");
    chooseProject("P1");
    // Compared byte for byte after each round, so that even a write which changes no record would
    // show.
    const QByteArray another = readFile(projectDatabase("P2"));
    for (const Found found : {Found::LinkToAnotherProject, Found::Folder, Found::OtherAccounts, Found::Pipe}) {
        if (found == Found::OtherAccounts && !asRoot())
            continue;
        SCOPED_TRACE(static_cast<int>(found));
        // The note names P1, as a run on it leaves it.
        leaveUnsaved("OF P1");
        // The unsaved record goes with the copy, since the plant removes that file first. Only the
        // planted entry is left to set aside, and P1 then opens with SAVED alone.
        plant(found, workingCopy(), projectDatabase("P2"));

        user.boxes.clear();
        ASSERT_TRUE(start());
        const QString aside = setAsideBox();
        ASSERT_FALSE(aside.isEmpty()) << testing::PrintToString(user.messages());
        EXPECT_EQ(user.boxes.size(), 1);
        // The entry is moved as it is: a link is still a link afterwards, rather than a copy of
        // the database it led to.
        EXPECT_EQ(QFileInfo(aside).isSymLink(), found == Found::LinkToAnotherProject);
        EXPECT_EQ(dump(names), "SAVED");
        db().insert("E1", {{"ID", 3}, {"KEN", "NEW"}});
        choose("mnuSPEICHERN");
        choose("mnuBEENDEN");
        // Still the one box from the start: neither the save nor quitting after it had anything to
        // ask.
        EXPECT_EQ(user.boxes.size(), 1);
        EXPECT_EQ(dump(projectDatabase(), names), "SAVED;NEW");
        EXPECT_EQ(readFile(projectDatabase("P2")), another);
        // The save has put NEW into P1. It is removed so that the next round finds SAVED alone
        // again.
        Connection(projectDatabase()).execute("DELETE FROM E1 WHERE KEN='NEW'");
    }
}

// The copy and its note are sound, and only a companion file is not. The companion must go aside
// before SQLite opens the copy, while the work itself is still offered.
TEST_F(WhoseCopy, WhatIsNoPlainFileOfThisAccountBesideTheCopyInPlaceOfItsJournalIsSetAsideAndTheWorkOffered) {
    chooseProject("P2");
    chooseProject("P1");
    const QByteArray another = readFile(projectDatabase("P2"));
    // SQLite looks for its journal, write-ahead log and shared memory under these endings beside
    // the database, and could read or write through what lies there. Three endings, three kinds
    // and two answers make 18 rounds for root, and 12 otherwise.
    for (const char* companion : {"-journal", "-wal", "-shm"})
        for (const Found found : {Found::LinkToAnotherProject, Found::Folder, Found::OtherAccounts})
            for (const Answer answer : {Answer::Yes, Answer::No}) {
                if (found == Found::OtherAccounts && !asRoot())
                    continue;
                SCOPED_TRACE(testing::Message() << companion << ' ' << static_cast<int>(found) << ' '
                                                << (answer == Answer::Yes ? "Yes" : "No"));
                leaveUnsaved("OF P1");
                const QString planted = workingCopy() + companion;
                plant(found, planted, projectDatabase("P2"));

                user.boxes.clear();
                // Answers the question about the interrupted work, the only one queued. The report
                // of the companion set aside needs no answer of its own.
                user.answers = {answer};
                ASSERT_TRUE(start()) << testing::PrintToString(user.messages());
                const QString aside = setAsideBox();
                ASSERT_FALSE(aside.isEmpty()) << testing::PrintToString(user.messages());
                EXPECT_EQ(QFileInfo(aside).isSymLink(), found == Found::LinkToAnotherProject);
                EXPECT_EQ(QFileInfo(aside).isDir(), found == Found::Folder);
                EXPECT_FALSE(entryExists(planted));
                EXPECT_THAT(user.messages(), testing::Contains(interruptedBox));
                // Yes goes on with the copy and so has both records. No takes a fresh copy of the
                // project, which has only the saved one.
                EXPECT_EQ(dump(names), answer == Answer::Yes ? "SAVED;OF P1" : "SAVED");
                choose("mnuSPEICHERN");
                choose("mnuBEENDEN");
                EXPECT_EQ(dump(projectDatabase(), names), answer == Answer::Yes ? "SAVED;OF P1" : "SAVED");
                EXPECT_EQ(readFile(projectDatabase("P2")), another);
                // After Yes, the save has carried the record into the project, so it has to go
                // before the next round. After No there is nothing to delete.
                Connection(projectDatabase()).execute("DELETE FROM E1 WHERE KEN='OF P1'");
            }
}

// The folder is swapped while the connection to the copy is open. The write must fail with the
// reason Moved, so that the user can be told what happened, and before SQLite creates a journal
// through the path, which now leads into P2's folder.
TEST_F(WhoseCopy, AWriteIntoTheCopyOnceItsFolderIsSwappedForALinkIsRefusedAsMovedAndLeavesNoJournalThere) {
    chooseProject("P2");
    chooseProject("P1");
    const QByteArray another = readFile(projectDatabase("P2"));
    ASSERT_TRUE(start());
    // Renaming leaves the open database file usable, so the connection notices nothing by itself;
    // only the path leads elsewhere from now on.
    ASSERT_TRUE(QDir().rename(userFolder(), userFolder() + ".weg"));
    ASSERT_TRUE(QFile::link(parentFolder(projectDatabase("P2")), userFolder()));

    const std::optional<Failure> refused = failureOf([&] { db().insert("E1", {{"ID", 2}, {"KEN", "NEW"}}); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason(), Reason::Moved);
    // Hidden entries are listed too, so any file left beside P2's database would break the
    // comparison.
    EXPECT_EQ(
        QDir(parentFolder(projectDatabase("P2"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"VELMORA.mdb"});
    EXPECT_EQ(readFile(projectDatabase("P2")), another);
}

// Two reasons make the folder with the account's name unusable: it is a link, or another account
// owns it. In both cases the run has to move to a folder of its own, say so at the first start
// only, and leave the other folder's content alone.
TEST_F(WhoseCopy, AUserFolderThatIsALinkOrAnothersIsNeverUsedAndTheOwnOneIsNamedOnce) {
    const QByteArray project = readFile(projectDatabase());
    for (const bool link : {true, false}) {
        if (!link && !asRoot())
            continue;
        SCOPED_TRACE(link ? "a link to the project's folder" : "another account's folder");
        const QString named = root + "/BENUTZER/" + frmMAIN::BENUTZER();
        // Clears what the previous round left, as each round builds the folder with the account's
        // name in a different way.
        QDir(root + "/BENUTZER").removeRecursively();
        makeFolder(root + "/BENUTZER");
        QString othersCopy;
        if (link) {
            ASSERT_TRUE(QFile::link(parentFolder(projectDatabase()), named));
        } else {
            // Another account of the same name was interrupted at work.
            makeFolder(named);
            othersCopy = named + "/VELMORA.mdb";
            replaceFile(othersCopy, project);
            Connection(othersCopy).insert("E1", {{"ID", 5}, {"KEN", "THEIRS"}});
            replaceFile(named + "/VELMORA.origin", "anything");
            // The folder and both files are given away only after they have been written, so the
            // finished state is wholly the other account's.
            for (const QString& path : {named, othersCopy, named + "/VELMORA.origin"})
                giveToOtherAccount(path);
        }
        // The account's number tells apart two accounts of the same name: root, whose number is 0,
        // gets a folder ending in -0.
        const QString own = named + '-' + QString::number(::geteuid());

        // The frame program chooses the project first, under the lock of this account's folder, which it finds as
        // the program does: the box is still the program's to show.
        ASSERT_TRUE(AccountFolder(programFolder, frmMAIN::BENUTZER()).unlessInUse([] {}));
        // The second pass starts again in the folder that the first has made and expects no box.
        for (const bool first : {true, false}) {
            user.boxes.clear();
            ASSERT_TRUE(start());
            if (first)
                EXPECT_THAT(user.messages(),
                            ElementsAre("VELMORA: Der Ordner " + named +
                                        " gehört einem anderen Konto oder ist kein gewöhnlicher Ordner.\n"
                                        "Die Arbeitskopie dieses Kontos liegt daher im Ordner:\n" +
                                        own));
            else
                EXPECT_THAT(user.boxes, IsEmpty());
            EXPECT_EQ(window->XMDBPFAD(), own + "/VELMORA.mdb");
            EXPECT_EQ(dump(names), "SAVED");
            // An unsaved record makes quitting ask whether to save, which is what the No is queued
            // for.
            db().insert("E1", {{"ID", 3}, {"KEN", "NEW"}});
            // No discards the work, and deletes only the own copy.
            user.answers = {Answer::No};
            choose("mnuBEENDEN");
            EXPECT_TRUE(ended);
            EXPECT_FALSE(QFile::exists(own + "/VELMORA.mdb"));
        }
        EXPECT_EQ(readFile(projectDatabase()), project);
        if (!link) {
            // The other account's unsaved record is still there: the No at quitting has not
            // reached its copy.
            EXPECT_EQ(dump(othersCopy, names), "SAVED;THEIRS");
        }
        // The next round begins without an own folder, just as this one did.
        QDir(own).removeRecursively();
    }
}

// Covers the way back: P1's work is set aside properly by a start on P2, and then its copy is
// replaced while the note beside it stays right. A right note alone must not be enough to move the
// entry back into the copy's place.
TEST_F(WhoseCopy, OnlyAPlainFileOfThisAccountWithItsOwnNoteIsTakenBackFromTheWorkSetAside) {
    chooseProject("P2");
    const QByteArray another = readFile(projectDatabase("P2"));
    for (const Found found : {Found::LinkToAnotherProject, Found::Folder, Found::OtherAccounts}) {
        if (found == Found::OtherAccounts && !asRoot())
            continue;
        SCOPED_TRACE(static_cast<int>(found));
        chooseProject("P1");
        leaveUnsaved("OF P1");
        chooseProject("P2");
        user.boxes.clear();
        ASSERT_TRUE(start());
        const QString aside = setAsideBox();
        ASSERT_FALSE(aside.isEmpty()) << testing::PrintToString(user.messages());
        // The note was sound when the work was set aside, so the box can also name the project and
        // its folder.
        EXPECT_THAT(user.messages()[0].toStdString(),
                    testing::HasSubstr("an Projekt P1 (" + parentFolder(projectDatabase()).toStdString() + ")"));
        choose("mnuBEENDEN");
        // Planted only after the run on P2 has ended, so the next start on P1 is the first to meet
        // it.
        plant(found, aside, projectDatabase("P2"));

        opensFromItselfWithoutABox("P1");
        // Refused, but not deleted. The link is asked about first because exists() follows links
        // and tells about their target.
        EXPECT_TRUE(QFileInfo(aside).isSymLink() || QFileInfo::exists(aside));
        EXPECT_EQ(readFile(projectDatabase("P2")), another);
    }
}

TEST_F(WhoseCopy, ANoteWithoutBirthTimesAsEarlierRunsWroteItStillFindsItsProjectAndASetAsideCopyToo) {
    // Such a note holds the folder's device and inode, the database's, and the two paths.
    const auto withoutBirthTimes = [](const QString& path) {
        QList<QByteArray> lines = readFile(path).split('\n');
        ASSERT_EQ(lines.size(), 8);
        lines[0] = "1";
        lines.remove(3, 2);
        replaceFile(path, lines.join('\n'));
    };
    leaveUnsaved("OF P1");
    withoutBirthTimes(note());
    user.boxes.clear();
    ASSERT_TRUE(start());
    EXPECT_THAT(user.messages(), ElementsAre(interruptedBox));
    EXPECT_EQ(dump(names), "SAVED;OF P1");
    // Killed rather than closed, so the copy stays and the next start, on P2, has something to set
    // aside.
    kill();

    chooseProject("P2");
    user.boxes.clear();
    ASSERT_TRUE(start());
    const QString aside = setAsideBox();
    ASSERT_FALSE(aside.isEmpty()) << testing::PrintToString(user.messages());
    choose("mnuBEENDEN");
    // The note of a copy set aside lies beside it under the same name, with .origin in place of
    // .mdb.
    withoutBirthTimes(QString(aside).replace(".mdb", ".origin"));
    chooseProject("P1");
    user.boxes.clear();
    ASSERT_TRUE(start());
    EXPECT_THAT(user.messages(), ElementsAre(interruptedBox));
    EXPECT_EQ(dump(names), "SAVED;OF P1");
}

// A project is recognised by its folder and not by its name. Renaming keeps the folder's identity,
// so the work belongs to RENAMED, while the P1 made afterwards under the old name is another
// project and must not be offered it.
TEST_F(WhoseCopy, InterruptedWorkFollowsItsProjectToANewNameAndGoesToNoNewProjectOfTheOldName) {
    const QString projects = root + "/PROJEKTE";
    // The copy in its place, and one set aside while another project was opened.
    for (const bool setAside : {false, true}) {
        SCOPED_TRACE(setAside ? "set aside" : "in its place");
        // Removes the projects of the previous round, so that P1 and RENAMED do not exist when
        // this round begins.
        QDir(projects).removeRecursively();
        chooseProject("P1");
        addToProject({"SAVED", "", {}});
        leaveUnsaved("OF P1");
        if (setAside) {
            chooseProject("P2");
            ASSERT_TRUE(start());
            choose("mnuBEENDEN");
        }
        ASSERT_TRUE(QDir().rename(projects + "/P1", projects + "/RENAMED"));

        // The old name is free after the renaming, so this makes a new and empty P1. The empty
        // dump below shows that it opens from itself.
        chooseProject("P1");
        user.boxes.clear();
        ASSERT_TRUE(start());
        EXPECT_THAT(user.messages(), testing::Not(testing::Contains(interruptedBox)));
        EXPECT_EQ(dump(names), "");
        choose("mnuBEENDEN");

        // By now the start on the new P1 has set the work aside in either round, so it is found
        // from there and no longer in the copy's place.
        chooseProject("RENAMED");
        user.boxes.clear();
        ASSERT_TRUE(start());
        EXPECT_THAT(user.messages(), testing::Contains(interruptedBox));
        EXPECT_EQ(dump(names), "SAVED;OF P1");
        choose("mnuSPEICHERN");
        EXPECT_EQ(dump(projectDatabase("RENAMED"), names), "SAVED;OF P1");
        choose("mnuBEENDEN");
        // Saving under the new name must not write to the project that now bears the old one.
        EXPECT_EQ(dump(projectDatabase("P1"), names), "");
    }
}

/// What is put under the name of the project that is open, while it is open.
enum class PutInPlace { LinkToAnother, Swapped, MadeAnew };

// The project changes while it is open. Another database now lies under its name, and a save must
// not replace it unasked. The box tells where the opened project lies now and what would be
// overwritten, and No is the preferred answer.
TEST_F(WhoseCopy, ASaveIntoAFolderPutInTheProjectsPlaceAsksNamingWhereTheOpenedOneLiesNowAndNoReplacesNothing) {
    const QString projects = root + "/PROJEKTE";
    for (const PutInPlace put : {PutInPlace::LinkToAnother, PutInPlace::Swapped, PutInPlace::MadeAnew}) {
        SCOPED_TRACE(static_cast<int>(put));
        // Each round has names of its own, O0 and X0 in the first, so no folder from an earlier
        // round is in the way.
        const QString opened = "O" + QString::number(static_cast<int>(put));
        const QString other = "X" + QString::number(static_cast<int>(put));
        chooseProject(other);
        Connection(projectDatabase(other)).insert("E1", {{"ID", 1}, {"KEN", "THEIRS"}});
        const QByteArray another = readFile(projectDatabase(other));
        chooseProject(opened);
        user.boxes.clear();
        ASSERT_TRUE(start());
        db().insert("E1", {{"ID", 2}, {"KEN", "NEW"}});
        // Where the opened project lies afterwards, and where the other one does.
        QString openedNow = projects + '/' + opened;
        QString otherNow = projects + '/' + other;
        switch (put) {
        // The other project stays where it is and is reached through a link. The box is expected
        // to name that real place and not the link.
        case PutInPlace::LinkToAnother:
            openedNow = projects + "/MOVED" + opened;
            ASSERT_TRUE(QDir().rename(projects + '/' + opened, openedNow));
            ASSERT_TRUE(QFile::link(otherNow, projects + '/' + opened));
            break;
        case PutInPlace::Swapped:
            ASSERT_TRUE(QDir().rename(projects + '/' + opened, projects + "/SWAP"));
            ASSERT_TRUE(QDir().rename(otherNow, projects + '/' + opened));
            ASSERT_TRUE(QDir().rename(projects + "/SWAP", otherNow));
            // The folders have changed places, so the paths change with them: the opened project
            // now lies under X1, and the other one under O1.
            std::swap(openedNow, otherNow);
            break;
        case PutInPlace::MadeAnew:
            ASSERT_TRUE(QDir(projects + '/' + opened).removeRecursively());
            ASSERT_TRUE(QDir().rename(otherNow, projects + '/' + opened));
            // Empty means that the opened project is gone for good, which selects the box's other
            // wording and skips the check of its database.
            openedNow.clear();
            otherNow = projects + '/' + opened;
            break;
        }

        // Enter keeps both.
        const QString under = otherNow + "/VELMORA.mdb";
        // No answer is queued, so the box is left at its preferred No, and both databases must be
        // unchanged afterwards.
        choose("mnuSPEICHERN");
        ASSERT_EQ(user.boxes.size(), 1);
        EXPECT_EQ(user.boxes[0].preferred, Answer::No);
        EXPECT_EQ(user.messages()[0],
                  "&Speichern: Projekt " + opened + " wurde aus " + projects + '/' + opened + "/VELMORA.mdb geöffnet " +
                      (openedNow.isEmpty() ? "und ist im Ordner " + projects + " nicht mehr zu finden.\n"
                                           : "und liegt nun in " + openedNow + "/VELMORA.mdb.\n") +
                      "Unter seinem Namen liegt nun ein anderer Ordner oder eine andere Datei: " + under + "!\nSoll " +
                      under + " durch die eigenen Daten ersetzt werden?");
        EXPECT_EQ(readFile(under), another);
        if (!openedNow.isEmpty()) {
            // The opened project is empty on disk: the new record lives only in the working copy.
            EXPECT_EQ(dump(openedNow + "/VELMORA.mdb", names), "");
        }

        // Yes replaces it, with no other question.
        user.answers = {Answer::Yes};
        choose("mnuSPEICHERN");
        EXPECT_EQ(user.boxes.size(), 2);
        EXPECT_EQ(dump(under, names), "NEW");
        choose("mnuBEENDEN");
    }
}

// Nothing lies under the project's old name here, so there is nothing to replace and no question
// to ask, only a report. The run stays open and can try again, which the second save does after
// the moved folder has been deleted.
TEST_F(WhoseCopy, ASaveAfterTheProjectsFolderWasRenamedOrDeletedSaysSoAndWhereItLiesNowAndReplacesNothing) {
    const QString projects = root + "/PROJEKTE";
    ASSERT_TRUE(start());
    db().insert("E1", {{"ID", 2}, {"KEN", "NEW"}});
    ASSERT_TRUE(QDir().rename(projects + "/P1", projects + "/MOVED"));
    const QString reason = "Der Ordner des Projekts wurde verschoben, umbenannt oder gelöscht, seit es geöffnet wurde.";

    choose("mnuSPEICHERN");
    ASSERT_EQ(user.boxes.size(), 1);
    // Compares only the end of the text. While the folder exists under another name, the report
    // adds that place in brackets after the old path.
    EXPECT_THAT(
        user.messages()[0].toStdString(),
        testing::EndsWith(QString(projects + "/P1 (liegt nun in " + projects + "/MOVED)\n" + reason).toStdString()));
    EXPECT_EQ(dump(projects + "/MOVED/VELMORA.mdb", names), "SAVED");

    ASSERT_TRUE(QDir(projects + "/MOVED").removeRecursively());
    choose("mnuSPEICHERN");
    ASSERT_EQ(user.boxes.size(), 2);
    // With the folder deleted there is no place to name, so the part in brackets is gone and the
    // reason stays the same.
    EXPECT_THAT(user.messages()[1].toStdString(),
                testing::EndsWith(QString(projects + "/P1\n" + reason).toStdString()));
    // A failed save must not create the missing folder either.
    EXPECT_FALSE(QFileInfo::exists(projects + "/P1"));
}

// Both folders that the run could use, the one with the account's name and the one with its number
// added, are links into the project. With no further place to go to, the start has to end rather
// than work through a link.
TEST_F(WhoseCopy, WhereTheAccountsOwnFolderIsALinkTooTheStartIsRefusedWithABoxThatNamesIt) {
    const QByteArray project = readFile(projectDatabase());
    const QString named = root + "/BENUTZER/" + frmMAIN::BENUTZER();
    const QString own = named + '-' + QString::number(::geteuid());
    makeFolder(root + "/BENUTZER");
    for (const QString& folder : {named, own})
        ASSERT_TRUE(QFile::link(parentFolder(projectDatabase()), folder));

    EXPECT_FALSE(start());
    EXPECT_TRUE(ended);
    ASSERT_EQ(user.boxes.size(), 1) << testing::PrintToString(user.messages());
    EXPECT_TRUE(user.boxes[0].text.contains(own));
    EXPECT_EQ(readFile(projectDatabase()), project);
    // No copy, note or lock has been written through the links: the project's folder still holds
    // its database alone.
    EXPECT_EQ(QDir(parentFolder(projectDatabase())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"VELMORA.mdb"});
}

} // namespace
} // namespace velmora
