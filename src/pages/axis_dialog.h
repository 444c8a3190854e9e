#pragma once

#include "pages/axis_dialog_plan.h"
#include "pages/settings_dialog.h"
#include "store/clsDATEN.h"

class QCheckBox;
class QComboBox;

namespace velmora {

class Page;
struct AxisPlaces;

/// The modal dialog in which the user picks a diagram's window and switches. "OK" stores them and draws the diagram
/// anew. It belongs to its page and deletes itself when it is closed.
class AxisDialog : public SettingsDialog {
public:
    AxisDialog(RunContext& run, Page& page, const AxisDialogPlan& plan);

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// The two lists of an axis, and the window that is stored for it.
    struct Axis {
        QString column; ///< "X" or "Y", the first letter of its columns and lists
        QComboBox* minimum = nullptr;
        QComboBox* range = nullptr;
        float storedMinimum = 0;
        float storedMaximum = 0;
    };

    void addAxis(QWidget* frame, Axis& axis, QChar letter, const AxisPlaces& places, const AxisCandidates& candidates);
    void addSwitches();
    void read();
    /// Preselection: picks the entries that equal the stored window.
    static void VORWAHL(const Axis& axis);
    void store();

    RunContext& run_;
    Page& page_;
    const AxisDialogPlan& plan_;
    clsDATEN G0_;
    clsDATEN A1_;
    Axis x_{"X"};
    Axis z_{"Y"};
    std::vector<std::pair<const char*, QCheckBox*>> switches_;
};

} // namespace velmora
