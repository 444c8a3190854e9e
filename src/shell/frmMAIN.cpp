// The main window's state.

#include "shell/frmMAIN.h"

#include "pages/document.h"
#include "platform/system.h"
#include "shell/mdiAUTOSTART.h"
#include "store/suite.h"

#include <QAction>
#include <QVBoxLayout>

namespace velmora {

frmMAIN::frmMAIN(QString programFolder, User& user, const Clock& clock)
    : run(user, clock), workspace(*new Workspace(this)),
      stbMAIN(*new StatusBar(run, std::bind_front(&frmMAIN::stbMAIN_PanelClick, this), this)),
      programFolder_(std::move(programFolder)), workingCopy_(programFolder_, BENUTZER()) {
    setObjectName("frmMAIN");
    setWindowTitle(suiteName);
    buildMenus();

    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(&workspace, 1);
    column->addWidget(&stbMAIN);
}

frmMAIN::~frmMAIN() {
    // Windows and dialogs refer to `run`, which would otherwise go before them.
    while (auto* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

QString frmMAIN::BENUTZER() {
    return loginName();
}

QString frmMAIN::DATENBANKPFAD() {
    return databaseFolderSetting.read();
}

void frmMAIN::DATENSATZANZEIGE() {
    const auto marked = run.cnnX.query("SELECT [KEN],[KOM] FROM [E1] WHERE [AKT]=true ORDER BY [KEN]");
    QStringList names;
    for (const Row& row : marked)
        names << row[0].orEmpty().toText();

    if (names.isEmpty())
        stbMAIN.setInfo(InfoPanel::Records, "-", {});
    else if (names.size() == 1)
        stbMAIN.setInfo(InfoPanel::Records, names[0], marked[0][1].orEmpty().toText());
    else
        stbMAIN.setInfo(InfoPanel::Records, names[0] + ",...", names.join(", "));
}

Guard frmMAIN::guardOf(const QString& item) const {
    return {run.user, menuItem(item).text(), prefix::error};
}

void frmMAIN::setMenusEnabled(bool enabled) {
    for (const char* menu : {"mnuDATEI", "mnuAUSWERTEN", "mnuEXTRAS"})
        menuItem(menu).setEnabled(enabled);
}

mdiAUTOSTART& frmMAIN::startScreen() {
    if (QWidget* loaded = workspace.find(mdiAUTOSTART::name))
        return static_cast<mdiAUTOSTART&>(*loaded);
    auto& screen = workspace.load(std::make_unique<mdiAUTOSTART>(run, workspace.size()));
    workspace.showWindow(screen);
    return screen;
}

ProgressBar& frmMAIN::progressBar() {
    return *startScreen().pgbBERECHNEN;
}

Document& frmMAIN::document() {
    if (!document_)
        document_ = std::make_unique<Document>(run, workspace, *this, progressBar());
    return *document_;
}

} // namespace velmora
