#pragma once

#include "store/main_window_services.h"
#include "store/run_context.h"

#include <QLabel>
#include <QProgressBar>

namespace velmora {

/// The one progress bar of the program. Commands show and hide it; those who do the work see it as `Progress`.
class ProgressBar : public QProgressBar, public Progress {
public:
    ProgressBar(User& user, QWidget* parent);
    void setValue(float percent) override;

private:
    User& user_;
};

/// The start screen: the child window that shows when no other covers it.
class mdiAUTOSTART : public QWidget {
public:
    static constexpr const char* name = "mdiAUTOSTART";

    /// The load step. `innerArea` is the size of the maximised main window's workspace in pixels: the controls are
    /// laid out for it once and stay where they are.
    mdiAUTOSTART(const RunContext& run, QSize innerArea);

    QLabel* const lblTITEL;          ///< the program's title
    QLabel* const lblUNTERTITEL;     ///< its subtitle
    QLabel* const lblVERSION;        ///< its version
    ProgressBar* const pgbBERECHNEN; ///< hidden after the load

private:
    void fillCaptions(Language language);
    void layOut(QSize innerArea);

    QWidget* const fraKOPF_; ///< the header
    QLabel* const imgWEND_;  ///< the co-maker's logo
    QLabel* const imgDIA_;   ///< the picture
};

} // namespace velmora
