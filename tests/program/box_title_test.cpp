// Boxes of the installed program as the window manager frames them.

#include "program/faulty_run.h"

#include "platform/database/connection.h"
#include "platform/files.h"

#include <QImage>

#include <algorithm>
#include <map>

namespace velmora {
namespace {

using BoxTitles = FaultyRun;

/// A window's frame on the screen, as the window manager tells it: the window and the borders it has added.
struct Frame {
    QRect window;
    int left = 0;
    int right = 0;
    int top = 0;
};

/// How wide the text in the title bar of the frame is drawn: from the leftmost to the rightmost of its pixels, leaving
/// out the window icon on the left and the three buttons on the right.
int drawnTitleWidth(const QImage& screen, const Frame& frame) {
    const int button = frame.top;
    const int from = frame.window.left() - frame.left + button + 4;
    const int to = frame.window.right() + frame.right - 3 * button - 8;
    int first = to;
    int last = from;
    for (int y = frame.window.top() - frame.top + 2; y < frame.window.top() - 2; ++y) {
        // The bar is shaded from top to bottom: the colour that most of a row has is its background.
        std::map<QRgb, int> colours;
        for (int x = from; x <= to; ++x)
            ++colours[screen.pixel(x, y)];
        const QColor background =
            std::max_element(colours.begin(), colours.end(), [](auto a, auto b) { return a.second < b.second; })->first;
        for (int x = from; x <= to; ++x) {
            const QColor pixel = screen.pixel(x, y);
            const int difference =
                std::max({std::abs(pixel.red() - background.red()), std::abs(pixel.green() - background.green()),
                          std::abs(pixel.blue() - background.blue())});
            if (difference > 60) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return std::max(0, last - first + 1);
}

TEST_F(BoxTitles, ABoxIsWideEnoughForItsWholeTitleAsTheWindowManagerDrawsIt) {
    // The left side takes earth pressures over negated, and its grid refuses the positive ones in a box whose title
    // is longer than its text.
    const QString title = "MSFlexGrid / Spalte eₕ (Linke Seite, Aktiv)";
    Connection(parentFolder(projectDatabase()) + "/TAV.mdb").execute("UPDATE A2 SET EH=-5");
    QProcess& program = startWith({});
    const QString window = run("xdotool", {"getactivewindow"}).trimmed();
    const auto frameOf = [&](const QString& id) {
        Frame frame;
        // "  Absolute upper-left X:  381", and so on.
        std::map<QString, int> values;
        for (const QString& line : run("xwininfo", {"-id", id}).split('\n'))
            if (line.contains(':'))
                values[line.section(':', 0, 0).trimmed()] = line.section(':', 1).trimmed().toInt();
        frame.window =
            QRect(values["Absolute upper-left X"], values["Absolute upper-left Y"], values["Width"], values["Height"]);
        // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
        const QStringList extents = run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
        frame.left = extents.value(0).trimmed().toInt();
        frame.right = extents.value(1).trimmed().toInt();
        frame.top = extents.value(2).trimmed().toInt();
        return frame;
    };

    press("alt+d Down Return", showing("Datei/Öffnen"));
    press("Return", leaving());
    ASSERT_TRUE(awaitIdleUnlessEnded(program));
    // From the record's name past its comment to the tabs, and on to the left side's earth pressures.
    press("Tab Tab Right Right Right");
    // Past the active pressures' grid and its four buttons to the records offered, the first of which is taken over.
    press("Tab Tab Tab Tab Tab Tab Down Tab space", showing(title));
    const Frame box = frameOf(run("xdotool", {"getactivewindow"}).trimmed());
    ASSERT_GT(box.top, 0);
    int inBox = 0;
    await("the box's title", [&] {
        inBox = drawnTitleWidth(screen(), box);
        return inBox > 0;
    });

    // The same title over the whole width of the main window shows how wide it is drawn whole.
    const Frame main = frameOf(window);
    const int before = drawnTitleWidth(screen(), main);
    const auto retitle = [&](const QString& text) {
        // In UTF-8, as the window manager reads it: xdotool would spoil the subscript.
        run("xprop", {"-id", window, "-f", "_NET_WM_NAME", "8u", "-set", "_NET_WM_NAME", text});
    };
    retitle(title);
    int whole = before;
    await("the main window's new title", [&] {
        whole = drawnTitleWidth(screen(), main);
        return whole > before;
    });
    EXPECT_GE(inBox, whole - 1) << "the title is drawn " << whole << " pixels wide, the box leaves it " << inBox;
    retitle(mainWindow);

    // What the run leaves behind matters no more.
    killNow(program);
}

} // namespace
} // namespace velmora
