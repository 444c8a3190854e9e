#pragma once

// The inside of the database layer: the only code that sees SQLite.

#include "platform/database/connection.h"
#include "platform/failure.h"

#include <QHash>

#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora {

/// A column's declared type. SQLite takes any value in any column, so the types are kept here.
struct ColumnType {
    enum Kind { Any, Boolean, Int16, Int32, Single, Double, Text, DateTime };

    Kind kind = Any;
    int length = 0; ///< of a text; 0 for no limit

    static ColumnType declaredAs(const char* declaration);
    /// The value as a column of this type holds it. Throws when it cannot.
    Value convert(const Value& value) const;
};

/// Throws the failure that an SQLite result code stands for, unless it means success.
void check(int result, sqlite3* database);
/// Why a write failed, as far as SQLite or the system below it says.
Reason reasonOf(int result, sqlite3* database);

/// A prepared statement.
class Statement {
public:
    Statement(sqlite3* database, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Parameters count from 0.
    void bind(int parameter, const Value& value);
    void bind(const std::vector<Value>& values);
    /// True while there is another row. After the last one the statement is ready to run again.
    bool step();

    Cursor cursor() const { return Cursor(*this); }
    int columnCount() const;
    QString columnName(int column) const;
    ColumnType columnType(int column) const { return types_.at(column); }

private:
    friend class Cursor;
    sqlite3* database_;
    sqlite3_stmt* handle_ = nullptr;
    std::vector<ColumnType> types_;
};

struct Connection::State {
    /// With SQLite's flags beyond reading and writing, through the named file system or SQLite's usual one.
    explicit State(const QString& path, int flags = 0, const char* fileSystem = nullptr);
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// Runs a statement from the cache and calls `visit`, if given, for each row.
    void run(const QString& sql, const std::vector<Value>& parameters = {},
             const std::function<void(const Statement&)>& visit = {});
    ColumnType typeOf(const QString& table, const QString& column);
    /// The values of the fields, converted to the types of their columns.
    std::vector<Value> typed(const QString& table, const Fields& fields);
    /// After some errors, a full disk for one, SQLite rolls the whole transaction back by itself. Later writes
    /// would each be committed on their own and leave half a record, so they are refused.
    void requireIntactTransaction() const;

    sqlite3* handle = nullptr;
    int transactionDepth = 0;
    std::unordered_map<QString, std::unique_ptr<Statement>> statements;
    QHash<std::pair<QString, QString>, ColumnType> columnTypes;
};

// Pieces of statement text.
QString quotedName(const QString& name);
QString nameList(const std::vector<QString>& names);
/// " WHERE [a]=? AND [b]=?", or nothing. Appends the values to `parameters`.
QString whereClause(const Fields& conditions, std::vector<Value>& parameters);

} // namespace velmora
