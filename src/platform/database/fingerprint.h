#pragma once

#include "platform/database/watched_file.h"

#include <QByteArray>
#include <QFileDevice>

#include <memory>

// The fingerprint of a database's content as one file with a rollback journal holds it: a 128-bit digest made for
// finding changes, which leaves out the header's count of changes and the version of the SQLite that made the last
// one, since both change where another program only turns the journal mode. It is the same whether taken while the
// file is written or by reading it.

namespace velmora {

/// Reads the whole file.
QByteArray fingerprintOf(QFileDevice& content);

/// Takes the fingerprint of a file while SQLite writes it, so that the file need not be read back whole.
class FingerprintInWriting : public WriteWatch {
public:
    FingerprintInWriting();
    ~FingerprintInWriting() override;

    void written(qint64 offset, const char* bytes, qint64 size) override;
    void truncated(qint64 size) override;

    /// The fingerprint of the file as it is now, once all its writes are done. Reads only its head where every byte
    /// behind it was written once, in order; otherwise the whole file.
    QByteArray of(QFileDevice& file);

private:
    struct Digest;
    std::unique_ptr<Digest> digest_;
    /// Where the next write must begin for the digest to go on.
    qint64 end_;
    bool inOrder_ = true;
};

} // namespace velmora
