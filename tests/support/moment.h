#pragma once

#include <QByteArray>

#include <functional>
#include <mutex>
#include <utility>

namespace velmora {

/// What the seams that take the place of a system call wait for: an action that runs once, at the first call at
/// its path that comes after `passing` others, from any thread.
template <typename Result>
class Moment {
public:
    void arm(QByteArray path, std::function<Result()> action, int passing = 0) {
        const std::lock_guard lock(mutex_);
        path_ = std::move(path);
        action_ = std::move(action);
        passing_ = passing;
        happened_ = false;
    }
    void disarm() {
        const std::lock_guard lock(mutex_);
        path_.clear();
        action_ = {};
    }
    bool happened() const {
        const std::lock_guard lock(mutex_);
        return happened_;
    }
    /// The action, once, where a call at `one` or `other` is the one that it waits for; none otherwise. It is run
    /// outside the lock, so that it may make such calls itself.
    std::function<Result()> take(const char* one, const char* other = nullptr) {
        const std::lock_guard lock(mutex_);
        if (path_.isEmpty() || happened_ || (path_ != one && (!other || path_ != other)) || passing_-- > 0)
            return {};
        happened_ = true;
        return std::exchange(action_, {});
    }

private:
    mutable std::mutex mutex_;
    QByteArray path_; ///< empty while nothing waits
    std::function<Result()> action_;
    int passing_ = 0;
    bool happened_ = false;
};

} // namespace velmora
