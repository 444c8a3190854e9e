// The real program as a process of its own: signals and locks.

#include "shell/shell_run.h"

#include "platform/files.h"
#include "store/suite.h"

#include <QProcess>

namespace velmora {
namespace {

class RealProcess : public ShellRun {
protected:
    RealProcess() { QFile::copy(VELMORA_PROGRAM, programFolder + "/VELMORA"); }
    ~RealProcess() override {
        process.kill();
        process.waitForFinished();
    }

    /// Starts the program and returns when it has written `file`, or removed it.
    void launchUntil(const QString& file, bool written = true) {
        process.start(programFolder + "/VELMORA", {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file) == written; }, 60'000));
    }

    void terminate() {
        process.terminate();
        ASSERT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(dump(suiteDatabaseIn(root), "SELECT PROG FROM ADMIN"), "KARVEST");
    }

    QProcess process;
};

TEST_F(RealProcess, SigtermWithoutChangesLeavesNothingToRecover) {
    launchUntil(workingCopy());
    terminate();
    EXPECT_FALSE(QFile::exists(workingCopy()));
}

TEST_F(RealProcess, SigtermAtTheRecoveryQuestionKeepsTheInterruptedWork) {
    start();
    db().insert("E1", {{"ID", 1}, {"KEN", "UNSAVED"}});
    kill();
    // What a killed compaction has left, which the start clears away right before its question.
    const QString litter = parentFolder(workingCopy()) + "/VELMORATEMP.mdb";
    replaceFile(litter, {});

    launchUntil(litter, false);
    terminate();
    EXPECT_EQ(dump(workingCopy(), "SELECT KEN FROM E1"), "UNSAVED");
}

TEST_F(RealProcess, ItsLockHoldsWhileItLivesAndNoLonger) {
    launchUntil(workingCopy());
    EXPECT_FALSE(start());

    process.kill();
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_TRUE(start());
    EXPECT_TRUE(db().isOpen());
}

} // namespace
} // namespace velmora
