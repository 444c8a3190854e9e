#pragma once

namespace velmora {

/// While it lives, an exclusive `flock` through a handle that was opened for reading only fails with EBADF, as on a
/// file system that locks through its server's locks on byte ranges (NFS). Child processes started meanwhile keep it.
class WritersLocksOnly {
public:
    WritersLocksOnly();
    ~WritersLocksOnly();
    WritersLocksOnly(const WritersLocksOnly&) = delete;
    WritersLocksOnly& operator=(const WritersLocksOnly&) = delete;
};

} // namespace velmora
