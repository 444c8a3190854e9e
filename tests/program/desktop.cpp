#include "program/desktop.h"

#include "platform/files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace velmora {
namespace {

constexpr int patienceMilliseconds = 90'000;
constexpr QSize screenSize{1280, 900};

} // namespace

Desktop::Desktop() {
    QDir().mkpath(home());
    for (const char* inherited : {"PATH", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        environment.insert(inherited, qEnvironmentVariable(inherited));
    environment.insert("HOME", home());
    environment.insert("XDG_RUNTIME_DIR", folder_.path());
    environment.insert("LANG", "de_DE.UTF-8");
    environment.insert("LC_CTYPE", "C.UTF-8");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Without a print server the print dialog offers a PDF file, and no test can reach a real printer.
    environment.insert("CUPS_SERVER", folder_.filePath("no-print-server"));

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

void Desktop::press(const QString& keys) {
    run("xdotool", QStringList("key") + keys.split(' '));
}

void Desktop::type(const QString& text) {
    run("xdotool", {"type", "--", text});
}

void Desktop::click(QPoint at) {
    run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

QString Desktop::activeWindow() {
    return run("xdotool", {"getactivewindow", "getwindowname"});
}

qint64 Desktop::activeProgram() {
    return run("xdotool", {"getactivewindow", "getwindowpid"}).toLongLong();
}

QImage Desktop::screen() const {
    // The server keeps its screen in a file: a header, and then the pixels.
    const QByteArray file = readFile(folder_.filePath("Xvfb_screen0"));
    const QByteArray pixels = file.last(screenSize.width() * screenSize.height() * 4);
    return QImage(reinterpret_cast<const uchar*>(pixels.data()), screenSize.width(), screenSize.height(),
                  QImage::Format_RGB32)
        .convertedTo(QImage::Format_RGB888);
}

void Desktop::await(const QString& what, const std::function<bool()>& condition) {
    for (const QDeadlineTimer patience(patienceMilliseconds); !condition(); QThread::msleep(30)) {
        if (!patience.hasExpired())
            continue;
        const QString picture = QDir::current().filePath("timeout.png");
        screen().save(picture);
        throw std::runtime_error(("Waited in vain for " + what + "; see " + picture).toStdString());
    }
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
