#pragma once

#include "grid/clsFLX.h"

#include <QWidget>

namespace velmora {

/// A grid with its overlays and header picture, wired to a `clsFLX`: one widget that a form places, describes through
/// `table` and connects to its buttons. It handles its own keys, mouse and scrolling, Ctrl+C and Ctrl+V included.
class InputGrid : public QWidget {
public:
    /// The controls are named "msgFLX(`index`)", "txtFLX(`index`)", "cboFLX(`index`)" and "picFLX(`index`)".
    InputGrid(RunContext& run, int index, QWidget* parent = nullptr);
    ~InputGrid() override;

    /// The grid, also the widget's focus proxy while it has rows.
    GridControl& msgFLX;
    /// Already bound to the controls.
    clsFLX table;
    /// Follows every action of the user. It starts as the table's `AKTUALISIEREN`.
    std::function<void()> refresh;

    /// Writes a cell that is still being edited. False, after the message, when its value is refused.
    bool commit();
    /// The control that a click on the grid leads to while the grid has no rows, as the button that starts it: the
    /// grey grid takes no focus, and what is typed next must not go to the field that had it.
    void startWith(QWidget& control);

    // The commands of the buttons. Each commits first, and does nothing when that is refused.
    void insertRow();
    void removeRow();
    void copy();
    void paste();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void forwardGridEvents();
    void redrawHeader();
    void aimFocus();
    void showStarter();
    /// Commits, runs the command if there is one, and refreshes.
    void perform(const std::function<void()>& command = {});

    User& user_;
    QWidget* starter_ = nullptr;
};

} // namespace velmora
