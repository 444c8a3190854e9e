#pragma once

#include "platform/database/database_file.h"
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/locale.h"
#include "platform/user.h"

namespace velmora {

/// Why a run cannot start, or the frame program cannot choose another project, while a run is using the folder.
inline constexpr Bilingual runningAlready{"Programm %1 läuft bereits!", "Program %1 is already running!"};

/// The user's working copy of the project database, and the folder it lives in:
///
///     VELMORA.mdb        the copy
///     VELMORA.origin     the project it belongs to; written before the copy and removed after it
///     VELMORA.baseline   the stamp of the project as the copy was taken from it or last saved into it
///     VELMORA.running    locked while a run is in use
///     VELMORA.lock       locked until that run has also cleared up
///     UNTERBROCHEN/      copies that interrupted runs left for other projects
///
/// Only a copy that this object has made or kept can be opened, saved, compacted or deleted.
class WorkingCopy {
public:
    WorkingCopy(QString programFolder, QString userName);

    /// The copy's path. Creates the user's folder.
    QString path() const;

    /// Takes the folder for this run; false when another run is using it. Waits for a run that is closing.
    bool lock(User& user);
    /// From now on a new run waits for this one instead of being turned away.
    void announceClosing();
    void unlock();
    /// Makes `change` while no run is using the folder, and keeps one from starting meanwhile. False, without making
    /// it, while a run is using the folder.
    bool unlessInUse(const std::function<void()>& change);

    /// Chooses the project. A copy that was left for another project is set aside, and one that was set aside for
    /// this project comes back. True when an interrupted run has left a copy of this project.
    bool chooseProject(const QString& projectDatabase);
    /// Whether the project holds just what the leftover holds, in a state that the leftover's stamp does not know,
    /// as after a save whose stamp could not be kept.
    bool leftoverIsSaved() const;
    /// Goes on with the copy that an interrupted run has left.
    void keepLeftover();
    /// Starts from the project database. A leftover is given up only when that database is sound.
    void copyFromProject();

    bool isOurs() const { return ours_; }
    void open(Connection& connection) const;
    /// In millions of bytes, to one decimal place.
    float megabytes() const;
    /// Replaces the project database by the copy. Where another user, run or program has changed the project since
    /// this copy was taken from it or last saved into it, only when `replaceChanges` says so, and again when the
    /// project changes once more meanwhile. No other run of this program checks or replaces the project at the same
    /// time. A project that cannot be read is replaced; one that another program holds locked is not. A damaged copy
    /// is refused. True when the project was replaced.
    bool saveToProject(User& user, const std::function<bool()>& replaceChanges);
    /// Why the stamp of the last save could not be kept beside the copy, where it could not. A run resumed after a
    /// crash then knows only the stamp that lies there.
    const std::optional<Failure>& unkeptStamp() const { return unkeptStamp_; }
    /// The copy's connection must be closed meanwhile.
    void compact() const;
    /// Deletes the copy, if it is ours. Its connection must be closed.
    void remove();

private:
    QString folder() const;
    QString file(const char* ending) const;
    QString compactionFile() const;
    /// Deletes the half-written files of killed runs.
    void removeLitter() const;
    const QString& project() const;
    void requireOurs() const;
    /// Whether the project database is in a state that this copy was taken from or saved into.
    bool isOwnState(const DatabaseStamp& stamp) const;
    /// Keeps the stamps beside the copy, and returns the failure where it cannot. A resumed run that finds none asks
    /// before it replaces the project.
    std::optional<Failure> keepBaseline(const std::vector<DatabaseStamp>& stamps) const;

    QString programFolder_;
    QString userName_;
    FileLock running_;
    FileLock files_;
    QString project_; ///< the project database; empty until the folder is ready for it
    /// The project database as the copy was taken or last saved; also as it was before, while a save is under way.
    std::vector<DatabaseStamp> projectAsCopied_;
    std::optional<Failure> unkeptStamp_;
    bool ours_ = false;
};

/// Whether an interrupted run's copy of this project waits in the folder of `workingCopy`. Saving that copy will
/// undo whatever is written into the project's database meanwhile.
bool hasWorkSetAside(const QString& workingCopy, const QString& projectDatabase);

} // namespace velmora
