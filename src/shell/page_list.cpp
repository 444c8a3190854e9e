/*
 * Lists the workspace's document pages by kind and finds the active one's number.
 */
#include "shell/page_list.h"

namespace velmora {

QStringList pageList(const Workspace& workspace) {
    QStringList pages;
    // The "mdi" prefix keeps "mdiSEITE" from also matching "mdiESEITE".
    for (const char* kind : {"mdiESEITE", "mdiSEITE", "mdiPSEITE", "mdiMSEITE"})
        for (const QWidget* window : workspace.windows())
            if (window->objectName().contains(kind, Qt::CaseInsensitive))
                pages << window->objectName();
    return pages;
}

int currentPage(const Workspace& workspace, const QStringList& pages) {
    const QWidget* active = workspace.ActiveForm();
    // `indexOf` gives -1 for a missing name, which the added 1 turns into 0.
    return active ? static_cast<int>(pages.indexOf(active->objectName())) + 1 : 0;
}

} // namespace velmora
