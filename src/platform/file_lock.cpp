#include "platform/file_lock.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

/// Read for all, and write for all whom the folder lets write, whatever the umask of its maker.
mode_t lockModeIn(const QString& folder) {
    struct stat status {};
    constexpr mode_t readable = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
    return ::stat(QFile::encodeName(folder), &status) == 0 ? readable | (status.st_mode & (S_IWGRP | S_IWOTH))
                                                           : readable;
}

/// Opens the lock file, or makes it, never through a link; -1 with errno set where neither can be done.
int openLockFile(const QByteArray& path, const QString& folder) {
    // Never blocked by a pipe in its place.
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int made = ::open(path, O_RDWR | O_CREAT | O_EXCL | flags, S_IRUSR | S_IWUSR);
    if (made >= 0) {
        ::fchmod(made, lockModeIn(folder));
        return made;
    }
    if (errno != EEXIST)
        return -1;
    const int opened = ::open(path, O_RDWR | flags);
    // flock needs no more than a handle for reading.
    return opened >= 0 || errno != EACCES ? opened : ::open(path, O_RDONLY | flags);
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
    const int handle = openLockFile(QFile::encodeName(path), parentFolder(path));
    if (handle < 0)
        throw failure(errno == ELOOP || errno == EISDIR ? 0 : errno);
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        throw failure(0);
    }
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0) {
        handle_ = handle;
        return true;
    }
    const int cause = errno;
    ::close(handle);
    if (cause != EWOULDBLOCK)
        throw failure(cause);
    return false;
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
