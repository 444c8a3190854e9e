#pragma once

#include <QString>

#include <optional>

#include <sys/stat.h>

// What a name in a folder is, looked at as it is: a symbolic link there is not followed.

namespace velmora {

/// The entry's status, or none where nothing has that name.
std::optional<struct stat> linkStatus(const QString& path);

/// Whether the entry itself, a link not followed, is a plain file or a folder that this account owns.
bool isOwnFile(const QString& path);
bool isOwnFolder(const QString& path);
/// Whether anything, a link included, has that name.
bool entryExists(const QString& path);
/// Refuses anything but a folder of this account, naming it and why.
void requireOwnFolder(const QString& path);

// The same relative to an open folder, wherever it lies now.

/// Whether the entry `name` in the folder, a link not followed, is a plain file that this account owns.
bool isOwnFileIn(int folder, const QString& name);
/// Deletes the entry if there is one; a link is deleted itself. A write-protected file is refused, naming `name`.
void removeFileIn(int folder, const QString& name);

} // namespace velmora
