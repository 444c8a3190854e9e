// Loaded into a program with LD_PRELOAD, this brings about what a test cannot do from outside at an exact moment:
// it kills the program right before a chosen change to its files, or from that change on lets writes fail as on a
// full disk or in a read-only folder, or it holds the program up right before a rename. It also lets the program run
// as another user's would.
//
//     FAULTS_FOLDER   only changes to files below this folder count
//     FAULTS_ARMED    a file; changes count only while it exists
//     FAULTS_COUNTER  a file of two 8-byte numbers: the changes counted so far, which the program keeps up to date,
//                     and 1 once this library is loaded, so that a test can tell that its faults are in force; 2
//                     while the program is held up
//     FAULTS_AT       the change, counted from 1, at which the fault sets in; 0 or unset: never
//     FAULTS_KIND     "kill", "full", "readonly" or "pause": the first rename from then on waits until the fault
//                     is disarmed
//     FAULTS_LOGIN    the name of the account that the program runs for, as if another user had started it
//
// A change is a write, a flush, a truncation, an open for writing, a rename, a removal or a new folder.

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

enum class Kind { Kill, Full, ReadOnly, Pause };

/// What a change does to the files, and so which faults touch it.
enum class Change { Write, Flush, Open, Create, Rename, Remove };

/// The counter file as the program and the test share it.
struct Counter {
    std::int64_t changes;
    std::int64_t loaded;
};

struct Settings {
    std::string folder;
    std::string armed;
    std::int64_t at = 0;
    Kind kind = Kind::Kill;
    Counter* counter = nullptr;
};

Settings& settings() {
    static Settings loaded = [] {
        Settings read;
        const char* folder = std::getenv("FAULTS_FOLDER");
        const char* armed = std::getenv("FAULTS_ARMED");
        if (!folder || !armed)
            return read;
        char resolved[PATH_MAX];
        read.folder = ::realpath(folder, resolved) ? resolved : folder;
        read.armed = armed;
        if (const char* at = std::getenv("FAULTS_AT"))
            read.at = std::atoll(at);
        if (const char* kind = std::getenv("FAULTS_KIND"))
            read.kind = std::strcmp(kind, "full") == 0       ? Kind::Full
                        : std::strcmp(kind, "readonly") == 0 ? Kind::ReadOnly
                        : std::strcmp(kind, "pause") == 0    ? Kind::Pause
                                                             : Kind::Kill;
        if (const char* counter = std::getenv("FAULTS_COUNTER")) {
            // Not through open(), which this library takes over and which asks for these settings.
            const int handle = static_cast<int>(::syscall(SYS_openat, AT_FDCWD, counter, O_RDWR | O_CLOEXEC));
            if (handle >= 0) {
                void* shared = ::mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED, handle, 0);
                if (shared != MAP_FAILED)
                    read.counter = static_cast<Counter*>(shared);
                ::close(handle);
            }
        }
        return read;
    }();
    return loaded;
}

bool below(const std::string& path) {
    const std::string& folder = settings().folder;
    return path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/');
}

/// The folder that a path names an entry of, resolved, followed by the entry's name.
std::string resolvedPath(int folderHandle, const char* path) {
    std::string whole = path;
    if (whole.empty() || whole[0] != '/') {
        char base[PATH_MAX];
        const std::string link =
            folderHandle == AT_FDCWD ? "/proc/self/cwd" : "/proc/self/fd/" + std::to_string(folderHandle);
        const ssize_t length = ::readlink(link.c_str(), base, sizeof base - 1);
        if (length <= 0)
            return whole;
        whole = std::string(base, static_cast<std::size_t>(length)) + '/' + whole;
    }
    const std::size_t slash = whole.find_last_of('/');
    char folder[PATH_MAX];
    if (!::realpath(slash == 0 ? "/" : whole.substr(0, slash).c_str(), folder))
        return whole;
    return std::string(folder) + whole.substr(slash);
}

std::string pathOf(int handle) {
    char path[PATH_MAX];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(handle)).c_str(), path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

/// Counts a change to `path`, kills the program when its moment has come, and tells whether the change must fail.
bool fails(const std::string& path, Change change) {
    const Settings& run = settings();
    if (run.folder.empty() || !below(path) || ::access(run.armed.c_str(), F_OK) != 0)
        return false;
    static std::int64_t uncounted = 0;
    const std::int64_t count = std::atomic_ref(run.counter ? run.counter->changes : uncounted).fetch_add(1) + 1;
    if (run.at <= 0 || count < run.at)
        return false;
    switch (run.kind) {
    case Kind::Kill:
        ::kill(::getpid(), SIGKILL);
        return false;
    case Kind::Full:
        return change == Change::Write;
    case Kind::ReadOnly:
        // The files that are there can still be written; the folder's entries cannot change.
        return change == Change::Create || change == Change::Rename || change == Change::Remove;
    case Kind::Pause:
        if (change == Change::Rename && run.counter) {
            run.counter->loaded = 2;
            while (::access(run.armed.c_str(), F_OK) == 0)
                ::usleep(10'000);
            run.counter->loaded = 1;
        }
        return false;
    }
    return false;
}

bool failsOnHandle(int handle, Change change) {
    return !settings().folder.empty() && fails(pathOf(handle), change);
}

int refuse(Change change) {
    errno = change == Change::Write ? ENOSPC : EACCES;
    return -1;
}

bool writes(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

/// Opening for writing a file that is not there yet creates it.
Change openingOf(int folderHandle, const char* path, int flags) {
    struct stat present {};
    const bool exists = ::fstatat(folderHandle, path, &present, 0) == 0;
    return (flags & O_CREAT) != 0 && !exists ? Change::Create : Change::Open;
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

int openAt(int folderHandle, const char* path, int flags, mode_t mode) {
    static auto* real = next<int (*)(int, const char*, int, ...)>("openat");
    if (writes(flags)) {
        const Change change = openingOf(folderHandle, path, flags);
        if (fails(resolvedPath(folderHandle, path), change))
            return refuse(change);
    }
    return real(folderHandle, path, flags, mode);
}

mode_t modeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

/// Tells the test, as soon as the program is loaded, that its faults are in force.
[[gnu::constructor]] void announce() {
    if (Counter* counter = settings().counter)
        std::atomic_ref(counter->loaded).store(1);
}

} // namespace

extern "C" {

#define VARIADIC_OPEN(function, folder)                                                                                \
    int function(FOLDER_PARAMETER_##folder const char* path, int flags, ...) {                                         \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        const mode_t mode = modeOf(flags, arguments);                                                                  \
        va_end(arguments);                                                                                             \
        return openAt(FOLDER_ARGUMENT_##folder, path, flags, mode);                                                    \
    }
#define FOLDER_PARAMETER_0
#define FOLDER_ARGUMENT_0 AT_FDCWD
#define FOLDER_PARAMETER_1 int folderHandle,
#define FOLDER_ARGUMENT_1 folderHandle

VARIADIC_OPEN(open, 0)
VARIADIC_OPEN(open64, 0)
VARIADIC_OPEN(openat, 1)
VARIADIC_OPEN(openat64, 1)

int __open_2(const char* path, int flags) {
    return openAt(AT_FDCWD, path, flags, 0);
}
int __open64_2(const char* path, int flags) {
    return openAt(AT_FDCWD, path, flags, 0);
}
int creat(const char* path, mode_t mode) {
    return openAt(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}
int creat64(const char* path, mode_t mode) {
    return creat(path, mode);
}

#define ON_HANDLE(result, function, change, parameters, arguments, ...)                                                \
    result function parameters __VA_ARGS__ {                                                                           \
        static auto* real = next<result(*) parameters>(#function);                                                     \
        if (failsOnHandle(handle, Change::change))                                                                     \
            return refuse(Change::change);                                                                             \
        return real arguments;                                                                                         \
    }

ON_HANDLE(ssize_t, write, Write, (int handle, const void* data, size_t size), (handle, data, size))
ON_HANDLE(ssize_t, pwrite, Write, (int handle, const void* data, size_t size, off_t at), (handle, data, size, at))
ON_HANDLE(ssize_t, pwrite64, Write, (int handle, const void* data, size_t size, off64_t at), (handle, data, size, at))
ON_HANDLE(ssize_t, writev, Write, (int handle, const iovec* parts, int count), (handle, parts, count))
ON_HANDLE(ssize_t, pwritev, Write, (int handle, const iovec* parts, int count, off_t at), (handle, parts, count, at))
ON_HANDLE(int, ftruncate, Write, (int handle, off_t size), (handle, size), noexcept)
ON_HANDLE(int, ftruncate64, Write, (int handle, off64_t size), (handle, size), noexcept)
ON_HANDLE(int, fsync, Flush, (int handle), (handle))
ON_HANDLE(int, fdatasync, Flush, (int handle), (handle))

#define ON_PATH(function, change, parameters, arguments, folder, path)                                                 \
    int function parameters noexcept {                                                                                 \
        static auto* real = next<int(*) parameters>(#function);                                                        \
        if (fails(resolvedPath(folder, path), Change::change))                                                         \
            return refuse(Change::change);                                                                             \
        return real arguments;                                                                                         \
    }

passwd* getpwuid(uid_t user) {
    static auto* real = next<passwd* (*)(uid_t)>("getpwuid");
    passwd* account = real(user);
    static char* login = std::getenv("FAULTS_LOGIN");
    if (!account || !login || user != ::geteuid())
        return account;
    static passwd other;
    other = *account;
    other.pw_name = login;
    return &other;
}

ON_PATH(unlink, Remove, (const char* path), (path), AT_FDCWD, path)
ON_PATH(unlinkat, Remove, (int folder, const char* path, int flags), (folder, path, flags), folder, path)
ON_PATH(rmdir, Remove, (const char* path), (path), AT_FDCWD, path)
ON_PATH(mkdir, Create, (const char* path, mode_t mode), (path, mode), AT_FDCWD, path)
ON_PATH(rename, Rename, (const char* from, const char* to), (from, to), AT_FDCWD, to)
ON_PATH(renameat, Rename, (int fromFolder, const char* from, int toFolder, const char* to),
        (fromFolder, from, toFolder, to), toFolder, to)
ON_PATH(renameat2, Rename, (int fromFolder, const char* from, int toFolder, const char* to, unsigned flags),
        (fromFolder, from, toFolder, to, flags), toFolder, to)

} // extern "C"
