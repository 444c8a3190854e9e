#pragma once

#include <QByteArray>

#include <functional>

namespace velmora {

/// While it lives, `action` runs right before the first rename in this process that moves a file to or from `path`:
/// what another run or program does in that very moment. The rename then goes ahead where the action returns 0, and
/// otherwise fails with the error number that it returns.
class BeforeRename {
public:
    BeforeRename(const QByteArray& path, std::function<int()> action);
    ~BeforeRename();
    BeforeRename(const BeforeRename&) = delete;
    BeforeRename& operator=(const BeforeRename&) = delete;

    /// Whether `action` has run.
    bool happened() const;
};

} // namespace velmora
