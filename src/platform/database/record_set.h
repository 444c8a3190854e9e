#pragma once

#include "platform/database/connection.h"

namespace velmora {

/// Which columns of which rows of a table, in which order.
struct Selection {
    QString table;
    std::vector<QString> columns;
    /// Equalities that all have to hold.
    Fields where;
    /// Ascending. Rows that tie stay in the order in which they were added.
    std::vector<QString> order;
};

/// The rows of a selection as they were when it was opened. Changes made through it go to the table at once.
class RecordSet {
public:
    RecordSet(Connection& connection, Selection selection);

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// A value by row number and by the column's position in the selection, or its name.
    const Value& value(std::size_t row, std::size_t column = 0) const;
    const Value& value(std::size_t row, const QString& column) const;

    void update(std::size_t row, const Fields& values);
    void append(const Fields& values);
    /// Deletes the rows from `first` to the end.
    void removeFrom(std::size_t first);

private:
    void keep(Row& row, const Fields& values);

    Connection& connection_;
    Selection selection_;
    std::vector<Row> rows_;
    std::vector<std::int64_t> rowIds_;
};

} // namespace velmora
