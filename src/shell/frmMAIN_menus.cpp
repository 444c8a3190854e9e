// The menus in both languages, and the commands behind them.

#include "shell/frmMAIN.h"

#include <QEvent>
#include <QMenuBar>

namespace velmora {
namespace {

// One row of the table in buildMenus(). Fields left out at the end of a row take the defaults
// given here.
struct MenuEntry {
    /// 0 for a menu of the bar. An entry that is followed by a deeper one is a menu.
    int level;
    // Becomes the action's object name, by which menuItem() finds it. A changed name must be
    // changed in those calls too.
    const char* name = nullptr;
    /// A separator has none.
    Bilingual caption{};
    /// Runs when the item is chosen or the menu opened.
    void (frmMAIN::*command)() = nullptr;
    // The starting state only. mnuAUSWERTEN_Click() and mnuFRAGEZEICHEN_Click() set the state of
    // several items anew whenever their menu opens.
    bool enabled = true;
};

/// Keeps its item's state. Qt's own menu enables its item whenever the main window is enabled after a long command.
class Menu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void changeEvent(QEvent* event) override {
        // QMenu would pass its own enabled state on to its menu action here. Other changes, such
        // as font or style, still reach it.
        if (event->type() != QEvent::EnabledChange)
            QMenu::changeEvent(event);
    }
};

constexpr bool greyedOut = false;
// Level 1 places it inside a menu of the bar. Its null caption is what makes buildMenus() draw a
// line.
constexpr MenuEntry separator{1};

} // namespace

// Turns a flat table, in display order, into nested menus in a single pass, looking one entry
// ahead to tell a menu from an item.
void frmMAIN::buildMenus() {
    const std::vector<MenuEntry> entries{
        {0, "mnuDATEI", {"&Datei", "&File"}},
        {1, "mnuNEU", {"&Neu", "&New"}, &frmMAIN::mnuNEU_Click},
        {1, "mnuOEFFNEN", {"&Öffnen", "&Open"}, &frmMAIN::mnuOEFFNEN_Click},
        {1, "mnuAUSWAHL", {"&Auswahl", "&Select"}, &frmMAIN::mnuAUSWAHL_Click},
        separator,
        {1, "mnuEXPIMP", {"&Export-Import", "&Export-Import"}, &frmMAIN::mnuEXPIMP_Click},
        {1, "mnuEXPINF", {"Export-&Inf.system", "Export-&Inf.system"}, nullptr, greyedOut},
        {1, "mnuLOESCHEN", {"&Löschen", "&Delete"}, &frmMAIN::mnuLOESCHEN_Click},
        {1, "mnuSCHLIESSEN", {"&Schließen", "&Done"}, &frmMAIN::mnuSCHLIESSEN_Click},
        separator,
        {1, "mnuSPEICHERN", {"&Speichern", "&Save"}, &frmMAIN::mnuSPEICHERN_Click},
        {1, "mnuBEENDEN", {"&Beenden", "&Quit"}, &frmMAIN::mnuBEENDEN_Click},

        {0, "mnuAUSWERTEN", {"&Auswerten", "&Evaluate"}, &frmMAIN::mnuAUSWERTEN_Click},
        {1,
         "mnuEINGABEGRAFIK",
         {"&Eingabegrafik", "&Graphics of Input Data"},
         &frmMAIN::mnuEINGABEGRAFIK_Click,
         greyedOut},
        {1, "mnuBERECHNEN", {"&Berechnen", "&Calculate"}, &frmMAIN::mnuBERECHNEN_Click},
        {1, "mnuMBERECHNEN", {"&MBerechnen", "Calculate &Multiple"}, nullptr, greyedOut},
        {1, "mnuFBERECHNEN", {"&FBerechnen", "Calculate &Next"}, nullptr, greyedOut},
        {1, "mnuNEUBERECHNEN", {"&Neuberechnen", "Calculate &First"}, &frmMAIN::mnuNEUBERECHNEN_Click},

        {0, "mnuEXTRAS", {"E&xtras", "Tools"}},
        {1, "mnuVVORGABEN", {"&Vorgaben", "Preset Data"}, nullptr, greyedOut},
        {1, "mnuVEVORGABEN", {"&Elektronikvorgaben", "Preset Electronic Data"}, nullptr, greyedOut},
        separator,
        {1, "mnuWERKZEUGE", {"&Werkzeuge", "Grafic Tools"}, nullptr, greyedOut},
        {2, "mnuTEXT", {"&Text", "Text"}},
        {2, "mnuPOLYGON", {"&Polygon", "Polygon"}},
        {2, "mnuKREIS", {"&Kreisbogen", "Circle"}},
        {1, "mnuKOMPRIMIEREN", {"&Komprimieren", "Compact Database"}, &frmMAIN::mnuKOMPRIMIEREN_Click},

        {0, "mnuFRAGEZEICHEN", {"&?", "&?"}, &frmMAIN::mnuFRAGEZEICHEN_Click},
        {1, "mnuHILFE", {"&Hilfe", "Help"}, &frmMAIN::mnuHILFE_Click},
        {1, "mnuREADME", {"&ReadMe", "&ReadMe"}, &frmMAIN::mnuREADME_Click},
        {1, "mnuHINWEISE", {"Hin&weise", "Hin&weise"}, &frmMAIN::mnuHINWEISE_Click},
        {1, "mnuTRENN4"},
        {1, "mnuINFO", {"&Info", "&Info"}, &frmMAIN::mnuINFO_Click},
    };

    // Slot n holds the widget that takes entries of level n; slots 1 and 2 are null until a menu
    // fills them. For example, mnuEXTRAS goes into the bar and fills slot 1, mnuWERKZEUGE goes
    // into slot 1's menu and fills slot 2, and mnuTEXT lands there. A fourth level needs a larger
    // array, or at() throws.
    std::array<QWidget*, 3> holderOfLevel{menuBar()};
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        QWidget* holder = holderOfLevel.at(entry->level);
        const auto next = std::next(entry);
        // The end must be tested first, because the last entry has no successor to read. mnuINFO
        // is therefore a plain item.
        QMenu* menu = next != entries.end() && next->level > entry->level ? new Menu(holder) : nullptr;
        // A menu brings its own action, so the name, text and state below are set in the same way
        // for menus and items.
        QAction* action = menu ? menu->menuAction() : new QAction(holder);
        holder->addAction(action);
        // Tests the caption and not the name: mnuTRENN4 has a name but is still a separator.
        action->setSeparator(!entry->caption.german);
        action->setObjectName(entry->name);
        action->setText(run.text(entry->caption));
        action->setEnabled(entry->enabled);

        // Replaces the menu before it on that level: once mnuAUSWERTEN is reached, level 1 entries
        // no longer go to mnuDATEI.
        if (menu)
            holderOfLevel.at(next->level) = menu;
        // A menu's command runs before the menu appears, in time to enable or grey its items.
        if (menu && entry->command)
            connect(menu, &QMenu::aboutToShow, this, entry->command);
        else if (entry->command)
            connect(action, &QAction::triggered, this, entry->command);
    }
}

// Searches all nested menus, since findChild() is recursive by default. An unknown name throws, so
// callers need no null test.
QAction& frmMAIN::menuItem(const QString& name) const {
    auto* item = menuBar()->findChild<QAction*>(name);
    if (!item)
        throw Failure(Error::MissingObject, name);
    return *item;
}

} // namespace velmora
