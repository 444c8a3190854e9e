#include "platform/files.h"

#include "platform/failure.h"
#include "platform/file_access.h"
#include "platform/system.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

/// By default the cause is the system's last error.
Failure accessFailure(const QString& path, const QString& cause = {}, int systemError = errno) {
    return Failure(Error::FileAccess, path + " (" + (cause.isEmpty() ? qt_error_string(systemError) : cause) + ')',
                   reasonOfSystemError(systemError));
}

/// The last part of a path: the name of its entry in the folder that holds it.
QByteArray nameOf(const QString& path) {
    return QFile::encodeName(QFileInfo(path).fileName());
}

/// The folder that holds `path`, held open for work relative to it; -1, with errno set, where it cannot be. Search
/// permission is enough.
int openParent(const QString& path) {
    return ::open(QFile::encodeName(parentFolder(path)), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

/// Where no parent folder could be opened for `path`, what finding no file there means.
bool isMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

void openForReading(QFile& file) {
    if (!file.exists())
        throw Failure(Error::FileNotFound, file.fileName());
    if (file.open(QIODevice::ReadOnly))
        return;
    // Qt names the cause only as text. A file that cannot be opened for reading lacks the permission to read.
    const int probe = ::open(QFile::encodeName(file.fileName()), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int error = probe < 0 ? errno : 0;
    if (probe >= 0)
        ::close(probe);
    throw Failure(Error::FileAccess, file.fileName() + " (" + file.errorString() + ')',
                  error == EACCES || error == EPERM ? Reason::NoReadPermission : reasonOfSystemError(error));
}

/// Makes a new name in the open folder last. Some file systems cannot flush a folder; the file is in place all the
/// same.
void flushFolder(int folder) {
    const int handle = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

/// A file's new content is first written beside it, under a hidden name that begins like this and ends in eight hex
/// digits. The name tells whose draft it is, since other users may write into the same folder at the same time.
QString draftPrefix(const QString& name) {
    return '.' + name + ".draft-" + loginName() + '-';
}

QString newDraftName(const QString& name) {
    return draftPrefix(name) + QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
}

/// Writes a file that is not there yet into the open folder. Boxes name `path`.
void writeNew(int folder, const QString& name, const QByteArray& content, const QString& path) {
    const int handle =
        ::openat(folder, QFile::encodeName(name), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    QFile file;
    if (handle < 0)
        throw accessFailure(path);
    if (!file.open(handle, QIODevice::WriteOnly, QFile::AutoCloseHandle)) {
        ::close(handle);
        throw accessFailure(path, file.errorString());
    }
    if (file.write(content) != content.size() || !file.flush())
        throw accessFailure(path, file.errorString());
}

/// Replaces the entry of `target`'s name in the open folder by what `write` makes under the draft's name that it is
/// given there. Boxes name `path`.
void replaceIn(int folder, const QString& target, const QString& path,
               const std::function<void(const QString& draft)>& write) {
    const QByteArray name = nameOf(target);
    struct stat present {};
    const bool isPresent = ::fstatat(folder, name, &present, AT_SYMLINK_NOFOLLOW) == 0;
    if (!isPresent && errno != ENOENT)
        throw accessFailure(path);
    // A link that is replaced is no file whose access counts.
    const bool replacesFile = isPresent && !S_ISLNK(present.st_mode);
    if (replacesFile && !S_ISREG(present.st_mode))
        throw Failure(Error::FileAccess, path, Reason::NotAFile);
    if (replacesFile && ::faccessat(folder, name, W_OK, AT_EACCESS) != 0)
        throw accessFailure(path, {}, EACCES);
    const std::optional<FileAccess> kept = replacesFile ? std::optional(accessOf(folder, target)) : std::nullopt;

    // Not QSaveFile: it overlooks a failed flush, and what a kill leaves of it looks like a user's own backup.
    removeDraftsIn(folder, target);
    const QString draft = newDraftName(QFile::decodeName(name));
    const QByteArray draftName = QFile::encodeName(draft);
    const auto tidyUp = qScopeGuard([&] { ::unlinkat(folder, draftName, 0); });
    try {
        write(draft);
    } catch (const Failure& failure) {
        // A database that wrote the draft, on a full disk for one: the box names the file that was to be replaced.
        if (failure.error() != Error::Database)
            throw;
        throw Failure(Error::FileAccess, path + " (" + failure.description() + ')', failure.reason());
    }
    // Whatever another account that may write the folder has put in the draft's place is no draft of ours; where the
    // file system keeps no access lists, a failed change of its access would not tell. Nor is the draft under a
    // second name, through which that account could change the file after the rename.
    const int handle = ::openat(folder, draftName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        throw errno == ELOOP ? Failure(Error::FileAccess, path, Reason::DraftReplaced) : accessFailure(path);
    const auto closing = qScopeGuard([&] { ::close(handle); });
    struct stat written {};
    if (::fstat(handle, &written) != 0)
        throw accessFailure(path);
    if (!S_ISREG(written.st_mode) || written.st_uid != ::geteuid())
        throw Failure(Error::FileAccess, path, Reason::DraftReplaced);
    if (written.st_nlink != 1)
        throw Failure(Error::FileAccess, path, Reason::DraftLinked);
    if (kept)
        giveAccess(handle, *kept, path);
    else
        shareAsFolder(handle, folder, path);
    if (::fsync(handle) != 0 || ::renameat(folder, draftName, folder, name) != 0)
        throw accessFailure(target);
    flushFolder(folder);
}

/// Replaces the file at `path`, or what it leads to, through the folder that holds it, by what `write` makes there
/// under the draft's name that it is given.
void replaceAtPath(const QString& path, AtLink atLink,
                   const std::function<void(int folder, const QString& target, const QString& draft)>& write) {
    const QString target = atLink == AtLink::Follow ? behindLink(path) : path;
    const int folder = openParent(target);
    if (folder < 0)
        throw accessFailure(path);
    const auto closing = qScopeGuard([&] { ::close(folder); });
    // The drafts of the link's own name too.
    if (target != path)
        removeDrafts(path);
    replaceIn(folder, target, path, [&](const QString& draft) { write(folder, target, draft); });
}

/// Takes from a folder of this account's the write permission that others have, as an older version may have left.
void keepOwn(const QString& path) {
    const int handle = ::open(QFile::encodeName(path), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return;
    struct stat folder {};
    if (::fstat(handle, &folder) == 0 && folder.st_uid == ::geteuid() && (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        ::fchmod(handle, folder.st_mode & 07777 & ~(S_IWGRP | S_IWOTH));
    ::close(handle);
}

} // namespace

QByteArray readFile(const QString& path) {
    QFile file(path);
    openForReading(file);
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        throw accessFailure(path, file.errorString());
    return content;
}

QByteArray readOwnFile(const QString& path) {
    const int folder = openParent(path);
    if (folder < 0)
        throw errno == ENOENT ? Failure(Error::FileNotFound, path) : accessFailure(path);
    const auto closing = qScopeGuard([&] { ::close(folder); });
    return readOwnFileIn(folder, path);
}

QByteArray readOwnFileIn(int folder, const QString& path) {
    // Not blocked by a pipe in its place; a link is refused by the open itself.
    const int handle = ::openat(folder, nameOf(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        const int error = errno;
        throw error == ENOENT ? Failure(Error::FileNotFound, path)
        : error == ELOOP      ? Failure(Error::FileAccess, path, Reason::NotAFile)
                              : accessFailure(path, {}, error);
    }
    const auto closing = qScopeGuard([&] { ::close(handle); });
    QFile file;
    struct stat entry {};
    if (::fstat(handle, &entry) != 0)
        throw accessFailure(path);
    if (!S_ISREG(entry.st_mode))
        throw Failure(Error::FileAccess, path, Reason::NotAFile);
    if (entry.st_uid != ::geteuid())
        throw Failure(Error::FileAccess, path, Reason::OtherAccount);
    if (!file.open(handle, QIODevice::ReadOnly))
        throw accessFailure(path, file.errorString());
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        throw accessFailure(path, file.errorString());
    return content;
}

void replaceFile(const QString& path, const QByteArray& content, AtLink atLink) {
    replaceAtPath(path, atLink,
                  [&](int folder, const QString&, const QString& draft) { writeNew(folder, draft, content, path); });
}

void replaceFileIn(int folder, const QString& path, const QByteArray& content) {
    replaceIn(folder, path, path, [&](const QString& draft) { writeNew(folder, draft, content, path); });
}

void replaceFileBy(const QString& path, const std::function<void(const QString& draft)>& write, AtLink atLink) {
    replaceAtPath(path, atLink,
                  [&](int, const QString& target, const QString& draft) { write(parentFolder(target) + '/' + draft); });
}

QString newDraftOf(const QString& path) {
    return parentFolder(path) + '/' + newDraftName(QFileInfo(path).fileName());
}

void removeDrafts(const QString& path) {
    // A link leads into another folder, or into the same one under another name.
    const QString behind = behindLink(path);
    for (const QString& draftsOf : behind == path ? QStringList{path} : QStringList{path, behind}) {
        const int folder = openParent(draftsOf);
        if (folder < 0)
            continue;
        removeDraftsIn(folder, draftsOf);
        ::close(folder);
    }
}

void removeDraftsIn(int folder, const QString& path) {
    const QString prefix = draftPrefix(QFileInfo(path).fileName());
    // Only the digits follow: a longer name that begins alike is the draft of a user whose name begins alike.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern("[0-9a-f]{8}"));
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    const auto closing = qScopeGuard([&] { ::closedir(entries); });
    while (const dirent* entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        struct stat status {};
        // Two accounts may have one name: the draft of another, which may be in progress, is the one it owns.
        if (name.startsWith(prefix) && digits.match(name.mid(prefix.size())).hasMatch() &&
            ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(status.st_mode) &&
            status.st_uid == ::geteuid())
            ::unlinkat(folder, entry->d_name, 0);
    }
}

void moveFile(const QString& from, const QString& to) {
    const int fromFolder = openParent(from);
    if (fromFolder < 0)
        throw isMissing(errno) ? Failure(Error::FileNotFound, from) : accessFailure(from);
    const auto closingFrom = qScopeGuard([&] { ::close(fromFolder); });
    const int toFolder = openParent(to);
    if (toFolder < 0)
        throw accessFailure(to);
    const auto closingTo = qScopeGuard([&] { ::close(toFolder); });
    moveFileIn(fromFolder, from, toFolder, to);
}

void moveFileIn(int fromFolder, const QString& from, int toFolder, const QString& to) {
    const int handle = ::openat(fromFolder, nameOf(from), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        // A file that cannot be opened for reading lacks the permission to read.
        const int error = errno;
        throw error == ENOENT
            ? Failure(Error::FileNotFound, from)
            : Failure(Error::FileAccess, from + " (" + qt_error_string(error) + ')',
                      error == EACCES || error == EPERM ? Reason::NoReadPermission : reasonOfSystemError(error));
    }
    const auto closing = qScopeGuard([&] { ::close(handle); });
    if (::fsync(handle) != 0 || ::renameat(fromFolder, nameOf(from), toFolder, nameOf(to)) != 0)
        throw accessFailure(to);
    flushFolder(toFolder);
}

void refuseDatabase(const QString& path) {
    // The heads of a database, of its write-ahead log (either byte order) and of its rollback journal.
    static const QByteArray heads[]{QByteArrayLiteral("SQLite format 3\0"), QByteArray::fromHex("377f0682"),
                                    QByteArray::fromHex("377f0683"), QByteArray::fromHex("d9d505f920a163d7")};
    // A file whose head cannot be read may be a database all the same. Not blocked by a pipe in its place.
    const int handle = ::open(QFile::encodeName(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        struct stat entry {};
        if (::stat(QFile::encodeName(path), &entry) == 0)
            throw Failure(Error::FileExists, path, Reason::Unreadable);
        return;
    }
    const auto closing = qScopeGuard([&] { ::close(handle); });
    // Only a regular file can be a database.
    struct stat entry {};
    if (::fstat(handle, &entry) != 0 || !S_ISREG(entry.st_mode))
        return;
    QByteArray head(16, '\0');
    const ssize_t size = ::read(handle, head.data(), head.size());
    if (size < 0)
        throw Failure(Error::FileExists, path, Reason::Unreadable);
    head.truncate(size);
    if (std::ranges::any_of(heads, [&](const QByteArray& known) { return head.startsWith(known); }))
        throw Failure(Error::FileExists, path, Reason::Database);
}

void removeFile(const QString& path) {
    const int folder = openParent(path);
    if (folder < 0 && isMissing(errno))
        return;
    if (folder < 0)
        throw accessFailure(path);
    const auto closing = qScopeGuard([&] { ::close(folder); });
    removeFileIn(folder, path);
}

void removeFileIn(int folder, const QString& path) {
    const QByteArray name = nameOf(path);
    struct stat present {};
    if (::fstatat(folder, name, &present, AT_SYMLINK_NOFOLLOW) != 0) {
        if (isMissing(errno))
            return;
        throw accessFailure(path);
    }
    if (!S_ISLNK(present.st_mode) && (present.st_mode & S_IWUSR) == 0)
        throw accessFailure(path, {}, EACCES);
    if (::unlinkat(folder, name, 0) != 0)
        throw accessFailure(path);
}

void requireReadableFolder(const QString& path) {
    DIR* folder = ::opendir(QFile::encodeName(path));
    if (!folder) {
        const int error = errno;
        throw Failure(Error::FileAccess, path + " (" + qt_error_string(error) + ')',
                      error == EACCES || error == EPERM ? Reason::NoReadPermission : reasonOfSystemError(error));
    }
    ::closedir(folder);
}

void makeFolder(const QString& path, FolderUse use, const QString& sharedLike) {
    const QString like = sharedLike.isEmpty() ? parentFolder(path) : sharedLike;
    // Where a default access list decides, the umask counts for nothing and the widest mode leaves all to the list.
    const mode_t made = use == FolderUse::Own ? 0755 : hasDefaultAccessList(parentFolder(path)) ? 0777 : 0700;
    const bool isNew = ::mkdir(QFile::encodeName(path), made) == 0;
    const int error = errno;
    if (!isNew && use == FolderUse::Own && error == EEXIST)
        return keepOwn(path);
    if (!isNew && !QFileInfo(path).isDir())
        throw accessFailure(path, {}, error);
    if (isNew && use == FolderUse::Own)
        return;
    const int handle = ::open(QFile::encodeName(path), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) {
        if (isNew)
            throw accessFailure(path);
        return;
    }
    const auto closing = qScopeGuard([&] { ::close(handle); });
    if (isNew)
        shareAsFolder(handle, like, path);
    struct stat folder {};
    if (use == FolderUse::EachOwnsItsEntries && ::fstat(handle, &folder) == 0 && folder.st_uid == ::geteuid() &&
        (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (folder.st_mode & S_ISVTX) == 0)
        (void)::fchmod(handle, (folder.st_mode & 07777) | S_ISVTX);
}

QString behindLink(const QString& path) {
    const QFileInfo file(path);
    if (!file.isSymLink())
        return path;
    return file.exists() ? file.canonicalFilePath() : file.symLinkTarget();
}

QString parentFolder(const QString& path) {
    return QFileInfo(QDir::cleanPath(path)).absolutePath();
}

} // namespace velmora
