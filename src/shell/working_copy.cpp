#include "shell/working_copy.h"

#include "platform/database/database_file.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "store/project_database.h"
#include "store/run_context.h"

#include <QCryptographicHash>
#include <QFileInfo>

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

/// Opening the source refuses a damaged or foreign file before anything is replaced.
void copyProjectDatabase(const QString& from, const QString& to) {
    Connection source;
    openProjectDatabase(source, from);
    copyDatabase(source, to);
}

} // namespace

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

QString WorkingCopy::shelfFor(const QString& origin) const {
    // The name is for whoever looks into the folder; the digest tells projects of the same name apart.
    const QByteArray digest = QCryptographicHash::hash(origin.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return folder() + "/UNTERBROCHEN/" + QFileInfo(origin).fileName().left(40) + '-' + digest + ".mdb";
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

    if (QFile::exists(path()) && QFile::exists(note)) {
        if (const QString other = QString::fromUtf8(readFile(note)); other != origin) {
            makeFolder(parentFolder(shelfFor(other)));
            moveDatabase(path(), shelfFor(other));
        }
    }
    replaceFile(note, origin.toUtf8());
    if (!QFile::exists(path()) && QFile::exists(shelfFor(origin)))
        moveDatabase(shelfFor(origin), path());

    project_ = projectDatabase;
    return QFile::exists(path());
}

void WorkingCopy::keepLeftover() {
    ours_ = !project_.isEmpty();
}

void WorkingCopy::copyFromProject() {
    copyProjectDatabase(project(), path());
    ours_ = true;
}

void WorkingCopy::open(Connection& connection) const {
    requireOurs();
    openProjectDatabase(connection, path());
}

float WorkingCopy::megabytes() const {
    return toSingle(roundHalfEven(static_cast<double>(QFileInfo(path()).size()) / 1e6, 1));
}

void WorkingCopy::saveToProject() const {
    requireOurs();
    copyProjectDatabase(path(), project());
}

void WorkingCopy::compact() const {
    requireOurs();
    compactDatabase(path(), file("TEMP.mdb"));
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
