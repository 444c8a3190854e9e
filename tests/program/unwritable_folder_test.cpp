// The installed program whose folder of the working copy cannot be written after the start: what it has saved is not
// offered again as interrupted work.

#include "program/faulty_run.h"

#include "platform/files.h"

namespace velmora {
namespace {

class UnwritableFolder : public FaultyRun {
protected:
    /// Answers every box of the program with Return until it has ended, and gives their titles.
    QStringList boxesUntilTheEnd(QProcess& program) {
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
    const struct {
        const char* name;
        /// Keys that save the work, and that may end the program.
        const char* save;
        bool endsTheProgram;
        /// The titles of the boxes until the end of the program, or none when it is killed.
        QStringList boxes;
    } ways[]{
        {"File/Save and Quit", "alt+d s s Return", false, {"Speichern", "VELMORA"}},
        {"Yes at the question of the close box", "alt+F4", true, {"Beenden", "Speichern", "VELMORA"}},
        {"File/Save and a crash", "alt+d s s Return", false, {}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        QProcess& program = startWith({.kind = Fault::ReadOnlyFolder, .at = 1, .folder = parentFolder(workingCopy())});
        calculateAndClose(program);
        const DatabaseState work = stateOf(workingCopy());
        arm();

        QStringList boxes;
        press(way.save);
        if (way.endsTheProgram) {
            boxes = boxesUntilTheEnd(program);
        } else {
            ASSERT_TRUE(answerUnlessEnded(program, "Speichern")) << "the box that tells of the stamp";
            boxes << "Speichern";
            ASSERT_TRUE(awaitIdleUnlessEnded(program));
            if (way.boxes.isEmpty()) {
                killNow(program);
                boxes.clear();
            } else {
                press("alt+d b");
                boxes += boxesUntilTheEnd(program);
            }
        }
        EXPECT_EQ(boxes, way.boxes);
        EXPECT_EQ(stateOf(projectDatabase()).content, work.content);
        ASSERT_TRUE(QFile::exists(workingCopy()));
        if (way.endsTheProgram) {
            awaitWindow(frameWindow);
            press("alt+e", leaving());
        }

        // Once the folder can be written again, the next start asks nothing, and nor does the next save.
        arm(false);
        QProcess& next = start(root + "/KARVEST", {"--start"});
        await("the main window", [&] { return activeWindow() == mainWindow || activeWindow() == "VELMORA"; });
        ASSERT_EQ(activeWindow(), mainWindow) << "a box at the start";
        awaitWindowOf(next, mainWindow);
        awaitIdle();
        EXPECT_EQ(stateOf(workingCopy()).content, work.content);
        calculateAndClose(next);
        press("alt+d s s Return");
        int saving = 0;
        ASSERT_TRUE(finishCommand(next, &saving));
        EXPECT_EQ(saving, 0);
        press("alt+d b", ending(next));
        EXPECT_EQ(awaitEnd(next), EXIT_SUCCESS);
        EXPECT_FALSE(QFile::exists(workingCopy()));
        restoreProject();
    }
}

} // namespace
} // namespace velmora
