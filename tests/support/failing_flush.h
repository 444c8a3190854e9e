#pragma once

#include <QByteArray>

namespace velmora {

/// While it lives, the first flush of each file whose path holds `part` fails as after pages that the disk could
/// not take. The system tells of that only once: later flushes of the same file succeed.
class FailingFlush {
public:
    explicit FailingFlush(const QByteArray& part);
    ~FailingFlush();
    FailingFlush(const FailingFlush&) = delete;
    FailingFlush& operator=(const FailingFlush&) = delete;

    /// How many flushes have failed.
    int failures() const;
};

} // namespace velmora
