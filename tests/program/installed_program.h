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

    const QString root = home() + "/.local/share/karvesto";
};

} // namespace velmora
