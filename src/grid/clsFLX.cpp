// Binding the controls, and the lists that describe the columns.

#include "grid/clsFLX.h"

#include "platform/gui/picture_widget.h"
#include "platform/gui/units.h"
#include "platform/numbers.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace velmora {
namespace {

// Turns a control that is not bound into a `Failure`, which a guard step can report.
template <typename Control>
Control& required(Control* control) {
    if (!control)
        throw Failure(Error::MissingObject);
    return *control;
}

/// Runs `action` for each column of the grid, each as a step of its own.
void eachColumn(Guard& guard, const GridControl* grid, const std::function<void(int)>& action) {
    // Without a grid the count stays 0 and no action runs. The loop goes on whatever a step
    // returns, so one bad column does not hold up the rest.
    int columns = 0;
    guard.step([&] { columns = required(grid).columns(); });
    for (int column = 0; column < columns; ++column)
        guard.step([&] { action(column); });
}

/// "`lead`1", "`lead`2" and so on.
clsFLX::Texts numbered(const QString& lead, std::size_t count) {
    clsFLX::Texts texts;
    while (texts.size() < count)
        texts.push_back(lead + QString::number(texts.size() + 1));
    return texts;
}

} // namespace

Guard clsFLX::guardOf(const QString& operation, const char* lead) const {
    return {run_.user, titleOf(operation), lead};
}

GridControl& clsFLX::grid() const {
    return required(grid_);
}

void clsFLX::EFLX(GridControl* grid) {
    constexpr double presetWidth = 15;
    // Stored before the check, so binding null unbinds the old grid even though the step fails.
    grid_ = grid;
    guardOf("FLX").step([&] {
        required(grid).setRows(GridCells::fixedRows + 1);
        // Keeps the number of columns that the grid already has and gives each the preset width.
        ELSB(std::vector(grid->columns(), presetWidth));
        EDET = -1;
    });
}

clsFLX& clsFLX::EFLXK() {
    if (!coupled_) {
        // Made on first use and owned by this table; a table that the caller coupled is only
        // pointed to.
        blankCoupled_ = std::make_unique<clsFLX>(run_);
        coupled_ = blankCoupled_.get();
    }
    return *coupled_;
}

void clsFLX::ETXT(QLineEdit* editBox) {
    editBox_ = editBox;
    guardOf("TXT").step([&] {
        required(editBox).setFrame(true);
        editBox->clear();
        editBox->hide();
    });
}

void clsFLX::ECBO(QComboBox* comboBox) {
    comboBox_ = comboBox;
    guardOf("CBO").step([&] {
        required(comboBox).setEditable(true);
        // Typed text must neither join the list of items nor be completed from it.
        comboBox->setInsertPolicy(QComboBox::NoInsert);
        comboBox->setCompleter(nullptr);
        comboBox->clearEditText();
        comboBox->hide();
    });
}

void clsFLX::EPIC(PictureWidget* picture) {
    constexpr int inset = pixels(0.5 * twipsPerMillimetre);
    picture_ = picture;
    guardOf("PIC").step([&] {
        // Position and background come from the grid, so it must be bound first. Raising the
        // picture puts it above the grid beside it.
        required(picture).move(grid().pos() + QPoint(inset, inset));
        picture->picture().setBackground(toColour(grid().fixedColour()));
        picture->raise();
    });
}

void clsFLX::ELSB(std::vector<double> widths) {
    widths_ = std::move(widths);
    const std::size_t count = widths_.size();
    Guard guard = guardOf("LSB");
    // The columns must exist before they get widths and headers. If that fails, the other lists
    // stay as they were.
    if (!guard.step([&] { grid().setColumns(static_cast<int>(count)); }))
        return;
    eachColumn(guard, grid_, [&](int column) {
        grid().setColumnTwips(column, toInt32(toSingle(twipsPerMillimetre * widths_[column])));
    });
    guard.step([&] {
        // From here on the lists have one default entry for each new column: three widths give the
        // headers I1, I2 and I3.
        ELSTTT = numbered("SpaltenNr.", count);
        ELFORMAT = Texts(count);
        ELMIN = ELMAX = Limits(count, 0.0);
        items_.assign(count, {});
        ELST1(numbered("I", count));
        ELSTYP(std::vector(count, SPALTENTYP::Ordinary));
        ELA(std::vector(count, ColumnAlignment::Right));
        EBOH = true;
        SCHRIFTEINSTELLUNGEN();
    });
}

void clsFLX::ELST1(Texts headers) {
    headers_ = std::move(headers);
    Guard guard = guardOf("LST1");
    // A list that is too short throws at each column without an entry; surplus entries are
    // ignored.
    eachColumn(guard, grid_, [&](int column) { grid().setText(0, column, headers_.at(column)); });
}

void clsFLX::ELSTYP(std::vector<SPALTENTYP> types) {
    types_ = std::move(types);
    Guard guard(run_.user, "LSTYP - FlexGrid", prefix::error);
    // Writes nothing: the lookup only makes a column without a type fail.
    eachColumn(guard, grid_, [&](int column) { static_cast<void>(types_.at(column)); });
    if (!grid_)
        return;
    guard.step([&] {
        // The fixed columns are counted by index level, so this relies on the index columns
        // standing first. Start values go back to 0 here, which is why they have to be set after
        // the types.
        grid().setFixedColumns(static_cast<int>(indexColumns().size()));
        levelStart_ = {};
        indexMax_ = {0};
        NUMMERIEREN();
    });
}

void clsFLX::ELCBO(int INDEX, Texts items) {
    guardOf("LCBO").step([&] { items_.at(INDEX) = std::move(items); });
}

void clsFLX::ELA(std::vector<ColumnAlignment> alignments) {
    constexpr std::array flags{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    alignments_ = std::move(alignments);
    Guard guard = guardOf("LA ");
    eachColumn(guard, grid_, [&](int column) {
        // A code beyond the three flags leaves the column's alignment unchanged.
        if (const auto code = static_cast<std::size_t>(alignments_.at(column)); code < flags.size())
            grid().setAlignment(column, flags[code]);
    });
}

void clsFLX::ELINDEXMIN(std::vector<int> starts) {
    indexMin_ = std::move(starts);
    // Starts left out become 0: {1, 5} gives 1, 5, 0. A list longer than the three levels changes
    // none of them.
    if (indexMin_.size() <= levelStart_.size()) {
        levelStart_ = {};
        std::copy(indexMin_.begin(), indexMin_.end(), levelStart_.begin());
    }
    guardOf("LINDEXMIN").step([&] { NUMMERIEREN(); });
}

void clsFLX::ELINDEXMAX(std::vector<int> ends) {
    indexMax_ = std::move(ends);
    levelEnd_ = {};
    double cycle = 1;
    // The list begins with the second level, so entry 0 belongs to level 1 of this array. With
    // starts of 1 and the ends {3, 4}, the cycle is 3 * 4 = 12 data rows. The starts are read here
    // and so must be set first.
    for (std::size_t level = 1; level < levelEnd_.size() && level <= indexMax_.size(); ++level) {
        levelEnd_[level] = indexMax_[level - 1];
        cycle *= 1.0 + levelEnd_[level] - levelStart_[level];
    }
    guardOf("ELINDEXMAX").step([&] {
        grid().setRows(toInt16(GridCells::fixedRows + cycle));
        NUMMERIEREN();
    });
}

QString clsFLX::EMATRIX(int SPALTENR, int ZEILENR) const {
    // Remains empty when the step fails.
    QString text;
    guardOf("EMATRIX").step([&] { text = grid().text(SPALTENR, ZEILENR); });
    return text;
}

void clsFLX::EMATRIX(int SPALTENR, int ZEILENR, const std::vector<std::vector<Value>>& matrix) {
    // The matrix is indexed like the grid, so its row 0 matches the header; a matrix too small for
    // the cell throws.
    guardOf("EMATRIX").step([&] { grid().setText(SPALTENR, ZEILENR, matrix.at(SPALTENR).at(ZEILENR).toText()); });
}

std::optional<int> clsFLX::columnOf(SPALTENTYP type) const {
    // Searches from the right, so the last of several columns wins. The smaller count is the limit
    // because the type list and the grid can differ in length. Throws without a grid, so callers
    // need a guard step.
    for (int column = std::min(static_cast<int>(types_.size()), grid().columns()) - 1; column >= 0; --column)
        if (types_[column] == type)
            return column;
    return std::nullopt;
}

std::vector<int> clsFLX::indexColumns() const {
    std::vector<int> columns;
    for (const SPALTENTYP level : {SPALTENTYP::Index1, SPALTENTYP::Index2, SPALTENTYP::Index3}) {
        const std::optional<int> column = columnOf(level);
        // A gap ends the search: with `Index1` and `Index3` but no `Index2`, only level 1 counts.
        if (!column)
            break;
        columns.push_back(*column);
    }
    return columns;
}

} // namespace velmora
