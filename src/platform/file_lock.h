#pragma once

#include <QFile>

namespace velmora {

/// A lock that one holder at a time can have. The system releases it when its process ends in whatever way, so
/// there are no stale locks. The file is only the lock's name: it is empty and stays where it is.
class FileLock {
public:
    /// False when another holds the lock. Throws when the file cannot be made.
    bool tryLock(const QString& path);
    void unlock();
    bool isLocked() const { return file_.isOpen(); }

private:
    QFile file_;
};

} // namespace velmora
