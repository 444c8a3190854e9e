// Files that accounts of one group replace in a folder that they share.

#include "platform/file_access.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "support/other_account.h"
#include "support/testing.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

struct stat statusOf(const QString& path) {
    struct stat status {};
    ::lstat(QFile::encodeName(path), &status);
    return status;
}

/// A folder of the group, as a shared project folder is, with a project of the group in it.
class SharedFolder : public testing::Test {
protected:
    void SetUp() override {
        if (const QString why = whyNoOtherAccount(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_EQ(::chmod(QFile::encodeName(base.path()), 0755), 0);
    }

    /// Makes the folder and the project anew, the project of `first` and `mode`, with an access list that lets
    /// `reader` read it too where the file system keeps such lists.
    void share(bool setGroupId, mode_t mode) {
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        ASSERT_EQ(::chown(QFile::encodeName(folder()), 0, group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder()), 0770 | (setGroupId ? S_ISGID : 0)), 0);
        replaceFile(project(), "first");
        ASSERT_EQ(::chown(QFile::encodeName(project()), first.user, group), 0);
        // Where the file system keeps no access lists, the file has none.
        setAccessList(project(), accessList(mode, reader, 04));
        ASSERT_EQ(::chmod(QFile::encodeName(project()), mode), 0);
    }

    QString folder() const { return base.filePath("PROJEKTE/P1"); }
    QString project() const { return folder() + "/VELMORA.mdb"; }

    const QTemporaryDir base;
    const gid_t group = spareId(0);
    const uid_t reader = spareId(3);
    Account first{spareId(1), spareId(1), {group}};
    Account second{spareId(2), spareId(2), {group}};
};

TEST_F(SharedFolder, AReplacedFileKeepsGroupPermissionsAndAccessListWithOrWithoutSetGroupIdAndForEitherUmask) {
    for (const bool setGroupId : {false, true})
        for (const mode_t umask : {007, 022}) {
            SCOPED_TRACE(testing::Message() << "set group id " << setGroupId << ", umask " << umask);
            ASSERT_NO_FATAL_FAILURE(share(setGroupId, 0660));
            const QByteArray list = accessListOf(project());
            first.umask = second.umask = umask;

            EXPECT_EQ(asAccount(second, [&] { replaceFile(project(), "second"); }), "");
            const struct stat replaced = statusOf(project());
            EXPECT_EQ(replaced.st_uid, second.user);
            EXPECT_EQ(replaced.st_gid, group);
            EXPECT_EQ(replaced.st_mode & 07777, 0660);
            EXPECT_EQ(accessListOf(project()), list);
            // The first account has lost nothing.
            EXPECT_EQ(asAccount(first,
                                [&] {
                                    if (readFile(project()) != "second")
                                        throw std::runtime_error("not the second account's content");
                                    replaceFile(project(), "first again");
                                }),
                      "");
            EXPECT_EQ(readFile(project()), "first again");
        }
}

TEST_F(SharedFolder, AGroupThatTheAccountCannotGiveIsNamedBeforeAndIsTheOnlyThingLost) {
    ASSERT_NO_FATAL_FAILURE(share(false, 0660));
    // An account outside the group that the access list lets write the folder and the project.
    const Account outsider{reader, reader, {}};
    ASSERT_EQ(::chmod(QFile::encodeName(folder()), 0777), 0);
    const QByteArray list = accessList(0660, reader, 06);
    if (!setAccessList(project(), list))
        GTEST_SKIP() << "the file system keeps no access lists";

    // The group that would be locked out comes back as the child's failure.
    const auto lockedOut = [&](const Account& account) {
        return asAccount(account, [&] {
            if (const QString group = groupLockedOutByReplacing(project()); !group.isEmpty())
                throw std::runtime_error(group.toStdString());
        });
    };
    EXPECT_EQ(lockedOut(second), "");
    EXPECT_EQ(lockedOut(outsider), QString::number(group));

    EXPECT_EQ(asAccount(outsider, [&] { replaceFile(project(), "outsider"); }), "");
    EXPECT_EQ(statusOf(project()).st_gid, outsider.group);
    EXPECT_EQ(statusOf(project()).st_mode & 07777, 0660);
    EXPECT_EQ(accessListOf(project()), list);
}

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
