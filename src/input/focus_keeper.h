#pragma once

#include <QHash>
#include <QWidget>

#include <functional>

namespace velmora::input {

/// Checks a field when the user is about to leave it for another control of the same form, and cancels the key or
/// click when the check refuses. A message box, another application and a control outside the form are no leaving.
class FocusKeeper : public QObject {
public:
    /// Shows its own message when it refuses.
    using Check = std::function<bool()>;

    /// Watches all controls that the form has by now.
    explicit FocusKeeper(QWidget& form);

    void watch(QWidget& field, const Check& check) { checks_.insert(&field, check); }
    /// Checks a control now. A refused one has the focus afterwards.
    bool accept(QWidget* field);
    bool acceptFocused() { return accept(form_.focusWidget()); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    bool mayPointAt(QWidget& target);

    QWidget& form_;
    QHash<QWidget*, Check> checks_;
    /// The control that the user is in. Qt moves the focus before it delivers the click, so the two can differ.
    QWidget* occupied_ = nullptr;
};

} // namespace velmora::input
