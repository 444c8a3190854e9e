// A column of a grid to and from the rows of a table.

#include "store/bindings/grid_cells.h"
#include "store/clsDATEN.h"

#include <algorithm>

namespace velmora {
namespace {

/// What a failure box says before the error number.
QString gridFailureLead(const QString& column, const GridCells& grid, int gridColumn, const char* verb) {
    // All four texts go in through one call of arg, so a percent sign with a digit inside the
    // column phrase is not taken for a further placeholder.
    return QString("Werte der %1 können nicht in die Spalte %2\nder FlexGrid-Tabelle %3 %4 werden!\n")
               .arg(column, QString::number(gridColumn), QString::number(grid.index()), verb) +
           prefix::error;
}

std::vector<Value> trimmedCells(const GridCells& grid, int column) {
    std::vector<Value> cells;
    // No values means that writeColumn removes every row of the selection, so the empty-table
    // state clears the column's rows.
    if (grid.isEmptyTable())
        return cells;
    // A grid with nothing but its header, yet not marked as empty, fails here; otherwise it would
    // delete the stored rows just as an empty table does.
    if (grid.rows() <= GridCells::fixedRows)
        throw Failure(Error::OutOfRange);
    // Grid row 1 becomes element 0. Blank cells are kept as empty texts, so later values do not
    // move up.
    for (int row = GridCells::fixedRows; row < grid.rows(); ++row)
        cells.emplace_back(grid.text(row, column).trimmed());
    return cells;
}

} // namespace

bool clsDATEN::DFTF(const QString& SPV, const GridCells& msgFLX, int SPNR, const Indexes& SPI) {
    Guard guard(run_->user, dataErrorTitle, gridFailureLead(columnPhrase(SPV), msgFLX, SPNR, "geschrieben"));
    // The cells are collected inside the step and before writeColumn starts, so a grid that cannot
    // be read fails under the guard with the table untouched.
    return guard.step([&] { writeColumn(SPV, trimmedCells(msgFLX, SPNR), SPI); });
}

bool clsDATEN::DFTFM(const QString& SPV, const GridCells& msgFLX, int SPNR, const Indexes& SPI) {
    return DFTF(SPV, msgFLX, SPNR, SPI);
}

bool clsDATEN::DTFF(const QString& SPV, GridCells& msgFLX, int SPNR, const Indexes& SPI, int ZNR) {
    // ZNR 0 and 1 both start at row 1, while 3 starts at row 4.
    const int firstRow = ZNR <= GridCells::fixedRows ? GridCells::fixedRows : ZNR + 1;
    const auto makeRoom = [&](std::size_t count) {
        msgFLX.setEmptyTable(count == 0);
        // The grid only grows: 6 values from row 1 need 7 rows, header included, and a grid of 10
        // keeps its 10 along with the old text below.
        if (count > 0)
            msgFLX.setRows(std::max(msgFLX.rows(), firstRow + static_cast<int>(count)));
    };
    // The row number counts nulls too, so a value after a skipped null still lands in its own grid
    // row.
    const auto fillCell = [&](std::size_t row, const Value& value) {
        msgFLX.setText(firstRow + static_cast<int>(row), SPNR, value.toText());
        run_->user.keepAlive();
    };
    Guard guard(run_->user, dataErrorTitle, gridFailureLead(columnPhrase(SPV), msgFLX, SPNR, "eingelesen"));
    return readRows(guard, SPV, SPI, fillCell, makeRoom);
}

bool clsDATEN::DTFFM(const QString& SPV, GridCells& msgFLX, int SPNR, const Indexes& SPI) {
    return DTFF(SPV, msgFLX, SPNR, SPI);
}

} // namespace velmora
