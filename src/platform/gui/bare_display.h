#pragma once

#include <QObject>

namespace velmora {

/// Does for the dialogs what nobody else does on an X display without a window manager: it outlines them, and hands
/// the keyboard back when one closes. Dialogs that have a frame are left alone.
class BareDisplay : public QObject {
public:
    /// Watches all windows of the application, and lives as long as it does.
    explicit BareDisplay(QObject& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velmora
