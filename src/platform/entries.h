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

// The same relative to an open folder, wherever it lies now. `path` is the entry's path as the run knows it; only its
// last part is looked up in the folder.

std::optional<struct stat> linkStatusIn(int folder, const QString& path);
bool isOwnFileIn(int folder, const QString& path);
bool entryExistsIn(int folder, const QString& path);

} // namespace velmora
