#pragma once

#include "program/desktop.h"
#include "support/testing.h"

namespace velmora {

inline constexpr const char* mainWindow = "Karvesto";
inline constexpr const char* frameWindow = "Karvesto – Projekte";

/// A desktop on which the programs of this build are installed.
class InstalledProgram : public testing::Test, protected Desktop {
protected:
    InstalledProgram() { install(); }

    /// Replaces every installed file, also one that is up to date.
    void install() {
        environment.insert("CMAKE_INSTALL_ALWAYS", "1");
        EXPECT_EQ(awaitEnd(start(CMAKE_PROGRAM, {"--install", BUILD_FOLDER, "--prefix", root})), EXIT_SUCCESS);
    }

    QProcess& openLastProject() {
        QProcess& program = start(root + "/KARVEST", {"--start"});
        awaitWindowOf(program, mainWindow);
        awaitIdle();
        return program;
    }

    /// A running command ignores keys. It has ended once `keys` open their dialog, which is then closed again.
    void knock(const QString& keys, const QString& dialog, const QString& closeKey) {
        Effect opened = showing(dialog);
        opened.sends = asOftenAsItTakes;
        press(keys, opened);
        press(closeKey, showing(mainWindow));
    }
    void awaitIdle() { knock("alt+question i", "Info zu VELMORA", "Return"); }

    /// Another program may show a window of the same title.
    void awaitWindowOf(const QProcess& program, const QString& title) {
        await("the window " + title + " of " + QString::number(program.processId()),
              [&] { return activeWindow() == title && activeProgram() == program.processId(); });
    }

    /// The X window, rather than its title, which the print dialog, its question and its boxes share.
    QString activeWindowId() { return run("xdotool", {"getactivewindow"}); }

    /// The text of the box that has the keys, as the mouse selects it: from the start of its first line, right of
    /// the icon, to past its end.
    QString boxText() {
        const QString box = activeWindowId();
        run("xdotool", {"mousemove", "--window", box, "66", "18", "mousedown", "1"});
        run("xdotool", {"mousemove", "--window", box, "2000", "2000", "mouseup", "1"});
        return run("xclip", {"-out", "-selection", "primary"});
    }

    const QString root = home() + "/.local/share/karvesto";
};

} // namespace velmora
