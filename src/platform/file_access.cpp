#include "platform/file_access.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace velmora {
namespace {

constexpr const char* accessListName = "system.posix_acl_access";
constexpr const char* defaultListName = "system.posix_acl_default";
constexpr mode_t permissionBits = 0777;

Failure accessFailure(const QString& path, int systemError) {
    return Failure(Error::FileAccess, path + " (" + qt_error_string(systemError) + ')',
                   reasonOfSystemError(systemError));
}

/// Where the file system keeps no access lists, or none for this file.
bool noAccessList(int error) {
    // ENOTSUP is EOPNOTSUPP on Linux.
    return error == ENODATA || error == EOPNOTSUPP;
}

/// A path that leads through an open folder to its entry, or to the folder itself, wherever it lies now; never named
/// in a box.
QByteArray throughHandle(int folder, const QString& path = {}) {
    const QByteArray open = "/proc/self/fd/" + QByteArray::number(folder);
    return path.isEmpty() ? open : open + '/' + QFile::encodeName(QFileInfo(path).fileName());
}

/// Of the entry at `name` itself; `path` is what a box names.
QByteArray accessListAt(const QByteArray& name, const QString& path) {
    while (true) {
        const ssize_t size = ::lgetxattr(name, accessListName, nullptr, 0);
        if (size < 0 && noAccessList(errno))
            return {};
        if (size < 0)
            throw accessFailure(path, errno);
        QByteArray list(size, '\0');
        const ssize_t read = ::lgetxattr(name, accessListName, list.data(), list.size());
        // Grown meanwhile: asked again.
        if (read < 0 && errno == ERANGE)
            continue;
        if (read < 0 && noAccessList(errno))
            return {};
        if (read < 0)
            throw accessFailure(path, errno);
        list.truncate(read);
        return list;
    }
}

bool mayGiveGroup(gid_t group) {
    if (::geteuid() == 0 || ::getegid() == group)
        return true;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(count > 0 ? count : 0);
    if (count > 0 && ::getgroups(count, groups.data()) < 0)
        return false;
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

} // namespace

FileAccess accessOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path), &status) != 0)
        throw accessFailure(path, errno);
    return {status.st_gid, status.st_mode & permissionBits, accessListAt(QFile::encodeName(path), path)};
}

FileAccess accessOf(int folder, const QString& path) {
    struct stat status {};
    if (::fstatat(folder, QFile::encodeName(QFileInfo(path).fileName()), &status, AT_SYMLINK_NOFOLLOW) != 0)
        throw accessFailure(path, errno);
    return {status.st_gid, status.st_mode & permissionBits, accessListAt(throughHandle(folder, path), path)};
}

void giveAccess(int handle, const FileAccess& access, const QString& path) {
    struct stat status {};
    if (::fstat(handle, &status) != 0)
        throw accessFailure(path, errno);
    if (status.st_gid != access.group && ::fchown(handle, static_cast<uid_t>(-1), access.group) != 0 && errno != EPERM)
        throw accessFailure(path, errno);
    // The list first: changing it sets the permission bits of the group anew, from its mask.
    const int listed = access.accessList.isEmpty() ? ::fremovexattr(handle, accessListName)
                                                   : ::fsetxattr(handle, accessListName, access.accessList.constData(),
                                                                 access.accessList.size(), 0);
    if (listed != 0 && !noAccessList(errno))
        throw accessFailure(path, errno);
    // Some file systems have no permissions.
    if (::fchmod(handle, access.permissions) != 0 && errno != EPERM)
        throw accessFailure(path, errno);
}

void shareAsFolder(int handle, const QString& folder, const QString& path) {
    const int open = ::open(QFile::encodeName(folder), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (open < 0)
        throw accessFailure(folder, errno);
    const auto closing = qScopeGuard([&] { ::close(open); });
    shareAsFolder(handle, open, path);
}

void shareAsFolder(int handle, int folder, const QString& path) {
    struct stat shared {};
    struct stat made {};
    if (::fstat(folder, &shared) != 0)
        throw accessFailure(path, errno);
    if (::fstat(handle, &made) != 0)
        throw accessFailure(path, errno);
    if (made.st_gid != shared.st_gid && ::fchown(handle, static_cast<uid_t>(-1), shared.st_gid) != 0 && errno != EPERM)
        throw accessFailure(path, errno);
    if (::getxattr(throughHandle(folder), defaultListName, nullptr, 0) > 0)
        return;
    if (::fstat(handle, &made) != 0)
        throw accessFailure(path, errno);
    const mode_t others = shared.st_mode & S_IRWXO;
    const mode_t group = made.st_gid == shared.st_gid ? shared.st_mode & S_IRWXG : others << 3;
    // A folder made in a folder with the setgid bit has it too.
    mode_t permissions = S_IRWXU | group | others | (made.st_mode & S_ISGID);
    if (!S_ISDIR(made.st_mode))
        permissions &= ~(S_IXUSR | S_IXGRP | S_IXOTH | S_ISGID);
    if (::fchmod(handle, permissions) != 0 && errno != EPERM)
        throw accessFailure(path, errno);
}

bool hasDefaultAccessList(const QString& folder) {
    return ::getxattr(QFile::encodeName(folder), defaultListName, nullptr, 0) > 0;
}

QString groupLockedOutByReplacing(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path), &status) != 0 || !S_ISREG(status.st_mode) || mayGiveGroup(status.st_gid))
        return {};
    // A folder with the set-group-id bit gives every new file in it its own group, the draft that replaces this one
    // too.
    struct stat folder {};
    if (::stat(QFile::encodeName(parentFolder(path)), &folder) == 0 && (folder.st_mode & S_ISGID) != 0 &&
        folder.st_gid == status.st_gid)
        return {};
    const mode_t groupOnly = (status.st_mode >> 3) & ~status.st_mode & 07;
    if (groupOnly == 0)
        return {};
    const group* known = ::getgrgid(status.st_gid);
    return known ? QString::fromLocal8Bit(known->gr_name) : QString::number(status.st_gid);
}

} // namespace velmora
