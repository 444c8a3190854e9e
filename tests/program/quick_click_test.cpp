// Clicks made by the mouse of the X server, as quick as a machine makes them.

#include "program/installed_program.h"

namespace velmora {
namespace {

/// The command panels stand at the right end of the status bar, 87 pixels wide with 2 between them; on a page
/// "Drucken" is the fourth from the right, before "Kopie", "Word" and "Schließen".
QPoint printPanel(QSize screen) {
    return {screen.width() - 2 - 3 * 89 - 87 / 2, screen.height() - 14};
}

using QuickClicks = InstalledProgram;

// The press shows the panel pressed and lets the window repaint; the release, already on its way, must not wait there
// for whatever the user does next. Only some releases come while the window repaints, hence the rounds.
TEST_F(QuickClicks, EachClickOnAPanelRunsItsCommandAtOnce) {
    openLastProject();
    press("alt+a n");
    awaitIdle();
    const QPoint print = printPanel(screen().size());
    // A click that had to wait would run its command at the next one: so each is sent once.
    Effect printing = showing("Drucken");
    printing.sends = 1;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        click(print, printing);
        press("Escape", showing(mainWindow));
    }
}

} // namespace
} // namespace velmora
