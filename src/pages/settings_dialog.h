#pragma once

#include "platform/gui/fixed_dialog.h"

namespace velmora {

/// What the layout dialog and the axis dialogs have in common: a small font and two buttons at the bottom. Places and
/// sizes are in twips.
class SettingsDialog : public FixedDialog {
protected:
    SettingsDialog(QWidget* owner, const QString& name, const QString& caption, QSize size);

    /// "OK" accepts the dialog, and the other button rejects it. Returns "OK".
    QPushButton* addButtons(QPoint place, const QString& cancelCaption);
};

} // namespace velmora
