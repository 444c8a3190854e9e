// Takes the place of the system's rename, renameat and renameat2 for the whole test program, and runs a
// `BeforeRename`'s action before the rename that it waits for.

#include "support/before_rename.h"

#include "support/moment.h"

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {
namespace {

Moment<int>& moment() {
    static Moment<int> waiting;
    return waiting;
}

} // namespace

BeforeRename::BeforeRename(const QByteArray& path, std::function<int()> action) {
    moment().arm(path, std::move(action));
}

BeforeRename::~BeforeRename() {
    moment().disarm();
}

bool BeforeRename::happened() const {
    return moment().happened();
}

/// The path of a name in an open folder, as that folder's path is now.
QByteArray pathIn(int folder, const char* name) {
    if (folder == AT_FDCWD || name[0] == '/')
        return name;
    QByteArray open(4096, '\0');
    const ssize_t size =
        ::readlink(("/proc/self/fd/" + QByteArray::number(folder)).constData(), open.data(), open.size());
    return size < 0 ? QByteArray(name) : open.left(size) + '/' + name;
}

/// Runs the action once, where the rename moves a file to or from its path, and returns what it returns; 0 for every
/// other rename, the action's own too.
int beforeRenaming(const QByteArray& from, const QByteArray& to) {
    const std::function<int()> action = moment().take(from.constData(), to.constData());
    return action ? action() : 0;
}

} // namespace velmora

extern "C" {

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    static auto* const real =
        reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned)>(::dlsym(RTLD_NEXT, "renameat2"));
    if (const int error = velmora::beforeRenaming(velmora::pathIn(fromFolder, from), velmora::pathIn(toFolder, to));
        error != 0) {
        errno = error;
        return -1;
    }
    return real(fromFolder, from, toFolder, to, flags);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    static auto* const real =
        reinterpret_cast<int (*)(int, const char*, int, const char*)>(::dlsym(RTLD_NEXT, "renameat"));
    if (const int error = velmora::beforeRenaming(velmora::pathIn(fromFolder, from), velmora::pathIn(toFolder, to));
        error != 0) {
        errno = error;
        return -1;
    }
    return real(fromFolder, from, toFolder, to);
}

int rename(const char* from, const char* to) noexcept {
    static auto* const real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    if (const int error = velmora::beforeRenaming(from, to); error != 0) {
        errno = error;
        return -1;
    }
    return real(from, to);
}

} // extern "C"
