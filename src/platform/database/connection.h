#pragma once

#include "platform/value.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

/// A column with a value: an assignment in a write, an equality in a condition.
struct Field {
    QString column;
    Value value;
};
using Fields = std::vector<Field>;
using Row = std::vector<Value>;

class Statement;
class WriteWatch;

/// The row that a running query stands on. Columns count from 0.
class Cursor {
public:
    /// The value in the column's own type, or null.
    Value value(int column) const;
    bool isNull(int column) const;
    // Shortcuts for reading long tables; null gives 0.
    float single(int column) const;
    std::int32_t integer(int column) const;

private:
    friend class Statement;
    explicit Cursor(const Statement& statement) : statement_(statement) {}
    const Statement& statement_;
};

/// A connection to one database file. Every operation throws a `Failure` when it fails.
///
/// `insert`, `update` and `Inserter` convert each value to its column's type: singles round, text lengths and
/// integer ranges hold, a text in a number column is read in the user's locale, and the empty value and the empty text
/// become null. Values are always bound, never part of a statement's text; names are the program's own constants.
class Connection {
public:
    /// A closed connection.
    Connection();
    explicit Connection(const QString& path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Writes a new database with the tables of `schema`: the whole file or none. Never overwrites any content.
    static void create(const QString& path, const QString& schema);

    /// Opens an existing, undamaged database in place of the present one. Never creates a file, and leaves one that
    /// it refuses untouched. After a failure the connection is closed. With `patience`, each operation waits that long
    /// for a lock that another connection holds, in place of the usual half minute.
    void open(const QString& path, std::optional<std::chrono::milliseconds> patience = std::nullopt);
    /// As `open`, without reading the file through for damage first.
    void openUnchecked(const QString& path, std::optional<std::chrono::milliseconds> patience = std::nullopt);
    void close();
    bool isOpen() const;
    const QString& path() const;
    /// The database as one file with a rollback journal would hold it, whatever journal its own file has: the
    /// changes that wait in a write-ahead log are in it.
    QByteArray image();
    /// Writes the same into a new file, page by page, without holding the database in memory. The file must not exist;
    /// it is not flushed to the disk. `watch` learns every write into it.
    void copyInto(const QString& file, WriteWatch* watch = nullptr);

    /// All rows of a query with "?" for each parameter.
    std::vector<Row> query(const QString& sql, const std::vector<Value>& parameters = {});
    /// As `query`, without keeping the rows.
    void forEachRow(const QString& sql, const std::vector<Value>& parameters,
                    const std::function<void(const Cursor&)>& visit);
    /// Runs one statement and returns the number of rows it changed. Parameters are not converted.
    int execute(const QString& sql, const std::vector<Value>& parameters = {});

    void insert(const QString& table, const Fields& values);
    /// These two return the number of rows concerned.
    int update(const QString& table, const Fields& values, const Fields& where);
    int remove(const QString& table, const Fields& where);
    /// The value as `insert` and `update` write it into that column. Throws where they would.
    Value converted(const QString& table, const QString& column, const Value& value);

    /// The names of all tables, in the order in which they were created.
    std::vector<QString> tables();
    /// The names of a table's columns, in their order. Throws when there is no such table.
    std::vector<QString> columns(const QString& table);

private:
    friend class Inserter;
    friend class RecordSet;
    friend class Transaction;
    struct State;
    State& state();
    std::unique_ptr<State> state_;
    QString path_;
};

/// All writes during its life take effect together at `commit`, or not at all. Transactions nest.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    bool finished_ = false;
};

/// Appends many rows to the same columns of one table. The connection must stay open meanwhile.
class Inserter {
public:
    Inserter(Connection& connection, const QString& table, const std::vector<QString>& columns);
    ~Inserter();

    void add(std::span<const Value> row);
    void add(std::initializer_list<Value> row) { add(std::span(row.begin(), row.size())); }

private:
    struct Prepared;
    std::unique_ptr<Prepared> prepared_;
};

} // namespace velmora
