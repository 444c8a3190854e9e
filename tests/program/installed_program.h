#pragma once

#include "program/desktop.h"
#include "support/testing.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>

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

    /// The text of the box that has the keys, as the mouse selects it: from its first line, right of the icon, to
    /// past its end.
    QString boxText() {
        const QString box = activeWindowId();
        // Emptied first, so that neither what an earlier box left selected nor nothing at all is taken for the text.
        run("xclip", {"-in", "-selection", "primary", "/dev/null"});
        const QPoint start = textStart(box);
        run("xdotool", {"mousemove", QString::number(start.x()), QString::number(start.y()), "mousedown", "1"});
        run("xdotool", {"mousemove", "--window", box, "2000", "2000", "mouseup", "1"});
        // On a busy machine the program takes the selection a while after the mouse has let go.
        QString text;
        await("the text of the box " + box + " selected", [&] {
            text = run("xclip", {"-out", "-selection", "primary"});
            return !text.isEmpty();
        });
        return text;
    }
    /// A point on the screen in the first letter of the box's text: the first dark pixel right of its coloured icon.
    /// How far the text lies from the icon depends on Qt's version.
    QPoint textStart(const QString& box) {
        QRect frame;
        for (const QString& line : run("xwininfo", {"-id", box}).split('\n')) {
            const int value = line.section(':', 1).trimmed().toInt();
            if (line.contains("Absolute upper-left X:"))
                frame.moveLeft(value);
            else if (line.contains("Absolute upper-left Y:"))
                frame.moveTop(value);
            else if (line.contains("Width:"))
                frame.setWidth(value);
            else if (line.contains("Height:"))
                frame.setHeight(value);
        }
        const QImage image = screen().copy(frame);
        const auto coloured = [](QColor pixel) { return pixel.hsvSaturation() > 100 && pixel.value() > 100; };
        int iconEnd = 0;
        for (int y = 0; y < std::min(image.height(), 80); ++y)
            for (int x = 0; x < image.width() / 3; ++x)
                if (coloured(image.pixelColor(x, y)))
                    iconEnd = std::max(iconEnd, x);
        for (int y = 0; y < std::min(image.height(), 40); ++y)
            for (int x = iconEnd + 1; x < image.width() / 2; ++x)
                if (image.pixelColor(x, y).value() < 100)
                    return frame.topLeft() + QPoint(x + 1, y + 1);
        ADD_FAILURE() << "no text in the box";
        return frame.topLeft();
    }

    const QString root = home() + "/.local/share/karvesto";
};

} // namespace velmora
