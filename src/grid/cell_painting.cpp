/*
 * Paints the cells of a grid: the data cells as a delegate, the header row and the fixed columns
 * as header views. Both classes ask the grid for texts, colours and fonts at each paint and keep
 * no copy. Their texts all go through one function that fits them to the cell. Rows are counted
 * with the header as row 0, so a row number from Qt is first raised by the fixed rows.
 */
#include "grid/cell_painting.h"

#include "grid/grid_control.h"
#include "platform/gui/units.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>

namespace velmora {
namespace {

/// A number with digits cut off would mislead, so a long text gets smaller letters before it gets an ellipsis.
void paintText(QPainter& painter, const QRect& cell, const QString& text, QFont font, Qt::Alignment alignment) {
    constexpr int margin = 2;
    constexpr int smallestPixels = 9;
    const QRect area = cell.adjusted(margin, 0, -margin, 0);
    // The width is measured before each reduction, so a text that fits keeps its size. A text too
    // wide at 12 pixels is tried at 11, 10 and 9; after that the ellipsis takes over.
    for (int size = QFontInfo(font).pixelSize() - 1;
         size >= smallestPixels && QFontMetrics(font).horizontalAdvance(text) > area.width(); --size)
        font.setPixelSize(size);
    painter.setFont(font);
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width() + 1));
}

} // namespace

DataCells::DataCells(GridControl& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

void DataCells::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const Cell cell{index.row() + GridCells::fixedRows, index.column()};
    // The view uses the same painter for the next cell, so pen and font must be restored at the
    // end.
    painter->save();
    painter->fillRect(option.rect, grid_.isEmptyTable() ? grid_.fixedColour() : option.palette.color(QPalette::Base));
    if (option.state.testFlag(QStyle::State_Selected) && !grid_.isEmptyTable()) {
        QColor tint = grid_.palette().color(QPalette::Active, QPalette::Highlight);
        // The tint is translucent, stronger with the focus than without, and goes on before the
        // text so that it does not dull the letters.
        tint.setAlpha(grid_.hasFocus() ? 70 : 30);
        painter->fillRect(option.rect, tint);
    }
    if (cell == grid_.current() && grid_.hasFocus()) {
        painter->setPen(grid_.palette().color(QPalette::Highlight));
        // A one-pixel pen draws the right and bottom edges just outside the rectangle, hence the
        // pixel less.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->setPen(grid_.textColour());
    paintText(*painter, option.rect, grid_.text(cell.row, cell.column), grid_.font(), grid_.alignment(cell.column));
    painter->restore();
}

FixedCells::FixedCells(Qt::Orientation orientation, GridControl& grid) : QHeaderView(orientation, &grid), grid_(grid) {
    setSectionResizeMode(Fixed);
    // Allows columns narrower than the style's own minimum, down to nothing.
    setMinimumSectionSize(0);
}

void FixedCells::paintSection(QPainter* painter, const QRect& area, int section) const {
    if (orientation() == Qt::Horizontal)
        paintCell(*painter, area, 0, section);
    else
        paintFixedColumns(*painter, area, section + GridCells::fixedRows);
}

bool FixedCells::eventFilter(QObject* watched, QEvent* event) {
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    if (!corner || event->type() != QEvent::Paint)
        return QHeaderView::eventFilter(watched, event);
    // The corner belongs to row 0 of the fixed columns. Returning true below keeps the button from
    // painting itself over this.
    QPainter painter(corner);
    paintFixedColumns(painter, corner->rect(), 0);
    return true;
}

// `area` is a copy that moves along: columns 40 and 30 pixels wide are painted at offsets 0 and
// 40.
void FixedCells::paintFixedColumns(QPainter& painter, QRect area, int row) const {
    for (int column = 0; column < grid_.fixedColumns(); ++column) {
        area.setWidth(pixels(grid_.columnTwips(column)));
        paintCell(painter, area, row, column);
        area.translate(area.width(), 0);
    }
}

void FixedCells::paintCell(QPainter& painter, const QRect& area, int row, int column) const {
    painter.fillRect(area, grid_.fixedColour());
    painter.setPen(palette().color(QPalette::Active, QPalette::Mid));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    // A wide unit may reach into its neighbours, so the header has no upright rules.
    if (row > 0)
        painter.drawLine(area.topRight(), area.bottomRight());
    painter.setPen(grid_.isEmptyTable() ? palette().color(QPalette::Disabled, QPalette::Text) : grid_.textColour());
    paintText(painter, area.adjusted(0, 0, -1, -1), grid_.text(row, column), grid_.font(), Qt::AlignHCenter);
}

} // namespace velmora
