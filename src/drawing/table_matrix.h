#pragma once

#include "platform/value.h"

#include <vector>

namespace velmora {

/// The cells of one block of a table: numbers, or texts that may hold markup.
class TABELLENMATRIX {
public:
    /// All cells empty.
    explicit TABELLENMATRIX(int columns = 0, int rows = 0);
    /// Row by row. The first row sets the number of columns.
    TABELLENMATRIX(std::initializer_list<std::vector<Value>> rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// Adds a row. Missing cells are empty; too many throw `Error::OutOfRange`.
    void addRow(const std::vector<Value>& cells);

    /// Throws `Error::OutOfRange`.
    Value& operator()(int column, int row) { return cells_[indexOf(column, row)]; }
    const Value& operator()(int column, int row) const { return cells_[indexOf(column, row)]; }

private:
    std::size_t indexOf(int column, int row) const;

    int columns_;
    int rows_;
    std::vector<Value> cells_;
};

} // namespace velmora
