#include "shell/working_copy.h"

#include "platform/database/database_file.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "store/project_database.h"
#include "store/run_context.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds lockRetryInterval = 20ms;
constexpr std::chrono::milliseconds longestClosing = 10s;
/// Another run takes about as long to check and replace the project as to copy it.
constexpr std::chrono::milliseconds longestSave = 10s;

/// A project is known by its folder, whichever path leads there.
QString originOf(const QString& projectDatabase) {
    const QFileInfo folder(parentFolder(projectDatabase));
    return folder.exists() ? folder.canonicalFilePath() : folder.filePath();
}

/// Where the copy of the project with this origin waits while another project is being worked on.
QString shelfFor(const QString& workingCopy, const QString& origin) {
    // The name is for whoever looks into the folder; the digest tells projects of the same name apart.
    const QByteArray digest = QCryptographicHash::hash(origin.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return parentFolder(workingCopy) + "/UNTERBROCHEN/" + QFileInfo(origin).fileName().left(40) + '-' + digest + ".mdb";
}

/// Beside the copy: the stamp of the project as the copy was taken from it or last saved into it.
QString baselineOf(const QString& copy) {
    return copy.chopped(QFileInfo(copy).suffix().size()) + "baseline";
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
    return QFile::exists(shelfFor(workingCopy, originOf(projectDatabase)));
}

WorkingCopy::WorkingCopy(QString programFolder, QString userName)
    : programFolder_(std::move(programFolder)), userName_(std::move(userName)) {}

QString WorkingCopy::folder() const {
    const QString users = parentFolder(programFolder_) + "/BENUTZER";
    makeFolder(users);
    makeFolder(users + '/' + userName_);
    return users + '/' + userName_;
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
    const QString origin = originOf(projectDatabase);
    const QString note = file(".origin");
    // A note that cannot be read tells of no other project.
    std::optional<QString> noted;
    succeeds([&] { noted = QString::fromUtf8(readOwnFile(note)); });

    if (QFile::exists(path()) && noted && noted != origin) {
        const QString shelf = shelfFor(path(), *noted);
        makeFolder(parentFolder(shelf));
        moveDatabase(path(), shelf);
        moveBaseline(path(), shelf);
    }
    // A leftover must be offered on a full disk too, so nothing is written without need.
    if (noted != origin)
        replaceFile(note, origin.toUtf8());
    if (!QFile::exists(path()) && hasWorkSetAside(path(), projectDatabase)) {
        const QString shelf = shelfFor(path(), origin);
        moveDatabase(shelf, path());
        moveBaseline(shelf, path());
    }

    project_ = projectDatabase;
    removeLitter();
    return QFile::exists(path());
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
}

void WorkingCopy::open(Connection& connection) const {
    requireOurs();
    openProjectDatabase(connection, path());
}

float WorkingCopy::megabytes() const {
    return toSingle(roundHalfEven(static_cast<double>(QFileInfo(path()).size()) / 1e6, 1));
}

bool WorkingCopy::saveToProject(User& user, const std::function<bool()>& replaceChanges) {
    requireOurs();
    // Checked for damage while it is copied.
    Connection copy;
    copy.openUnchecked(path());
    // The state of the project that the user has agreed to replace.
    std::optional<DatabaseStamp> agreed;
    while (true) {
        FileLock saving;
        lockForSaving(saving, project(), user);
        std::optional<DatabaseHold> hold;
        holdUnlessUnreadable(hold, project());
        const DatabaseStamp latest = projectAsCopied_.empty() ? DatabaseStamp() : projectAsCopied_.back();
        const std::optional<DatabaseStamp> now = hold ? std::optional(hold->stamp(latest)) : std::nullopt;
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
            return true;
        }
        // Nothing is held while the user thinks it over.
        hold.reset();
        saving.unlock();
        if (!replaceChanges())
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

void WorkingCopy::compact() const {
    requireOurs();
    compactDatabase(path(), compactionFile());
}

void WorkingCopy::remove() {
    if (!ours_)
        return;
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
}

} // namespace velmora
