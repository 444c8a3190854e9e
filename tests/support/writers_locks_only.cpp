// Takes the place of the system's flock for the whole test program, and lets it fail where a `WritersLocksOnly`
// says so.

#include "support/writers_locks_only.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>

namespace velmora {
namespace {

std::atomic<bool> writersOnly{false};

} // namespace

WritersLocksOnly::WritersLocksOnly() {
    writersOnly = true;
}

WritersLocksOnly::~WritersLocksOnly() {
    writersOnly = false;
}

} // namespace velmora

extern "C" int flock(int handle, int operation) {
    static auto* const real = reinterpret_cast<int (*)(int, int)>(::dlsym(RTLD_NEXT, "flock"));
    if (velmora::writersOnly && (operation & LOCK_EX) != 0 && (::fcntl(handle, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return real(handle, operation);
}
