#include "workspace/working_copy.h"

#include "platform/database/database_file.h"
#include "platform/entries.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "store/project_database.h"
#include "workspace/baseline.h"
#include "workspace/set_aside.h"

#include <QFileInfo>

namespace velmora {

bool hasWorkSetAside(const QString& workingCopy, const QString& projectDatabase) {
    return setAsideCopyOf(workingCopy, placeOf(projectDatabase)).has_value();
}

WorkingCopy::WorkingCopy(QString programFolder, QString userName)
    : folder_(std::move(programFolder), std::move(userName)) {}

void WorkingCopy::unlock() {
    ours_ = false;
    project_.clear();
    folder_.unlock();
}

QString WorkingCopy::compactionFile() const {
    return folder_.file("TEMP.mdb");
}

bool WorkingCopy::chooseProject(const QString& projectDatabase) {
    if (!folder_.isLocked())
        throw Failure(Error::FileAccess, path());
    place_ = placeOf(projectDatabase);
    setAside_.reset();
    const QString note = folder_.file(".origin");
    if (entryExists(path())) {
        // Only a plain file of this account, whose note of the same kind names this project, is this project's copy.
        const std::optional<ProjectPlace> noted = isOwnFile(path()) ? readOriginNote(note) : std::nullopt;
        if (!noted)
            setAside_ = {{}, setAsideAsFound(path(), path())};
        else if (!isCopyOf(*noted, place_))
            setAside_ = {noted->folder, setAsideCopy(path(), *noted),
                         whereCopyIsOffered(*noted, QFileInfo(projectDatabase).fileName())};
        if (!noted)
            removeBaseline(path());
    }
    if (entryExists(note) && !isOwnFile(note))
        setAsideAsFound(path(), note);
    if (!entryExists(path())) {
        const std::optional<QString> waiting = setAsideCopyOf(path(), place_);
        const ProjectPlace origin = waiting ? readOriginNote(besideCopy(*waiting, "origin")).value_or(place_) : place_;
        // A leftover must be offered on a full disk too, so nothing is written without need.
        const std::optional<ProjectPlace> noted = readOriginNote(note);
        if (!noted || toText(*noted) != toText(origin))
            replaceFile(note, toText(origin));
        if (waiting) {
            moveDatabase(*waiting, path());
            moveBaseline(*waiting, path());
            removeFile(besideCopy(*waiting, "origin"));
        }
    }

    project_ = projectDatabase;
    removeLitter();
    return entryExists(path());
}

void WorkingCopy::removeLitter() const {
    // The lock files' too, which a run makes under a draft's name before it puts them in place: the account has no
    // other run at work while this one holds its folder.
    for (const QString& replaced : {project(), saveLockOf(project()), path(), folder_.file(".origin"),
                                    baselineOf(path()), folder_.file(".running"), folder_.file(".lock")})
        removeDrafts(replaced);
    succeeds([&] { removeDatabase(compactionFile()); });
}

bool WorkingCopy::leftoverIsSaved() const {
    const std::vector<DatabaseStamp> stamps = baselineBeside(path());
    bool saved = false;
    succeeds([&] {
        // A state that the stamp knows, as after any crash, is one that the leftover began from or was saved into.
        // A project whose changes may wait in a log is not read whole here: only a save turns its journal.
        if (const QByteArray identity = DatabaseHold(project(), DatabaseHold::Shared).identity();
            identity.isEmpty() || isAmong({identity, {}}, stamps))
            return;
        DatabaseHold held(project(), DatabaseHold::Exclusive);
        const DatabaseStamp now = held.stamp({});
        saved = !now.identity.isEmpty() && !isAmong(now, stamps) &&
                sameContent(DatabaseHold(path(), DatabaseHold::Exclusive).stamp({}), now);
    });
    return saved;
}

void WorkingCopy::keepLeftover() {
    ours_ = !project_.isEmpty();
    // What the interrupted run began from. Where that is not known, any state of the project may hold changes of
    // others.
    if (ours_)
        projectAsCopied_ = baselineBeside(path());
}

void WorkingCopy::copyFromProject() {
    // Until the new one is written, a leftover has no baseline that it could be compared with.
    removeBaseline(path());
    // Opening the source refuses a damaged or foreign file before anything is replaced.
    Connection source;
    openProjectDatabase(source, project());
    DatabaseHold hold(project(), DatabaseHold::Shared);
    const DatabaseStamp copied = copyDatabase(source, path());
    projectAsCopied_ = {{hold.identity(), copied.fingerprint}};
    ours_ = true;
    keepBaseline(projectAsCopied_);
    keepOrigin();
}

void WorkingCopy::open(Connection& connection) const {
    requireOurs();
    openProjectDatabase(connection, path());
}

float WorkingCopy::megabytes() const {
    return toSingle(roundHalfEven(static_cast<double>(QFileInfo(path()).size()) / 1e6, 1));
}

void WorkingCopy::compact() const {
    requireOurs();
    compactDatabase(path(), compactionFile());
}

void WorkingCopy::remove() {
    // What has been put in the copy's place meanwhile is nobody's to delete.
    if (!ours_ || !isOwnFile(path())) {
        ours_ = false;
        return;
    }
    removeDatabase(path());
    ours_ = false;
    removeBaseline(path());
    removeFile(folder_.file(".origin"));
}

const QString& WorkingCopy::project() const {
    if (project_.isEmpty())
        throw Failure(Error::FileAccess, path());
    return project_;
}

void WorkingCopy::requireOurs() const {
    if (!ours_)
        throw Failure(Error::FileNotFound, path());
    // Never through a link, nor into another account's file, that has been put in its place meanwhile.
    if (!isOwnFile(path()))
        throw Failure(Error::FileAccess, path(), Reason::NotAFile);
}

} // namespace velmora
