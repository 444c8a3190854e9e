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
#include <QScopeGuard>

#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace velmora {
namespace {

/// Whether nothing has the name in the open folder, or a plain file of this account that has no other name.
bool isSoleOwnFileIn(int folder, const QString& path) {
    const std::optional<struct stat> status = linkStatusIn(folder, path);
    return !status || (isOwnFileIn(folder, path) && status->st_nlink == 1);
}

} // namespace

bool hasWorkSetAside(const QString& workingCopy, const QString& projectDatabase) {
    const int folder = ::open(QFile::encodeName(parentFolder(workingCopy)), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const auto closing = qScopeGuard([&] { ::close(folder); });
    return setAsideCopyOf(folder, workingCopy, placeOf(projectDatabase)).has_value();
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
    // From here on only through the folder that this run holds, wherever it lies now.
    folder_.requireInPlace();
    const int folder = folder_.handle();
    place_ = placeOf(projectDatabase);
    setAside_.reset();
    strays_.clear();
    // SQLite would follow a link there, or apply another's journal to the copy: such an entry is no part of it.
    for (const char* companion : {"-journal", "-wal", "-shm"})
        if (const QString beside = path() + companion; !isSoleOwnFileIn(folder, beside))
            strays_.push_back({beside, setAsideAsFound(folder_, beside)});
    const QString note = folder_.file(".origin");
    if (entryExistsIn(folder, path())) {
        // Only a plain file of this account, whose note of the same kind names this project, is this project's copy.
        const std::optional<ProjectPlace> noted =
            isOwnFileIn(folder, path()) ? readOriginNote(folder, note) : std::nullopt;
        if (!noted)
            setAside_ = {{}, setAsideAsFound(folder_, path())};
        else if (!isCopyOf(*noted, place_))
            setAside_ = {noted->folder, setAsideCopy(folder_, *noted),
                         whereCopyIsOffered(*noted, QFileInfo(projectDatabase).fileName())};
        if (!noted)
            removeBaselineIn(folder, path());
    }
    if (entryExistsIn(folder, note) && !isOwnFileIn(folder, note))
        setAsideAsFound(folder_, note);
    if (!entryExistsIn(folder, path())) {
        const std::optional<CopySetAside> waiting = setAsideCopyOf(folder, path(), place_);
        const ProjectPlace origin = waiting ? waiting->origin : place_;
        // A leftover must be offered on a full disk too, so nothing is written without need.
        const std::optional<ProjectPlace> noted = readOriginNote(folder, note);
        if (!noted || toText(*noted) != toText(origin))
            replaceFileIn(folder, note, toText(origin));
        if (waiting)
            takeBack(folder_, waiting->copy);
    }

    project_ = projectDatabase;
    removeLitter();
    return entryExistsIn(folder, path());
}

void WorkingCopy::removeLitter() const {
    for (const QString& replaced : {project(), saveLockOf(project())})
        removeDrafts(replaced);
    // The lock files' too, which a run makes under a draft's name before it puts them in place: the account has no
    // other run at work while this one holds its folder.
    const int folder = folder_.handle();
    for (const QString& replaced :
         {path(), folder_.file(".origin"), baselineOf(path()), folder_.file(".running"), folder_.file(".lock")})
        removeDraftsIn(folder, replaced);
    succeeds([&] { removeDatabaseIn(folder, compactionFile()); });
}

bool WorkingCopy::leftoverIsSaved() const {
    const std::vector<DatabaseStamp> stamps = baselineBeside(folder_.handle(), path());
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
        projectAsCopied_ = baselineBeside(folder_.handle(), path());
}

void WorkingCopy::copyFromProject() {
    folder_.requireInPlace();
    // Until the new one is written, a leftover has no baseline that it could be compared with.
    removeBaselineIn(folder_.handle(), path());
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
    // The folder may have been swapped while SQLite wrote the compacted copy.
    compactDatabaseIn(folder_.handle(), path(), compactionFile(), [this] { requireOurs(); });
}

void WorkingCopy::remove() {
    if (!std::exchange(ours_, false))
        return;
    // Only in the folder that this run took, wherever it lies now: what has been put in the place of the copy, or of
    // the folder, meanwhile is nobody's to delete.
    const int folder = folder_.handle();
    if (!isOwnFileIn(folder, path()))
        return;
    removeDatabaseIn(folder, path());
    if (const QString stamps = baselineOf(path()); isOwnFileIn(folder, stamps))
        removeFileIn(folder, stamps);
    removeFileIn(folder, folder_.file(".origin"));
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
