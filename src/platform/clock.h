#pragma once

#include <QDateTime>

namespace velmora {

/// The local date and time. Tests replace it by a fixed one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};

} // namespace velmora
