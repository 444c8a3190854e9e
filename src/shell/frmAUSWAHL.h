#pragma once

#include "platform/gui/fixed_dialog.h"
#include "platform/gui/workspace.h"
#include "store/run_context.h"

class QListWidget;

namespace velmora {

/// The record list: the user chooses the one record that is to be marked.
class frmAUSWAHL : public FixedDialog {
public:
    /// The load step; show the dialog with `exec`. `Tag` is the main window's: it holds the request and gets the
    /// answer, except from the close box.
    frmAUSWAHL(RunContext& run, QString& Tag, Workspace& workspace);

    /// OK: marks the selected record and unmarks the other listed ones.
    void accept() override;
    /// The cancel button and Esc.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void listRecords();
    void showComment();

    RunContext& run_;
    QString& tag_;
    QListWidget* lstKEN_; ///< the records by name
};

} // namespace velmora
