#pragma once

#include <QWidget>

namespace velmora {

/// Shows a window maximised, and returns when the window manager has given it its size.
void showMaximised(QWidget& window);

/// Lets the windows repaint, and holds back the keys and clicks. Those that came meanwhile are handled as soon as the
/// event loop runs freely again, without waiting for the next event of the window system.
void repaintWindows();

/// Enables a disabled window. The keys and clicks that have queued up for it meanwhile are dropped.
void enableAfterBusy(QWidget& window);

/// A picture of the screen that the window is on, or of the window alone where the desktop allows no more.
QImage screenImage(QWidget& window);

/// Sets a tooltip that shows the text as it stands, also one that looks like HTML.
void setPlainToolTip(QWidget& widget, const QString& text);

} // namespace velmora
