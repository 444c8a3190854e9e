#pragma once

#include <functional>

namespace velmora {

/// While it lives, no thread can be started, as when the system has run out of them, once `now` says so; `now` is
/// asked on the thread that would start one.
class FailingThreads {
public:
    explicit FailingThreads(std::function<bool()> now);
    ~FailingThreads();
    FailingThreads(const FailingThreads&) = delete;
    FailingThreads& operator=(const FailingThreads&) = delete;

    /// How many threads could not be started.
    int failures() const;
};

} // namespace velmora
