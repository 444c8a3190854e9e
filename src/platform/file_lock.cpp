#include "platform/file_lock.h"

#include "platform/failure.h"

#include <cerrno>
#include <sys/file.h>

namespace velmora {

bool FileLock::tryLock(const QString& path) {
    unlock();
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadWrite))
        throw Failure(Error::FileAccess, path + " (" + file_.errorString() + ')');
    if (::flock(file_.handle(), LOCK_EX | LOCK_NB) == 0)
        return true;
    const int cause = errno;
    file_.close();
    if (cause != EWOULDBLOCK)
        throw Failure(Error::FileAccess, path + " (" + qt_error_string(cause) + ')');
    return false;
}

void FileLock::unlock() {
    if (!isLocked())
        return;
    // Closing alone is not enough while a program that is just being started still shares the handle.
    ::flock(file_.handle(), LOCK_UN);
    file_.close();
}

} // namespace velmora
