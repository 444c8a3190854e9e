#include "workspace/account_folder.h"

#include "platform/entries.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "store/run_context.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds lockRetryInterval = 20ms;
constexpr std::chrono::milliseconds longestClosing = 10s;

constexpr Bilingual folderMoved{
    "Der Ordner %1 wurde verschoben oder ersetzt, während das Programm lief. Unter seinem Namen wird nun nichts mehr "
    "geöffnet, geschrieben oder gelöscht.\nDie Arbeitskopie liegt nun in %2",
    "The folder %1 was moved or replaced while the program ran. Nothing is opened, written or deleted under its name "
    "any more.\nThe working copy now lies in %2"};
constexpr Bilingual nowhereKnown{"Wo die Arbeitskopie nun liegt, lässt sich nicht sagen.",
                                 "Where the working copy lies now cannot be told."};

/// Where an open folder lies now, as the system names it; empty where it cannot tell, as for a deleted folder.
QString whereNow(int handle) {
    const QFileInfo named("/proc/self/fd/" + QString::number(handle));
    const QString target = named.symLinkTarget();
    return target.startsWith('/') && !target.endsWith(" (deleted)") ? target : QString();
}

} // namespace

AccountFolder::AccountFolder(QString programFolder, QString userName)
    : programFolder_(std::move(programFolder)), userName_(std::move(userName)) {}

AccountFolder::~AccountFolder() {
    if (held_ >= 0)
        ::close(held_);
}

QString AccountFolder::path() const {
    if (!path_.isEmpty())
        return path_;
    const QString users = parentFolder(programFolder_) + "/BENUTZER";
    const QString named = users + '/' + userName_;
    makeFolder(users, FolderUse::EachOwnsItsEntries);
    makeOwnFolder(named);
    if (isOwnFolder(named)) {
        hold(named);
        return path_ = named;
    }
    // Another account of the same name, or a link in its place: this account's own folder cannot clash with it.
    const QString numbered = named + '-' + QString::number(::geteuid());
    makeOwnFolder(numbered);
    requireOwnFolder(numbered);
    // Said once, at the first run of the program there, whether it or the frame program has made the folder: only
    // the program makes the lock file that it holds until a run has cleared up.
    if (!QFileInfo(numbered + '/' + programName + ".lock").exists())
        insteadOf_ = named;
    hold(numbered);
    return path_ = numbered;
}

int AccountFolder::handle() const {
    path();
    return held_;
}

void AccountFolder::requireInPlace() const {
    const QString folder = path();
    struct stat held {};
    struct stat there {};
    if (::fstat(held_, &held) == 0 && ::stat(QFile::encodeName(folder), &there) == 0 && held.st_dev == there.st_dev &&
        held.st_ino == there.st_ino)
        return;
    const QString now = whereNow(held_);
    throw Failure(Error::FileAccess,
                  folderMoved.in(userLanguage())
                      .arg(folder, now.isEmpty() ? nowhereKnown.in(userLanguage()) : now + '/' + programName + ".mdb"));
}

void AccountFolder::hold(const QString& path) const {
    const int handle = ::open(QFile::encodeName(path), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        throw Failure(Error::FileAccess, path + " (" + qt_error_string(errno) + ')', reasonOfSystemError(errno));
    struct stat held {};
    if (::fstat(handle, &held) != 0 || held.st_uid != ::geteuid()) {
        ::close(handle);
        throw Failure(Error::FileAccess, path, Reason::OtherAccount);
    }
    held_ = handle;
}

QString AccountFolder::file(const char* ending) const {
    return path() + '/' + programName + ending;
}

QString AccountFolder::heldFile(const char* ending) const {
    // The system's name of the open folder leads into that very folder, whatever lies under its path now.
    const QString held = "/proc/self/fd/" + QString::number(handle());
    return QFileInfo(held).isDir() ? held + '/' + programName + ending : file(ending);
}

bool AccountFolder::lock(User& user) {
    if (!running_.tryLock(heldFile(".running"), path()))
        return false;
    for (auto waited = 0ms; !files_.tryLock(heldFile(".lock"), path()); waited += lockRetryInterval) {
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
    if (!running.tryLock(heldFile(".running"), path()))
        return false;
    change();
    return true;
}

void AccountFolder::makeOwnFolder(const QString& path) {
    makeFolder(path, FolderUse::Own);
}

} // namespace velmora
