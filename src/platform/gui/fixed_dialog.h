#pragma once

#include "platform/gui/controls.h"

#include <QDialog>
#include <QPushButton>

namespace velmora {

/// A dialog whose controls have fixed places: it cannot be resized, and its title bar has a close box only. A dialog
/// too narrow for its caption is made wider when it shows, with its controls kept in the middle.
class FixedDialog : public QDialog {
protected:
    /// `size` is in twips. `points` is the size of the font that the controls start with.
    FixedDialog(QWidget* owner, const QString& name, const QString& caption, QSize size, double points);

    /// `cmdOK`, which accepts the dialog.
    QPushButton* addOk(QWidget* parent, Place place);
    /// `cmdABBRECHEN`, which rejects it.
    QPushButton* addCancel(QWidget* parent, Place place, const QString& caption);
    /// `cmdSCHLIESSEN`, the default button of a dialog that has nothing to confirm.
    QPushButton* addClose(Place place, const QString& caption);

    void showEvent(QShowEvent* event) override;
};

/// The width in pixels that a window needs for the window manager to show `caption` whole. It assumes the caption in
/// the bold system font, centred, with the room of the window icon and three buttons at either side of it.
int widthForCaption(const QString& caption);

} // namespace velmora
