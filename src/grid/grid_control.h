#pragma once

#include "store/bindings/grid_cells.h"

#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

class CellModel;

/// A place in a grid. Row 0 is the header.
struct Cell {
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
};

/// A table of texts with a header row, fixed leading columns and one rectangular selection. It edits nothing itself:
/// it reports what the user does, and `clsFLX` acts on that. Widths are in twips.
class GridControl : public QTableView, public GridCells {
public:
    /// Two columns and one data row. The control's name is "msgFLX(`index`)".
    explicit GridControl(int index, QWidget* parent = nullptr);

    /// What the user does. Only `scrolled` also follows changes that the program makes.
    struct Events {
        std::function<void(char16_t)> characterTyped = [](char16_t) {}; ///< Enter is 13
        std::function<void(float)> mousePressed = [](float) {};         ///< twips from the left edge
        std::function<void()> mouseReleased = [] {};
        std::function<void()> doubleClicked = [] {};
        std::function<void()> currentChanged = [] {};
        std::function<void()> scrolled = [] {};
        std::function<void()> copyKey = [] {};
        std::function<void()> pasteKey = [] {};
    } on;

    int index() const override { return index_; }
    int rows() const override;
    void setRows(int count) override;
    QString text(int row, int column) const override;
    void setText(int row, int column, const QString& text) override;
    bool isEmptyTable() const override { return emptyTable_; }
    void setEmptyTable(bool empty) override;

    /// Inserts a blank data row before `row`.
    void insertRow(int row);
    /// Removes a data row. The only one cannot be removed.
    void removeRow(int row);
    /// Leaves one blank data row.
    void clearRows();

    int columns() const;
    void setColumns(int count);
    /// The leading columns that look like the header, do not scroll and cannot be selected.
    int fixedColumns() const { return fixedColumns_; }
    void setFixedColumns(int count);
    int columnTwips(int column) const;
    void setColumnTwips(int column, int twips);
    /// Of the data cells; fixed cells are always centred.
    Qt::Alignment alignment(int column) const;
    void setAlignment(int column, Qt::Alignment alignment);

    /// In pixels. The data rows follow the font.
    int dataRowHeight() const;
    int headerHeight() const;
    void setHeaderHeight(int height);
    QColor textColour() const;
    void setTextColour(const QColor& colour);
    /// The background of the fixed cells, and of all cells in the empty-table state.
    QColor fixedColour() const;

    /// The cell that input goes to. The selection reaches from it to `selectionEnd`.
    Cell current() const { return current_; }
    Cell selectionEnd() const { return end_; }
    /// Places outside the data cells count as the nearest one.
    void select(Cell current, Cell end);
    void setCurrent(Cell cell) { select(cell, cell); }
    void selectAll() override;

    /// The selection as text: tabs between the cells, carriage returns between the rows.
    QString clip() const;
    /// Spreads such a text, with line ends of any kind, over the selection. No other cell changes.
    void setClip(const QString& block);

    /// Where a data cell lies in the control, in pixels.
    QRect cellRect(Cell cell) const;
    void scrollIntoView(Cell cell);
    /// Whether any of it is scrolled into view.
    bool isColumnVisible(int column) const;
    bool hasVerticalScrollBar() const;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Column {
        int twips = 960;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    void layOutColumns();
    Cell nearestDataCell(Cell cell) const;
    /// The selection with columns as x and rows as y.
    QRect selectedBlock() const;

    void selectRowsByFixedCells();
    /// Moves the current cell, or with `extend` the end of the selection.
    void moveTo(Cell cell, bool extend);
    /// Where a key leads from a cell, if it is one that moves.
    std::optional<Cell> destination(const QKeyEvent& key, Cell from) const;

    int index_;
    CellModel* cells_;
    std::vector<Column> columns_;
    int fixedColumns_ = 0;
    bool emptyTable_ = false;
    bool pressed_ = false;
    bool dragging_ = false;
    Cell current_{fixedRows, 0};
    Cell end_ = current_;
};

} // namespace velmora
