#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace velmora {

/// Learns what SQLite writes into a database file, in the order in which it writes it.
class WriteWatch {
public:
    virtual ~WriteWatch() = default;
    /// Told only once the bytes are in the file.
    virtual void written(qint64 offset, const char* bytes, qint64 size) = 0;
    /// The file was cut or extended to `size` bytes.
    virtual void truncated(qint64 size) = 0;
};

/// Starts the disk's write-back of a file while it is being written, every few megabytes, so that the flush at its
/// end finds little left to do, and tells `next` of each write.
class EarlyWriteBack : public WriteWatch {
public:
    EarlyWriteBack(const QString& path, WriteWatch& next);
    ~EarlyWriteBack() override;
    EarlyWriteBack(const EarlyWriteBack&) = delete;
    EarlyWriteBack& operator=(const EarlyWriteBack&) = delete;

    void written(qint64 offset, const char* bytes, qint64 size) override;
    void truncated(qint64 size) override { next_.truncated(size); }

private:
    QByteArray path_;
    WriteWatch& next_;
    int handle_ = -1;
    /// Bytes written since the disk was last set to work.
    qint64 pending_ = 0;
};

/// A file system for SQLite, the usual one but for telling `watch` of every write into a database opened through it.
/// A connection opened with its name must be closed before it ends.
class WatchedFiles {
public:
    explicit WatchedFiles(WriteWatch& watch);
    ~WatchedFiles();
    WatchedFiles(const WatchedFiles&) = delete;
    WatchedFiles& operator=(const WatchedFiles&) = delete;

    /// For `sqlite3_open_v2`.
    const char* name() const;

private:
    struct System;
    std::unique_ptr<System> system_;
};

} // namespace velmora
