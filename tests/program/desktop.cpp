#include "program/desktop.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <csignal>
#include <iostream>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace velmora {
namespace {

/// How long a program may take to start or to end.
constexpr int patienceMilliseconds = 90'000;
constexpr QSize screenSize{1280, 900};

/// Input that the program has taken and left without effect while its window kept the focus was ignored: the window
/// did not take input yet, or a command was running.
constexpr int ignoredMilliseconds = 3'000;
/// Input that may be sent as often as it takes is sent again sooner.
constexpr int ignoredRepeatableMilliseconds = 1'000;
/// Input that the program has not taken for so long while its window kept the focus was lost on the way; before, the
/// program may only be busy, and would take it twice.
constexpr int untakenMilliseconds = 10'000;

} // namespace

Desktop::Desktop() {
    QDir().mkpath(home());
    for (const char* inherited : {"PATH", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        environment.insert(inherited, qEnvironmentVariable(inherited));
    environment.insert("HOME", home());
    environment.insert("XDG_RUNTIME_DIR", folder_.path());
    // Each desktop has a temporary folder of its own, which any user of it may write.
    const QString temporary = folder_.filePath("tmp");
    QDir().mkpath(temporary);
    ::chmod(QFile::encodeName(temporary).constData(), 01777);
    environment.insert("TMPDIR", temporary);
    environment.insert("LANG", "de_DE.UTF-8");
    environment.insert("LC_CTYPE", "C.UTF-8");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Without a print server the print dialog offers a PDF file, and no test can reach a real printer.
    environment.insert("CUPS_SERVER", folder_.filePath("no-print-server"));

    // The server takes the first display that no other server holds, so that desktops side by side never share one.
    const QString size = QString("%1x%2x24").arg(screenSize.width()).arg(screenSize.height());
    QProcess& server = start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", size, "-fbdir", folder_.path()});
    await("the X server", [&] { return server.waitForReadyRead(10) || server.canReadLine(); });
    environment.insert("DISPLAY", ':' + server.readLine().trimmed());

    const QString ready = folder_.filePath("ready");
    start("openbox", {"--startup", "touch '" + ready + '\''});
    await("the window manager", [&] { return QFile::exists(ready); });
}

Desktop::~Desktop() {
    // Programs that these have started end with the X server.
    for (; !programs_.empty(); programs_.pop_back()) {
        programs_.back()->terminate();
        programs_.back()->waitForFinished(5000);
    }
}

std::unique_ptr<QProcess> Desktop::launch(const QString& program, const QStringList& arguments) const {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(home());
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process->start(program, arguments);
    if (!process->waitForStarted(patienceMilliseconds))
        throw std::runtime_error("Cannot start " + program.toStdString());
    return process;
}

QProcess& Desktop::start(const QString& program, const QStringList& arguments) {
    return *programs_.emplace_back(launch(program, arguments));
}

QString Desktop::run(const QString& program, const QStringList& arguments) {
    const auto process = launch(program, arguments);
    process->waitForFinished(patienceMilliseconds);
    return QString::fromUtf8(process->readAllStandardOutput()).trimmed();
}

void Desktop::press(const QString& keys, const Effect& effect) {
    send(QStringList("key") + keys.split(' '), keys, effect);
}

void Desktop::type(const QString& text, const Effect& effect) {
    send({"type", "--", text}, "the text \"" + text + '"', effect);
}

void Desktop::click(QPoint at, const Effect& effect) {
    send({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"},
         QString("a click at %1, %2").arg(at.x()).arg(at.y()), effect);
}

void Desktop::send(const QStringList& input, const QString& keys, const Effect& effect) {
    const bool knocking = effect.sends >= asOftenAsItTakes;
    QString target;
    await("a window that takes input", [&] {
        if (effect.holds && effect.holds())
            return true;
        target = focusedWindow();
        return !target.isEmpty();
    });
    if (target.isEmpty())
        return;
    const QString what = effect.holds ? effect.what : "the program to take it";

    // xdotool ends once the X server has put the input into the queue of the program whose window has the focus.
    qint64 before = -1;
    bool taken = false;
    bool left = false;
    int sends = 0;
    QString sentTo;
    QDeadlineTimer again;
    const auto sendNow = [&] {
        before = inputTime(target);
        sentTo = "window " + target + " \"" + titleOf(target) + '"';
        lastInput_ = keys + " to " + sentTo;
        run("xdotool", input);
        taken = false;
        ++sends;
        again.setRemainingTime(untakenMilliseconds);
    };
    sendNow();
    for (const QDeadlineTimer waited(patience);; QThread::msleep(30)) {
        const QString focused = focusedWindow();
        if (!taken && inputTime(target) != before) {
            taken = true;
            again.setRemainingTime(knocking ? ignoredRepeatableMilliseconds : ignoredMilliseconds);
        }
        if (effect.holds ? effect.holds() : focused != target || taken)
            return;
        // Input that the program has taken before its window lost the focus has done something.
        left = left || (taken && focused != target && !knocking);
        if (waited.hasExpired())
            giveUp(QString("No effect of %1 (sent %2 to %3, which %4): waited %5 s in vain for %6")
                       .arg(keys, sends == 1 ? "once" : QString::number(sends) + " times", sentTo,
                            taken ? "took it" : "never took it", QString::number(patience / 1000), what));
        if (!again.hasExpired() || sends >= effect.sends || left)
            continue;
        // Only input that has gone astray is sent again: its window still has the focus, and the effect has not come.
        // Knocking goes to whichever window has the focus by then.
        if (knocking && !focused.isEmpty())
            target = focused;
        if (focusedWindow() != target || (effect.holds && effect.holds()))
            continue;
        std::cout << "Sending " << keys.toStdString() << " again, for the " << sends + 1 << ". time, to "
                  << sentTo.toStdString() << ": "
                  << (taken ? "the program took it, but not " + what : "the program did not take it").toStdString()
                  << std::endl;
        sendNow();
    }
}

Effect Desktop::showing(const QString& title) {
    return {"the window " + title, [this, title] { return activeWindow() == title; }};
}

Effect Desktop::leaving() {
    QString window;
    await("a window that takes input", [&] {
        window = focusedWindow();
        return !window.isEmpty();
    });
    return leaving(window);
}

Effect Desktop::leaving(const QString& window) {
    // For a moment between two windows none may have the focus: then the window has gone once it is off the screen.
    return {"the window " + window + " to lose the focus", [this, window] {
                const QString focused = focusedWindow();
                return focused.isEmpty() ? !run("xwininfo", {"-id", window}).contains("IsViewable") : focused != window;
            }};
}

Effect Desktop::ending(QProcess& program) {
    return {"the end of " + program.program(),
            [&program] { return program.waitForFinished(10) || program.state() == QProcess::NotRunning; }};
}

Effect Desktop::either(const Effect& one, const Effect& other) {
    return {one.what + " or " + other.what, [one, other] { return one.holds() || other.holds(); },
            std::min(one.sends, other.sends)};
}

QString Desktop::activeWindow() {
    return run("xdotool", {"getactivewindow", "getwindowname"});
}

QString Desktop::titleOf(const QString& window) {
    return run("xdotool", {"getwindowname", window});
}

qint64 Desktop::activeProgram() {
    return run("xdotool", {"getactivewindow", "getwindowpid"}).toLongLong();
}

QString Desktop::focusedWindow() {
    const QString focused = run("xdotool", {"getwindowfocus"});
    if (focused.isEmpty() || run("xdotool", {"getactivewindow"}) != focused)
        return {};
    // The window manager may still name a window active for a moment after it has gone.
    return run("xwininfo", {"-id", focused}).contains("IsViewable") ? focused : QString();
}

qint64 Desktop::inputTime(const QString& window) {
    // "_NET_WM_USER_TIME(CARDINAL) = 1234", on the window or on the one that it names for it.
    const auto property = [&](const QString& id, const char* name) {
        const QString line = run("xprop", {"-id", id, name});
        return line.contains('=') ? line.section('=', 1).section(' ', -1) : QString();
    };
    const QString timeWindow = property(window, "_NET_WM_USER_TIME_WINDOW");
    bool valid = false;
    const qint64 time = property(timeWindow.isEmpty() ? window : timeWindow, "_NET_WM_USER_TIME").toLongLong(&valid);
    return valid ? time : -1;
}

QImage Desktop::screen() const {
    // The server keeps its screen in a file: a header, and then the pixels.
    const QByteArray file = readFile(folder_.filePath("Xvfb_screen0"));
    const QByteArray pixels = file.last(screenSize.width() * screenSize.height() * 4);
    return QImage(reinterpret_cast<const uchar*>(pixels.data()), screenSize.width(), screenSize.height(),
                  QImage::Format_RGB32)
        .convertedTo(QImage::Format_RGB888);
}

void Desktop::giveUp(const QString& failure) const {
    // Tests that run side by side in one folder each leave their own picture.
    const QString picture = QDir::current().filePath(QString("timeout-%1.png").arg(QCoreApplication::applicationPid()));
    screen().save(picture);
    throw std::runtime_error((failure + "; see " + picture).toStdString());
}

void Desktop::await(const QString& what, const std::function<bool()>& condition) {
    for (const QDeadlineTimer waited(patience); !condition(); QThread::msleep(30))
        if (waited.hasExpired())
            giveUp("Waited in vain for " + what +
                   (lastInput_.isEmpty() ? "" : " (the last input: " + lastInput_ + ')'));
}

void Desktop::awaitWindow(const QString& title) {
    await("the window " + title, [&] { return activeWindow() == title; });
}

int Desktop::awaitEnd(QProcess& program) {
    await("the end of " + program.program(),
          [&] { return program.waitForFinished(10) || program.state() == QProcess::NotRunning; });
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

} // namespace velmora
