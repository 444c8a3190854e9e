// The grid's cells, rows and columns, and their look.

#include "grid/grid_control.h"

#include "grid/cell_model.h"
#include "grid/cell_painting.h"
#include "platform/failure.h"
#include "platform/gui/units.h"

#include <QAbstractButton>
#include <QEvent>

#include <algorithm>
#include <limits>

namespace velmora {
namespace {

// Presents a table whose texts lie in a CellModel, with the header row and the fixed columns drawn
// by two header views. Row numbers and counts include the fixed rows. Changes of size are checked
// before anything is altered, and a value out of range throws a Failure. They then hand the
// current cell and the selection's end to the selection again, as either may lie outside the new
// size. Column changes all pass through layOutColumns.
constexpr int mostRows = std::numeric_limits<std::int16_t>::max();

int paddedLineHeight(const QFont& font) {
    return QFontMetrics(font).height() + 4;
}

} // namespace

GridControl::GridControl(int index, QWidget* parent) : QTableView(parent), index_(index), cells_(new CellModel(this)) {
    setObjectName(QString("msgFLX(%1)").arg(index));
    setHorizontalHeader(new FixedCells(Qt::Horizontal, *this));
    setVerticalHeader(new FixedCells(Qt::Vertical, *this));
    setCornerButtonEnabled(false);
    // The only button in the view at this point is the table's corner button; its events go to the
    // vertical header, which can then handle the corner.
    findChild<QAbstractButton*>()->installEventFilter(verticalHeader());
    setItemDelegate(new DataCells(*this));
    setModel(cells_);
    viewport()->setBackgroundRole(QPalette::Button);
    // The view opens no editors of its own; clsFLX lays its overlays over the cells.
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setHorizontalScrollMode(ScrollPerItem);
    setVerticalScrollMode(ScrollPerItem);
    selectRowsByFixedCells();

    // The row height must be set before the header height, which is read from it. One data row
    // exists before setColumns, whose layout ends by selecting a cell.
    verticalHeader()->setDefaultSectionSize(paddedLineHeight(font()));
    setHeaderHeight(dataRowHeight());
    cells_->insertBlankRows(fixedRows, 1);
    setColumns(2);
}

int GridControl::rows() const {
    return cells_->rows();
}

void GridControl::setRows(int count) {
    // Both refusals come before any row is touched: too few rows are an invalid property, too many
    // an overflow.
    if (count < fixedRows || count > mostRows)
        throw Failure(count < fixedRows ? Error::InvalidProperty : Error::Overflow);
    if (count > rows())
        cells_->insertBlankRows(rows(), count - rows());
    else if (count < rows())
        cells_->eraseRows(count, rows() - count);
    select(current_, end_);
}

QString GridControl::text(int row, int column) const {
    return cells_->text(row, column);
}

void GridControl::setText(int row, int column, const QString& text) {
    // The fixed columns are drawn by the vertical header, which therefore needs its own repaint.
    // The comparison has to precede the write, or old and new text would be equal.
    if (column < fixedColumns_ && cells_->text(row, column) != text)
        verticalHeader()->viewport()->update();
    cells_->setText(row, column, text);
}

void GridControl::setEmptyTable(bool empty) {
    emptyTable_ = empty;
    // A disabled widget gets no mouse or keyboard input. The rows themselves stay as they are.
    setEnabled(!empty);
    viewport()->update();
}

void GridControl::insertRow(int row) {
    // A row equal to rows() is allowed and appends at the end.
    if (row < fixedRows || row > rows())
        throw Failure(Error::OutOfRange);
    if (rows() == mostRows)
        throw Failure(Error::Overflow);
    cells_->insertBlankRows(row, 1);
    setCurrent(current_);
}

void GridControl::removeRow(int row) {
    // At least one data row has to remain; clearRows is the way to blank it.
    if (row < fixedRows || row >= rows() || rows() == fixedRows + 1)
        throw Failure(Error::OutOfRange);
    cells_->eraseRows(row, 1);
    setCurrent(current_);
}

void GridControl::clearRows() {
    // The first call drops all data rows, the second adds a blank one.
    setRows(fixedRows);
    setRows(fixedRows + 1);
}

int GridControl::columns() const {
    return cells_->columns();
}

void GridControl::setColumns(int count) {
    if (count < 1)
        throw Failure(Error::InvalidProperty);
    columns_.resize(count);
    // At least one column stays outside the fixed ones: with three fixed, a reduction to two
    // columns leaves one fixed. This must happen before layOutColumns reads the number.
    fixedColumns_ = std::min(fixedColumns_, count - 1);
    cells_->setColumns(count);
    layOutColumns();
}

void GridControl::setFixedColumns(int count) {
    if (count < 0 || count > columns())
        throw Failure(Error::InvalidProperty);
    fixedColumns_ = count;
    layOutColumns();
}

int GridControl::columnTwips(int column) const {
    return columns_.at(column).twips;
}

void GridControl::setColumnTwips(int column, int twips) {
    if (twips < 0)
        throw Failure(Error::InvalidProperty);
    columns_.at(column).twips = twips;
    layOutColumns();
}

Qt::Alignment GridControl::alignment(int column) const {
    return columns_.at(column).alignment;
}

void GridControl::setAlignment(int column, Qt::Alignment alignment) {
    columns_.at(column).alignment = alignment;
    viewport()->update();
}

void GridControl::layOutColumns() {
    int fixedWidth = 0;
    for (int column = 0; column < columns(); ++column) {
        setColumnWidth(column, pixels(columnTwips(column)));
        // Fixed columns are hidden in the body, and the vertical header takes their room. Its
        // width adds up the rounded pixel widths, so 30 and 20 pixels make 50 and match the
        // columns as drawn.
        setColumnHidden(column, column < fixedColumns_);
        if (column < fixedColumns_)
            fixedWidth += pixels(columnTwips(column));
    }
    verticalHeader()->setFixedWidth(fixedWidth);
    updateGeometries();
    select(current_, end_);
}

int GridControl::dataRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

int GridControl::headerHeight() const {
    // setFixedHeight sets the minimum at once, so this is right even before the header has been
    // laid out.
    return horizontalHeader()->minimumHeight();
}

void GridControl::setHeaderHeight(int height) {
    horizontalHeader()->setFixedHeight(height);
    updateGeometries();
}

QColor GridControl::textColour() const {
    return palette().color(QPalette::Active, QPalette::Text);
}

void GridControl::setTextColour(const QColor& colour) {
    QPalette colours = palette();
    // Colours are set and read in the active group by name; without it, a disabled grid would
    // answer with its disabled colour.
    colours.setColor(QPalette::Active, QPalette::Text, colour);
    setPalette(colours);
}

QColor GridControl::fixedColour() const {
    return palette().color(QPalette::Active, QPalette::Button);
}

void GridControl::changeEvent(QEvent* event) {
    // Qt delivers this event within setFont, so a caller can read the new dataRowHeight right
    // afterwards. The header height does not follow and has to be set by the caller.
    if (event->type() == QEvent::FontChange)
        verticalHeader()->setDefaultSectionSize(paddedLineHeight(font()));
    QTableView::changeEvent(event);
}

} // namespace velmora
