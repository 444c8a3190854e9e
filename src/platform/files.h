#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Every function throws a `Failure` that names the file and the cause.

namespace velmora {

QByteArray readFile(const QString& path);
/// Reads a file that this program keeps for itself. One that is reached through a symbolic link, that is a folder or
/// anything but a regular file, or that another account owns, is refused as if it were damaged.
QByteArray readOwnFile(const QString& path);

/// What a write does with a symbolic link in place of the file.
enum class AtLink {
    Replace, ///< the new file takes the place of the link, and what it leads to stays as it is
    Follow,  ///< the new file takes the place of what the link leads to
};

/// Writes or replaces a file and flushes it to the disk. A kill, a power cut or a full disk leaves the old or the new
/// file, whole. A folder or anything but a regular file in its place is refused.
void replaceFile(const QString& path, const QByteArray& content, AtLink atLink = AtLink::Replace);
/// As above, where `write` makes the new file itself: under the name that it is given, where no file is yet.
void replaceFileBy(const QString& path, const std::function<void(const QString& draft)>& write,
                   AtLink atLink = AtLink::Replace);

/// A name that no file has yet, beside `path`, for a draft that takes its place: one that `removeDrafts` removes.
QString newDraftOf(const QString& path);

/// Deletes, as far as it can, what killed calls of `replaceFile` by this user have left beside this file, and beside
/// what it leads to if it is a link. The drafts of other users, which may be in progress, stay, also those of an
/// account of the same name. Does not throw.
void removeDrafts(const QString& path);

/// Renames a file within one file system, in place of any file at `to`. As safe as `replaceFile`.
void moveFile(const QString& from, const QString& to);

/// Refuses to let an output such as a print or a picture take the place of a database: a file that holds an SQLite
/// database or its journal, whichever path leads to it, or a file there whose head cannot be read, which may be one.
/// Another file, or none, passes.
void refuseDatabase(const QString& path);

/// Deletes the file if there is one; a symbolic link is deleted itself. A write-protected file is refused.
void removeFile(const QString& path);

/// Refuses a folder whose entries cannot be read, naming the cause.
void requireReadableFolder(const QString& path);

/// Who may use a folder that `makeFolder` makes.
enum class FolderUse {
    /// The group of the folder that it is made in, and what that folder lets its group and others do, whatever the
    /// umask. Files that are made in it anew get the same, but for search.
    Shared,
    /// Shared; where others may write it, only the owner of an entry in it, or root, may rename or delete that entry,
    /// as in /tmp. One of this account's that lacks this gets it.
    EachOwnsItsEntries,
    /// Written by this account alone, whatever the umask. One of this account's that others may write loses that.
    Own,
};

/// Creates the folder unless it exists. Its parent must exist. A shared one takes what it gives others from
/// `sharedLike`, by default the folder that it is made in. What is there in an own one's place, if anything, is left
/// for the caller to check.
void makeFolder(const QString& path, FolderUse use = FolderUse::Shared, const QString& sharedLike = {});

/// Where a symbolic link leads. Any other path stays as it is.
QString behindLink(const QString& path);

/// The folder that holds a file or folder, as an absolute path.
QString parentFolder(const QString& path);

// The same within a folder held open, wherever it lies now. `path` is the entry's path as the run knows it, which
// boxes name; only its last part is looked up in the folder.

QByteArray readOwnFileIn(int folder, const QString& path);
void replaceFileIn(int folder, const QString& path, const QByteArray& content);
void removeDraftsIn(int folder, const QString& path);
void moveFileIn(int fromFolder, const QString& from, int toFolder, const QString& to);
void removeFileIn(int folder, const QString& path);

} // namespace velmora
