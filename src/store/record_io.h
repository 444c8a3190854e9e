#pragma once

#include "store/project_database.h"
#include "store/record.h"

namespace velmora {

/// Reads a record's input with one query a table. Element i of a list is the row with the number i (`ANKNR`, `I1`);
/// a missing row or value is 0, and a list without rows is empty. A point's depth is that of its `OUE` 1 row.
RecordInput readRecordInput(Connection& connection, RecordId id);

/// Adds a record under the next free key and makes it the only marked one.
RecordId addRecord(Connection& connection, const QString& name, const QString& comment, const RecordInput& input);

} // namespace velmora
