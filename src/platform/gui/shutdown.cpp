#include "platform/gui/shutdown.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/eventfd.h>

namespace velmora {
namespace {

/// Carries a signal into the event loop. A signal handler can reach nothing but a static variable.
int wakeUpHandle = -1;

void wakeUp(int) {
    const int interrupted = errno;
    ::eventfd_write(wakeUpHandle, 1);
    errno = interrupted;
}

} // namespace

Shutdown::Shutdown(std::function<void()> lastSteps) : lastSteps_(std::move(lastSteps)) {
    qApp->installEventFilter(this);

    wakeUpHandle = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeUpHandle < 0)
        return;
    auto* notifier = new QSocketNotifier(wakeUpHandle, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        notifier->setEnabled(false);
        end();
    });
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        if (std::signal(signal, wakeUp) == SIG_IGN)
            std::signal(signal, SIG_IGN);
}

bool Shutdown::eventFilter(QObject* watched, QEvent* event) {
    // The desktop's order at logout. Qt would go on to close the windows as if the user had.
    if (watched == qApp && event->type() == QEvent::Quit)
        end();
    return false;
}

void Shutdown::end() {
    lastSteps_();
    // Returning would let the command behind an open box carry on as if the box had been answered.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace velmora
