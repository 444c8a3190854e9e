// A lock file that this account may not write, where it cannot be replaced safely, and while it is replaced.

#include "platform/file_lock.h"
#include "platform/shared_folder.h"
#include "support/before_rename.h"
#include "support/writers_locks_only.h"

#include <optional>

namespace velmora {
namespace {

/// What a run of `account` makes of the lock: "taken", "held", or the failure's description and reason.
QString tryAs(const Account& account, const QString& lock, const QString& guarded) {
    return asAccount(account, [&] {
        FileLock taken;
        try {
            throw std::runtime_error(taken.tryLock(lock, guarded) ? "taken" : "held");
        } catch (const Failure& failure) {
            throw std::runtime_error(failure.description().toStdString() + " / " +
                                     std::to_string(static_cast<int>(failure.reason())));
        }
    });
}

TEST_F(SharedFolder, ALockFileThatCannotBeReplacedSafelyIsRefusedUntilItsOwnersNextRunLetsTheGroupWriteIt) {
    const QString lock = folder() + "/.VELMORA.mdb.lock";
    const QString refused = QString::number(static_cast<int>(Reason::UnsharedLockFile));
    // As an earlier version left it under umask 022 in a folder without set group id: its owner's alone, of the
    // owner's own group; or without even its owner's write permission.
    for (const mode_t left : {0644, 0444})
        for (const bool writersLockOnly : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "mode " << std::oct << left << ", only writers lock " << writersLockOnly);
            ASSERT_NO_FATAL_FAILURE(share(false, 0660));
            replaceFile(lock, {});
            ASSERT_EQ(::chown(QFile::encodeName(lock), first.user, first.group), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(lock), left), 0);
            const ino_t inode = statusOf(lock).st_ino;
            // No exclusive lock through a handle for reading (NFS), or no swap of two names at once.
            std::optional<WritersLocksOnly> locks;
            std::optional<BeforeRename> exchange;
            if (writersLockOnly)
                locks.emplace();
            else
                exchange.emplace(QFile::encodeName(lock), [] { return EINVAL; });

            const QString failure = tryAs(second, lock, project());
            EXPECT_TRUE(failure.contains(project() + " (.VELMORA.mdb.lock")) << failure.toStdString();
            EXPECT_TRUE(failure.contains(QString::number(first.user))) << failure.toStdString();
            EXPECT_TRUE(failure.endsWith(" / " + refused)) << failure.toStdString();
            EXPECT_EQ(statusOf(lock).st_ino, inode);
            EXPECT_EQ(statusOf(lock).st_mode & 07777, left);
            EXPECT_THAT(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                        testing::UnorderedElementsAre("VELMORA.mdb", ".VELMORA.mdb.lock"));

            // The owner's run gives the very file to the folder's group, which then takes it in place.
            EXPECT_EQ(tryAs(first, lock, project()), "taken");
            const struct stat shared = statusOf(lock);
            EXPECT_EQ(shared.st_ino, inode);
            EXPECT_EQ(shared.st_uid, first.user);
            EXPECT_EQ(shared.st_gid, group);
            EXPECT_EQ(shared.st_mode & 07777, 0664);
            EXPECT_EQ(tryAs(second, lock, project()), "taken");
            EXPECT_EQ(statusOf(lock).st_ino, inode);
        }
}

TEST_F(SharedFolder, ALockFileMadeAnewWhileAnotherIsReplacedIsNeverReplacedByThatRun) {
    ASSERT_NO_FATAL_FAILURE(share(false, 0660));
    const QString lock = folder() + "/.VELMORA.mdb.lock";
    replaceFile(lock, {});
    ASSERT_EQ(::chmod(QFile::encodeName(lock), 0644), 0);
    const QString result = asAccount(second, [&] {
        FileLock third;
        ino_t thirds = 0;
        std::string fault;
        // Right before the replacing run moves the name, the old file is removed by hand, and a run that then finds
        // no lock file makes one and holds it.
        const BeforeRename moment(QFile::encodeName(lock), [&] {
            ::unlink(QFile::encodeName(lock));
            if (!third.tryLock(lock))
                fault = "the third run could not make the lock file";
            thirds = statusOf(lock).st_ino;
            return 0;
        });
        FileLock replacing;
        const bool took = replacing.tryLock(lock);
        if (!moment.happened())
            fault = "the lock file was never replaced";
        else if (took && third.isLocked())
            fault = "two runs hold the lock";
        else if (FileLock another; another.tryLock(lock))
            fault = "the third run's lock was taken beside it";
        else if (statusOf(lock).st_ino != thirds)
            fault = "the third run's lock file is gone";
        if (!fault.empty())
            throw std::runtime_error(fault);
    });
    EXPECT_EQ(result, "");
}

} // namespace
} // namespace velmora
