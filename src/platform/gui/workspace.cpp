/*
 * Keeps adopted windows in `loaded_` and stacks the shown ones in `shown_`, whose last entry is
 * the visible one. Showing or hiding a window changes the stack, and `activateTop` then brings up
 * its end.
 */
#include "platform/gui/workspace.h"

namespace velmora {

Workspace::Workspace(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
}

void Workspace::adopt(QWidget* window) {
    // A new parent would pass on its dark background with light text.
    window->setBackgroundRole(window->backgroundRole());
    window->setParent(this);
    window->setAutoFillBackground(true);
    window->hide();
    window->setGeometry(rect());
    loaded_.push_back(window);
}

void Workspace::unload(QWidget& window) {
    hideWindow(window);
    std::erase(loaded_, &window);
    window.deleteLater();
}

// Showing A, B and again A leaves the stack as B, A without a duplicate. The covered window is
// hidden only after the new one is up, and stays in the stack to return later.
void Workspace::showWindow(QWidget& window) {
    QWidget* covered = ActiveForm();
    std::erase(shown_, &window);
    shown_.push_back(&window);
    activateTop();
    if (covered && covered != &window)
        covered->hide();
}

void Workspace::hideWindow(QWidget& window) {
    if (std::erase(shown_, &window) > 0)
        activateTop();
    window.hide();
}

QWidget* Workspace::find(const QString& name) const {
    for (QWidget* window : loaded_)
        if (window->objectName() == name)
            return window;
    return nullptr;
}

// Hidden windows are resized too, so they fit when shown.
void Workspace::resizeEvent(QResizeEvent*) {
    for (QWidget* window : loaded_)
        window->setGeometry(rect());
}

void Workspace::activateTop() {
    if (QWidget* top = ActiveForm()) {
        top->show();
        top->raise();
        (top->focusWidget() ? top->focusWidget() : top)->setFocus();
    }
}

} // namespace velmora
