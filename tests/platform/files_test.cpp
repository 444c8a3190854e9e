#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/system.h"

#include "support/testing.h"

#include <QDir>

#include <sys/stat.h>

namespace velmora {
namespace {

TEST(Files, ReplacingThroughALinkKeepsLinkAndPermissionsAndSparesTheUsersOwnFilesAndOtherUsersDrafts) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("a.mdb");
    const QString link = folder.filePath("link.mdb");
    // What a killed replacement of this user left, and those that other users, one of a name that begins alike, have
    // in progress.
    const QString killedDraft = ".a.mdb.draft-" + loginName() + "-0000001f";
    const QString othersDraft = ".a.mdb.draft-" + loginName() + "-X-0000002e";
    const QString anotherDraft = ".a.mdb.draft-ANDERE-0000003d";
    for (const QString& name : {QString("a.mdb"), QString("a.mdb.backup"), killedDraft, othersDraft, anotherDraft})
        replaceFile(folder.filePath(name), "old");
    QFile::link(file, link);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup);
    const QFile::Permissions permissions = QFile::permissions(file);

    replaceFile(link, "new", AtLink::Follow);

    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(QFile::permissions(file), permissions);
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                testing::UnorderedElementsAre(othersDraft, anotherDraft, "a.mdb", "a.mdb.backup", "link.mdb"));
}

TEST(Files, ALinkPutInTheDraftsPlaceIsNeitherGivenTheReplacedFilesAccessNorPutInItsPlace) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("a.mdb");
    const QString victim = folder.filePath("victim");
    replaceFile(file, "old");
    replaceFile(victim, "victim");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                    QFile::ReadOther | QFile::WriteOther);
    QFile::setPermissions(victim, QFile::ReadOwner | QFile::WriteOwner);
    const QFile::Permissions victims = QFile::permissions(victim);

    const std::optional<Failure> failure = failureOf([&] {
        replaceFileBy(file, [&](const QString& draft) {
            replaceFile(draft, "new");
            QFile::remove(draft);
            QFile::link(victim, draft);
        });
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->reason(), Reason::NotAFile);
    EXPECT_EQ(QFile::permissions(victim), victims);
    EXPECT_FALSE(QFileInfo(file).isSymLink());
    EXPECT_EQ(readFile(file), "old");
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
            ASSERT_EQ(::mkfifo(QFile::encodeName(own), 0600), 0);
            break;
        }
        const bool link = planted == Planted::LinkToFile || planted == Planted::DanglingLink;

        const std::optional<Failure> read = failureOf([&] { readOwnFile(own); });
        ASSERT_TRUE(read);
        EXPECT_EQ(read->reason(), Reason::NotAFile);

        // No lock is taken through it, and none is made where a dangling link leads.
        FileLock lock;
        const std::optional<Failure> locked = failureOf([&] { lock.tryLock(own, victim); });
        ASSERT_TRUE(locked);
        EXPECT_EQ(locked->reason(), Reason::NotAFile);
        EXPECT_TRUE(locked->description().contains(victim));

        // A link gives way to the new file; anything else is refused.
        const std::optional<Failure> written = failureOf([&] { replaceFile(own, "stamp"); });
        EXPECT_EQ(!written, link);
        if (link)
            EXPECT_EQ(readOwnFile(own), "stamp");
        else
            EXPECT_EQ(written->reason(), Reason::NotAFile);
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
    EXPECT_FALSE(QFileInfo(own).isSymLink());
    EXPECT_EQ(readFile(folder.filePath("kept")), "kept");
}

} // namespace
} // namespace velmora
