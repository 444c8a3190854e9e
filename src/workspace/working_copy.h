#pragma once

#include "platform/database/database_file.h"
#include "platform/failure.h"
#include "platform/user.h"
#include "workspace/account_folder.h"
#include "workspace/project_place.h"

namespace velmora {

/// What File/Save asks before it replaces a project that is not as the copy left it. Each answers whether to go on.
struct SaveQuestions {
    /// Another user, run or program has changed the project since the copy was taken from it or last saved into it.
    std::function<bool()> replaceChanges;
    /// Another folder or file lies under the project's name than the one that was opened.
    struct Elsewhere {
        QString opened;    ///< the database that was opened
        QString openedNow; ///< where that database lies now; empty where it is not found
        QString searched;  ///< the folder where it was looked for
        QString now;       ///< the database under the project's name
    };
    std::function<bool(const Elsewhere&)> replaceElsewhere;
    /// The project's group would lose it, since this account may not give the new file that group.
    std::function<bool(const QString& group)> lockOut;
};

/// The user's working copy of the project database, in the account's folder beside its locks:
///
///     VELMORA.mdb        the copy
///     VELMORA.origin     the project it belongs to; written before the copy and removed after it
///     VELMORA.baseline   the stamp of the project as the copy was taken from it or last saved into it
///     VELMORA.mdb-journal, -wal, -shm   what SQLite keeps beside the copy; only a plain file of this account
///     UNTERBROCHEN/      copies that interrupted runs left for other projects, and what was set aside unknown
///
/// A copy is this project's only when it is a plain file of this account and its note, one too, names this project.
/// Anything else in its place is set aside, never opened. Only a copy that this object has made or kept can be opened,
/// saved, compacted or deleted.
class WorkingCopy {
public:
    WorkingCopy(QString programFolder, QString userName);

    /// The copy's path. Creates the user's folder.
    QString path() const { return folder_.file(".mdb"); }
    /// The folder named after the user, where it is another's and this is the first run of the program in the folder
    /// of this account in its stead; empty otherwise.
    const QString& madeInsteadOf() const { return folder_.madeInsteadOf(); }

    /// Takes the folder for this run; false when another run is using it. Waits for a run that is closing.
    bool lock(User& user) { return folder_.lock(user); }
    /// From now on a new run waits for this one instead of being turned away.
    void announceClosing() { folder_.announceClosing(); }
    void unlock();

    /// Chooses the project. A copy that was left for another project is set aside, and one that was set aside for
    /// this project comes back. True when an interrupted run has left a copy of this project.
    bool chooseProject(const QString& projectDatabase);
    /// What the last `chooseProject` has set aside: the folder of the project that it belongs to, empty where that is
    /// not known, where it lies now, and the folder where that project lies now and is offered it, empty where that
    /// is not found beside the folder where it lay.
    struct SetAside {
        QString project;
        QString where;
        QString offeredAt;
    };
    const std::optional<SetAside>& setAside() const { return setAside_; }
    /// What the last `chooseProject` found beside the copy in the place of a journal, a log or its index, that was no
    /// plain file of this account with one name, and has set aside unopened, and where each lies now.
    struct Stray {
        QString found;
        QString where;
    };
    const std::vector<Stray>& straysSetAside() const { return strays_; }
    /// Whether the project holds just what the leftover holds, in a state that the leftover's stamp does not know,
    /// as after a save whose stamp could not be kept.
    bool leftoverIsSaved() const;
    /// Goes on with the copy that an interrupted run has left.
    void keepLeftover();
    /// Starts from the project database. A leftover is given up only when that database is sound.
    void copyFromProject();

    bool isOurs() const { return ours_; }
    /// Refuses a copy that is not ours, or whose folder's path no longer leads to the folder that this run took.
    void requireInPlace() const { requireOurs(); }
    void open(Connection& connection) const;
    /// In millions of bytes, to one decimal place.
    float megabytes() const;
    /// Replaces the project database by the copy. Where another user, run or program has changed the project since
    /// this copy was taken from it or last saved into it, only when `ask` says so, and again when the project changes
    /// once more meanwhile; likewise a project whose folder or file is not the one that was opened, and one whose
    /// group would lose it. No other run of this program checks or replaces the project at the same time. A project
    /// that cannot be read is replaced; one that another program holds locked is not. A damaged copy is refused. True
    /// when the project was replaced.
    bool saveToProject(User& user, const SaveQuestions& ask);
    /// Why the stamp of the last save could not be kept beside the copy, where it could not. A run resumed after a
    /// crash then knows only the stamp that lies there.
    const std::optional<Failure>& unkeptStamp() const { return unkeptStamp_; }
    /// The copy's connection must be closed meanwhile.
    void compact() const;
    /// Deletes the copy, if it is ours. Its connection must be closed.
    void remove();

private:
    QString compactionFile() const;
    /// Deletes the half-written files that killed runs of this account have left, beside the copy and the project.
    void removeLitter() const;
    const QString& project() const;
    void requireOurs() const;
    /// Whether the project database is in a state that this copy was taken from or saved into.
    bool isOwnState(const DatabaseStamp& stamp) const;
    /// Keeps the stamps beside the copy, and returns the failure where it cannot. A resumed run that finds none asks
    /// before it replaces the project.
    std::optional<Failure> keepBaseline(const std::vector<DatabaseStamp>& stamps) const;
    /// Notes the project beside the copy, with the database as it now is.
    void keepOrigin();

    AccountFolder folder_;
    QString project_;    ///< the project database; empty until the folder is ready for it
    ProjectPlace place_; ///< where the project lay when it was opened or last saved
    std::optional<SetAside> setAside_;
    std::vector<Stray> strays_;
    /// The project database as the copy was taken or last saved; also as it was before, while a save is under way.
    std::vector<DatabaseStamp> projectAsCopied_;
    std::optional<Failure> unkeptStamp_;
    bool ours_ = false;
};

/// Whether an interrupted run's copy of this project waits in the folder of `workingCopy`. Saving that copy will
/// undo whatever is written into the project's database meanwhile.
bool hasWorkSetAside(const QString& workingCopy, const QString& projectDatabase);

/// Where the project is held while a run checks and replaces it, so that no other run does meanwhile.
QString saveLockOf(const QString& projectDatabase);

} // namespace velmora
