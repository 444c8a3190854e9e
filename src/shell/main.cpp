/*
 * Builds the main window and runs the event loop until `onEnded` exits it.
 */
#include "platform/gui/application.h"
#include "platform/gui/desktop_user.h"
#include "platform/gui/shutdown.h"
#include "shell/frmMAIN.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace velmora;

    const auto application = startApplication(argc, argv);
    // Otherwise Qt could end the loop when the last visible window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    DesktopUser user;
    const Clock clock;
    frmMAIN window(QApplication::applicationDirPath(), user, clock);
    window.onEnded = [] { QApplication::exit(EXIT_SUCCESS); };
    // Declared after `window`, so it is destroyed before the window its callback uses.
    const Shutdown shutdown([&] { window.endAtShutdown(); });
    return window.startUp() ? QApplication::exec() : EXIT_FAILURE;
}
