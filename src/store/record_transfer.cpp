/*
 * Looks up records by key or name and copies a whole record between two projects. The copy runs
 * through each table of `projectTables` and changes nothing but the key.
 */
#include "store/record_transfer.h"

#include "platform/database/record_set.h"
#include "platform/failure.h"

namespace velmora {

QString recordName(Connection& connection, RecordId id) {
    const RecordSet record(connection, {.table = "E1", .columns = {"KEN"}, .where = {{"ID", id}}});
    if (record.empty())
        throw Failure(Error::MissingObject, "E1.ID = " + QString::number(id));
    return record.value(0).orEmpty().toText();
}

bool hasRecordNamed(Connection& connection, const QString& name) {
    return !connection.query("SELECT [ID] FROM [E1] WHERE [KEN]=?", {name}).empty();
}

RecordId copyRecord(Connection& source, RecordId id, Connection& target) {
    Transaction transaction(target);
    const RecordId newId = nextRecordId(target);
    // The key is free in the record list, but other tables may still hold rows under it.
    deleteRecord(target, newId);

    for (const char* table : projectTables) {
        // The column list comes from the source and also names the target's columns, so the target
        // must have each of them.
        const std::vector<QString> columns = source.columns(table);
        Inserter inserter(target, table, columns);
        for (Row row : RecordSet(source, {.table = table, .columns = columns, .where = {{"ID", id}}})) {
            // The key is replaced by position: ID has to be the first column of every project
            // table.
            row.front() = newId;
            inserter.add(row);
        }
    }
    transaction.commit();
    return newId;
}

} // namespace velmora
