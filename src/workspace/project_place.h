#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

/// When a file or folder was made, to the nanosecond, where the file system keeps that.
struct BirthTime {
    qint64 seconds = 0;
    quint32 nanoseconds = 0;

    bool operator==(const BirthTime&) const = default;
};

/// Where a project lies, as the file system knows it: a folder that is renamed keeps its device, inode and birth
/// time, and one made anew under an old name has another birth time, if not another inode.
struct ProjectPlace {
    QString folder; ///< the project folder's path, links resolved
    quint64 device = 0;
    quint64 inode = 0;
    std::optional<BirthTime> born; ///< none where the file system keeps no birth time, or the note knows none
    /// The database behind any link, as it was when the copy was taken from it or last saved into it.
    QString file;
    quint64 fileDevice = 0;
    quint64 fileInode = 0;
    std::optional<BirthTime> fileBorn;

    /// The same folder and, where its database lies elsewhere now, the same database.
    bool isFolderAndFileOf(const ProjectPlace& other) const;
    /// The same folder, wherever it lies now.
    bool isFolderOf(const ProjectPlace& other) const;
};

/// Where the project of this database lies now. Throws where its folder cannot be looked at.
ProjectPlace placeOf(const QString& projectDatabase);

/// Whether a copy whose project lay at `noted` belongs to the project that lies at `opened`: the same folder, under
/// its old name or, where the folder has been renamed, with the very database file that the copy knows. A birth time
/// that either does not know is taken to be the same.
bool isCopyOf(const ProjectPlace& noted, const ProjectPlace& opened);

/// The folder, among those beside the one where the project lay and that one itself, of the project that a copy whose
/// project lay at `noted` is offered to now; empty where there is none. `databaseName` is the name of the database in
/// a project's folder.
QString whereCopyIsOffered(const ProjectPlace& noted, const QString& databaseName);
/// The folder, among those beside the one where `place` lay, that is the folder which lay there; empty where none is.
QString whereFolderLies(const ProjectPlace& place);

/// The note beside a copy that says whose it is, and back. A note that is not whole reads as none.
QByteArray toText(const ProjectPlace& place);
std::optional<ProjectPlace> placeFromText(const QByteArray& text);

/// The project that the note names, where it is known for certain: the note is a plain file of this account, not a
/// link, that can be read and is whole. Otherwise none. It is looked up in the open folder, wherever that lies now.
std::optional<ProjectPlace> readOriginNote(int folder, const QString& note);

} // namespace velmora
