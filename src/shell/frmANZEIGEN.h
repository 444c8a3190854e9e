#pragma once

#include "platform/gui/fixed_dialog.h"
#include "platform/gui/workspace.h"
#include "store/run_context.h"

class QLineEdit;

namespace velmora {

/// The page chooser: shows one of the loaded pages by its number. It is not modal, and deletes itself when it closes.
class frmANZEIGEN : public FixedDialog {
public:
    static constexpr const char* name = "frmANZEIGEN";

    /// The load step.
    frmANZEIGEN(const RunContext& run, Workspace& workspace);

    /// OK: shows the chosen page and hides the others, if a page is in front. A page that has been closed meanwhile
    /// stays closed.
    void accept() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    /// Makes the field's text the number of a page, and returns that.
    int normalisePageNumber();

    Workspace& workspace_;
    QStringList pages_;   ///< the page list as it was at the load
    QLineEdit* txtSEITE_; ///< the page number
};

} // namespace velmora
