#pragma once

#include "platform/database/database_file.h"

#include <QString>

#include <vector>

// Beside a working copy lies the stamp of the project as the copy was taken from it or last saved into it, so that a
// run resumed after a crash knows it too.

namespace velmora {

/// Where the stamps of a copy are kept.
QString baselineOf(const QString& copy);

/// The stamps kept beside a copy. None where they are missing, damaged or cannot be read: any state of the project
/// may then hold changes of others.
std::vector<DatabaseStamp> baselineBeside(const QString& copy);
/// The same beside a copy in the open folder, wherever that lies now.
std::vector<DatabaseStamp> baselineBeside(int folder, const QString& copy);

/// Whether the state is one of those that the stamps stand for.
bool isAmong(const DatabaseStamp& state, const std::vector<DatabaseStamp>& stamps);

/// Deletes the stamps kept beside a copy in the open folder. A folder or the like in their place may stay: it is never
/// read as stamps.
void removeBaselineIn(int folder, const QString& copy);

/// Brings the stamps along with a copy that is moved between open folders, or leaves none beside it.
void moveBaselineIn(int fromFolder, const QString& from, int toFolder, const QString& to);

} // namespace velmora
