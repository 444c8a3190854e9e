/*
 * Creates project and defaults databases from SQL scripts in the program's resources, opens
 * projects after checking their tables, and handles records by their key. Functions that change
 * several rows use one transaction, so a failure partway leaves the record as it was.
 */
#include "store/project_database.h"

#include "platform/failure.h"
#include "platform/numbers.h"

#include <QFile>

#include <algorithm>

namespace velmora {
namespace {

// The script is opened first, so a missing one throws before anything is created at the path.
void createDatabase(const QString& path, const QString& schemaFile) {
    QFile schema(schemaFile);
    if (!schema.open(QIODevice::ReadOnly))
        throw Failure(Error::FileNotFound, schema.fileName());
    Connection::create(path, QString::fromUtf8(schema.readAll()));
}

} // namespace

void createProjectDatabase(const QString& path) {
    createDatabase(path, ":/store/project.sql");
}

void createDefaultsDatabase(const QString& path) {
    createDatabase(path, ":/store/defaults.sql");
}

void openProjectDatabase(Connection& connection, const QString& path) {
    connection.open(path);
    const std::vector<QString> present = connection.tables();
    const auto isPresent = [&](const char* table) { return std::count(present.begin(), present.end(), table) > 0; };
    // Only table names are compared: extra tables are accepted, while a file that lacks just G0 is
    // refused.
    if (!std::all_of(projectTables.begin(), projectTables.end(), isPresent)) {
        connection.close();
        throw Failure(Error::NotOurDatabase, path);
    }
}

std::optional<RecordId> markedRecord(Connection& connection) {
    const auto rows = connection.query("SELECT [ID] FROM [E1] WHERE [AKT]=true ORDER BY [ID] LIMIT 1");
    return rows.empty() ? std::nullopt : std::optional(rows[0][0].toInt32());
}

RecordId nextRecordId(Connection& connection) {
    // On an empty table max gives a single row with null, which counts as 0, so the first key is
    // 1. A highest key of 7 gives 8, and -3 gives 1. Adding in double cannot overflow before
    // toInt32.
    const double highest = connection.query("SELECT max([ID]) FROM [E1]")[0][0].orEmpty().toDouble();
    // Keys below 1 are not the user's, and the record lists would hide such a record.
    return toInt32(std::max(highest, 0.0) + 1);
}

void deleteRecord(Connection& connection, RecordId id) {
    Transaction transaction(connection);
    // Relies on every listed table having an ID column; a table missing from projectTables would
    // keep its rows.
    for (const char* table : projectTables)
        connection.remove(table, {{"ID", id}});
    transaction.commit();
}

void resetResultHeader(Connection& connection, RecordId id) {
    Transaction transaction(connection);
    // Removing first keeps the record at a single A1 row.
    connection.remove("A1", {{"ID", id}});
    connection.insert("A1", {{"ID", id}, {"BONEU", true}});
    transaction.commit();
}

} // namespace velmora
