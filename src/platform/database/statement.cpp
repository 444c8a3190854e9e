/*
 * Runs prepared SQLite statements and carries values between them and the program. A statement
 * notes the declared type of each result column when it is prepared; then its parameters are
 * bound, each step moves to a row, and a cursor reads that row by those types. The result codes of
 * preparing, binding and resetting go through one check, which turns an error into a Failure with
 * a reason. The helpers at the end build the quoted names and conditions from which SQL is put
 * together.
 */
#include "platform/database/statement.h"

#include "platform/failure.h"
#include "platform/numbers.h"

#include <sqlite3.h>

#include <cmath>

namespace velmora {
namespace {

// Used both to bind and to read: stored text that does not fit this format comes back as text
// instead of a moment. With its fixed width and the year first, the text sorts in order of time.
constexpr const char* storedDateTime = "yyyy-MM-dd HH:mm:ss.zzz";

QString textOf(sqlite3_stmt* handle, int column) {
    // The text must be fetched before its length: this call may convert the value to UTF-8, and
    // the length then counts the bytes of that form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(handle, column));
}

int bindText(sqlite3_stmt* handle, int position, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // SQLite has to make its own copy, since the bytes are gone when this function returns.
    return sqlite3_bind_text64(handle, position, bytes.constData(), bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

// Matches the beginning of the declaration in any letter case. A column that is an expression has
// no declaration and gets the default type.
ColumnType ColumnType::declaredAs(const char* declaration) {
    static constexpr std::pair<const char*, Kind> kinds[]{
        {"BOOLEAN", Boolean}, {"SMALLINT", Int16}, {"INTEGER", Int32}, {"FLOAT", Single},
        {"DOUBLE", Double},   {"VARCHAR", Text},   {"TEXT", Text},     {"DATETIME", DateTime},
    };
    const QByteArray text = QByteArray(declaration).toUpper();
    // For VARCHAR(40), what follows the bracket is "40)", and without its last character 40. For
    // plain TEXT there is no bracket, so "TEX" is read as a number and gives 0, which means no
    // limit.
    for (const auto& [name, kind] : kinds)
        if (text.startsWith(name))
            return {kind, text.mid(text.indexOf('(') + 1).chopped(1).toInt()};
    return {};
}

// An empty text becomes Null whatever the kind, before any conversion is tried.
Value ColumnType::convert(const Value& value) const {
    const auto* text = std::get_if<QString>(&value.variant());
    if (value.isEmpty() || value.isNull() || (text && text->isEmpty()))
        return Null{};
    switch (kind) {
    case Boolean:
        return value.toBool();
    case Int16:
        return value.toInt16();
    case Int32:
        return value.toInt32();
    case Single:
        return value.toSingle();
    case Double:
        return value.toDouble();
    case DateTime:
        return value.toDateTime();
    case Text:
        // The length counts UTF-16 units, not bytes: four letters in a VARCHAR(3) are refused
        // rather than cut.
        if (length > 0 && value.toText().size() > length)
            throw Failure(Error::TextTooLong, value.toText());
        return value.toText();
    case Any:
        break;
    }
    return value;
}

Reason reasonOf(int result, sqlite3* database) {
    // SQLite writes no more through a connection whose file no longer lies under the name that it was opened by.
    if (database && sqlite3_extended_errcode(database) == SQLITE_READONLY_DBMOVED)
        return Reason::Moved;
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY. A moved
    // file would likewise come out as SQLITE_READONLY, so it has to be told apart before this.
    switch (result & 0xff) {
    case SQLITE_FULL:
        return Reason::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Reason::NoPermission;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Reason::Locked;
    default:
        return reasonOfSystemError(sqlite3_system_errno(database));
    }
}

// Must follow the failed call directly, since the message and the extended code that SQLite gives
// are those of the connection's latest call.
void check(int result, sqlite3* database) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    const QString file = sqlite3_db_filename(database, "main");
    if (result == SQLITE_NOTADB)
        throw Failure(Error::NotOurDatabase, file);
    if (result == SQLITE_CORRUPT)
        throw Failure(Error::DamagedDatabase, file);
    // The box names the database, since a run may have several open.
    const QString message = sqlite3_errmsg(database);
    throw Failure(Error::Database, file.isEmpty() ? message : message + " (" + file + ')', reasonOf(result, database));
}

Statement::Statement(sqlite3* database, const QString& sql) : database_(database) {
    // Only the first statement in the text is prepared; anything behind it is ignored. On an error
    // SQLite leaves the handle null, so there is nothing to finalize when this throws.
    check(sqlite3_prepare_v2(database, sql.toUtf8().constData(), -1, &handle_, nullptr), database);
    for (int column = 0; column < columnCount(); ++column)
        types_.push_back(ColumnType::declaredAs(sqlite3_column_decltype(handle_, column)));
}

Statement::~Statement() {
    sqlite3_finalize(handle_);
}

void Statement::bind(int parameter, const Value& value) {
    // Callers count parameters from 0, SQLite from 1.
    const int position = parameter + 1;
    int result = SQLITE_OK;
    if (value.is<float>() || value.is<double>()) {
        const double number = value.toDouble();
        // SQLite would store a NaN as NULL without a word, so numbers that are not finite are
        // refused.
        if (!std::isfinite(number))
            throw Failure(Error::Overflow);
        result = sqlite3_bind_double(handle_, position, number);
    } else if (value.isNumber() || value.is<bool>()) {
        result = sqlite3_bind_int(handle_, position, value.toInt32());
    } else if (value.is<QString>()) {
        result = bindText(handle_, position, value.toText());
    } else if (value.is<QDateTime>()) {
        result = bindText(handle_, position, value.toDateTime().toString(storedDateTime));
    } else {
        result = sqlite3_bind_null(handle_, position);
    }
    check(result, database_);
}

void Statement::bind(const std::vector<Value>& values) {
    // SQLite takes a parameter that was never bound for NULL, so a wrong count must not get
    // through.
    if (std::ssize(values) != sqlite3_bind_parameter_count(handle_))
        throw Failure(Error::InvalidArgument, sqlite3_sql(handle_));
    for (int parameter = 0; const Value& value : values)
        bind(parameter++, value);
}

bool Statement::step() {
    const int result = sqlite3_step(handle_);
    // The reset returns the error of the failed step, which is how it reaches the check. After the
    // last row it returns no error, and the statement can run again with the values still bound to
    // it.
    if (result != SQLITE_ROW)
        check(sqlite3_reset(handle_), database_);
    return result == SQLITE_ROW;
}

int Statement::columnCount() const {
    return sqlite3_column_count(handle_);
}

QString Statement::columnName(int column) const {
    return sqlite3_column_name(handle_, column);
}

Value Cursor::value(int column) const {
    sqlite3_stmt* handle = statement_.handle_;
    const ColumnType type = statement_.columnType(column);
    switch (sqlite3_column_type(handle, column)) {
    case SQLITE_NULL:
        return Null{};
    case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(handle, column);
        // A number that changes when cut to 32 bits goes on as a double: 3000000000 would become
        // -1294967296, so it is kept as 3000000000.0.
        const auto narrow = static_cast<std::int32_t>(number);
        return type.convert(narrow == number ? Value(narrow) : Value(static_cast<double>(number)));
    }
    case SQLITE_FLOAT:
        return type.convert(sqlite3_column_double(handle, column));
    default:
        // Text skips convert, so an empty one stays an empty text here and no length is checked.
        // Blobs are read as text too.
        const QString text = textOf(handle, column);
        if (type.kind != ColumnType::DateTime)
            return text;
        const QDateTime moment = QDateTime::fromString(text, storedDateTime);
        return moment.isValid() ? Value(moment) : Value(text);
    }
}

bool Cursor::isNull(int column) const {
    return sqlite3_column_type(statement_.handle_, column) == SQLITE_NULL;
}

float Cursor::single(int column) const {
    if (sqlite3_column_type(statement_.handle_, column) == SQLITE_FLOAT)
        return toSingle(sqlite3_column_double(statement_.handle_, column));
    return value(column).orEmpty().toSingle();
}

std::int32_t Cursor::integer(int column) const {
    // A double holds each 32-bit integer exactly, and a larger number reaches toInt32 without
    // having lost its upper bits.
    if (sqlite3_column_type(statement_.handle_, column) == SQLITE_INTEGER)
        return toInt32(sqlite3_column_double(statement_.handle_, column));
    return value(column).orEmpty().toInt32();
}

QString quotedName(const QString& name) {
    // Within square brackets SQLite has no way to escape a closing one, so such a name would end
    // early and the rest would be read as SQL.
    if (name.isEmpty() || name.contains(']'))
        throw Failure(Error::InvalidArgument, name);
    return '[' + name + ']';
}

QString nameList(const std::vector<QString>& names) {
    QStringList quoted;
    for (const QString& name : names)
        quoted << quotedName(name);
    return quoted.join(',');
}

// Conditions on a and b give " WHERE [a]=? AND [b]=?", and none give an empty clause, which
// selects all rows. The values are appended in the order of their question marks, so parameters
// that stand earlier in the statement must already be in the list. A condition on NULL matches no
// row, as SQL's equality with NULL is not true.
QString whereClause(const Fields& conditions, std::vector<Value>& parameters) {
    QString clause;
    for (const Field& condition : conditions) {
        clause += (clause.isEmpty() ? " WHERE " : " AND ") + quotedName(condition.column) + "=?";
        parameters.push_back(condition.value);
    }
    return clause;
}

} // namespace velmora
