#include "platform/gui/windows.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QThread>
#include <QWindow>

namespace velmora {

void showMaximised(QWidget& window) {
    // Where the window goes when the user restores it, with room for its title bar.
    const QRect area = window.screen()->availableGeometry();
    const QRect restored = area - QMargins(1, 1, 1, 1) * (area.height() / 12);
    window.setGeometry(restored);
    window.showMaximized();
    const QDeadlineTimer patience(500);
    while (!window.windowHandle()->isExposed() && !patience.hasExpired()) {
        QThread::msleep(1);
        repaintWindows();
    }
    // Without a window manager nobody has maximised it, or given it the keyboard.
    if (window.size() == restored.size()) {
        window.setGeometry(area);
        window.activateWindow();
    }
}

void repaintWindows() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    // The input held back here waits in a queue of its own, which the event loop only looks at when it is woken.
    // Unwoken, a click whose release came during the repaint would lie there until the mouse moves.
    QCoreApplication::eventDispatcher()->wakeUp();
}

void enableAfterBusy(QWidget& window) {
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    window.setEnabled(true);
}

QImage screenImage(QWidget& window) {
    QScreen* screen = window.screen();
    QPixmap picture = screen->grabWindow(0);
    if (picture.isNull())
        return window.grab().toImage();
    // The box that has just asked for this picture may still be fading out above the window.
    QPainter(&picture).drawPixmap(window.mapToGlobal(QPoint()) - screen->geometry().topLeft(), window.grab());
    return picture.toImage();
}

void setPlainToolTip(QWidget& widget, const QString& text) {
    widget.setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text);
}

} // namespace velmora
