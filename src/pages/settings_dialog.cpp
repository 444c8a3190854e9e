/*
 * Builds a fixed dialog with an accepting and a rejecting button side by side in one frame.
 */
#include "pages/settings_dialog.h"

namespace velmora {

SettingsDialog::SettingsDialog(QWidget* owner, const QString& name, const QString& caption, QSize size)
    : FixedDialog(owner, name, caption, size, 9) {}

QPushButton* SettingsDialog::addButtons(QPoint place, const QString& cancelCaption) {
    auto* frame = add<QWidget>(this, "fraSCHALTFLAECHEN", {place.x(), place.y(), 3645, 495});
    QPushButton* ok = addOk(frame, {90, 30, 1600, 400});
    // Qt makes buttons in a dialog auto-default, which ties them to the Enter key.
    ok->setAutoDefault(false);
    addCancel(frame, {1920, 30, 1600, 400}, cancelCaption)->setAutoDefault(false);
    return ok;
}

} // namespace velmora
