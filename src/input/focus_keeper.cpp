#include "input/focus_keeper.h"

#include <QKeyEvent>
#include <QTabBar>

namespace velmora::input {
namespace {

bool movesTheFocus(const QKeyEvent& event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

} // namespace

FocusKeeper::FocusKeeper(QWidget& form) : form_(form) {
    for (QWidget* control : form.findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool FocusKeeper::eventFilter(QObject* target, QEvent* event) {
    auto* control = static_cast<QWidget*>(target);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            occupied_ = control;
        return false;
    case QEvent::KeyPress:
        return movesTheFocus(*static_cast<QKeyEvent*>(event)) && !accept(control);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        event->accept();
        return !mayPointAt(*control);
    default:
        return false;
    }
}

bool FocusKeeper::accept(QWidget* field) {
    const Check check = checks_.value(field);
    if (!check || check())
        return true;
    field->setFocus();
    return false;
}

bool FocusKeeper::mayPointAt(QWidget& target) {
    QWidget* focused = form_.focusWidget();
    if (focused != occupied_ && checks_.contains(occupied_)) {
        occupied_->setFocus();
        if (!accept(occupied_))
            return false;
        focused->setFocus();
    }
    occupied_ = focused;
    // A tab takes no focus, but it hides the field.
    return !qobject_cast<QTabBar*>(&target) || accept(focused);
}

} // namespace velmora::input
