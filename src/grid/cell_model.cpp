/*
 * Holds a grid's texts row by row, with the header in row 0, and offers the data rows to Qt as a
 * table. Every change is announced to the attached views, with row numbers one lower than here.
 */
#include "grid/cell_model.h"

#include "platform/failure.h"

namespace velmora {

const QString& CellModel::text(int row, int column) const {
    if (row < 0 || row >= rows() || column < 0 || column >= columns())
        throw Failure(Error::OutOfRange);
    return rows_[row][column];
}

void CellModel::setText(int row, int column, const QString& text) {
    // The comparison also checks the range, which the write below relies on. An equal text sends
    // no signal.
    if (this->text(row, column) == text)
        return;
    rows_[row][column] = text;
    if (row == 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
    else
        Q_EMIT dataChanged(indexOf(row, column), indexOf(row, column), {Qt::DisplayRole});
}

void CellModel::insertBlankRows(int first, int count) {
    // Qt wants the first and last new row, both in its own count: two rows inserted at 3 are its
    // rows 2 and 3.
    beginInsertRows({}, first - 1, first + count - 2);
    rows_.insert(rows_.begin() + first, count, std::vector<QString>(columns()));
    endInsertRows();
}

void CellModel::eraseRows(int first, int count) {
    beginRemoveRows({}, first - 1, first + count - 2);
    rows_.erase(rows_.begin() + first, rows_.begin() + first + count);
    endRemoveRows();
}

void CellModel::setColumns(int count) {
    beginResetModel();
    for (auto& row : rows_)
        row.resize(count);
    endResetModel();
}

QVariant CellModel::data(const QModelIndex& index, int role) const {
    return role == Qt::DisplayRole && index.isValid() ? text(index.row() + 1, index.column()) : QVariant();
}

QVariant CellModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const bool isColumn = orientation == Qt::Horizontal && section >= 0 && section < columns();
    return role == Qt::DisplayRole && isColumn ? text(0, section) : QVariant();
}

} // namespace velmora
