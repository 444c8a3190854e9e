// The user's last project, which the next start opens, while a run of the installed program is going on.

#include "program/faulty_run.h"

#include "platform/files.h"

namespace velmora {
namespace {

class LastProject : public FaultyRun {
protected:
    QString lastProject() const {
        Connection suite(root + "/ARCHIV.mdb");
        return dumpOf(suite, "SELECT PROJEKT FROM ADMIN");
    }
};

TEST_F(LastProject, AStartThatIsRefusedLeavesItAsItWasAndAfterACrashTheWorkOfThatRunIsOfferedAgain) {
    // A project that comes before the example in the list.
    const QString other = root + "/PROJEKTE/ANDERES/VELMORA.mdb";
    makeFolder(parentFolder(other));
    const QByteArray untouched = readFile(projectDatabase());
    replaceFile(other, untouched);
    QProcess& first = startWith({});
    calculateAndClose(first);
    const DatabaseState work = stateOf(workingCopy());
    ASSERT_EQ(lastProject(), "BEISPIEL");

    // The frame program again, and a start of the other project, which is refused with one box.
    QProcess& frame = start(root + "/KARVEST");
    awaitWindowOf(frame, frameWindow);
    press("Home Return", leaving());
    ASSERT_TRUE(awaitUnlessEnded(frame, "the box of the frame program", [&] {
        const QString window = activeWindow();
        return !window.isEmpty() && window != frameWindow && activeProgram() == frame.processId();
    }));
    press("Return", either(showing(frameWindow), ending(frame)));
    EXPECT_EQ(lastProject(), "BEISPIEL");
    // The project window stays for another choice.
    ASSERT_TRUE(awaitWindowUnlessEnded(frame, frameWindow));
    press("alt+e", ending(frame));
    EXPECT_EQ(awaitEnd(frame), EXIT_SUCCESS);

    // After a crash of the first run, the next start offers its work in its project.
    killNow(first);
    EXPECT_EQ(lastProject(), "BEISPIEL");
    QProcess& resumed = start(root + "/KARVEST", {"--start"});
    await("the start", [&] { return activeWindow() == mainWindow || activeWindow() == "VELMORA"; });
    ASSERT_EQ(activeWindow(), QString("VELMORA")) << "the question whether to keep the interrupted work";
    ASSERT_TRUE(answerUnlessEnded(resumed, "VELMORA"));
    awaitWindowOf(resumed, mainWindow);
    awaitIdle();
    EXPECT_EQ(stateOf(workingCopy()).content, work.content);
    press("alt+d b", either(showing("Beenden"), ending(resumed)));
    ASSERT_TRUE(answerUnlessEnded(resumed, "Beenden"));
    EXPECT_EQ(awaitEnd(resumed), EXIT_SUCCESS);
    EXPECT_EQ(stateOf(projectDatabase()).content, work.content);
    EXPECT_EQ(readFile(other), untouched);
}

} // namespace
} // namespace velmora
