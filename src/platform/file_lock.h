#pragma once

#include <QString>

namespace velmora {

/// A lock that one holder at a time can have. The system releases it when its process ends in whatever way, so
/// there are no stale locks. The file is only the lock's name: it is empty and stays where it is. Every account that
/// may write its folder may take it: a lock file made anew belongs to the folder's group and may be written by all
/// whom the folder lets write. One of this account's own that lacks that is given it in place, and one of another's
/// that this account may not write gives way, while nobody holds it, to one of its own, where the file system lets
/// that be done safely.
class FileLock {
public:
    FileLock() = default;
    ~FileLock() { unlock(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// False when another holds the lock, or has just made or replaced the lock file: then try again. Throws when the
    /// file cannot be made or opened, where it is a link, a folder or anything but a regular file, which no lock is
    /// taken through, and where it is another's that may be neither written nor replaced. The failure names the file
    /// that the lock guards, where one is given, and otherwise the lock file.
    bool tryLock(const QString& path, const QString& guarded = {});
    void unlock();
    bool isLocked() const { return handle_ >= 0; }

private:
    int handle_ = -1;
};

} // namespace velmora
