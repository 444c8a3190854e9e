// The ways out of the program.

#include "shell/frmMAIN.h"

#include "platform/files.h"
#include "platform/system.h"
#include "store/suite.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>

#include <utility>

namespace velmora {
namespace {

constexpr Bilingual saveChanges{"Sollen die Änderungen in Projekt %1 gespeichert werden?",
                                "Do you want to save changes to project %1?"};

} // namespace

// BORAHMEN_ decides what QueryUnload() does at its end after a menu command: true starts the frame
// program, while false, as mnuBEENDEN_Click() sets it, leaves without that.
void frmMAIN::mnuSCHLIESSEN_Click() {
    BORAHMEN_ = true;
    leave(Closer::Command);
}

void frmMAIN::mnuBEENDEN_Click() {
    BORAHMEN_ = false;
    leave(Closer::Command);
}

// Once ended_ is set, the window closes without questions. Before that, a false from leave()
// refuses the close.
void frmMAIN::closeEvent(QCloseEvent* event) {
    event->setAccepted(ended_ || leave(Closer::CloseBox));
}

void frmMAIN::endAtShutdown() {
    // A command that is still at work, or in a dialog, may have written already without setting the changed flag.
    if (!ended_)
        Unload(BOGEAENDERT || commandRunning() || QApplication::activeModalWidget());
}

bool frmMAIN::leave(Closer closer) {
    if (ended_ || commandRunning() || !QueryUnload(closer))
        return false;
    Unload(false);
    return true;
}

// The input form is settled first, because storing its record sets BOGEAENDERT, which the next
// test reads. False means that the program stays open.
bool frmMAIN::QueryUnload(Closer closer) {
    if (!settleInput())
        return false;
    if (BOGEAENDERT) {
        const Answer answer = run.user.ask({menuItem("mnuBEENDEN").text(), run.text(saveChanges).arg(run.PROJEKT),
                                            Icon::Question, Buttons::YesNoCancel});
        // No falls through: leave() then calls Unload(false), which removes the working copy and
        // the unsaved changes with it.
        if (answer == Answer::Cancel || (answer == Answer::Yes && !save()))
            return false;
    }
    workingCopy_.announceClosing();
    const QString frameProgram = parentFolder(programFolder_) + '/' + frameProgramName;
    if ((closer == Closer::CloseBox || BORAHMEN_) && QFileInfo(frameProgram).isFile())
        Guard(run.user, programName, prefix::error).step([&] { startProgram(frameProgram); });
    return true;
}

void frmMAIN::Unload(bool keepWorkingCopy) {
    // Set before the teardown, so that a close or a shutdown that arrives during it does not start
    // a second one.
    ended_ = true;
    for (QDialog* dialog : findChildren<QDialog*>())
        dialog->hide();
    while (!workspace.windows().empty())
        workspace.unload(*workspace.windows().back());

    Guard guard(run.user, programName, prefix::error);
    // Must run before cnnX_A_ is closed below. The exchange limits it to a run in which
    // joinSuite() had entered this program.
    if (std::exchange(runningProgramSet_, false))
        guard.step([&] { setRunningProgram(cnnX_A_, BENUTZER(), frameProgramName); });
    for (Connection* connection : {&cnnX_A_, &run.cnnX_V, &run.cnnX})
        connection->close();
    if (!keepWorkingCopy)
        guard.step([&] { workingCopy_.remove(); });
    workingCopy_.unlock();

    hide();
    if (onEnded)
        onEnded();
}

} // namespace velmora
