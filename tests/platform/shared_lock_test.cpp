// The lock under which one run at a time saves into a project, in a folder that accounts of one group share.

#include "platform/file_lock.h"
#include "platform/shared_folder.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <linux/futex.h>
#include <memory>
#include <sys/mman.h>
#include <sys/syscall.h>

namespace velmora {
namespace {

TEST_F(SharedFolder, ALockFileThatTheAccountMayNotWriteGivesWayToOneOfItsOwnWhileNobodyHoldsIt) {
    ASSERT_NO_FATAL_FAILURE(share(false, 0660));
    const QString lock = folder() + "/.VELMORA.mdb.lock";
    // As an earlier version left it: only its maker may write it, an account that the lock's holder below is not.
    replaceFile(lock, {});
    ASSERT_EQ(::chown(QFile::encodeName(lock), reader, reader), 0);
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
    // Of an account that neither the runs nor the holder are.
    ASSERT_EQ(::chown(QFile::encodeName(lock), reader, reader), 0);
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

/// Rounds that child processes of several accounts begin together and end before the next is laid out: shared
/// memory that they all inherit, and futexes that wait for it with a deadline, so a child that dies fails the test
/// instead of hanging it.
class Rounds {
public:
    explicit Rounds(int runs) : runs_(runs) {
        void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        shared_ = memory == MAP_FAILED ? nullptr : new (memory) Shared;
    }
    ~Rounds() {
        if (shared_)
            ::munmap(shared_, sizeof(Shared));
    }
    Rounds(const Rounds&) = delete;
    Rounds& operator=(const Rounds&) = delete;

    bool ready() const { return shared_ != nullptr; }
    /// In the parent: lets the runs begin `round`, and waits until all have ended it; false after the deadline.
    bool play(int round) {
        shared_->round.store(round + 1);
        wake(shared_->round);
        const int ended = runs_ * (round + 1);
        return waitFor(shared_->ended, [&](int seen) { return seen >= ended; });
    }
    /// In a run: waits for `round` to begin; false after the deadline.
    bool await(int round) {
        return waitFor(shared_->round, [&](int seen) { return seen > round; });
    }
    void end() {
        shared_->ended.fetch_add(1);
        wake(shared_->ended);
    }
    /// How many runs hold the lock: taken and given back around the time that one holds it.
    std::atomic<int>& holders() { return shared_->holders; }

private:
    struct Shared {
        std::atomic<int> round{0};
        std::atomic<int> ended{0};
        std::atomic<int> holders{0};
    };
    static_assert(std::atomic<int>::is_always_lock_free && sizeof(std::atomic<int>) == sizeof(int));

    template <typename Done>
    static bool waitFor(std::atomic<int>& word, Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int seen = word.load(); !done(seen); seen = word.load()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            const timespec slice{0, 100'000'000};
            // Shared between processes, so no private futex.
            ::syscall(SYS_futex, reinterpret_cast<int*>(&word), FUTEX_WAIT, seen, &slice, nullptr, 0);
        }
        return true;
    }
    static void wake(std::atomic<int>& word) {
        ::syscall(SYS_futex, reinterpret_cast<int*>(&word), FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
    }

    const int runs_;
    Shared* shared_ = nullptr;
};

TEST_F(SharedFolder, OfRunsThatReplaceALockFileAtOnceOnlyOneHoldsItAtATime) {
    ASSERT_NO_FATAL_FAILURE(share(false, 0660));
    const QString lock = folder() + "/.VELMORA.mdb.lock";
    // Enough runs and rounds that a run finding no lock file while two others replace one is likely in some round.
    constexpr int runCount = 24, roundCount = 1000;
    Rounds rounds(runCount);
    ASSERT_TRUE(rounds.ready());
    const auto holdInEachRound = [&] {
        std::string fault;
        for (int round = 0; round < roundCount; ++round) {
            if (!rounds.await(round))
                throw std::runtime_error("round " + std::to_string(round) + " never began");
            try {
                if (FileLock taken; taken.tryLock(lock)) {
                    if (rounds.holders().fetch_add(1) != 0 && fault.empty())
                        fault = "two runs held the lock at once in round " + std::to_string(round);
                    ::usleep(1000);
                    rounds.holders().fetch_sub(1);
                }
            } catch (const Failure& failure) {
                if (fault.empty())
                    fault = "round " + std::to_string(round) + ": " + failure.description().toStdString();
            }
            rounds.end();
        }
        if (!fault.empty())
            throw std::runtime_error(fault);
    };
    std::vector<std::unique_ptr<AccountRun>> runs;
    for (int run = 0; run < runCount; ++run)
        runs.push_back(std::make_unique<AccountRun>(run % 2 == 0 ? first : second, holdInEachRound));
    for (int round = 0; round < roundCount; ++round) {
        // Each round begins from a lock file that none of the runs may write.
        QFile::remove(lock);
        replaceFile(lock, {});
        ASSERT_EQ(::chmod(QFile::encodeName(lock), 0644), 0);
        ASSERT_TRUE(rounds.play(round)) << "round " << round << " never ended";
    }
    for (const auto& run : runs)
        EXPECT_EQ(run->result(), "");
    EXPECT_THAT(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::UnorderedElementsAre("VELMORA.mdb", ".VELMORA.mdb.lock"));
}

} // namespace
} // namespace velmora
