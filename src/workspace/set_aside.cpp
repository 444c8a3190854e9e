#include "workspace/set_aside.h"

#include "platform/database/database_file.h"
#include "platform/entries.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

namespace velmora {
namespace {

constexpr const char* unknownProject = "UNBEKANNT";
/// What SQLite may keep beside a database, which goes where the database goes.
constexpr const char* companions[]{"-journal", "-wal", "-shm"};

QString folderFor(const QString& workingCopy) {
    return parentFolder(workingCopy) + "/UNTERBROCHEN";
}

/// The folder for copies set aside, made where it is missing. Anything but a folder of this account is refused: what
/// is put there must stay where this account alone decides about it.
QString ownFolderFor(const QString& workingCopy) {
    const QString folder = folderFor(workingCopy);
    if (!entryExists(folder))
        makeFolder(folder, FolderUse::Own);
    requireOwnFolder(folder);
    return folder;
}

/// A name in that folder that nothing has yet, with any of the endings that go with it.
QString freeName(const QString& folder, const QString& stem, const QStringList& endings) {
    while (true) {
        const QString name = folder + '/' + stem.left(40) + '-' +
                             QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
        if (std::none_of(endings.begin(), endings.end(),
                         [&](const QString& ending) { return entryExists(name + ending); }))
            return name;
    }
}

/// Renames an entry as it is, a link included; one that is not there is no failure.
void renameAsFound(const QString& from, const QString& to) {
    if (entryExists(from) && std::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0) {
        const int error = errno;
        throw Failure(Error::FileAccess, from + " (" + qt_error_string(error) + ')', reasonOfSystemError(error));
    }
}

} // namespace

QString besideCopy(const QString& copy, const char* ending) {
    return copy.chopped(QFileInfo(copy).suffix().size()) + ending;
}

std::optional<QString> setAsideCopyOf(const QString& workingCopy, const ProjectPlace& place) {
    const QString folder = folderFor(workingCopy);
    if (!isOwnFolder(folder))
        return std::nullopt;
    std::optional<QString> newest;
    for (const QFileInfo& note : QDir(folder).entryInfoList({"*.origin"}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString copy = besideCopy(note.filePath(), "mdb");
        const std::optional<ProjectPlace> noted = readOriginNote(note.filePath());
        if (noted && isCopyOf(*noted, place) && isOwnFile(copy) &&
            (!newest || QFileInfo(copy).lastModified() > QFileInfo(*newest).lastModified()))
            newest = copy;
    }
    return newest;
}

QString setAsideCopy(const QString& workingCopy, const ProjectPlace& origin) {
    const QString stem = freeName(ownFolderFor(workingCopy), QFileInfo(origin.folder).fileName(),
                                  {".mdb", ".origin", ".baseline", "-journal", "-wal", "-shm"});
    const QString copy = stem + ".mdb";
    // The note comes first: a copy set aside is never without the project that it belongs to.
    replaceFile(besideCopy(copy, "origin"), toText(origin));
    moveDatabase(workingCopy, copy);
    const QString stamps = besideCopy(workingCopy, "baseline");
    if (isOwnFile(stamps))
        moveFile(stamps, besideCopy(copy, "baseline"));
    return copy;
}

QString setAsideAsFound(const QString& workingCopy, const QString& entry) {
    const QString ending = QFileInfo(entry).fileName().mid(QFileInfo(entry).baseName().size());
    const QString name = freeName(ownFolderFor(workingCopy), unknownProject,
                                  {ending, ending + "-journal", ending + "-wal", ending + "-shm"}) +
                         ending;
    renameAsFound(entry, name);
    for (const char* companion : companions)
        renameAsFound(entry + companion, name + companion);
    return name;
}

} // namespace velmora
