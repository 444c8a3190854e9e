// The installed program whose folder of the working copy cannot be written after the start: what it has saved is not
// offered again as interrupted work.

#include "program/faulty_run.h"

#include "platform/files.h"

namespace velmora {
namespace {

class UnwritableFolder : public FaultyRun {
protected:
    /// Answers every box of the program with Return until it has ended, and gives their titles. Where the way out
    /// starts the frame program, the box after that start is answered only once the frame's window is on the
    /// screen, which would otherwise take the focus, and the answer, from it.
    QStringList boxesUntilTheEnd(QProcess& program, bool frameComes = false) {
        QStringList titles;
        QString last;
        awaitUnlessEnded(program, "the end of the program", [&] {
            const QString focused = focusedWindow();
            const QString title = focused.isEmpty() ? QString() : titleOf(focused);
            // The frame program, started on the way out, comes before the boxes that the end of the run shows.
            if (title == frameWindow) {
                run("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(program.processId()),
                                "--name", "^VELMORA$", "windowactivate"});
                return false;
            }
            if (title.isEmpty() || title == mainWindow || activeProgram() != program.processId())
                return false;
            if (frameComes && title == "VELMORA" &&
                run("xdotool", {"search", "--onlyvisible", "--name", "^Karvesto .* Projekte$"}).isEmpty())
                return false;
            if (focused != last)
                titles << title;
            last = focused;
            press("Return", either(leaving(focused), ending(program)));
            return false;
        });
        return titles;
    }
};

TEST_F(UnwritableFolder, ASaveSaysThatItsStampIsNotKeptAndTheNextStartOffersNothing) {
    enum class Way { FileSaveAndQuit, YesAtTheQuestionOfTheCloseBox, FileSaveAndACrash };
    for (const Way way : {Way::FileSaveAndQuit, Way::YesAtTheQuestionOfTheCloseBox, Way::FileSaveAndACrash}) {
        SCOPED_TRACE(static_cast<int>(way));
        QProcess& program = startWith({.kind = Fault::ReadOnlyFolder, .at = 1, .folder = parentFolder(workingCopy())});
        calculateAndClose(program);
        const DatabaseState work = stateOf(workingCopy());
        arm();

        if (way == Way::YesAtTheQuestionOfTheCloseBox) {
            press("alt+F4", showing("Beenden"));
            // The question, the box that tells of the stamp, and the one that tells of the copy left behind.
            EXPECT_EQ(boxesUntilTheEnd(program, true), QStringList({"Beenden", "Speichern", "VELMORA"}));
            awaitWindow(frameWindow);
            press("alt+e", leaving());
        } else {
            press("alt+d s s Return");
            int boxes = 0;
            ASSERT_TRUE(finishCommand(program, &boxes));
            EXPECT_EQ(boxes, 1) << "the box that tells of the stamp";
            if (way == Way::FileSaveAndACrash) {
                killNow(program);
            } else {
                press("alt+d b");
                EXPECT_EQ(boxesUntilTheEnd(program), QStringList("VELMORA")) << "the copy left behind";
            }
        }
        EXPECT_EQ(stateOf(projectDatabase()).content, work.content);
        ASSERT_TRUE(QFile::exists(workingCopy()));

        // Once the folder can be written again, the next start asks nothing, and nor does the next save.
        arm(false);
        QProcess& next = start(root + "/KARVEST", {"--start"});
        await("the main window", [&] { return activeWindow() == mainWindow || activeWindow() == "VELMORA"; });
        EXPECT_EQ(activeWindow(), QString(mainWindow)) << "a box at the start";
        if (activeWindow() != mainWindow) {
            ASSERT_TRUE(answerUnlessEnded(next, "VELMORA"));
        }
        awaitWindowOf(next, mainWindow);
        awaitIdle();
        EXPECT_EQ(stateOf(workingCopy()).content, work.content);
        calculateAndClose(next);
        press("alt+d s s Return");
        int boxes = 0;
        ASSERT_TRUE(finishCommand(next, &boxes));
        EXPECT_EQ(boxes, 0);
        press("alt+d b", either(showing("Beenden"), ending(next)));
        boxesUntilTheEnd(next);
        EXPECT_EQ(next.exitCode(), EXIT_SUCCESS);
        EXPECT_FALSE(QFile::exists(workingCopy()));
        restoreProject();
    }
}

} // namespace
} // namespace velmora
