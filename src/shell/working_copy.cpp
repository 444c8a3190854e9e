#include "shell/working_copy.h"

#include "platform/database/database_file.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "store/project_database.h"
#include "store/run_context.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds lockRetryInterval = 20ms;
constexpr std::chrono::milliseconds longestClosing = 10s;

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

/// Tells one state of a database from another by its content. The header's count of changes and the version of the
/// SQLite that made the last one are left out: they change where another program only turns the journal mode.
QByteArray digestOf(QByteArray content) {
    constexpr std::pair<qsizetype, qsizetype> counters[]{{24, 28}, {92, 100}};
    for (const auto& [from, to] : counters)
        std::fill(content.begin() + std::min(from, content.size()), content.begin() + std::min(to, content.size()),
                  '\0');
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

/// Tells one state of a database from another; nothing for a file that cannot be read as a database.
std::optional<QByteArray> fingerprintOf(const QString& database) {
    std::optional<QByteArray> fingerprint;
    succeeds([&] { fingerprint = digestOf(Connection(database).image()); });
    return fingerprint;
}

/// Opening the source refuses a damaged or foreign file before anything is replaced. Returns the copy's fingerprint.
QByteArray copyProjectDatabase(const QString& from, const QString& to) {
    Connection source;
    openProjectDatabase(source, from);
    return digestOf(copyDatabase(source, to));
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
    const std::optional<QString> noted =
        QFile::exists(note) ? std::optional(QString::fromUtf8(readFile(note))) : std::nullopt;

    if (QFile::exists(path()) && noted && noted != origin) {
        const QString shelf = shelfFor(path(), *noted);
        makeFolder(parentFolder(shelf));
        moveDatabase(path(), shelf);
    }
    // A leftover must be offered on a full disk too, so nothing is written without need.
    if (noted != origin)
        replaceFile(note, origin.toUtf8());
    if (!QFile::exists(path()) && hasWorkSetAside(path(), projectDatabase))
        moveDatabase(shelfFor(path(), origin), path());

    project_ = projectDatabase;
    removeLitter();
    return QFile::exists(path());
}

void WorkingCopy::removeLitter() const {
    for (const QString& replaced : {project(), path(), file(".origin")})
        removeDrafts(replaced);
    succeeds([&] { removeDatabase(compactionFile()); });
}

void WorkingCopy::keepLeftover() {
    ours_ = !project_.isEmpty();
    // What the interrupted run began from is not known; from now on no change by others goes unnoticed.
    if (ours_)
        projectAsCopied_ = fingerprintOf(project_).value_or(QByteArray());
}

void WorkingCopy::copyFromProject() {
    projectAsCopied_ = copyProjectDatabase(project(), path());
    ours_ = true;
}

void WorkingCopy::open(Connection& connection) const {
    requireOurs();
    openProjectDatabase(connection, path());
}

float WorkingCopy::megabytes() const {
    return toSingle(roundHalfEven(static_cast<double>(QFileInfo(path()).size()) / 1e6, 1));
}

bool WorkingCopy::projectChangedByOthers() const {
    requireOurs();
    // Replacing a file that cannot be read loses nothing that could still be read.
    const std::optional<QByteArray> now = fingerprintOf(project());
    return now && now != projectAsCopied_;
}

void WorkingCopy::saveToProject() {
    requireOurs();
    projectAsCopied_ = copyProjectDatabase(path(), project());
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
