#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

/// Where a project lies, as the file system knows it: a folder that is renamed keeps its device and inode, and one
/// made anew under an old name has others.
struct ProjectPlace {
    QString folder; ///< the project folder's path, links resolved
    quint64 device = 0;
    quint64 inode = 0;
    /// The database behind any link, as it was when the copy was taken from it or last saved into it.
    QString file;
    quint64 fileDevice = 0;
    quint64 fileInode = 0;

    /// The same folder and, where its database lies elsewhere now, the same database.
    bool isFolderAndFileOf(const ProjectPlace& other) const;
};

/// Where the project of this database lies now. Throws where its folder cannot be looked at.
ProjectPlace placeOf(const QString& projectDatabase);

/// Whether a copy whose project lay at `noted` belongs to the project that lies at `opened`: the same folder, under
/// its old name or, where the folder has been renamed, with the very database file that the copy knows.
bool isCopyOf(const ProjectPlace& noted, const ProjectPlace& opened);

/// The note beside a copy that says whose it is, and back. A note that is not whole reads as none.
QByteArray toText(const ProjectPlace& place);
std::optional<ProjectPlace> placeFromText(const QByteArray& text);

/// The project that the note names, where it is known for certain: the note is a plain file of this account, not a
/// link, that can be read and is whole. Otherwise none.
std::optional<ProjectPlace> readOriginNote(const QString& note);

} // namespace velmora
