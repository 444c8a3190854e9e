#pragma once

#include "platform/gui/pointer.h"
#include "shell/mdiAUTOSTART.h"

#include <QPointer>

namespace velmora {

/// The frame of a long command: hourglass, disabled main window and visible progress bar. However the command ends,
/// the window is usable again and the bar hidden.
class LongOperation {
public:
    LongOperation(QWidget& window, ProgressBar& bar, User& user);
    ~LongOperation();
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    void enableWindow();
    /// Holds the bar at 100 long enough to be seen, then hides and resets it.
    void finish();

private:
    Hourglass hourglass_;
    QWidget& window_;
    ProgressBar& bar_;
    User& user_;
    QPointer<QWidget> focus_; ///< disabling a window takes the focus from its control
};

} // namespace velmora
