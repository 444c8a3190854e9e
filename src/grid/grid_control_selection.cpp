// The grid's selection, its block text, and what is scrolled into view.

#include "grid/grid_control.h"

#include "grid/cell_model.h"
#include "grid/text_lines.h"
#include "platform/gui/units.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace velmora {

// The order of the bounds settles odd grids: without a data row the result is `fixedRows`, with
// fixed columns only it is the last column. Callers may pass -1 or `rows()`.
Cell GridControl::nearestDataCell(Cell cell) const {
    return {std::max(fixedRows, std::min(cell.row, rows() - 1)),
            std::min(std::max(cell.column, fixedColumns_), columns() - 1)};
}

void GridControl::select(Cell current, Cell end) {
    current_ = nearestDataCell(current);
    end_ = nearestDataCell(end);
    const QRect block = selectedBlock();
    // NoUpdate keeps this call from touching the selection, which is then replaced as one block.
    // Reporting a new current cell is left to `moveTo`.
    selectionModel()->setCurrentIndex(cells_->indexOf(current_.row, current_.column), QItemSelectionModel::NoUpdate);
    selectionModel()->select(
        QItemSelection(cells_->indexOf(block.top(), block.left()), cells_->indexOf(block.bottom(), block.right())),
        QItemSelectionModel::ClearAndSelect);
}

void GridControl::selectAll() {
    select({}, {rows(), columns()});
}

// Holds whichever way the selection was drawn, edges included: from row 5, column 3 to row 2,
// column 1 gives top 2, left 1, height 4, width 3.
QRect GridControl::selectedBlock() const {
    return QRect::span({current_.column, current_.row}, {end_.column, end_.row});
}

QString GridControl::clip() const {
    const QRect block = selectedBlock();
    QStringList lines;
    for (int row = block.top(); row <= block.bottom(); ++row) {
        QStringList texts;
        for (int column = block.left(); column <= block.right(); ++column)
            texts << text(row, column);
        lines << texts.join('\t');
    }
    return lines.join('\r');
}

void GridControl::setClip(const QString& block) {
    const QRect target = selectedBlock();
    const QStringList lines = splitLines(block);
    // The smaller of text and selection decides: of three lines on two selected rows the third is
    // dropped, and a single line leaves the second row as it is.
    for (int row = 0; row < std::min<qsizetype>(lines.size(), target.height()); ++row) {
        const QStringList texts = lines[row].split('\t');
        for (int column = 0; column < std::min<qsizetype>(texts.size(), target.width()); ++column)
            setText(target.top() + row, target.left() + column, texts[column]);
    }
}

QRect GridControl::cellRect(Cell cell) const {
    return visualRect(cells_->indexOf(cell.row, cell.column)).translated(viewport()->pos());
}

void GridControl::scrollIntoView(Cell cell) {
    // The scroll bars learn of new rows only with the next layout.
    updateGeometries();
    scrollTo(cells_->indexOf(cell.row, cell.column));
}

bool GridControl::isColumnVisible(int column) const {
    // The scroll bar counts columns, not pixels: with one fixed column and a value of 2, columns 1
    // and 2 are scrolled out and column 3 follows the fixed one.
    const int leftColumn = fixedColumns_ + horizontalScrollBar()->value();
    const auto scrolledOut = [&](int candidate) { return candidate >= fixedColumns_ && candidate < leftColumn; };
    int left = 0;
    for (int before = 0; before < column; ++before)
        left += scrolledOut(before) ? 0 : pixels(columnTwips(before));
    return !scrolledOut(column) && left < width();
}

bool GridControl::hasVerticalScrollBar() const {
    return verticalScrollBar()->maximum() > 0;
}

void GridControl::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0) {
        // At the end of its range Qt would cut the left column, whose header could then not stand over it.
        horizontalHeader()->setOffsetToSectionPosition(horizontalScrollBar()->value());
        viewport()->update();
    }
    // Comes last, so that a listener finds header and cells already in their new places.
    on.scrolled();
}

} // namespace velmora
