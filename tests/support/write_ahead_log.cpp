/*
 * Puts a database into the state that a tool leaves when its changes are still in the log, by
 * SQLite's C interface, and recognises that mode from the file's header.
 */
#include "support/write_ahead_log.h"

#include <QFile>
#include <QScopeGuard>

#include <sqlite3.h>

#include <stdexcept>

namespace velmora {
namespace {

void run(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database));
}

} // namespace

void changeInWriteAheadLog(const QString& database, const QString& sql) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + database.toStdString());
    const auto close = qScopeGuard([&] { sqlite3_close(handle); });
    // Otherwise SQLite would copy the log into the database and delete it when the last connection
    // closes.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    run(handle, "PRAGMA journal_mode=WAL");
    // Keeps a commit from copying the log back once it has grown long enough.
    run(handle, "PRAGMA wal_autocheckpoint=0");
    run(handle, sql.toUtf8().constData());
}

bool hasWriteAheadLogMode(const QString& database) {
    QFile file(database);
    // Bytes 18 and 19 of the header: 1 for a rollback journal, 2 for a write-ahead log.
    return file.open(QIODevice::ReadOnly) && file.seek(18) && file.read(2) == QByteArray("\2\2");
}

} // namespace velmora
