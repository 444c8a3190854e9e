/*
 * Stores a table's cells row after row in one vector that holds columns times rows cells, and
 * throws on sizes or positions outside that grid.
 */
#include "drawing/table_matrix.h"

#include "platform/failure.h"

namespace velmora {

TABELLENMATRIX::TABELLENMATRIX(int columns, int rows) : columns_(columns), rows_(rows) {
    if (columns < 0 || rows < 0)
        throw Failure(Error::OutOfRange);
    cells_.resize(static_cast<std::size_t>(columns) * rows);
}

TABELLENMATRIX::TABELLENMATRIX(std::initializer_list<std::vector<Value>> rows)
    : TABELLENMATRIX(std::empty(rows) ? 0 : static_cast<int>(rows.begin()->size())) {
    for (const std::vector<Value>& row : rows)
        addRow(row);
}

void TABELLENMATRIX::addRow(const std::vector<Value>& cells) {
    if (std::ssize(cells) > columns_)
        throw Failure(Error::OutOfRange);
    cells_.insert(cells_.end(), cells.begin(), cells.end());
    // Fills a short row with empty cells, so that the next one starts in column 0. With 3 columns
    // and one row, adding 2 cells makes 5, and the resize makes 6.
    cells_.resize(static_cast<std::size_t>(columns_) * ++rows_);
}

std::size_t TABELLENMATRIX::indexOf(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        throw Failure(Error::OutOfRange);
    return static_cast<std::size_t>(row) * columns_ + column;
}

} // namespace velmora
