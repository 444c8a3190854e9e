#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>

// Who may use a file. Several accounts may share a project folder through a group, and a file that replaces another
// by rename is a new file of the account that writes it: it takes over who may use the one it replaces.

namespace velmora {

/// The group and permission bits of a file, and its access list where the file system keeps one.
struct FileAccess {
    gid_t group = 0;
    mode_t permissions = 0;
    /// As the system stores it; empty where the file has none.
    QByteArray accessList;
};

/// Of what is at `path` itself, a link not followed. Throws a `Failure` naming the file where it cannot be told.
FileAccess accessOf(const QString& path);
/// The same for the entry of that name in the open folder, wherever the folder lies now.
FileAccess accessOf(int folder, const QString& path);

/// Gives the open file the access that another had. A group that this account may not give is the one place that
/// stays as it is. Throws a `Failure` naming `path` where the system refuses more than that.
void giveAccess(int handle, const FileAccess& access, const QString& path);

/// Gives an entry that this account has just made in `folder`, through its open handle, what the folder lets others
/// do, whatever the umask: the folder's group, and for that group and for others the folder's permissions, without
/// search for a file. A group that this account may not give gets no more than others. Where the folder has a default
/// access list, that list has decided already, and only the group is given. Throws a `Failure` naming `path` where the
/// system refuses more than that.
void shareAsFolder(int handle, const QString& folder, const QString& path);
/// The same for an open folder, wherever it lies now.
void shareAsFolder(int handle, int folder, const QString& path);
/// Whether new entries in the folder take their access from a default access list, whatever the umask.
bool hasDefaultAccessList(const QString& folder);

/// The name of the group, or its number where it has none, that would lose access to the file at `path` if this
/// account replaced it: a group that this account may not give a file, and that may do more with it than anyone
/// else, and that the folder does not give the new file either. Empty where there is no such group, or no file.
QString groupLockedOutByReplacing(const QString& path);

} // namespace velmora
