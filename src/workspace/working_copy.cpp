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

#include <utility>

namespace velmora {
namespace {

/// Whether nothing has the name, or a plain file of this account that has no other name.
bool isSoleOwnFile(const QString& path) {
    const std::optional<struct stat> status = linkStatus(path);
    return !status || (isOwnFile(path) && status->st_nlink == 1);
}

} // namespace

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
    folder_.requireInPlace();
    place_ = placeOf(projectDatabase);
    setAside_.reset();
    strays_.clear();
    // SQLite would follow a link there, or apply another's journal to the copy: such an entry is no part of it.
    for (const char* companion : {"-journal", "-wal", "-shm"})
        if (const QString beside = path() + companion; !isSoleOwnFile(beside))
            strays_.push_back({beside, setAsideAsFound(path(), beside)});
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
        folder_.requireInPlace();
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
    folder_.requireInPlace();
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
    if (!std::exchange(ours_, false))
        return;
    // Only in the folder that this run took, wherever it lies now: what has been put in the place of the copy, or of
    // the folder, meanwhile is nobody's to delete.
    const int folder = folder_.handle();
    const QString copy = QFileInfo(path()).fileName();
    if (!isOwnFileIn(folder, copy))
        return;
    for (const QString& name : {copy, copy + "-journal", copy + "-wal", copy + "-shm"})
        removeFileIn(folder, name);
    if (const QString stamps = QFileInfo(baselineOf(path())).fileName(); isOwnFileIn(folder, stamps))
        removeFileIn(folder, stamps);
    removeFileIn(folder, QFileInfo(folder_.file(".origin")).fileName());
}

const QString& WorkingCopy::project() const {
    if (project_.isEmpty())
        throw Failure(Error::FileAccess, path());
    return project_;
}

void WorkingCopy::requireOurs() const {
    if (!ours_)
        throw Failure(Error::FileNotFound, path());
    folder_.requireInPlace();
    // Never through a link, nor into another account's file, that has been put in its place meanwhile.
    if (!isOwnFile(path()))
        throw Failure(Error::FileAccess, path(), Reason::NotAFile);
}

} // namespace velmora
