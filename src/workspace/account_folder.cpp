#include "workspace/account_folder.h"

#include "platform/entries.h"
#include "platform/files.h"
#include "store/run_context.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds lockRetryInterval = 20ms;
constexpr std::chrono::milliseconds longestClosing = 10s;

} // namespace

AccountFolder::AccountFolder(QString programFolder, QString userName)
    : programFolder_(std::move(programFolder)), userName_(std::move(userName)) {}

QString AccountFolder::path() const {
    if (!path_.isEmpty())
        return path_;
    const QString users = parentFolder(programFolder_) + "/BENUTZER";
    const QString named = users + '/' + userName_;
    makeFolder(users, FolderUse::EachOwnsItsEntries);
    makeOwnFolder(named);
    if (isOwnFolder(named))
        return path_ = named;
    // Another account of the same name, or a link in its place: this account's own folder cannot clash with it.
    const QString numbered = named + '-' + QString::number(::geteuid());
    makeOwnFolder(numbered);
    requireOwnFolder(numbered);
    // Said once, at the first run of the program there, whether it or the frame program has made the folder: only
    // the program makes the lock file that it holds until a run has cleared up.
    if (!QFileInfo(numbered + '/' + programName + ".lock").exists())
        insteadOf_ = named;
    return path_ = numbered;
}

QString AccountFolder::file(const char* ending) const {
    return path() + '/' + programName + ending;
}

bool AccountFolder::lock(User& user) {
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

void AccountFolder::announceClosing() {
    running_.unlock();
}

void AccountFolder::unlock() {
    running_.unlock();
    files_.unlock();
}

bool AccountFolder::unlessInUse(const std::function<void()>& change) {
    FileLock running;
    if (!running.tryLock(file(".running")))
        return false;
    change();
    return true;
}

void AccountFolder::makeOwnFolder(const QString& path) {
    makeFolder(path, FolderUse::Own);
}

} // namespace velmora
