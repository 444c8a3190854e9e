#include "workspace/working_copy.h"

#include "platform/database/database_file.h"
#include "platform/entries.h"
#include "platform/failure.h"
#include "platform/file_access.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "workspace/set_aside.h"
#include "store/project_database.h"
#include "store/run_context.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds lockRetryInterval = 20ms;
constexpr std::chrono::milliseconds longestClosing = 10s;
/// Another run takes about as long to check and replace the project as to copy it.
constexpr std::chrono::milliseconds longestSave = 10s;

/// Beside the copy: the stamp of the project as the copy was taken from it or last saved into it.
QString baselineOf(const QString& copy) {
    return besideCopy(copy, "baseline");
}

/// The stamps kept beside a copy. None where they are missing, damaged or cannot be read: any state of the project
/// may then hold changes of others.
std::vector<DatabaseStamp> baselineBeside(const QString& copy) {
    std::vector<DatabaseStamp> stamps;
    succeeds([&] { stamps = stampsFromText(readOwnFile(baselineOf(copy))); });
    return stamps;
}

/// Whether the state is one of those that the stamps stand for.
bool isAmong(const DatabaseStamp& state, const std::vector<DatabaseStamp>& stamps) {
    return std::any_of(stamps.begin(), stamps.end(), [&](const DatabaseStamp& own) { return sameContent(state, own); });
}

/// Deletes the stamps kept beside a copy. A folder or the like in their place may stay: it is never read as stamps.
void removeBaseline(const QString& copy) {
    const QFileInfo kept(baselineOf(copy));
    if (kept.isSymLink() || kept.isFile())
        removeFile(kept.filePath());
}

/// Brings the stamps along with a copy that is moved, or leaves none beside it.
void moveBaseline(const QString& from, const QString& to) {
    const QFileInfo kept(baselineOf(from));
    if (!kept.isSymLink() && kept.isFile()) {
        moveFile(kept.filePath(), baselineOf(to));
        return;
    }
    removeBaseline(from);
    removeBaseline(to);
}

/// Where the project is held while this program checks and replaces it, so that no other run does meanwhile.
QString saveLockOf(const QString& projectDatabase) {
    return parentFolder(projectDatabase) + "/." + QFileInfo(projectDatabase).fileName() + ".lock";
}

/// Takes the lock under which one run at a time checks and replaces the project. A box about it names the project.
void lockForSaving(FileLock& saving, const QString& projectDatabase, User& user) {
    for (auto waited = 0ms; !saving.tryLock(saveLockOf(projectDatabase), projectDatabase);
         waited += lockRetryInterval) {
        if (waited >= longestSave)
            throw Failure(Error::FileAccess, projectDatabase, Reason::SavedByAnotherRun);
        user.wait(lockRetryInterval);
    }
}

/// A project that is gone, or that is no database, cannot be held: replacing it loses nothing that could be read.
void holdUnlessUnreadable(std::optional<DatabaseHold>& hold, const QString& projectDatabase) {
    try {
        hold.emplace(projectDatabase, DatabaseHold::Exclusive);
    } catch (const Failure& failure) {
        constexpr Error unreadable[]{Error::FileNotFound, Error::NotOurDatabase, Error::DamagedDatabase};
        if (std::find(std::begin(unreadable), std::end(unreadable), failure.error()) == std::end(unreadable))
            throw;
    }
}
} // namespace

bool hasWorkSetAside(const QString& workingCopy, const QString& projectDatabase) {
    return setAsideCopyOf(workingCopy, placeOf(projectDatabase)).has_value();
}

WorkingCopy::WorkingCopy(QString programFolder, QString userName)
    : programFolder_(std::move(programFolder)), userName_(std::move(userName)) {}

QString WorkingCopy::folder() const {
    if (!folder_.isEmpty())
        return folder_;
    const QString users = parentFolder(programFolder_) + "/BENUTZER";
    const QString named = users + '/' + userName_;
    makeOwnFolder(users);
    makeOwnFolder(named);
    if (isOwnFolder(named))
        return folder_ = named;
    // Another account of the same name, or a link in its place: this account's own folder cannot clash with it.
    const QString numbered = named + '-' + QString::number(::geteuid());
    makeOwnFolder(numbered);
    requireOwnFolder(numbered);
    // Said once, at the first run of the program there, whether it or the frame program has made the folder: only
    // the program makes the lock file that it holds until a run has cleared up.
    if (!QFileInfo(numbered + '/' + programName + ".lock").exists())
        insteadOf_ = named;
    return folder_ = numbered;
}

QString WorkingCopy::file(const char* ending) const {
    return folder() + '/' + programName + ending;
}

QString WorkingCopy::path() const {
    return file(".mdb");
}

QString WorkingCopy::compactionFile() const {
    return file("TEMP.mdb");
}

bool WorkingCopy::lock(User& user) {
    if (!running_.tryLock(file(".running")))
        return false;
    for (auto waited = 0ms; !files_.tryLock(file(".lock")); waited += lockRetryInterval) {
        if (waited >= longestClosing) {
            running_.unlock();
            return false;
        }
        user.wait(lockRetryInterval);
    }
    return true;
}

void WorkingCopy::announceClosing() {
    running_.unlock();
}

bool WorkingCopy::unlessInUse(const std::function<void()>& change) {
    FileLock running;
    if (!running.tryLock(file(".running")))
        return false;
    change();
    return true;
}

void WorkingCopy::unlock() {
    ours_ = false;
    project_.clear();
    running_.unlock();
    files_.unlock();
}

bool WorkingCopy::chooseProject(const QString& projectDatabase) {
    if (!files_.isLocked())
        throw Failure(Error::FileAccess, path());
    place_ = placeOf(projectDatabase);
    setAside_.reset();
    const QString note = file(".origin");
    if (entryExists(path())) {
        // Only a plain file of this account, whose note of the same kind names this project, is this project's copy.
        const std::optional<ProjectPlace> noted = isOwnFile(path()) ? readOriginNote(note) : std::nullopt;
        if (!noted)
            setAside_ = {{}, setAsideAsFound(path(), path())};
        else if (!isCopyOf(*noted, place_))
            setAside_ = {noted->folder, setAsideCopy(path(), *noted)};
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
    for (const QString& replaced : {project(), path(), file(".origin"), baselineOf(path())})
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

bool WorkingCopy::saveToProject(User& user, const SaveQuestions& ask) {
    requireOurs();
    // Checked for damage while it is copied.
    Connection copy;
    copy.openUnchecked(path());
    // The state of the project that the user has agreed to replace, and the group that the user has agreed to lock
    // out of it.
    std::optional<DatabaseStamp> agreed;
    QString lockedOut;
    while (true) {
        FileLock saving;
        lockForSaving(saving, project(), user);
        std::optional<DatabaseHold> hold;
        holdUnlessUnreadable(hold, project());
        const DatabaseStamp latest = projectAsCopied_.empty() ? DatabaseStamp() : projectAsCopied_.back();
        const std::optional<DatabaseStamp> now = hold ? std::optional(hold->stamp(latest)) : std::nullopt;
        // The project is the one that was opened: another folder or file under its name is another project.
        const ProjectPlace there = placeOf(project());
        if (!there.isFolderAndFileOf(place_)) {
            hold.reset();
            saving.unlock();
            if (!ask.replaceElsewhere(place_.file, there.file))
                return false;
            place_ = there;
            agreed = now;
            continue;
        }
        const QString group = groupLockedOutByReplacing(behindLink(project()));
        if (!group.isEmpty() && group != lockedOut) {
            hold.reset();
            saving.unlock();
            if (!ask.lockOut(group))
                return false;
            lockedOut = group;
            continue;
        }
        if (!now || isOwnState(*now) || (agreed && sameContent(*now, *agreed))) {
            // A run cut short between the rename and the new baseline then finds either state its own.
            const auto written = [&](const DatabaseStamp& copied) {
                std::vector<DatabaseStamp> both = projectAsCopied_;
                both.push_back(copied);
                keepBaseline(both);
            };
            const DatabaseStamp saved =
                hold ? hold->replaceBy(copy, written) : copyDatabase(copy, project(), written, AtLink::Follow);
            projectAsCopied_ = {saved};
            unkeptStamp_ = keepBaseline(projectAsCopied_);
            keepOrigin();
            return true;
        }
        // Nothing is held while the user thinks it over.
        hold.reset();
        saving.unlock();
        if (!ask.replaceChanges())
            return false;
        agreed = now;
    }
}

bool WorkingCopy::isOwnState(const DatabaseStamp& stamp) const {
    return isAmong(stamp, projectAsCopied_);
}

std::optional<Failure> WorkingCopy::keepBaseline(const std::vector<DatabaseStamp>& stamps) const {
    // Where it cannot be written, the one that is there only makes a resumed run ask once more than it needs to.
    return failureOf([&] { replaceFile(baselineOf(path()), toText(stamps)); });
}

void WorkingCopy::keepOrigin() {
    // The database that a save has put in place is known by its file, should its folder be renamed.
    succeeds([&] {
        const ProjectPlace now = placeOf(project());
        if (now.isFolderAndFileOf(place_))
            place_ = now;
        replaceFile(file(".origin"), toText(place_));
    });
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
    removeFile(file(".origin"));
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

void WorkingCopy::makeOwnFolder(const QString& path) {
    if (::mkdir(QFile::encodeName(path), 0777) != 0 && errno != EEXIST)
        makeFolder(path);
}

} // namespace velmora
