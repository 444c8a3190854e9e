/*
 * Gives access to one SQLite database through a State, which holds the handle, a cache of prepared
 * statements, the known column types and the depth of nested transactions. Queries and single
 * writes end in State::run, and insert and update first convert their values to the column types.
 * Transaction counts its nesting in the State, so that run and Inserter can tell when SQLite has
 * ended the transaction by itself. create, image and copyInto build whole database files through a
 * second State.
 */
#include "platform/database/connection.h"

#include "platform/database/statement.h"
#include "platform/database/watched_file.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <sqlite3.h>

namespace velmora {
namespace {

constexpr int timeoutMilliseconds = 30'000;
/// No database is shorter than its first page. SQLite itself would take a shorter file for a new one and overwrite it.
constexpr qint64 smallestDatabase = 512;
/// Where the file header says which journal the database has: 1 a rollback journal, 2 a write-ahead log.
constexpr int journalKindOffsets[]{18, 19};
/// Where it holds the number of the schema's version, which a copy through SQLite counts up.
constexpr int schemaVersionOffset = 40;

/// Names compare without regard to case, umlauts included, which SQLite's own NOCASE leaves out.
int compareNames(void*, int leftSize, const void* left, int rightSize, const void* right) {
    // The decomposed form makes a precomposed "ü" equal to "u" with a combining diaeresis, and
    // case folding then makes "Über" equal to "über". SQLite passes lengths in bytes and no
    // terminating zero, hence the size.
    const auto folded = [](const void* text, int size) {
        const QString name = QString::fromUtf8(static_cast<const char*>(text), size);
        return name.normalized(QString::NormalizationForm_D).toCaseFolded();
    };
    return folded(left, leftSize).compare(folded(right, rightSize));
}

QString insertStatement(const QString& table, const std::vector<QString>& columns) {
    // Three columns give ",?,?,?", and mid(1) drops the leading comma.
    const QString parameters = QString(",?").repeated(std::ssize(columns)).mid(1);
    return "INSERT INTO " + quotedName(table) + '(' + nameList(columns) + ") VALUES(" + parameters + ')';
}

std::vector<QString> columnsOf(const Fields& fields) {
    std::vector<QString> columns;
    for (const Field& field : fields)
        columns.push_back(field.column);
    return columns;
}

/// What a file of this database in memory would hold.
QByteArray fileContentOf(sqlite3* memory) {
    sqlite3_int64 size = 0;
    // With flags 0, SQLite returns memory that the caller has to free with sqlite3_free. The
    // pointer does so on every way out, after the bytes are copied into the result.
    const std::unique_ptr<unsigned char, void (*)(void*)> pages(sqlite3_serialize(memory, "main", &size, 0),
                                                                sqlite3_free);
    if (!pages)
        throw Failure(Error::OutOfMemory);
    return {reinterpret_cast<const char*>(pages.get()), static_cast<qsizetype>(size)};
}

/// One pass under one read lock of the source, so that the pages come from one moment.
void backUp(sqlite3* from, sqlite3* to) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        check(sqlite3_errcode(to), to);
    // -1 copies all pages in one step. The backup has to be finished even after a failed step, so
    // both results are collected before the check. The step's own code goes first, because finish
    // does not report a source that was merely busy or locked.
    const int copied = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    check(copied == SQLITE_DONE ? finished : copied, to);
}

/// Makes the header of a copy say what that of a file with a rollback journal would: SQLite counts the schema's
/// version up when it copies.
void markAsCopyOf(char* header, quint32 schemaVersion) {
    for (const int offset : journalKindOffsets)
        header[offset] = 1;
    // The file header stores numbers with the high byte first: version 7 becomes the bytes 0, 0,
    // 0, 7 at offsets 40 to 43.
    qToBigEndian(schemaVersion, header + schemaVersionOffset);
}

} // namespace

Connection::State::State(const QString& path, int flags, const char* fileSystem) {
    // NOMUTEX leaves out SQLite's own locking of the handle, so two threads must not use one
    // connection at the same time.
    flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;

    if (const int result = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, fileSystem);
        result != SQLITE_OK) {
        // The reason is read from the handle before it is closed. The handle is closed here
        // because the destructor does not run when the constructor throws.
        const Reason reason = reasonOf(result, handle);
        sqlite3_close(handle);
        throw Failure(Error::FileAccess, path, reason);
    }
    sqlite3_busy_timeout(handle, timeoutMilliseconds);
    // This replaces the built-in NOCASE for this handle only, so each State has to register it
    // anew.
    sqlite3_create_collation(handle, "NOCASE", SQLITE_UTF8, nullptr, compareNames);
}

Connection::State::~State() {
    statements.clear();
    sqlite3_close_v2(handle);
}

void Connection::State::run(const QString& sql, const std::vector<Value>& parameters,
                            const std::function<void(const Statement&)>& visit) {
    requireIntactTransaction();
    // The statement leaves the cache while it runs: a visitor may run the same text, and a failure discards it.
    auto cached = statements.extract(sql);
    auto statement = cached ? std::move(cached.mapped()) : std::make_unique<Statement>(handle, sql);
    statement->bind(parameters);
    while (statement->step())
        if (visit)
            visit(*statement);
    // A statement that threw does not get here, so only those that ran to their end return to the
    // cache.
    statements.emplace(sql, std::move(statement));
}

ColumnType Connection::State::typeOf(const QString& table, const QString& column) {
    if (const auto known = columnTypes.constFind({table, column}); known != columnTypes.constEnd())
        return *known;
    // The probe is prepared but not stepped: the type is known without reading a row, even for an
    // empty table. Later calls find it in columnTypes.
    const Statement probe(handle, "SELECT " + quotedName(column) + " FROM " + quotedName(table));
    return columnTypes[{table, column}] = probe.columnType(0);
}

std::vector<Value> Connection::State::typed(const QString& table, const Fields& fields) {
    std::vector<Value> values;
    for (const Field& field : fields)
        values.push_back(typeOf(table, field.column).convert(field.value));
    return values;
}

void Connection::State::requireIntactTransaction() const {
    // After some errors, such as a full disk, SQLite rolls back by itself and returns to
    // autocommit. Without this check the following writes would each take effect at once, outside
    // the transaction that the caller believes in.
    if (transactionDepth > 0 && sqlite3_get_autocommit(handle))
        throw Failure(Error::TransactionLost);
}

Connection::Connection() = default;

Connection::Connection(const QString& path) {
    open(path);
}

Connection::~Connection() = default;

void Connection::create(const QString& path, const QString& schema) {
    if (QFileInfo(path).size() > 0)
        throw Failure(Error::FileExists, path);

    // The schema runs in memory first, so an error in it leaves the path untouched. A missing or
    // empty file passes the check above, as its size is 0.
    const State memory(":memory:");
    check(sqlite3_exec(memory.handle, schema.toUtf8().constData(), nullptr, nullptr, nullptr), memory.handle);
    replaceFile(path, fileContentOf(memory.handle));
}

void Connection::open(const QString& path, std::optional<std::chrono::milliseconds> patience) {
    const QFileInfo file(path);
    close();
    if (!file.isFile())
        throw Failure(Error::FileNotFound, path);
    if (file.size() < smallestDatabase)
        throw Failure(Error::NotOurDatabase, path);

    auto opened = std::make_unique<State>(file.absoluteFilePath());
    if (patience)
        sqlite3_busy_timeout(opened->handle, static_cast<int>(patience->count()));
    // An intact database answers with the single row "ok"; the 1 ends the search at the first
    // problem. state_ is set only afterwards, so a failure closes the new handle and leaves the
    // connection closed.
    opened->run("PRAGMA quick_check(1)", {}, [&](const Statement& verdict) {
        if (verdict.cursor().value(0) != Value("ok"))
            throw Failure(Error::DamagedDatabase, path);
    });
    state_ = std::move(opened);
    path_ = path;
}

void Connection::close() {
    // path_ stays, so path() still names the last file opened.
    state_.reset();
}

bool Connection::isOpen() const {
    return state_ != nullptr;
}

const QString& Connection::path() const {
    return path_;
}

void Connection::openUnchecked(const QString& path, std::optional<std::chrono::milliseconds> patience) {
    close();
    if (!QFileInfo(path).isFile())
        throw Failure(Error::FileNotFound, path);
    auto opened = std::make_unique<State>(QFileInfo(path).absoluteFilePath());
    if (patience)
        sqlite3_busy_timeout(opened->handle, static_cast<int>(patience->count()));
    state_ = std::move(opened);
    path_ = path;
}

QByteArray Connection::image() {
    const State copy(":memory:");
    // The version is read from the source because the backup raises it in the copy. If the source
    // has 7, markAsCopyOf puts the 7 back.
    const auto schemaVersion = static_cast<quint32>(query("PRAGMA schema_version").at(0).at(0).toInt32());
    backUp(state().handle, copy.handle);
    QByteArray image = fileContentOf(copy.handle);
    // markAsCopyOf writes up to byte 43, so an image too short for a header must not reach it.
    if (image.size() < smallestDatabase)
        throw Failure(Error::NotOurDatabase, path_);
    markAsCopyOf(image.data(), schemaVersion);
    return image;
}

void Connection::copyInto(const QString& file, WriteWatch* watch) {
    const auto schemaVersion = static_cast<quint32>(query("PRAGMA schema_version").at(0).at(0).toInt32());
    {
        // Declared before the copy and therefore destroyed after it, since the copy writes through
        // this file system until it closes. The block ends before QFile opens the same file.
        const std::optional<WatchedFiles> watched =
            watch ? std::optional<WatchedFiles>(std::in_place, *watch) : std::nullopt;
        // A new file, which only its caller makes last: a journal would guard nothing.
        const State copy(file, SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE, watched ? watched->name() : nullptr);
        check(sqlite3_exec(copy.handle, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr),
              copy.handle);
        backUp(state().handle, copy.handle);
    }
    QFile copied(file);
    QByteArray header(smallestDatabase, '\0');
    if (!copied.open(QIODevice::ReadWrite) || copied.read(header.data(), header.size()) != header.size())
        throw Failure(Error::NotOurDatabase, path_);
    markAsCopyOf(header.data(), schemaVersion);
    if (!copied.seek(0) || copied.write(header) != header.size() || !copied.flush())
        throw Failure(Error::FileAccess, file + " (" + copied.errorString() + ')');
    // The header was written through QFile, past the watched file system, so the watch has to be
    // told here.
    if (watch)
        watch->written(0, header.constData(), header.size());
}

Connection::State& Connection::state() {
    if (!state_)
        throw Failure(Error::ConnectionClosed);
    return *state_;
}

Value Connection::converted(const QString& table, const QString& column, const Value& value) {
    return state().typeOf(table, column).convert(value);
}

std::vector<Row> Connection::query(const QString& sql, const std::vector<Value>& parameters) {
    std::vector<Row> rows;
    state().run(sql, parameters, [&](const Statement& statement) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < statement.columnCount(); ++column)
            row.push_back(statement.cursor().value(column));
    });
    return rows;
}

void Connection::forEachRow(const QString& sql, const std::vector<Value>& parameters,
                            const std::function<void(const Cursor&)>& visit) {
    // The cursor refers to the running statement and moves with it, so a visitor has to take what
    // it needs before it returns.
    state().run(sql, parameters, [&](const Statement& statement) { visit(statement.cursor()); });
}

int Connection::execute(const QString& sql, const std::vector<Value>& parameters) {
    state().run(sql, parameters);
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE. After any other statement,
    // such as CREATE TABLE, the number still belongs to an earlier write.
    return sqlite3_changes(state().handle);
}

void Connection::insert(const QString& table, const Fields& values) {
    execute(insertStatement(table, columnsOf(values)), state().typed(table, values));
}

int Connection::update(const QString& table, const Fields& values, const Fields& where) {
    std::vector<Value> parameters = state().typed(table, values);
    QStringList assignments;
    for (const Field& field : values)
        assignments << quotedName(field.column) + "=?";
    // The parameters follow the question marks: first the assigned values, then those that
    // whereClause adds. They are complete only once the text is built, so execute comes as a
    // separate step.
    const QString sql =
        "UPDATE " + quotedName(table) + " SET " + assignments.join(',') + whereClause(where, parameters);
    return execute(sql, parameters);
}

int Connection::remove(const QString& table, const Fields& where) {
    std::vector<Value> parameters;
    const QString sql = "DELETE FROM " + quotedName(table) + whereClause(where, parameters);
    return execute(sql, parameters);
}

std::vector<QString> Connection::tables() {
    std::vector<QString> names;
    // GLOB takes the underscore literally, where LIKE would match any character. The filter drops
    // SQLite's own tables, such as sqlite_sequence.
    forEachRow("SELECT name FROM sqlite_schema WHERE type='table' AND name NOT GLOB 'sqlite_*' ORDER BY rowid", {},
               [&](const Cursor& row) { names.push_back(row.value(0).toText()); });
    return names;
}

std::vector<QString> Connection::columns(const QString& table) {
    const Statement probe(state().handle, "SELECT * FROM " + quotedName(table));
    std::vector<QString> names;
    names.reserve(probe.columnCount());
    for (int column = 0; column < probe.columnCount(); ++column)
        names.push_back(probe.columnName(column));
    return names;
}

Transaction::Transaction(Connection& connection) : connection_(connection) {
    Connection::State& state = connection.state();
    // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not at a
    // later write. Nested levels can share one savepoint name, because SQLite picks the most
    // recent. The depth grows only after success.
    state.run(state.transactionDepth == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT inner_work");
    ++state.transactionDepth;
}

Transaction::~Transaction() {
    if (finished_ || !connection_.isOpen())
        return;
    Connection::State& state = *connection_.state_;
    // ROLLBACK TO undoes the inner work but keeps the savepoint, so RELEASE has to remove it. The
    // call goes to SQLite directly, because run could throw inside a destructor.
    const char* undo = --state.transactionDepth == 0 ? "ROLLBACK" : "ROLLBACK TO inner_work; RELEASE inner_work";
    // This fails only where SQLite has rolled back already.
    sqlite3_exec(state.handle, undo, nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    Connection::State& state = connection_.state();
    // An inner commit only merges into the outer level, whose rollback still undoes it. If COMMIT
    // fails, depth and finished_ stay as they were and the destructor rolls back.
    state.run(state.transactionDepth == 1 ? "COMMIT" : "RELEASE inner_work");
    --state.transactionDepth;
    finished_ = true;
}

struct Inserter::Prepared {
    Prepared(Connection::State& connection, const QString& sql) : state(connection), statement(state.handle, sql) {}

    // Has to stand before statement: members are initialised in this order, and the statement
    // takes its handle from state.
    Connection::State& state;
    Statement statement;
    std::vector<ColumnType> types;
};

Inserter::Inserter(Connection& connection, const QString& table, const std::vector<QString>& columns)
    : prepared_(std::make_unique<Prepared>(connection.state(), insertStatement(table, columns))) {
    for (const QString& column : columns)
        prepared_->types.push_back(prepared_->state.typeOf(table, column));
}

Inserter::~Inserter() = default;

void Inserter::add(std::span<const Value> row) {
    auto& [state, statement, types] = *prepared_;
    // This statement does not pass through State::run, so the check for a lost transaction is
    // repeated for each row.
    state.requireIntactTransaction();
    if (row.size() != types.size())
        throw Failure(Error::InvalidArgument);
    for (int column = 0; column < std::ssize(row); ++column)
        statement.bind(column, types[column].convert(row[column]));
    // An INSERT without returned rows is complete after one step.
    statement.step();
}

} // namespace velmora
