// KARVEST, the suite's frame program. It shows the project window and then makes way for VELMORA.
// With "--start" it goes straight to the user's last project, as long as that exists.

#include "frame/project_window.h"
#include "platform/guard.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop_user.h"
#include "platform/system.h"
#include "store/run_context.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv) {
    using namespace velmora;

    const auto application = startApplication(argc, argv);
    DesktopUser user;

    const bool ended = Guard(user, suiteName, prefix::error).step([&] {
        const QString root = QApplication::applicationDirPath();
        const QString program = root + '/' + programName + '/' + programName;
        // Outside an installation, in a build folder for one, no project must ever be made.
        if (!QFile::exists(program))
            throw Failure(Error::FileNotFound, program);

        Installation installation(root, loginName());
        // Where the projects cannot be listed, the project window says why.
        bool resume = false;
        if (QApplication::arguments().contains("--start"))
            succeeds([&] { resume = installation.projects().contains(installation.choice().PROJEKT); });
        if (resume || ProjectWindow(installation, user).exec() == QDialog::Accepted) {
            qputenv(startedByFrameVariable, "1");
            becomeProgram(program);
        }
    });
    return ended ? EXIT_SUCCESS : EXIT_FAILURE;
}
