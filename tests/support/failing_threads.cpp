// Takes the place of the system's pthread_create for the whole test program, and lets it fail where a
// `FailingThreads` says so.

#include "support/failing_threads.h"

#include <cerrno>
#include <dlfcn.h>
#include <mutex>
#include <pthread.h>

namespace velmora {
namespace {

struct Failing {
    std::mutex mutex;
    std::function<bool()> now; ///< empty while no `FailingThreads` lives
    int failures = 0;
};

Failing& failing() {
    static Failing state;
    return state;
}

bool failsNow() {
    Failing& state = failing();
    const std::lock_guard lock(state.mutex);
    if (!state.now || !state.now())
        return false;
    ++state.failures;
    return true;
}

} // namespace

FailingThreads::FailingThreads(std::function<bool()> now) {
    const std::lock_guard lock(failing().mutex);
    failing().now = std::move(now);
    failing().failures = 0;
}

FailingThreads::~FailingThreads() {
    const std::lock_guard lock(failing().mutex);
    failing().now = nullptr;
}

int FailingThreads::failures() const {
    const std::lock_guard lock(failing().mutex);
    return failing().failures;
}

} // namespace velmora

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    // Under a sanitizer, its own takes the place of the system's and must still see every thread.
    static auto* const real = [] {
        void* const sanitizers = ::dlsym(RTLD_DEFAULT, "__interceptor_pthread_create");
        return reinterpret_cast<Create>(sanitizers ? sanitizers : ::dlsym(RTLD_NEXT, "pthread_create"));
    }();
    if (velmora::failsNow())
        return EAGAIN;
    return real(thread, attributes, run, argument);
}
