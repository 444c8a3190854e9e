/*
 * Reads the rows of a selection into memory once, each with its row id, and answers values from
 * there. Changes find their row by that id and go to the table before the copy in memory, so a
 * write that throws leaves its row in the copy as it was. The rows and their ids run in parallel
 * and must grow and shrink together.
 */
#include "platform/database/record_set.h"

#include "platform/database/statement.h"
#include "platform/failure.h"

#include <sqlite3.h>

#include <algorithm>

namespace velmora {
namespace {

/// Row numbers fit a double exactly far beyond the size of any file.
Fields rowWith(std::int64_t rowId) {
    return {{"rowid", static_cast<double>(rowId)}};
}

} // namespace

RecordSet::RecordSet(Connection& connection, Selection selection)
    : connection_(connection), selection_(std::move(selection)) {
    std::vector<QString> order = selection_.order;
    order.emplace_back("rowid");
    std::vector<Value> parameters;
    // The row id comes last so that it can be taken off the back of each row: with columns a and
    // b, a row arrives as a, b, rowid and is kept as a, b.
    const QString sql = "SELECT " + nameList(selection_.columns) + ",rowid FROM " + quotedName(selection_.table) +
                        whereClause(selection_.where, parameters) + " ORDER BY " + nameList(order);
    rows_ = connection.query(sql, parameters);
    for (Row& row : rows_) {
        rowIds_.push_back(static_cast<std::int64_t>(row.back().toDouble()));
        row.pop_back();
    }
}

const Value& RecordSet::value(std::size_t row, std::size_t column) const {
    if (row >= size() || column >= selection_.columns.size())
        throw Failure(Error::OutOfRange);
    return rows_[row][column];
}

const Value& RecordSet::value(std::size_t row, const QString& column) const {
    const auto& columns = selection_.columns;
    // An unknown name gives the number of columns as its position, which the other overload
    // refuses as out of range.
    return value(row, std::find(columns.begin(), columns.end(), column) - columns.begin());
}

void RecordSet::update(std::size_t row, const Fields& values) {
    if (row >= size())
        throw Failure(Error::OutOfRange);
    connection_.update(selection_.table, values, rowWith(rowIds_[row]));
    keep(rows_[row], values);
}

void RecordSet::append(const Fields& values) {
    connection_.insert(selection_.table, values);
    // SQLite keeps only the row id of a connection's latest insert, so it must be asked for before
    // another one.
    rowIds_.push_back(sqlite3_last_insert_rowid(connection_.state().handle));
    keep(rows_.emplace_back(selection_.columns.size(), Null{}), values);
}

void RecordSet::removeFrom(std::size_t first) {
    while (size() > first) {
        connection_.remove(selection_.table, rowWith(rowIds_.back()));
        rowIds_.pop_back();
        rows_.pop_back();
    }
}

// Values for columns outside the selection reach the table but are not kept here.
void RecordSet::keep(Row& row, const Fields& values) {
    for (const Field& field : values)
        for (std::size_t column = 0; column < row.size(); ++column)
            if (selection_.columns[column] == field.column)
                row[column] = connection_.converted(selection_.table, field.column, field.value);
}

} // namespace velmora
