/*
 * Checks how files are replaced, read, locked and removed in a folder that other accounts may
 * write to. The new content is written to a draft beside the file, which then takes the file's
 * place; the tests interfere with that draft or plant something under the name beforehand. They
 * then look at both sides: the file must be whole, and whatever a link leads to must keep its
 * content and permissions. Cases that need a file of another account run only as root.
 */
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/system.h"

#include "support/testing.h"

#include <QDir>

#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

// Counts the hard links of the path itself; lstat does not go on to what a symbolic link leads to.
nlink_t namesOf(const QString& path) {
    struct stat status {};
    ::lstat(QFile::encodeName(path), &status);
    return status.st_nlink;
}

TEST(Files, ReplacingThroughALinkKeepsLinkAndPermissionsAndSparesTheUsersOwnFilesAndOtherUsersDrafts) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("a.mdb");
    const QString link = folder.filePath("link.mdb");
    // What a killed replacement of this user left, and those that other users, one of a name that begins alike, have
    // in progress.
    const QString killedDraft = ".a.mdb.draft-" + loginName() + "-0000001f";
    // Begins with this user's name and a hyphen, so comparing only that beginning would remove a
    // draft that belongs to someone else.
    const QString othersDraft = ".a.mdb.draft-" + loginName() + "-X-0000002e";
    const QString anotherDraft = ".a.mdb.draft-ANDERE-0000003d";
    for (const QString& name : {QString("a.mdb"), QString("a.mdb.backup"), killedDraft, othersDraft, anotherDraft})
        replaceFile(folder.filePath(name), "old");
    QFile::link(file, link);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup);
    // Read back rather than taken from the line above, so that the comparison is with what the
    // file system really stored.
    const QFile::Permissions permissions = QFile::permissions(file);

    // With Follow the file that the link leads to is replaced and the link stays; without it the
    // link itself gives way, as a later test shows.
    replaceFile(link, "new", AtLink::Follow);

    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(QFile::permissions(file), permissions);
    // The drafts begin with a dot and are listed only with QDir::Hidden. Of the five files made
    // above, only the killed draft is gone.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                testing::UnorderedElementsAre(othersDraft, anotherDraft, "a.mdb", "a.mdb.backup", "link.mdb"));
}

/// What another account that may write the folder does to a draft while it is written.
enum class AtDraft { Link, SecondName, OtherAccountsFile };

TEST(Files, ADraftThatIsReplacedOrGivenASecondNameWhileItIsWrittenIsNeitherGivenTheFilesAccessNorPutInItsPlace) {
    for (const AtDraft done : {AtDraft::Link, AtDraft::SecondName, AtDraft::OtherAccountsFile}) {
        SCOPED_TRACE(static_cast<int>(done));
        if (done == AtDraft::OtherAccountsFile && ::geteuid() != 0) {
            std::cout << "A file of another account needs root to be made; that case is left out.\n";
            // Leaves out this case alone; GTEST_SKIP would end the whole test.
            continue;
        }
        const QTemporaryDir folder;
        const QString file = folder.filePath("a.mdb");
        const QString victim = folder.filePath("victim");
        replaceFile(file, "old");
        // Access for everyone, in contrast to the owner-only access that the victim gets below: if
        // the file's permissions were passed on to the wrong file, it would show.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                        QFile::ReadOther | QFile::WriteOther);

        QFile::Permissions planted;
        const std::optional<Failure> failure = failureOf([&] {
            // The callback plays two parts: it writes the draft as a caller would, and then does
            // to it what the other account does, before replaceFileBy goes on.
            replaceFileBy(file, [&](const QString& draft) {
                replaceFile(draft, "new");
                switch (done) {
                case AtDraft::Link:
                    replaceFile(victim, "victim");
                    QFile::remove(draft);
                    QFile::link(victim, draft);
                    break;
                case AtDraft::SecondName:
                    // Both names now stand for one file, so permissions given to the draft would
                    // also open it under the victim's name.
                    ASSERT_EQ(::link(QFile::encodeName(draft), QFile::encodeName(victim)), 0);
                    break;
                case AtDraft::OtherAccountsFile:
                    QFile::remove(draft);
                    replaceFile(victim, "victim");
                    ASSERT_EQ(::chown(QFile::encodeName(victim), 65534, 65534), 0);
                    // The rename leaves no file under the victim's name, so the permissions below
                    // are set on the draft, and the check at the end of the loop is passed over.
                    ASSERT_EQ(::rename(QFile::encodeName(victim), QFile::encodeName(draft)), 0);
                    break;
                }
                QFile::setPermissions(QFileInfo(victim).exists() ? victim : draft,
                                      QFile::ReadOwner | QFile::WriteOwner);
                // Taken last, so that a later difference can only come from replaceFileBy.
                planted = QFile::permissions(victim);
            });
        });
        ASSERT_TRUE(failure);
        // With a second name the draft is still the file that was written; in the other two cases
        // a different one lies at its path. Hence the two reasons.
        EXPECT_EQ(failure->reason(), done == AtDraft::SecondName ? Reason::DraftLinked : Reason::DraftReplaced);
        // The box says what was done to the draft, not that the file is no plain file.
        EXPECT_THAT(withReason(failure->description(), *failure).toStdString(),
                    testing::HasSubstr(done == AtDraft::SecondName ? "einen zweiten Namen bekommen"
                                                                   : "etwas anderes an seine Stelle gesetzt"));
        EXPECT_FALSE(QFileInfo(file).isSymLink());
        EXPECT_EQ(readFile(file), "old");
        // A count of 2 would mean that the draft with its second name had been put in place after
        // all.
        EXPECT_EQ(namesOf(file), 1);
        if (QFileInfo(victim).exists()) {
            EXPECT_EQ(QFile::permissions(victim), planted);
        }
    }
}

/// What another user of a shared folder may put in place of a file that the program keeps for itself.
enum class Planted { LinkToFile, DanglingLink, Folder, Pipe };

TEST(Files, AFileOfTheProgramsOwnIsNeverWrittenReadOrRemovedThroughWhatIsPlantedInItsPlace) {
    for (const Planted planted : {Planted::LinkToFile, Planted::DanglingLink, Planted::Folder, Planted::Pipe}) {
        SCOPED_TRACE(static_cast<int>(planted));
        const QTemporaryDir folder;
        const QString own = folder.filePath("VELMORA.baseline");
        const QString victim = folder.filePath("other/VELMORA.mdb");
        makeFolder(parentFolder(victim));
        // For the dangling link the victim stays absent, so that a write through the link would
        // show by creating it.
        if (planted != Planted::DanglingLink)
            replaceFile(victim, "another project");
        switch (planted) {
        case Planted::LinkToFile:
        case Planted::DanglingLink:
            ASSERT_TRUE(QFile::link(victim, own));
            break;
        case Planted::Folder:
            makeFolder(own);
            break;
        case Planted::Pipe:
            // Opening a pipe for reading normally waits for a writer, so code that opened it
            // without care would hang here instead of failing.
            ASSERT_EQ(::mkfifo(QFile::encodeName(own), 0600), 0);
            break;
        }
        const bool link = planted == Planted::LinkToFile || planted == Planted::DanglingLink;

        const std::optional<Failure> read = failureOf([&] { readOwnFile(own); });
        ASSERT_TRUE(read);
        EXPECT_EQ(read->reason(), Reason::NotAFile);

        // No lock is taken through it, and none is made where a dangling link leads.
        FileLock lock;
        // The failure has to name the second path, the one the user knows, and not the program's
        // own file.
        const std::optional<Failure> locked = failureOf([&] { lock.tryLock(own, victim); });
        ASSERT_TRUE(locked);
        EXPECT_EQ(locked->reason(), Reason::NotAFile);
        EXPECT_TRUE(locked->description().contains(victim));

        // A link gives way to the new file; anything else is refused.
        const std::optional<Failure> written = failureOf([&] { replaceFile(own, "stamp"); });
        // No failure is expected exactly for the two links. After that the path holds a plain
        // file, which readOwnFile accepts.
        EXPECT_EQ(!written, link);
        if (link)
            EXPECT_EQ(readOwnFile(own), "stamp");
        else
            EXPECT_EQ(written->reason(), Reason::NotAFile);
        // Replacing the link must neither create its missing target nor change an existing one.
        if (planted == Planted::DanglingLink)
            EXPECT_FALSE(QFile::exists(victim));
        else
            EXPECT_EQ(readFile(victim), "another project");
    }

    // A link is removed itself.
    const QTemporaryDir folder;
    const QString own = folder.filePath("VELMORA.origin");
    replaceFile(folder.filePath("kept"), "kept");
    ASSERT_TRUE(QFile::link(folder.filePath("kept"), own));
    removeFile(own);
    // QFile::exists would follow the link and answer for its target; isSymLink asks about the path
    // itself.
    EXPECT_FALSE(QFileInfo(own).isSymLink());
    EXPECT_EQ(readFile(folder.filePath("kept")), "kept");
}

} // namespace
} // namespace velmora
