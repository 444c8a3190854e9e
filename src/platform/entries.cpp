/*
 * Answers what a name in a folder is from a single status lookup, by path or relative to an open
 * folder, without following a link in the last part. Ownership is measured against the effective
 * user.
 */
#include "platform/entries.h"

#include "platform/failure.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace velmora {
namespace {

// The mask leaves only the kind of entry: a mode of 0100644 becomes `S_IFREG`.
bool isOwn(const QString& path, mode_t kind) {
    const std::optional<struct stat> status = linkStatus(path);
    return status && (status->st_mode & S_IFMT) == kind && status->st_uid == ::geteuid();
}

} // namespace

std::optional<struct stat> linkStatus(const QString& path) {
    struct stat status {};
    // Any failure counts as no entry, a folder that may not be searched included.
    if (::lstat(QFile::encodeName(path), &status) != 0)
        return std::nullopt;
    return status;
}

bool isOwnFile(const QString& path) {
    return isOwn(path, S_IFREG);
}

bool isOwnFolder(const QString& path) {
    return isOwn(path, S_IFDIR);
}

bool entryExists(const QString& path) {
    return linkStatus(path).has_value();
}

void requireOwnFolder(const QString& path) {
    // Looked up once, so that both tests judge the same entry.
    const std::optional<struct stat> status = linkStatus(path);
    if (!status || !S_ISDIR(status->st_mode))
        throw Failure(Error::FileAccess, path, Reason::NotAFile);
    if (status->st_uid != ::geteuid())
        throw Failure(Error::FileAccess, path, Reason::OtherAccount);
}

std::optional<struct stat> linkStatusIn(int folder, const QString& path) {
    struct stat status {};
    // For "/a/b/c.txt" only "c.txt" is looked up, in whatever folder the descriptor stands for.
    if (::fstatat(folder, QFile::encodeName(QFileInfo(path).fileName()), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return status;
}

bool isOwnFileIn(int folder, const QString& path) {
    const std::optional<struct stat> status = linkStatusIn(folder, path);
    return status && S_ISREG(status->st_mode) && status->st_uid == ::geteuid();
}

bool entryExistsIn(int folder, const QString& path) {
    return linkStatusIn(folder, path).has_value();
}

} // namespace velmora
