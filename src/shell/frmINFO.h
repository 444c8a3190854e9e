#pragma once

#include "platform/gui/fixed_dialog.h"
#include "shell/mdiAUTOSTART.h"

#include <array>

namespace velmora {

/// The info box: the maker's contact lines, and the program's names, version and credits.
class frmINFO : public FixedDialog {
public:
    /// The load step; show the box with `exec`.
    frmINFO(const RunContext& run, const mdiAUTOSTART& startScreen, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill(const RunContext& run, const mdiAUTOSTART& startScreen);

    std::array<QLabel*, 8> lblKAV_{};  ///< the contact lines
    std::array<QLabel*, 8> lblINFO_{}; ///< the lines about the program
};

/// The developers' credit up to its first comma from the 50th character on, when it is longer than that.
QString shortenedCredit(const QString& credit);

} // namespace velmora
