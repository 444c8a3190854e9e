#pragma once

#include "platform/database/connection.h"

// A database as a file. A killed writer leaves a journal beside it, which the next reader applies to whatever file
// then has that name. These functions keep each journal with its own database, at whichever point they are killed.
// No transaction may be open on the files.

namespace velmora {

/// Puts a copy of an open database in place of `to`, as `replaceFile` does, and returns what it wrote. The copy has a
/// rollback journal.
QByteArray copyDatabase(Connection& from, const QString& to);

/// Renames a closed database within one file system. The changes of a write-ahead log go into the file first.
void moveDatabase(const QString& from, const QString& to);

/// Deletes a closed database, if there is one, and its journal.
void removeDatabase(const QString& path);

/// Writes the content of a closed database to `scratch` without its unused space, then moves that in its place.
void compactDatabase(const QString& path, const QString& scratch);

} // namespace velmora
