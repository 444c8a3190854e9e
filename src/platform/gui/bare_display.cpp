/*
 * Outlines dialogs that have no frame, and activates another window when such a dialog hides. The
 * filter sits on the application object, so the events of all its widgets pass through it, and it
 * returns false throughout so that they still reach their targets.
 */
#include "platform/gui/bare_display.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPainter>

namespace velmora {
namespace {

void outline(QDialog& dialog) {
    QPainter painter(&dialog);
    painter.setPen(dialog.palette().color(QPalette::Shadow));
    // A pen one pixel wide draws the right and bottom edges just past the rectangle, so without
    // the -1 they would be clipped.
    painter.drawRect(dialog.rect().adjusted(0, 0, -1, -1));
}

/// The window that the dialog belongs to, or else the main window. Null when there is neither.
QWidget* windowBehind(const QDialog& dialog) {
    if (dialog.parentWidget())
        return dialog.parentWidget()->window();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

BareDisplay::BareDisplay(QObject& application) : QObject(&application) {
    application.installEventFilter(this);
}

bool BareDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint && event->type() != QEvent::Hide)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || dialog->frameSize() != dialog->size())
        return false;

    if (event->type() == QEvent::Paint)
        outline(*dialog);
    else if (QWidget* behind = windowBehind(*dialog))
        behind->activateWindow();
    return false;
}

} // namespace velmora
