#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace velmora {

class GridControl;

/// Paints the data cells of a grid.
class DataCells : public QStyledItemDelegate {
public:
    explicit DataCells(GridControl& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const GridControl& grid_;
};

/// Paints the header row or the fixed columns of a grid. As Qt's headers they stay in place while the rest scrolls.
class FixedCells : public QHeaderView {
public:
    FixedCells(Qt::Orientation orientation, GridControl& grid);

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintSection(QPainter* painter, const QRect& area, int section) const override;
    /// Paints the watched widget as the corner where the two meet.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintFixedColumns(QPainter& painter, QRect area, int row) const;
    void paintCell(QPainter& painter, const QRect& area, int row, int column) const;

    const GridControl& grid_;
};

} // namespace velmora
