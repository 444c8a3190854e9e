#pragma once

#include <QString>

namespace velmora {

/// Turns the database to a write-ahead log, as other SQLite tools may, and runs `sql` on it. Its changes stay in the
/// log beside the file, as a tool that keeps its log or that was killed leaves them.
void changeInWriteAheadLog(const QString& database, const QString& sql);

/// Whether the file header says that the database has a write-ahead log.
bool hasWriteAheadLogMode(const QString& database);

} // namespace velmora
