#include "platform/file_lock.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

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

/// Puts the draft in place of the old lock file, and of nothing else: another run may have put its own in its place
/// meanwhile, which it may hold. 0, or the error number; EAGAIN where the name led to another file or to none.
int putInPlace(const QByteArray& path, const QByteArray& draft, const struct stat& replaced) {
    // Only one run can move the old file aside; another's that was moved instead goes back.
    const QByteArray aside = QFile::encodeName(newDraftOf(QFile::decodeName(path)));
    if (::rename(path, aside) != 0)
        return errno == ENOENT ? EAGAIN : errno;
    struct stat moved {};
    if (::lstat(aside, &moved) != 0 || !sameFile(moved, replaced)) {
        ::rename(aside, path);
        return EAGAIN;
    }
    ::unlink(aside);
    // A lock file that a run has made anew meanwhile counts.
    if (::link(draft, path) == 0) {
        ::unlink(draft);
        return 0;
    }
    if (errno == EEXIST)
        return EAGAIN;
    // A file system without hard links.
    return ::rename(draft, path) == 0 ? 0 : errno;
}

/// Where the file system cannot swap two names at once.
bool noExchange(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

/// Swaps the draft and the old lock file at once, so that the name never leads to nothing. Only for a run that
/// holds the old file alone: no other run moves the name meanwhile, and what comes out is the old file unless
/// another program has put something else there, which goes back. 0, or the error number as `putInPlace` gives it.
int exchangeInPlace(const QByteArray& path, const QByteArray& draft, const struct stat& replaced) {
    if (::renameat2(AT_FDCWD, draft, AT_FDCWD, path, RENAME_EXCHANGE) != 0)
        return errno == ENOENT ? EAGAIN : errno;
    struct stat moved {};
    if (::lstat(draft, &moved) == 0 && sameFile(moved, replaced)) {
        ::unlink(draft);
        return 0;
    }
    ::renameat2(AT_FDCWD, draft, AT_FDCWD, path, RENAME_EXCHANGE);
    return EAGAIN;
}

/// A new lock file of this account's under a draft's name, shared and locked; -1 with errno set where it cannot be
/// made.
int makeLockedDraft(const QByteArray& draft, const QString& folder, std::optional<gid_t> group = {},
                    mode_t permissions = 0) {
    const int made = ::open(draft, O_RDWR | O_CREAT | O_EXCL | lockFlags, S_IRUSR | S_IWUSR);
    if (made < 0)
        return -1;
    shareLockFile(made, folder, group, permissions);
    // No other run can take it before this one, which holds it already when it appears under the lock's name.
    if (::flock(made, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::unlink(draft);
        ::close(made);
        errno = error;
        return -1;
    }
    return made;
}

/// Undoes a draft that has not been put in place, and returns -1 with errno set to `error`.
int dropDraft(int handle, const QByteArray& draft, int error) {
    ::unlink(draft);
    ::close(handle);
    errno = error;
    return -1;
}

/// Makes the lock file where there is none. -1 with errno set where it cannot be made; EAGAIN where another run has
/// made one meanwhile.
int makeLockFile(const QByteArray& path, const QString& folder) {
    const QByteArray draft = QFile::encodeName(newDraftOf(QFile::decodeName(path)));
    const int made = makeLockedDraft(draft, folder);
    if (made < 0)
        return -1;
    if (::link(draft, path) == 0) {
        ::unlink(draft);
        return made;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return dropDraft(made, draft, errno == EEXIST ? EAGAIN : errno);
    // A file system without hard links: made in place, and shared as soon as it can be.
    dropDraft(made, draft, 0);
    const int direct = ::open(path, O_RDWR | O_CREAT | O_EXCL | lockFlags, S_IRUSR | S_IWUSR);
    if (direct >= 0)
        shareLockFile(direct, folder);
    else if (errno == EEXIST)
        errno = EAGAIN;
    return direct;
}

/// Puts a new lock file of this account's, locked, in place of one that it may not write: on some file systems no
/// lock is taken through a handle for reading. -1 with errno set where that cannot be done; EWOULDBLOCK where
/// another run holds the lock, EAGAIN where another has replaced it meanwhile.
int replaceLockFile(const QByteArray& path, const QString& folder) {
    const int old = ::open(path, O_RDONLY | lockFlags);
    if (old < 0) {
        if (errno == ENOENT)
            errno = EAGAIN;
        return -1;
    }
    const auto closingOld = qScopeGuard([&] { ::close(old); });
    struct stat replaced {};
    if (::fstat(old, &replaced) != 0)
        return -1;
    if (!S_ISREG(replaced.st_mode)) {
        errno = ELOOP;
        return -1;
    }
    // An exclusive lock keeps out both the old file's holder and every other run that would replace it, until the
    // name leads to the draft. Where the file system takes none through a handle for reading (NFS), a shared one
    // still tells whether another run holds the old file, and where it takes neither, only the check after the lock
    // is left.
    const bool alone = ::flock(old, LOCK_EX | LOCK_NB) == 0;
    if (!alone && (errno == EWOULDBLOCK || (::flock(old, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)))
        return -1;
    const QByteArray draft = QFile::encodeName(newDraftOf(QFile::decodeName(path)));
    const int made = makeLockedDraft(draft, folder, replaced.st_gid, replaced.st_mode);
    if (made < 0)
        return -1;
    if (!stillNamed(path, old))
        return dropDraft(made, draft, EAGAIN);
    const int exchanged = alone ? exchangeInPlace(path, draft, replaced) : EINVAL;
    // Moved aside instead, the name leads to nothing for a moment, and a run that makes a lock file anew then wins.
    const int error = noExchange(exchanged) ? putInPlace(path, draft, replaced) : exchanged;
    return error == 0 ? made : dropDraft(made, draft, error);
}

/// Opens the lock file, or makes it, never through a link; -1 with errno set where neither can be done, EAGAIN
/// where another run has made or replaced it meanwhile.
int openLockFile(const QByteArray& path, const QString& folder) {
    const int opened = ::open(path, O_RDWR | lockFlags);
    if (opened >= 0)
        return opened;
    if (errno == ENOENT)
        return makeLockFile(path, folder);
    return errno == EACCES ? replaceLockFile(path, folder) : -1;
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
    // Held by another run, or made or replaced by one just now, which is the same to the caller: EWOULDBLOCK and
    // EAGAIN are one number here. The caller waits and tries again.
    static_assert(EWOULDBLOCK == EAGAIN);
    const QByteArray name = QFile::encodeName(path);
    const int handle = openLockFile(name, parentFolder(path));
    if (handle < 0 && errno == EWOULDBLOCK)
        return false;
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
    if (locked == 0 || locked == EWOULDBLOCK)
        return false;
    throw failure(locked);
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
