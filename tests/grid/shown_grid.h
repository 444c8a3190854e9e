#pragma once

#include "grid/input_grid.h"
#include "support/testing.h"

#include <QLineEdit>

namespace velmora {

inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << "row " << cell.row << ", column " << cell.column;
}

/// The data cells as text: columns joined by "|", rows by ";".
QString cellsOf(const GridControl& grid);
/// Replaces the data rows by such a text.
void setCells(GridControl& grid, const QString& cells);

/// A grid with the focus in a window, beside a text field. Its columns: a number, a depth from 0 to 100 with two
/// decimals, and one that takes any text.
struct ShownGrid : testing::Test, TestRun {
    ShownGrid();

    /// Gives the grid columns of these types, without formats or limits.
    void setColumns(const std::vector<SPALTENTYP>& types);
    QString cells() const { return cellsOf(grid); }
    void fill(const QString& cells) { setCells(grid, cells); }

    // Keys go to the control that has the focus; "\n" is Enter.
    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// A point in the window, `across` of the way through a cell.
    QPoint at(Cell cell, double across = 0.5) const;
    void click(QPoint point, Qt::KeyboardModifiers modifiers = {});
    void doubleClick(Cell cell);
    void drag(QPoint from, QPoint to);

    QWidget window;
    InputGrid& input = *new InputGrid(run, 4, &window);
    QLineEdit& field = *new QLineEdit(&window);
    GridControl& grid = input.msgFLX;
    clsFLX& table = input.table;
};

} // namespace velmora
