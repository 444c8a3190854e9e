#pragma once

#include <QString>

namespace velmora {

/// What the store needs of a grid. Rows and columns count from 0, and a cell that does not exist throws.
class GridCells {
public:
    /// Row 0 is the header; the data rows follow it.
    static constexpr int fixedRows = 1;

    virtual ~GridCells() = default;

    /// The grid's number among the grids of its window.
    virtual int index() const = 0;

    /// The number of rows, the header included.
    virtual int rows() const = 0;
    virtual void setRows(int count) = 0;

    virtual QString text(int row, int column) const = 0;
    virtual void setText(int row, int column, const QString& text) = 0;

    /// A grid that stands for a table without rows is grey and disabled. A grid that is only disabled, as all
    /// controls are during a long command, keeps its rows.
    virtual bool isEmptyTable() const = 0;
    virtual void setEmptyTable(bool empty) = 0;
};

} // namespace velmora
