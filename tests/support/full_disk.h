#pragma once

#include <csignal>
#include <sys/resource.h>

namespace velmora {

/// While it lives, no file can be written beyond its first `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 20'000) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tight{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace velmora
