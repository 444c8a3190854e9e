// Takes the place of the system's stat for the whole test program, and runs an `AfterLooking`'s action after the
// look that it waits for.

#include "support/after_looking.h"

#include "support/moment.h"

#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>

namespace velmora {
namespace {

Moment<void>& moment() {
    static Moment<void> waiting;
    return waiting;
}

} // namespace

AfterLooking::AfterLooking(const QByteArray& path, std::function<void()> action, int passing) {
    moment().arm(path, std::move(action), passing);
}

AfterLooking::~AfterLooking() {
    moment().disarm();
}

bool AfterLooking::happened() const {
    return moment().happened();
}

/// Runs the action once, after the look at its path that it waits for.
void afterLooking(const char* path) {
    if (const std::function<void()> action = moment().take(path))
        action();
}

} // namespace velmora

extern "C" {

int stat(const char* path, struct stat* status) noexcept {
    static auto* const real = reinterpret_cast<int (*)(const char*, struct stat*)>(::dlsym(RTLD_NEXT, "stat"));
    const int result = real(path, status);
    const int error = errno;
    velmora::afterLooking(path);
    errno = error;
    return result;
}

} // extern "C"
