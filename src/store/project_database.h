#pragma once

#include "platform/database/connection.h"

#include <array>
#include <optional>

namespace velmora {

/// The key of a data record: the first column of every table.
using RecordId = std::int32_t;

/// All tables of a project database. data/project.sql describes them.
inline constexpr std::array projectTables{"E1", "E2", "E3", "E4", "E5", "E6", "E7", "A1",
                                          "A2", "A3", "A4", "A5", "A6", "A7", "G0"};

/// Writes an empty project database. Never overwrites any content.
void createProjectDatabase(const QString& path);

/// Writes a defaults database without presets; data/defaults.sql describes it. Never overwrites any content.
void createDefaultsDatabase(const QString& path);

/// Opens a project database. A database without its tables is refused and the connection left closed.
void openProjectDatabase(Connection& connection, const QString& path);

/// The marked record; of several, the one with the lowest key.
std::optional<RecordId> markedRecord(Connection& connection);

/// The key for a new record: one above the highest in the record list.
RecordId nextRecordId(Connection& connection);

/// Removes the record's rows from all tables, or from none.
void deleteRecord(Connection& connection, RecordId id);

/// Replaces the record's `A1` row by one that only says that there are no results, as a calculation expects it.
void resetResultHeader(Connection& connection, RecordId id);

} // namespace velmora
