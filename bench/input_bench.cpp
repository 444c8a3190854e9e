/*
 * Times pasting, saving, opening and typing in the input form, with 100 and with 1,000 grid rows,
 * and checks that no rows are lost. The steps build on each other: paste() creates the form and
 * fills its grid, save() stores that content, and open() reads it back into a new form. They must
 * therefore run in this order, with keyPress() and holdsAllRows() last.
 */
#include "bench.h"

#include "input/mdiEINGABE.h"
#include "support/test_run.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace velmora::bench {
namespace {

// About 16.7 ms, the longest a key press may take.
constexpr double screenFrameMilliseconds = 1000.0 / 60;

struct NoCommands : MainCommands {
    void stbMAIN_PanelClick(Panel) override {}
    void mnuBEENDEN_Click() override {}
    void hidePanel(Panel) override {}
};

/// The form on the tab of the left earth pressures. All times include the repaint.
class FormWithRows {
public:
    explicit FormWithRows(int rows) : rows_(rows) {}

    // Builds lines of three fields with decimal commas, parted by tabs. Row 53 becomes "3,5",
    // "-53,25" and "53", since the first field starts again after 50 rows.
    double paste() {
        QString block;
        for (int row = 0; row < rows_; ++row)
            block += QString("%1,5\t-%2,25\t%2\r\n").arg(row % 50).arg(row);
        QGuiApplication::clipboard()->setText(block);
        return bestTime([&] { press(Qt::Key_V, Qt::ControlModifier); },
                        [&] {
                            // A new form for each round, so that no round pastes over the rows of
                            // the one before.
                            reload();
                            grid_->setEmptyTable(false);
                            grid_->setRows(GridControl::fixedRows + rows_);
                            grid_->select({GridControl::fixedRows, 2}, {rows_, 4});
                        });
    }

    double save() {
        // Record 1 is deleted, untimed, before each round. The last round is not followed by a
        // deletion, so its record is still there for open().
        return bestTime([&] { form_->OK(1); }, [&] { deleteRecord(test_.db, 1); }, 25);
    }

    double open() {
        return bestTime(
            [&] {
                form_->OEFFNEN(1);
                QCoreApplication::processEvents();
            },
            [&] { reload(); });
    }

    /// The slowest of moving, starting to type and committing.
    double keyPress() {
        // Typing and committing serve as each other's preparation: the digit is timed after an
        // untimed Return, and Return after an untimed digit. Each key thus finds the editor in the
        // state it needs.
        const auto digit = [&] { press(Qt::Key_1, {}, "1"); };
        const auto enter = [&] { press(Qt::Key_Return, {}, "\r"); };
        grid_->setFocus();
        return std::max({bestTime([&] { press(Qt::Key_PageDown); }), bestTime(digit, enter), bestTime(enter, digit)});
    }

    // After open() the row count comes from the stored record, not from the paste. A message box
    // shown to the user counts as a failure too.
    bool holdsAllRows() const { return grid_->rows() == GridControl::fixedRows + rows_ && test_.user.boxes.empty(); }

private:
    // grid_ points into the form and dies with it, so it must be looked up again whenever the form
    // is replaced. Handling the events at the end keeps the first layout and paint out of the
    // timings.
    void reload() {
        form_ = std::make_unique<mdiEINGABE>(test_.run, commands_);
        form_->txtKEN().setText("LANG");
        form_->findChild<QTabWidget*>()->setCurrentIndex(static_cast<int>(input::Tab::LeftEarth));
        form_->resize(800, 600);
        form_->show();
        grid_ = dynamic_cast<GridControl*>(form_->findChild<QWidget*>("msgFLX(1)"));
        QCoreApplication::processEvents();
    }

    // Keys go to the cell editor while it is visible, otherwise to the grid. The events handled
    // afterwards bring the repaint into the measured time.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        QWidget* editor = form_->findChild<QWidget*>("txtFLX(1)");
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(editor->isVisible() ? editor : grid_, &event);
        QCoreApplication::processEvents();
    }

    int rows_;
    TestRun test_;
    NoCommands commands_;
    std::unique_ptr<mdiEINGABE> form_;
    GridControl* grid_ = nullptr;
};

void InputFormWithLongGrid(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        FormWithRows hundred(100);
        FormWithRows thousand(1000);
        // The order of this list matters, as each step needs the one before. Ten times the rows
        // may take 12 times as long: linear growth gives about 10, quadratic growth about 100.
        for (const auto& [name, work] : {std::pair{"form: paste 1,000 rows / 100 rows", &FormWithRows::paste},
                                         {"form: save 1,000 rows / 100 rows", &FormWithRows::save},
                                         {"form: open 1,000 rows / 100 rows", &FormWithRows::open}})
            expectAtMost(state, name, (thousand.*work)() / (hundred.*work)(), 12);
        expectAtMost(state, "form: key press in 1,000 rows / screen frame",
                     thousand.keyPress() / screenFrameMilliseconds, 1);
        // Counts the forms that failed the check, 0 to 2; a single one misses the limit.
        expectAtMost(state, "form: runs that lost rows", !hundred.holdsAllRows() + !thousand.holdsAllRows(), 0);
    }
}
VELMORA_BENCHMARK(InputFormWithLongGrid);

} // namespace
} // namespace velmora::bench
