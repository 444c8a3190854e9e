/*
 * Recognises a project by device, inode and birth time, so that a renamed folder is still found
 * and a new one under an old name is not mistaken for it. placeOf takes these values from the file
 * system, toText and placeFromText carry them through a note, and isCopyOf weighs a noted place
 * against one just taken. The two searches compare a noted place with its old folder first and
 * then with the folders beside it. The writer and the reader of the note share one order of lines
 * and have to change together.
 */
#include "workspace/project_place.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace velmora {
namespace {

/// The note's first line. A note of the first kind knows no birth times; older runs read only that kind, and take
/// any other for a note that is not whole.
constexpr const char* noteVersion = "2";
constexpr const char* noteVersionWithoutBirth = "1";
/// A birth time that is not known.
constexpr const char* unknownBirth = "-";
/// What a path may hold that would break the note's lines.
constexpr const char* keptInPaths = "/ ._-~+,:@";

/// What the file system knows a file or folder by.
struct Identity {
    quint64 device = 0;
    quint64 inode = 0;
    std::optional<BirthTime> born;
};

/// Of what `path` leads to; none where nothing is there or it cannot be looked at.
std::optional<Identity> identityOf(const QString& path) {
    struct statx status {};
    // The call can succeed without supplying every field asked for, so the mask decides: without
    // an inode there is no identity, while a missing birth time only leaves `born` empty.
    if (::statx(AT_FDCWD, QFile::encodeName(path), AT_STATX_SYNC_AS_STAT, STATX_INO | STATX_BTIME, &status) != 0 ||
        (status.stx_mask & STATX_INO) == 0)
        return std::nullopt;
    Identity identity{makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino, std::nullopt};
    if ((status.stx_mask & STATX_BTIME) != 0)
        identity.born = BirthTime{status.stx_btime.tv_sec, status.stx_btime.tv_nsec};
    return identity;
}

// Not transitive: births of 10 s and 11 s differ, yet an unknown one matches both. It therefore
// only supports a match of device and inode and cannot stand for one.
bool sameBirth(const std::optional<BirthTime>& one, const std::optional<BirthTime>& other) {
    return !one || !other || *one == *other;
}

QByteArray pairText(quint64 one, quint64 other) {
    return QByteArray::number(one) + ' ' + QByteArray::number(other);
}

// May have written to `one` or `other` even when it returns false, as for "7 x", so the caller has
// to discard them then.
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

QByteArray birthText(const std::optional<BirthTime>& born) {
    return born ? QByteArray::number(born->seconds) + ' ' + QByteArray::number(born->nanoseconds)
                : QByteArray(unknownBirth);
}

// "-" counts as valid and leaves `born` untouched, so the caller must pass it in empty.
bool birthFromText(const QByteArray& text, std::optional<BirthTime>& born) {
    if (text == unknownBirth)
        return true;
    const QList<QByteArray> parts = text.split(' ');
    bool secondsValid = false;
    bool nanosecondsValid = false;
    if (parts.size() == 2)
        born = BirthTime{parts[0].toLongLong(&secondsValid), parts[1].toUInt(&nanosecondsValid)};
    // `born` is read only after both flags are true, which needs the two parts that also set it.
    // 999999999 nanoseconds pass, 1000000000 do not.
    return secondsValid && nanosecondsValid && born->nanoseconds < 1'000'000'000;
}

/// The folders beside `folder`, which come after it; links are left out, since they lead to folders of other names.
QStringList folderAndItsNeighbours(const QString& folder) {
    // The folder itself stands first, so a match in the old place wins over one beside it.
    QStringList folders{folder};
    for (const QFileInfo& neighbour :
         QDir(parentFolder(folder)).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks))
        if (neighbour.absoluteFilePath() != folder)
            folders << neighbour.absoluteFilePath();
    return folders;
}

} // namespace

bool ProjectPlace::isFolderAndFileOf(const ProjectPlace& other) const {
    return isFolderOf(other) && file == other.file;
}

bool ProjectPlace::isFolderOf(const ProjectPlace& other) const {
    return device == other.device && inode == other.inode && sameBirth(born, other.born);
}

ProjectPlace placeOf(const QString& projectDatabase) {
    ProjectPlace place;
    const QString folder = parentFolder(projectDatabase);
    const std::optional<Identity> folderIdentity = identityOf(folder);
    if (!folderIdentity)
        throw Failure(Error::FileNotFound, folder);
    // Resolved to one spelling, since isCopyOf compares folder paths as plain text.
    place.folder = QFileInfo(folder).canonicalFilePath();
    place.device = folderIdentity->device;
    place.inode = folderIdentity->inode;
    place.born = folderIdentity->born;
    const QString file = behindLink(projectDatabase);
    // A database that is gone is known by the folder that would hold it.
    place.file = QFileInfo::exists(file)
                     ? QFileInfo(file).canonicalFilePath()
                     : QFileInfo(parentFolder(file)).canonicalFilePath() + '/' + QFileInfo(file).fileName();
    // For a missing database the inode stays 0, which isCopyOf reads as a file that is not known.
    if (const std::optional<Identity> fileIdentity = identityOf(file)) {
        place.fileDevice = fileIdentity->device;
        place.fileInode = fileIdentity->inode;
        place.fileBorn = fileIdentity->born;
    }
    return place;
}

bool isCopyOf(const ProjectPlace& noted, const ProjectPlace& opened) {
    // Without the test for 0, two places whose databases were both missing would agree on 0 and 0
    // and pass for the same file.
    const bool sameFile = noted.fileInode != 0 && noted.fileDevice == opened.fileDevice &&
                          noted.fileInode == opened.fileInode && sameBirth(noted.fileBorn, opened.fileBorn);
    return noted.isFolderOf(opened) && (noted.folder == opened.folder || sameFile);
}

QString whereCopyIsOffered(const ProjectPlace& noted, const QString& databaseName) {
    for (const QString& folder : folderAndItsNeighbours(noted.folder)) {
        std::optional<ProjectPlace> there;
        // placeOf throws for a folder that cannot be looked at; catching that here lets the search
        // go on with the next one.
        if (succeeds([&] { there = placeOf(folder + '/' + databaseName); }) && isCopyOf(noted, *there))
            return there->folder;
    }
    return {};
}

QString whereFolderLies(const ProjectPlace& place) {
    // The folder's identity alone decides here, so it is found even when its database is missing
    // or has been replaced.
    for (const QString& folder : folderAndItsNeighbours(place.folder))
        if (const std::optional<Identity> there = identityOf(folder);
            there && place.isFolderOf({.device = there->device, .inode = there->inode, .born = there->born}))
            return folder;
    return {};
}

QByteArray toText(const ProjectPlace& place) {
    // Percent encoding turns a line break in a path into %0A, so a note always has seven lines,
    // whatever the folder is called.
    return QByteArrayList{noteVersion,
                          pairText(place.device, place.inode),
                          pairText(place.fileDevice, place.fileInode),
                          birthText(place.born),
                          birthText(place.fileBorn),
                          place.folder.toUtf8().toPercentEncoding(keptInPaths),
                          place.file.toUtf8().toPercentEncoding(keptInPaths)}
               .join('\n') +
           '\n';
}

std::optional<ProjectPlace> placeFromText(const QByteArray& text) {
    const QList<QByteArray> lines = text.split('\n');
    // The paths follow the birth times, which a note of the first kind does not have.
    const bool withBirth = !lines.isEmpty() && lines[0] == noteVersion;
    // The index of the first path. The closing line break adds an empty last piece, so a whole
    // note splits into 5 + 3 = 8 pieces, or 3 + 3 = 6 without birth times.
    const qsizetype paths = withBirth ? 5 : 3;
    ProjectPlace place;
    // The order matters: the number of pieces is checked before any after the first is read. A
    // note cut off before its last line break fails here too. A folder inode of 0 is refused, but
    // a file inode of 0 is not, since the database may have been gone when the note was written.
    if ((!withBirth && (lines.isEmpty() || lines[0] != noteVersionWithoutBirth)) || lines.size() != paths + 3 ||
        !lines.back().isEmpty() || !pairFromText(lines[1], place.device, place.inode) ||
        !pairFromText(lines[2], place.fileDevice, place.fileInode) || place.inode == 0 ||
        (withBirth && (!birthFromText(lines[3], place.born) || !birthFromText(lines[4], place.fileBorn))))
        return std::nullopt;
    place.folder = QString::fromUtf8(QByteArray::fromPercentEncoding(lines[paths]));
    place.file = QString::fromUtf8(QByteArray::fromPercentEncoding(lines[paths + 1]));
    if (!QFileInfo(place.folder).isAbsolute() || !QFileInfo(place.file).isAbsolute())
        return std::nullopt;
    return place;
}

std::optional<ProjectPlace> readOriginNote(int folder, const QString& note) {
    std::optional<ProjectPlace> place;
    succeeds([&] { place = placeFromText(readOwnFileIn(folder, note)); });
    return place;
}

} // namespace velmora
