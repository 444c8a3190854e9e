// The lock under which one run at a time saves into a project, in a folder that accounts of one group share.

#include "platform/file_lock.h"
#include "platform/shared_folder.h"

#include <fcntl.h>
#include <memory>

namespace velmora {
namespace {

TEST_F(SharedFolder, ALockFileThatTheAccountMayNotWriteGivesWayToOneOfItsOwnWhileNobodyHoldsIt) {
    ASSERT_NO_FATAL_FAILURE(share(false, 0660));
    const QString lock = folder() + "/.VELMORA.mdb.lock";
    // As an earlier version left it: only its maker may write it.
    replaceFile(lock, {});
    ASSERT_EQ(::chmod(QFile::encodeName(lock), 0644), 0);
    const struct stat left = statusOf(lock);
    const auto takenBy = [&](const Account& account) {
        return asAccount(account, [&] {
            FileLock taken;
            if (!taken.tryLock(lock))
                throw std::runtime_error("held");
        });
    };

    {
        FileLock held;
        ASSERT_TRUE(held.tryLock(lock));
        EXPECT_EQ(takenBy(second), "held");
        EXPECT_EQ(statusOf(lock).st_ino, left.st_ino);
    }
    EXPECT_EQ(takenBy(second), "");
    const struct stat replaced = statusOf(lock);
    EXPECT_NE(replaced.st_ino, left.st_ino);
    EXPECT_EQ(replaced.st_uid, second.user);
    EXPECT_EQ(replaced.st_gid, group);
    EXPECT_EQ(replaced.st_mode & 07777, 0664);

    // The group may write the new one, which stays.
    EXPECT_EQ(takenBy(first), "");
    EXPECT_EQ(statusOf(lock).st_ino, replaced.st_ino);
    {
        FileLock held;
        ASSERT_TRUE(held.tryLock(lock));
        EXPECT_EQ(takenBy(first), "held");
    }
    EXPECT_THAT(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::UnorderedElementsAre("VELMORA.mdb", ".VELMORA.mdb.lock"));
}

TEST_F(SharedFolder, ALockFileThatCannotBeTakenIsNamedWithTheReasonAndWhatIsNoFileStays) {
    ASSERT_NO_FATAL_FAILURE(share(false, 0660));
    const QString lock = folder() + "/.VELMORA.mdb.lock";
    const auto failureAs = [&](const Account& account) {
        return asAccount(account, [&] {
            FileLock taken;
            try {
                taken.tryLock(lock, project());
            } catch (const Failure& failure) {
                throw std::runtime_error(failure.description().toStdString() + " / " +
                                         std::to_string(static_cast<int>(failure.reason())));
            }
        });
    };
    // A pipe that only root may write.
    ASSERT_EQ(::mkfifo(QFile::encodeName(lock), 0644), 0);
    EXPECT_THAT(failureAs(second).toStdString(), testing::EndsWith(std::to_string(static_cast<int>(Reason::NotAFile))));
    EXPECT_TRUE(S_ISFIFO(statusOf(lock).st_mode));

    // A lock file that the account may not write, in a folder that it may not write either.
    ASSERT_EQ(::unlink(QFile::encodeName(lock)), 0);
    replaceFile(lock, {});
    ASSERT_EQ(::chmod(QFile::encodeName(lock), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder()), 0750), 0);
    const QString failure = failureAs(second);
    EXPECT_TRUE(failure.contains(project())) << failure.toStdString();
    EXPECT_TRUE(failure.contains(".VELMORA.mdb.lock")) << failure.toStdString();
    EXPECT_TRUE(failure.endsWith(QString::number(static_cast<int>(Reason::NoPermission)))) << failure.toStdString();
}

TEST_F(SharedFolder, RunsThatMayNotWriteALockFileThatIsHeldNeverReplaceIt) {
    ASSERT_NO_FATAL_FAILURE(share(false, 0660));
    const QString lock = folder() + "/.VELMORA.mdb.lock";
    const QString start = folder() + "/start";
    replaceFile(lock, {});
    ASSERT_EQ(::chmod(QFile::encodeName(lock), 0644), 0);
    const struct stat left = statusOf(lock);
    FileLock held;
    ASSERT_TRUE(held.tryLock(lock));
    // All at once, as often as they can.
    const auto tryRepeatedly = [&] {
        while (!QFile::exists(start))
            ::usleep(100);
        for (int attempt = 0; attempt < 50; ++attempt)
            if (FileLock taken; taken.tryLock(lock))
                throw std::runtime_error("taken while it was held");
    };
    std::vector<std::unique_ptr<AccountRun>> runs;
    for (int run = 0; run < 6; ++run)
        runs.push_back(std::make_unique<AccountRun>(run % 2 == 0 ? first : second, tryRepeatedly));
    replaceFile(start, {});
    for (const auto& run : runs)
        EXPECT_EQ(run->result(), "");
    EXPECT_EQ(statusOf(lock).st_ino, left.st_ino);
}

TEST_F(SharedFolder, OfRunsThatReplaceALockFileAtOnceOnlyOneHoldsItAtATime) {
    ASSERT_NO_FATAL_FAILURE(share(false, 0660));
    const QString lock = folder() + "/.VELMORA.mdb.lock";
    const QString start = folder() + "/start";
    const QString inside = folder() + "/inside";
    const auto holdOnce = [&] {
        while (!QFile::exists(start))
            ::usleep(100);
        FileLock taken;
        if (!taken.tryLock(lock))
            return;
        const int marker = ::open(QFile::encodeName(inside), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (marker < 0)
            throw std::runtime_error("two runs hold the lock at once");
        ::usleep(1000);
        ::close(marker);
        ::unlink(QFile::encodeName(inside));
    };
    for (int round = 0; round < 100; ++round) {
        // Each round begins from a lock file that none of the runs may write.
        QFile::remove(start);
        QFile::remove(lock);
        replaceFile(lock, {});
        ASSERT_EQ(::chmod(QFile::encodeName(lock), 0644), 0);
        std::vector<std::unique_ptr<AccountRun>> runs;
        for (const Account& account : {first, second})
            runs.push_back(std::make_unique<AccountRun>(account, holdOnce));
        replaceFile(start, {});
        for (const auto& run : runs)
            EXPECT_EQ(run->result(), "") << "round " << round;
    }
    EXPECT_THAT(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::UnorderedElementsAre("VELMORA.mdb", ".VELMORA.mdb.lock", "start"));
}

} // namespace
} // namespace velmora
