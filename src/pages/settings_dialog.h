#pragma once

#include "platform/gui/units.h"

#include <QDialog>

class QPushButton;

namespace velmora {

/// What the layout dialog and the axis dialogs have in common: a small window of fixed size with two buttons at the
/// bottom. Places and sizes are in twips.
class SettingsDialog : public QDialog {
protected:
    SettingsDialog(QWidget* owner, const QString& name, const QString& caption, QSize size);

    /// Makes a control from `arguments`, names it and places it within `frame`.
    template <typename Control, typename... Arguments>
    static Control* add(QWidget* frame, const QString& name, QRect place, const Arguments&... arguments) {
        auto* control = new Control(arguments..., frame);
        control->setObjectName(name);
        control->setGeometry(pixels(place.x(), place.y(), place.width(), place.height()));
        return control;
    }

    /// "OK" accepts the dialog, and the other button rejects it. Returns "OK".
    QPushButton* addButtons(QPoint place, const QString& cancelCaption);
};

} // namespace velmora
