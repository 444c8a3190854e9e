// Takes the place of the system's fsync for the whole test program, and lets it fail where a `FailingFlush` says so.

#include "support/failing_flush.h"

#include <cerrno>
#include <dlfcn.h>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velmora {
namespace {

struct Failing {
    std::mutex mutex;
    QByteArray part; ///< empty while no `FailingFlush` lives
    std::set<std::pair<dev_t, ino_t>> failed;
};

Failing& failing() {
    static Failing state;
    return state;
}

/// Whether this flush is the first of a file that is to fail.
bool failsNow(int handle) {
    Failing& state = failing();
    const std::lock_guard lock(state.mutex);
    if (state.part.isEmpty())
        return false;
    char path[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(handle)).c_str(), path, sizeof path - 1);
    struct stat file {};
    if (length <= 0 || !QByteArray(path, length).contains(state.part) || ::fstat(handle, &file) != 0)
        return false;
    return state.failed.insert({file.st_dev, file.st_ino}).second;
}

} // namespace

FailingFlush::FailingFlush(const QByteArray& part) {
    const std::lock_guard lock(failing().mutex);
    failing().part = part;
    failing().failed.clear();
}

FailingFlush::~FailingFlush() {
    const std::lock_guard lock(failing().mutex);
    failing().part.clear();
}

int FailingFlush::failures() const {
    const std::lock_guard lock(failing().mutex);
    return static_cast<int>(failing().failed.size());
}

} // namespace velmora

extern "C" int fsync(int handle) {
    static auto* const real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (velmora::failsNow(handle)) {
        errno = EIO;
        return -1;
    }
    return real(handle);
}
