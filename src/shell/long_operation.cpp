/*
 * Ties the disabled window and the visible bar to an object's lifetime.
 */
#include "shell/long_operation.h"

#include "platform/gui/windows.h"

namespace velmora {
namespace {

constexpr std::chrono::milliseconds fullBarTime{1500};

} // namespace

// `focus_` is read before the body disables the window, while the control still has the focus.
LongOperation::LongOperation(QWidget& window, ProgressBar& bar, User& user)
    : window_(window), bar_(bar), user_(user), focus_(window.focusWidget()) {
    window_.setEnabled(false);
    bar_.show();
    user_.repaint();
}

LongOperation::~LongOperation() {
    enableWindow();
    bar_.hide();
}

void LongOperation::enableWindow() {
    // After an early call, the destructor's call stops here and leaves the focus alone.
    if (window_.isEnabled())
        return;
    enableAfterBusy(window_);
    if (focus_)
        focus_->setFocus();
}

void LongOperation::finish() {
    bar_.setValue(100);
    user_.repaint();
    user_.wait(fullBarTime);
    bar_.hide();
    bar_.setValue(0);
}

} // namespace velmora
