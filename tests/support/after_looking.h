#pragma once

#include <QByteArray>

#include <functional>

namespace velmora {

/// While it lives, `action` runs right after a look in this process at what `path` leads to (`stat`), once `passing`
/// such looks have gone by: what another run or program does in the very moment after a check.
class AfterLooking {
public:
    AfterLooking(const QByteArray& path, std::function<void()> action, int passing = 0);
    ~AfterLooking();
    AfterLooking(const AfterLooking&) = delete;
    AfterLooking& operator=(const AfterLooking&) = delete;

    /// Whether `action` has run.
    bool happened() const;
};

} // namespace velmora
