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

/// What is at `path` itself, a link not followed; nullopt where nothing is.
std::optional<struct stat> entryAt(const QString& path) {
    struct stat entry {};
    if (::lstat(QFile::encodeName(path), &entry) == 0)
        return entry;
    if (errno != ENOENT && errno != ENOTDIR)
        throw accessFailure(path);
    return std::nullopt;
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

/// Makes a new name last. Some file systems cannot flush a folder; the file is in place all the same.
void flushFolderOf(const QString& path) {
    const QString folder = parentFolder(QFileInfo(path).canonicalFilePath());
    const int handle = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

/// A file's new content is first written beside it, under a hidden name that begins like this and ends in eight hex
/// digits. The name tells whose draft it is, since other users may write into the same folder at the same time.
QString draftPrefix(const QString& path, AtLink atLink) {
    const QFileInfo target(atLink == AtLink::Follow ? behindLink(path) : path);
    return target.absolutePath() + "/." + target.fileName() + ".draft-" + loginName() + '-';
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
    // Not blocked by a pipe in its place; a link is refused by the open itself.
    const int handle = ::open(QFile::encodeName(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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
    replaceFileBy(
        path,
        [&](const QString& name) {
            QFile draft(name);
            if (!draft.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                throw accessFailure(path, draft.errorString());
            if (draft.write(content) != content.size() || !draft.flush())
                throw accessFailure(path, draft.errorString());
        },
        atLink);
}

void replaceFileBy(const QString& path, const std::function<void(const QString& draft)>& write, AtLink atLink) {
    const QString target = atLink == AtLink::Follow ? behindLink(path) : path;
    const std::optional<struct stat> present = entryAt(target);
    // A link that is replaced is no file whose access counts.
    const bool replacesFile = present && !S_ISLNK(present->st_mode);
    if (replacesFile && !S_ISREG(present->st_mode))
        throw Failure(Error::FileAccess, path, Reason::NotAFile);
    if (replacesFile && !QFileInfo(target).isWritable())
        throw accessFailure(path, {}, EACCES);
    const std::optional<FileAccess> kept = replacesFile ? std::optional(accessOf(target)) : std::nullopt;

    // Not QSaveFile: it overlooks a failed flush, and what a kill leaves of it looks like a user's own backup.
    removeDrafts(path);
    const QString draft = newDraftOf(target);
    const auto tidyUp = qScopeGuard([&] { QFile::remove(draft); });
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
    const int handle = ::open(QFile::encodeName(draft), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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
        shareAsFolder(handle, parentFolder(target), path);
    if (::fsync(handle) != 0 || std::rename(QFile::encodeName(draft), QFile::encodeName(target)) != 0)
        throw accessFailure(target);
    flushFolderOf(target);
}

QString newDraftOf(const QString& path) {
    return draftPrefix(path, AtLink::Replace) +
           QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
}

void removeDrafts(const QString& path) {
    const QFileInfo prefixes[]{QFileInfo(draftPrefix(path, AtLink::Replace)),
                               QFileInfo(draftPrefix(path, AtLink::Follow))};
    // Only the digits follow: a longer name that begins alike is the draft of a user whose name begins alike.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern("[0-9a-f]{8}"));
    const auto isDraft = [&](const QString& name, const QFileInfo& prefix) {
        return name.startsWith(prefix.fileName()) && digits.match(name.mid(prefix.fileName().size())).hasMatch();
    };
    // A link leads into another folder, or into the same one under another name.
    const bool oneFolder = prefixes[0].absolutePath() == prefixes[1].absolutePath();
    for (const QFileInfo& prefix : prefixes) {
        QDir folder = prefix.dir();
        // Two accounts may have one name: the draft of another, which may be in progress, is the one it owns.
        for (const QFileInfo& draft : folder.entryInfoList(QDir::Files | QDir::Hidden))
            if ((isDraft(draft.fileName(), prefix) || (oneFolder && isDraft(draft.fileName(), prefixes[1]))) &&
                draft.ownerId() == ::geteuid())
                folder.remove(draft.fileName());
        if (oneFolder)
            return;
    }
}

void moveFile(const QString& from, const QString& to) {
    QFile file(from);
    openForReading(file);
    if (::fsync(file.handle()) != 0 || std::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0)
        throw accessFailure(to);
    flushFolderOf(to);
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
    const std::optional<struct stat> present = entryAt(path);
    if (!present)
        return;
    if (!S_ISLNK(present->st_mode) && (present->st_mode & S_IWUSR) == 0)
        throw accessFailure(path, {}, EACCES);
    if (::unlink(QFile::encodeName(path)) != 0)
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
