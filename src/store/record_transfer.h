#pragma once

#include "store/project_database.h"

namespace velmora {

/// The name of a record. Throws when there is no such record.
QString recordName(Connection& connection, RecordId id);

/// Whether the project has a record of that name, in any letter case.
bool hasRecordNamed(Connection& connection, const QString& name);

/// Copies a record with its rows in all tables into another project, whole or not at all, and returns its key there.
RecordId copyRecord(Connection& source, RecordId id, Connection& target);

} // namespace velmora
