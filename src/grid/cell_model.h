#pragma once

#include <QAbstractTableModel>

#include <vector>

namespace velmora {

/// The texts of a `GridControl`. Its own members count rows as the grid does, with the header as row 0; towards Qt
/// the header is no row.
class CellModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rows() const { return static_cast<int>(rows_.size()); }
    int columns() const { return static_cast<int>(rows_.front().size()); }
    QModelIndex indexOf(int row, int column) const { return index(row - 1, column); }

    /// Throws when there is no such cell.
    const QString& text(int row, int column) const;
    void setText(int row, int column, const QString& text);

    void insertBlankRows(int first, int count);
    void eraseRows(int first, int count);
    void setColumns(int count);

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows() - 1; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::vector<QString>> rows_{1};
};

} // namespace velmora
