#include "platform/file_lock.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/locale.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

/// The owner of a lock file, as a failure names it.
constexpr Bilingual ownedBy{"gehört %1", "belongs to %1"};

/// Never blocked by a pipe in its place, never through a link.
constexpr int lockFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

/// Read for all, and write for all whom the folder lets write, whatever the umask of its maker.
mode_t lockModeOf(const struct stat& folder) {
    return S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH | (folder.st_mode & (S_IWGRP | S_IWOTH));
}

/// Gives a lock file of this account's to the folder's group, or to `group` where it may, with `permissions` and the
/// write permission for whom the folder lets write.
void shareLockFile(int handle, const QString& folder, std::optional<gid_t> group = {}, mode_t permissions = 0) {
    struct stat status {};
    if (::stat(QFile::encodeName(folder), &status) != 0)
        return;
    // Where neither group can be given, the file keeps the one it was made with.
    if (!group || ::fchown(handle, static_cast<uid_t>(-1), *group) != 0)
        (void)::fchown(handle, static_cast<uid_t>(-1), status.st_gid);
    ::fchmod(handle, (permissions & 0777) | lockModeOf(status));
}

/// The account's name, or its number where it has none.
QString accountName(uid_t user) {
    const passwd* account = ::getpwuid(user);
    return account ? QString::fromLocal8Bit(account->pw_name) : QString::number(user);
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

/// Where the file system cannot swap two names at once.
bool noExchange(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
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

/// Returned where the lock file is another account's that this one may not write, and this file system offers no
/// safe way to replace it.
constexpr int unshared = -2;

/// The write permission for whom the folder lets write, and the folder's group, for a lock file of this account's
/// that lacks them, as earlier versions made it: without them, other accounts could only replace it.
void shareOwnLockFile(int handle, const struct stat& status, const QString& folder) {
    struct stat shared {};
    if (status.st_uid != ::geteuid() || ::stat(QFile::encodeName(folder), &shared) != 0)
        return;
    const mode_t wanted = lockModeOf(shared);
    if (status.st_gid != shared.st_gid || (status.st_mode & wanted) != wanted)
        shareLockFile(handle, folder, {}, status.st_mode);
}

/// Puts a new lock file of this account's, locked, in place of another's that it may not write: on some file systems
/// no lock is taken through a handle for reading. One of its own is given write permission instead. -1 with errno set
/// where that cannot be done, EWOULDBLOCK where another run holds the lock, EAGAIN where another has replaced it
/// meanwhile; `unshared` where it cannot be replaced safely here.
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
    if (replaced.st_uid == ::geteuid()) {
        shareOwnLockFile(old, replaced, folder);
        const int reopened = ::open(path, O_RDWR | lockFlags);
        if (reopened < 0 && errno == ENOENT)
            errno = EAGAIN;
        return reopened;
    }
    // An exclusive lock keeps out both the old file's holder and every other run that would replace it, so that the
    // name moves only off a file that no run holds and that is still named. Where the file system takes none through
    // a handle for reading (NFS), nothing keeps runs that replace it at once apart, and the file stays.
    if (::flock(old, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? -1 : unshared;
    const QByteArray draft = QFile::encodeName(newDraftOf(QFile::decodeName(path)));
    const int made = makeLockedDraft(draft, folder, replaced.st_gid, replaced.st_mode);
    if (made < 0)
        return -1;
    if (!stillNamed(path, old))
        return dropDraft(made, draft, EAGAIN);
    // Swapped at once, the name never leads to nothing, where a run would make a lock file anew and hold it, and what
    // comes out is checked: where the old file was removed meanwhile and a run has made a new one, that goes back.
    if (::renameat2(AT_FDCWD, draft, AT_FDCWD, path, RENAME_EXCHANGE) != 0) {
        const int error = errno == ENOENT ? EAGAIN : errno;
        dropDraft(made, draft, error);
        return noExchange(error) ? unshared : -1;
    }
    struct stat moved {};
    if (::lstat(draft, &moved) == 0 && sameFile(moved, replaced)) {
        ::unlink(draft);
        return made;
    }
    if (::renameat2(AT_FDCWD, draft, AT_FDCWD, path, RENAME_EXCHANGE) == 0)
        return dropDraft(made, draft, EAGAIN);
    // What the draft's name leads to is not the draft.
    ::close(made);
    errno = EAGAIN;
    return -1;
}

/// Opens the lock file, or makes it, never through a link; -1 with errno set where neither can be done, EAGAIN
/// where another run has made or replaced it meanwhile.
int openLockFile(const QByteArray& path, const QString& folder) {
    const int opened = ::open(path, O_RDWR | lockFlags);
    if (opened >= 0) {
        if (struct stat status{}; ::fstat(opened, &status) == 0)
            shareOwnLockFile(opened, status, folder);
        return opened;
    }
    if (errno == ENOENT)
        return makeLockFile(path, folder);
    return errno == EACCES ? replaceLockFile(path, folder) : -1;
}

} // namespace

bool FileLock::tryLock(const QString& path, const QString& guarded) {
    unlock();
    const auto failure = [&](const QString& cause, Reason reason) {
        const QString detail = guarded.isEmpty() ? path + (cause.isEmpty() ? "" : " (" + cause + ')')
                                                 : guarded + " (" + QFileInfo(path).fileName() +
                                                       (cause.isEmpty() ? "" : ": " + cause) + ')';
        return Failure(Error::FileAccess, detail, reason);
    };
    // No error number stands for a lock file that is no regular file.
    const auto systemFailure = [&](int error) {
        return error == 0 ? failure({}, Reason::NotAFile) : failure(qt_error_string(error), reasonOfSystemError(error));
    };
    // Held by another run, or made or replaced by one just now, which is the same to the caller: EWOULDBLOCK and
    // EAGAIN are one number here. The caller waits and tries again.
    static_assert(EWOULDBLOCK == EAGAIN);
    const QByteArray name = QFile::encodeName(path);
    const int handle = openLockFile(name, parentFolder(path));
    if (handle == unshared) {
        struct stat status {};
        const bool known = ::lstat(name, &status) == 0;
        throw failure(known ? ownedBy.in(userLanguage()).arg(accountName(status.st_uid)) : QString(),
                      Reason::UnsharedLockFile);
    }
    if (handle < 0 && errno == EWOULDBLOCK)
        return false;
    if (handle < 0)
        throw systemFailure(errno == ELOOP || errno == EISDIR ? 0 : errno);
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        throw systemFailure(0);
    }
    const int locked = ::flock(handle, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    if (locked == 0 && stillNamed(name, handle)) {
        handle_ = handle;
        return true;
    }
    ::close(handle);
    if (locked == 0 || locked == EWOULDBLOCK)
        return false;
    throw systemFailure(locked);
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
