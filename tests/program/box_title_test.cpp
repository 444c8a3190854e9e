// Boxes of the installed program as the window manager frames them.

#include "program/faulty_run.h"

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
    const QString title = "Datenzugriff - Datenbank MIRLAN";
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

    // The earth-pressure program's database is no database, which the input form reports in a box of that title.
    replaceFile(parentFolder(projectDatabase()) + "/MIRLAN.mdb", QByteArray("Kein Wasserdruck.\n").repeated(100));
    press("alt+d Down Return");
    awaitWindow("Datei/Öffnen");
    press("Return");
    awaitWindow(title);
    const Frame box = frameOf(run("xdotool", {"getactivewindow"}).trimmed());
    ASSERT_GT(box.top, 0);
    const int inBox = drawnTitleWidth(screen(), box);

    // The same title over the whole width of the main window shows how wide it is drawn whole.
    const Frame main = frameOf(window);
    const int before = drawnTitleWidth(screen(), main);
    run("xdotool", {"set_window", "--name", title, window});
    int whole = before;
    await("the main window's new title", [&] {
        whole = drawnTitleWidth(screen(), main);
        return whole > before;
    });
    EXPECT_GE(inBox, whole - 1) << "the title is drawn " << whole << " pixels wide, the box leaves it " << inBox;
    run("xdotool", {"set_window", "--name", mainWindow, window});

    // What the run leaves behind matters no more.
    killNow(program);
}

} // namespace
} // namespace velmora
