// The commands of the status bar.

#include "shell/frmMAIN.h"

#include "pages/document.h"
#include "platform/documents.h"
#include "platform/files.h"
#include "platform/gui/pointer.h"
#include "shell/frmANZEIGEN.h"
#include "shell/mdiAUTOSTART.h"
#include "shell/screen_copy.h"

#include <QAction>

namespace velmora {

void frmMAIN::stbMAIN_PanelClick(Panel panel) {
    // Relies on the order of the enumeration: panels before Ok only show information. Clicks are
    // also ignored while a command is at work.
    if (panel < Panel::Ok || commandRunning())
        return;
    Guard guard(run.user, stbMAIN.Panels(panel).text(), prefix::error);
    // These two failures end a step without a box, in the helpers that are given this guard as
    // well.
    guard.leaveSilentlyOn(Error::InvalidProperty);
    guard.leaveSilentlyOn(Error::DialogCancelled);

    switch (panel) {
    case Panel::Ok:
        saveInput(guard);
        break;
    case Panel::Cancel:
        closeInput(guard);
        break;
    case Panel::Show:
        openPageChooser();
        break;
    case Panel::Print:
        guard.step([&] { printPages(); });
        break;
    case Panel::Copy:
        copyScreen(guard);
        break;
    case Panel::Word:
        guard.step([&] { sendToWordProcessor(); });
        break;
    case Panel::Close:
        closePages();
        break;
    default:
        break;
    }
    stbMAIN.setPressed(panel, false);
}

void frmMAIN::hidePanel(Panel panel) {
    stbMAIN.Panels(panel).hide();
}

// A chooser still on screen is kept and brought to the front. A closed one is only hidden, so it
// is deleted and built anew. Deleting null, on the first call, does nothing.
void frmMAIN::openPageChooser() {
    auto* chooser = findChild<QDialog*>(frmANZEIGEN::name);
    if (!chooser || chooser->isHidden()) {
        delete chooser;
        chooser = new frmANZEIGEN(run, workspace);
    }
    chooser->show();
    chooser->raise();
    chooser->activateWindow();
}

void frmMAIN::printPages() {
    const std::vector<Page*> chosen = document().askWhatToPrint();
    // Comes after the question, so that the wait pointer does not cover the dialog.
    const Hourglass hourglass;
    document().print(chosen);
}

void frmMAIN::copyScreen(Guard& guard) {
    const QString folder = run.projectFolder() + "/JPG";
    guard.step([&] { makeFolder(folder); });
    guard.step([&] {
        const QString name = askScreenCopyName(run.user, folder, stbMAIN.Panels(InfoPanel::Records).text());
        // An empty name means that no copy is wanted.
        if (name.isEmpty())
            return;
        const Hourglass hourglass;
        saveScreenCopy(*this, folder, name);
    });
}

void frmMAIN::sendToWordProcessor() {
    const Hourglass hourglass;
    openInWordProcessor(document().exportActivePage());
}

void frmMAIN::closePages() {
    // A copy of the list, because unloading changes the windows of the workspace while the loop
    // runs.
    const std::vector<QWidget*> windows = workspace.windows();
    for (QWidget* window : windows)
        if (window->objectName() != mdiAUTOSTART::name)
            workspace.unload(*window);
    stbMAIN.hidePanels(pagePanels);
    // Takes back what showPage() did. loadPages() reads this state too: an enabled File menu tells
    // it to clear away pages left behind.
    menuItem("mnuDATEI").setEnabled(true);
    menuItem("mnuEXTRAS").setEnabled(true);
}

} // namespace velmora
