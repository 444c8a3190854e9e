// Takes the place of the system's stat for the whole test program, and runs an `AfterLooking`'s action after the
// look that it waits for.

#include "support/after_looking.h"

#include <cerrno>
#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>
#include <utility>

namespace velmora {
namespace {

struct Waiting {
    std::mutex mutex;
    QByteArray path; ///< empty while no `AfterLooking` waits
    std::function<void()> action;
    int passing = 0;
    bool happened = false;
};

Waiting& waiting() {
    static Waiting state;
    return state;
}

} // namespace

AfterLooking::AfterLooking(const QByteArray& path, std::function<void()> action, int passing) {
    const std::lock_guard lock(waiting().mutex);
    waiting().path = path;
    waiting().action = std::move(action);
    waiting().passing = passing;
    waiting().happened = false;
}

AfterLooking::~AfterLooking() {
    const std::lock_guard lock(waiting().mutex);
    waiting().path.clear();
    waiting().action = {};
}

bool AfterLooking::happened() const {
    const std::lock_guard lock(waiting().mutex);
    return waiting().happened;
}

/// Runs the action once, after the look at its path that it waits for.
void afterLooking(const char* path) {
    std::function<void()> action;
    {
        const std::lock_guard lock(waiting().mutex);
        Waiting& state = waiting();
        if (state.path.isEmpty() || state.happened || state.path != path || state.passing-- > 0)
            return;
        state.happened = true;
        action = std::move(state.action);
    }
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
