#pragma once

#include <QString>

namespace velmora {

/// A lock that one holder at a time can have. The system releases it when its process ends in whatever way, so
/// there are no stale locks. The file is only the lock's name: it is empty and stays where it is. Every account that
/// may write its folder may take it: a lock file made anew may be written by them all, and one that only the account
/// that made it may write is taken through a handle for reading.
class FileLock {
public:
    FileLock() = default;
    ~FileLock() { unlock(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// False when another holds the lock. Throws when the file cannot be made or opened, and where it is a link, a
    /// folder or anything but a regular file, which no lock is taken through. The failure names the file that the
    /// lock guards, where one is given, and otherwise the lock file.
    bool tryLock(const QString& path, const QString& guarded = {});
    void unlock();
    bool isLocked() const { return handle_ >= 0; }

private:
    int handle_ = -1;
};

} // namespace velmora
