#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Every function throws a `Failure` that names the file and the cause.

namespace velmora {

QByteArray readFile(const QString& path);

/// Writes or replaces a file and flushes it to the disk. A kill, a power cut or a full disk leaves the old or the new
/// file, whole.
void replaceFile(const QString& path, const QByteArray& content);
/// As above, where `write` makes the new file itself: under the name that it is given, where no file is yet.
void replaceFileBy(const QString& path, const std::function<void(const QString& draft)>& write);

/// Deletes, as far as it can, what killed calls of `replaceFile` by this user have left beside this file. The drafts
/// of other users, which may be in progress, stay. Does not throw.
void removeDrafts(const QString& path);

/// Renames a file within one file system, in place of any file at `to`. As safe as `replaceFile`.
void moveFile(const QString& from, const QString& to);

/// Refuses to let an output such as a print or a picture take the place of a database: a file that holds an SQLite
/// database or its journal, whichever path leads to it, or a file there whose head cannot be read, which may be one.
/// Another file, or none, passes.
void refuseDatabase(const QString& path);

/// Deletes the file if there is one. A write-protected file is refused.
void removeFile(const QString& path);

/// Refuses a folder whose entries cannot be read, naming the cause.
void requireReadableFolder(const QString& path);

/// Creates the folder unless it exists. Its parent must exist.
void makeFolder(const QString& path);

/// Where a symbolic link leads. Any other path stays as it is.
QString behindLink(const QString& path);

/// The folder that holds a file or folder, as an absolute path.
QString parentFolder(const QString& path);

} // namespace velmora
