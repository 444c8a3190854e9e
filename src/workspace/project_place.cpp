#include "workspace/project_place.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace velmora {
namespace {

constexpr const char* noteVersion = "1";
/// What a path may hold that would break the note's lines.
constexpr const char* keptInPaths = "/ ._-~+,:@";

QByteArray pairText(quint64 one, quint64 other) {
    return QByteArray::number(one) + ' ' + QByteArray::number(other);
}

bool pairFromText(const QByteArray& text, quint64& one, quint64& other) {
    const QList<QByteArray> parts = text.split(' ');
    bool firstValid = false;
    bool secondValid = false;
    if (parts.size() == 2) {
        one = parts[0].toULongLong(&firstValid);
        other = parts[1].toULongLong(&secondValid);
    }
    return firstValid && secondValid;
}

} // namespace

bool ProjectPlace::isFolderAndFileOf(const ProjectPlace& other) const {
    return device == other.device && inode == other.inode && file == other.file;
}

ProjectPlace placeOf(const QString& projectDatabase) {
    ProjectPlace place;
    const QString folder = parentFolder(projectDatabase);
    struct stat status {};
    if (::stat(QFile::encodeName(folder), &status) != 0)
        throw Failure(Error::FileNotFound, folder);
    place.folder = QFileInfo(folder).canonicalFilePath();
    place.device = status.st_dev;
    place.inode = status.st_ino;
    const QString file = behindLink(projectDatabase);
    // A database that is gone is known by the folder that would hold it.
    place.file = QFileInfo::exists(file)
                     ? QFileInfo(file).canonicalFilePath()
                     : QFileInfo(parentFolder(file)).canonicalFilePath() + '/' + QFileInfo(file).fileName();
    if (::stat(QFile::encodeName(file), &status) == 0) {
        place.fileDevice = status.st_dev;
        place.fileInode = status.st_ino;
    }
    return place;
}

bool isCopyOf(const ProjectPlace& noted, const ProjectPlace& opened) {
    const bool sameFile =
        noted.fileInode != 0 && noted.fileDevice == opened.fileDevice && noted.fileInode == opened.fileInode;
    return noted.device == opened.device && noted.inode == opened.inode && (noted.folder == opened.folder || sameFile);
}

QByteArray toText(const ProjectPlace& place) {
    return QByteArrayList{noteVersion, pairText(place.device, place.inode), pairText(place.fileDevice, place.fileInode),
                          place.folder.toUtf8().toPercentEncoding(keptInPaths),
                          place.file.toUtf8().toPercentEncoding(keptInPaths)}
               .join('\n') +
           '\n';
}

std::optional<ProjectPlace> placeFromText(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    ProjectPlace place;
    if (lines.size() != 6 || lines[0] != noteVersion || !lines[5].isEmpty() ||
        !pairFromText(lines[1], place.device, place.inode) ||
        !pairFromText(lines[2], place.fileDevice, place.fileInode) || place.inode == 0)
        return std::nullopt;
    place.folder = QString::fromUtf8(QByteArray::fromPercentEncoding(lines[3]));
    place.file = QString::fromUtf8(QByteArray::fromPercentEncoding(lines[4]));
    if (!QFileInfo(place.folder).isAbsolute() || !QFileInfo(place.file).isAbsolute())
        return std::nullopt;
    return place;
}

std::optional<ProjectPlace> readOriginNote(const QString& note) {
    std::optional<ProjectPlace> place;
    succeeds([&] { place = placeFromText(readOwnFile(note)); });
    return place;
}

} // namespace velmora
