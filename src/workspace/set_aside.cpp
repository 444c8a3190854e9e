#include "workspace/set_aside.h"

#include "platform/database/database_file.h"
#include "platform/entries.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "workspace/baseline.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {
namespace {

constexpr const char* asideName = "UNTERBROCHEN";
constexpr const char* unknownProject = "UNBEKANNT";
/// What SQLite may keep beside a database, which goes where the database goes.
constexpr const char* companions[]{"-journal", "-wal", "-shm"};

Failure accessFailure(const QString& path, int error = errno) {
    return Failure(Error::FileAccess, path + " (" + qt_error_string(error) + ')', reasonOfSystemError(error));
}

/// The folder for copies set aside, held open while this lives, and its path as the run knows it.
struct AsideFolder {
    /// Opens the folder in the open account folder; `handle` stays -1 where it is missing, or is no folder of this
    /// account.
    AsideFolder(int account, const QString& workingCopy) : path(parentFolder(workingCopy) + '/' + asideName) {
        handle = ::openat(account, asideName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat status {};
        if (handle >= 0 && (::fstat(handle, &status) != 0 || status.st_uid != ::geteuid())) {
            ::close(handle);
            handle = -1;
        }
    }
    ~AsideFolder() {
        if (handle >= 0)
            ::close(handle);
    }
    AsideFolder(const AsideFolder&) = delete;
    AsideFolder& operator=(const AsideFolder&) = delete;

    QString path;
    int handle = -1;
};

/// Refuses the folder for copies set aside where it is anything but a folder of this account: what is put there must
/// stay where this account alone decides about it.
void requireOwn(const AsideFolder& aside, int account) {
    if (aside.handle >= 0)
        return;
    const std::optional<struct stat> status = linkStatusIn(account, aside.path);
    throw !status || !S_ISDIR(status->st_mode) ? Failure(Error::FileAccess, aside.path, Reason::NotAFile)
                                               : Failure(Error::FileAccess, aside.path, Reason::OtherAccount);
}

/// Makes the folder for copies set aside where nothing has its name.
void makeAsideFolder(const AccountFolder& folder) {
    if (::mkdirat(folder.handle(), asideName, 0755) != 0 && errno != EEXIST)
        throw accessFailure(folder.path() + '/' + asideName);
}

/// A name in that folder that nothing has yet, with any of the endings that go with it.
QString freeName(const AsideFolder& aside, const QString& stem, const QStringList& endings) {
    while (true) {
        const QString name = aside.path + '/' + stem.left(40) + '-' +
                             QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
        if (std::none_of(endings.begin(), endings.end(),
                         [&](const QString& ending) { return entryExistsIn(aside.handle, name + ending); }))
            return name;
    }
}

/// Renames an entry as it is, a link included; one that is not there is no failure.
void renameAsFound(int fromFolder, const QString& from, int toFolder, const QString& to) {
    if (entryExistsIn(fromFolder, from) && ::renameat(fromFolder, QFile::encodeName(QFileInfo(from).fileName()),
                                                      toFolder, QFile::encodeName(QFileInfo(to).fileName())) != 0)
        throw accessFailure(from);
}

/// The names of the entries in an open folder.
QStringList entriesOf(int folder) {
    QStringList names;
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(entries))
        names << QFile::decodeName(entry->d_name);
    ::closedir(entries);
    return names;
}

} // namespace

QString besideCopy(const QString& copy, const char* ending) {
    return copy.chopped(QFileInfo(copy).suffix().size()) + ending;
}

std::optional<CopySetAside> setAsideCopyOf(int folder, const QString& workingCopy, const ProjectPlace& place) {
    const AsideFolder aside(folder, workingCopy);
    if (aside.handle < 0)
        return std::nullopt;
    std::optional<CopySetAside> newest;
    timespec newestTime{};
    for (const QString& name : entriesOf(aside.handle)) {
        if (!name.endsWith(".origin"))
            continue;
        const QString note = aside.path + '/' + name;
        const QString copy = besideCopy(note, "mdb");
        const std::optional<ProjectPlace> noted = readOriginNote(aside.handle, note);
        const std::optional<struct stat> status = linkStatusIn(aside.handle, copy);
        if (!noted || !isCopyOf(*noted, place) || !isOwnFileIn(aside.handle, copy))
            continue;
        const timespec modified = status->st_mtim;
        if (!newest || modified.tv_sec > newestTime.tv_sec ||
            (modified.tv_sec == newestTime.tv_sec && modified.tv_nsec > newestTime.tv_nsec)) {
            newest = {copy, *noted};
            newestTime = modified;
        }
    }
    return newest;
}

QString setAsideCopy(const AccountFolder& folder, const ProjectPlace& origin) {
    // Any changes of a log go into the copy through its path.
    folder.requireInPlace();
    makeAsideFolder(folder);
    const AsideFolder aside(folder.handle(), folder.file(".mdb"));
    requireOwn(aside, folder.handle());
    const QString stem = freeName(aside, QFileInfo(origin.folder).fileName(),
                                  {".mdb", ".origin", ".baseline", "-journal", "-wal", "-shm"});
    const QString copy = stem + ".mdb";
    const QString workingCopy = folder.file(".mdb");
    // The note comes first: a copy set aside is never without the project that it belongs to.
    replaceFileIn(aside.handle, besideCopy(copy, "origin"), toText(origin));
    moveDatabaseIn(folder.handle(), workingCopy, aside.handle, copy);
    if (const QString stamps = baselineOf(workingCopy); isOwnFileIn(folder.handle(), stamps))
        moveFileIn(folder.handle(), stamps, aside.handle, baselineOf(copy));
    return copy;
}

QString setAsideAsFound(const AccountFolder& folder, const QString& entry) {
    makeAsideFolder(folder);
    const AsideFolder aside(folder.handle(), folder.file(".mdb"));
    requireOwn(aside, folder.handle());
    const QString ending = QFileInfo(entry).fileName().mid(QFileInfo(entry).baseName().size());
    const QString name =
        freeName(aside, unknownProject, {ending, ending + "-journal", ending + "-wal", ending + "-shm"}) + ending;
    renameAsFound(folder.handle(), entry, aside.handle, name);
    for (const char* companion : companions)
        renameAsFound(folder.handle(), entry + companion, aside.handle, name + companion);
    return name;
}

void takeBack(const AccountFolder& folder, const QString& copy) {
    const AsideFolder aside(folder.handle(), folder.file(".mdb"));
    requireOwn(aside, folder.handle());
    // Any changes of a log go into the copy through its path.
    folder.requireInPlace();
    moveDatabaseIn(aside.handle, copy, folder.handle(), folder.file(".mdb"));
    moveBaselineIn(aside.handle, copy, folder.handle(), folder.file(".mdb"));
    removeFileIn(aside.handle, besideCopy(copy, "origin"));
}

} // namespace velmora
