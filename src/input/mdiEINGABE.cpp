// Loading the form, the refresh of its tabs, and its keys.

#include "input/mdiEINGABE.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace velmora {

using namespace input;

namespace {

bool isPadDecimalKey(const QKeyEvent& key) {
    return key.modifiers().testFlag(Qt::KeypadModifier) && (key.key() == Qt::Key_Comma || key.key() == Qt::Key_Period);
}

/// By how many tabs a key moves on: Ctrl+Tab 1, Ctrl+Shift+Tab -1, any other 0.
int tabsTurnedBy(const QKeyEvent& key) {
    if (!key.modifiers().testFlag(Qt::ControlModifier) || (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab))
        return 0;
    return key.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1;
}

void type(QObject& control, const QString& character) {
    QKeyEvent press(QEvent::KeyPress, character.front().unicode(), Qt::NoModifier, character);
    QCoreApplication::sendEvent(&control, &press);
}

} // namespace

mdiEINGABE::mdiEINGABE(RunContext& run, MainCommands& commands) : run_(run), commands_(commands), sheet_(run) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWidget(&sheet_);

    for (GridPanel* grid : sheet_.grids)
        grid->refresh = [this] { AKTUALISIEREN(sheet_.currentTab()); };
    for (QWidget* control : sheet_.findChildren<QWidget*>())
        control->installEventFilter(this);
    watchFields();
    connectDependencies();

    for (QComboBox* list : {&sheet_.cboBVERF, &sheet_.cboEBERA, &sheet_.cboEBERP})
        list->setCurrentIndex(0);
    sheet_.optKREG.choose(0);
    sheet_.optKRIT.choose(0);
    AKTUALISIEREN(Tab::General);
    stored_ = entered();
}

void mdiEINGABE::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (!focusWidget())
        sheet_.txtKEN.setFocus();
}

void mdiEINGABE::AKTUALISIEREN(Tab tab) {
    Guard guard(run_.user, "Aktualisieren", prefix::fehler);
    if (tab == Tab::General)
        guard.step([&] { sheet_.cboBVERF.setEnabled(BOBVERF); });
    if (tab == Tab::Settings)
        guard.step([&] { presetEccentricity(); });
    for (GridPanel* grid : sheet_.grids)
        if (sheet_.isOn(tab, *grid))
            guard.step([&] { grid->table.AKTUALISIEREN(); });
}

bool mdiEINGABE::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && handleKey(*watched, *static_cast<QKeyEvent*>(event)))
        return true;
    return QScrollArea::eventFilter(watched, event);
}

bool mdiEINGABE::handleKey(QObject& control, const QKeyEvent& key) {
    if (busy_)
        return true;
    if (isPadDecimalKey(key))
        type(control, run_.DEZIMALPUNKT);
    else if (key.key() == Qt::Key_Q && key.modifiers().testFlag(Qt::AltModifier))
        commands_.mnuBEENDEN_Click();
    else if (key.key() == Qt::Key_S && key.modifiers().testFlag(Qt::ControlModifier))
        commands_.stbMAIN_PanelClick(Panel::Ok);
    else if (const int tabs = tabsTurnedBy(key))
        turnTabs(tabs);
    else
        return false;
    return true;
}

// The tab control would do this itself, but never hears of a key pressed in a list or above it.
void mdiEINGABE::turnTabs(int by) {
    QTabWidget& tabs = sheet_.SSTab;
    if (focus_.acceptFocused())
        tabs.setCurrentIndex((tabs.currentIndex() + by + tabs.count()) % tabs.count());
}

} // namespace velmora
