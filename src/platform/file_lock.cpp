#include "platform/file_lock.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

/// Runs that each replace a lock file that they may not write, at the same moment, try again this often.
constexpr int replacements = 20;
/// Never blocked by a pipe in its place, never through a link.
constexpr int lockFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

/// Read for all, and write for all whom the folder lets write, whatever the umask of its maker.
mode_t lockModeOf(const struct stat& folder) {
    return S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH | (folder.st_mode & (S_IWGRP | S_IWOTH));
}

/// Gives a lock file that this account has just made to the folder's group, or to `group` where it may, with
/// `permissions` and the write permission for whom the folder lets write.
void shareLockFile(int handle, const QString& folder, std::optional<gid_t> group = {}, mode_t permissions = 0) {
    struct stat status {};
    if (::stat(QFile::encodeName(folder), &status) != 0)
        return;
    // Where neither group can be given, the file keeps the one it was made with.
    if (!group || ::fchown(handle, static_cast<uid_t>(-1), *group) != 0)
        (void)::fchown(handle, static_cast<uid_t>(-1), status.st_gid);
    ::fchmod(handle, (permissions & 0777) | lockModeOf(status));
}

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Whether the name leads to the file of the handle: a lock on a file that another has been renamed over guards
/// nothing.
bool stillNamed(const QByteArray& path, int handle) {
    struct stat named {};
    struct stat held {};
    return ::lstat(path, &named) == 0 && ::fstat(handle, &held) == 0 && sameFile(named, held);
}

/// Puts a new lock file of this account's, locked, in place of one that it may not write: on some file systems no
/// lock is taken through a handle for reading. -1 with errno set where that cannot be done; EWOULDBLOCK where
/// another run holds the lock, EAGAIN where another has replaced it meanwhile.
int replaceLockFile(const QByteArray& path, const QString& folder) {
    const int old = ::open(path, O_RDONLY | lockFlags);
    if (old < 0)
        return -1;
    const auto closingOld = qScopeGuard([&] { ::close(old); });
    struct stat replaced {};
    if (::fstat(old, &replaced) != 0)
        return -1;
    if (!S_ISREG(replaced.st_mode)) {
        errno = ELOOP;
        return -1;
    }
    // A shared lock tells whether another run holds the old file; where the file system takes none through this
    // handle, only the check after the rename is left.
    if (::flock(old, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return -1;
    const QString draft = newDraftOf(QFile::decodeName(path));
    const QByteArray draftName = QFile::encodeName(draft);
    const int made = ::open(draftName, O_RDWR | O_CREAT | O_EXCL | lockFlags, S_IRUSR | S_IWUSR);
    if (made < 0)
        return -1;
    shareLockFile(made, folder, replaced.st_gid, replaced.st_mode);
    // No other run can take the new file before this one, which holds it already at the rename.
    int error = ::flock(made, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    if (error == 0 && !stillNamed(path, old))
        error = EAGAIN;
    if (error == 0 && ::rename(draftName, path) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(draftName);
        ::close(made);
        errno = error;
        return -1;
    }
    return made;
}

/// Opens the lock file, or makes it, never through a link; -1 with errno set where neither can be done.
int openLockFile(const QByteArray& path, const QString& folder) {
    const int made = ::open(path, O_RDWR | O_CREAT | O_EXCL | lockFlags, S_IRUSR | S_IWUSR);
    if (made >= 0) {
        shareLockFile(made, folder);
        return made;
    }
    if (errno != EEXIST)
        return -1;
    const int opened = ::open(path, O_RDWR | lockFlags);
    return opened >= 0 || errno != EACCES ? opened : replaceLockFile(path, folder);
}

} // namespace

bool FileLock::tryLock(const QString& path, const QString& guarded) {
    unlock();
    // No error number stands for a lock file that is no regular file.
    const auto failure = [&](int error) {
        const QString cause = error == 0 ? QString() : qt_error_string(error);
        const QString detail = guarded.isEmpty() ? path + (cause.isEmpty() ? "" : " (" + cause + ')')
                                                 : guarded + " (" + QFileInfo(path).fileName() +
                                                       (cause.isEmpty() ? "" : ": " + cause) + ')';
        return Failure(Error::FileAccess, detail, error == 0 ? Reason::NotAFile : reasonOfSystemError(error));
    };
    const QByteArray name = QFile::encodeName(path);
    for (int attempt = 1;; ++attempt) {
        const int handle = openLockFile(name, parentFolder(path));
        if (handle < 0 && errno == EWOULDBLOCK)
            return false;
        if (handle < 0 && errno == EAGAIN && attempt < replacements)
            continue;
        if (handle < 0)
            throw failure(errno == ELOOP || errno == EISDIR ? 0 : errno);
        struct stat status {};
        if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
            ::close(handle);
            throw failure(0);
        }
        const int locked = ::flock(handle, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        if (locked == 0 && stillNamed(name, handle)) {
            handle_ = handle;
            return true;
        }
        ::close(handle);
        const int cause = locked == 0 ? EAGAIN : locked;
        if (cause == EWOULDBLOCK)
            return false;
        if (cause != EAGAIN || attempt >= replacements)
            throw failure(cause);
    }
}

void FileLock::unlock() {
    if (!isLocked())
        return;
    // Closing alone is not enough while a program that is just being started still shares the handle.
    ::flock(handle_, LOCK_UN);
    ::close(handle_);
    handle_ = -1;
}

} // namespace velmora
