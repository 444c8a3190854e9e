#pragma once

#include "platform/file_lock.h"
#include "platform/locale.h"
#include "platform/user.h"

#include <functional>

namespace velmora {

/// Why a run cannot start, or the frame program cannot choose another project, while a run is using the folder.
inline constexpr Bilingual runningAlready{"Programm %1 läuft bereits!", "Program %1 is already running!"};

/// The folder below BENUTZER where an account's working copy lives, and the locks of the run that uses it:
///
///     VELMORA.running    locked while a run is in use
///     VELMORA.lock       locked until that run has also cleared up
///
/// The folder is BENUTZER/<name> where that is a folder of this account, and otherwise BENUTZER/<name>-<user id>.
class AccountFolder {
public:
    AccountFolder(QString programFolder, QString userName);
    ~AccountFolder();
    AccountFolder(const AccountFolder&) = delete;
    AccountFolder& operator=(const AccountFolder&) = delete;

    /// The folder's path. Creates it, and from then on holds it open: the folder taken then is the one that this run
    /// uses to its end, wherever it is moved.
    QString path() const;
    /// The folder held open, for work relative to it.
    int handle() const;
    /// Refuses, naming the folder and where it lies now, once its path leads elsewhere than to the folder held open,
    /// through any folder on the way as it is now: nothing behind that path may be opened, written or deleted.
    void requireInPlace() const;
    /// A file of the program's in the folder, by its ending.
    QString file(const char* ending) const;
    /// The folder named after the user, where it is another's and this is the first run of the program in the folder
    /// of this account in its stead; empty otherwise.
    const QString& madeInsteadOf() const { return insteadOf_; }

    /// Takes the folder for this run; false when another run is using it. Waits for a run that is closing.
    bool lock(User& user);
    bool isLocked() const { return files_.isLocked(); }
    /// From now on a new run waits for this one instead of being turned away.
    void announceClosing();
    void unlock();
    /// Makes `change` while no run is using the folder, and keeps one from starting meanwhile. False, without making
    /// it, while a run is using the folder.
    bool unlessInUse(const std::function<void()>& change);

private:
    /// Makes the folder where there is none; what is there already is checked apart.
    static void makeOwnFolder(const QString& path);
    /// A file of the program's in the folder held open, as a path that leads there wherever the folder lies now, for
    /// the locks, whose boxes name the folder; `file` where the system names no open folders.
    QString heldFile(const char* ending) const;
    /// Opens the folder, which must be this account's own and no link.
    void hold(const QString& path) const;

    QString programFolder_;
    QString userName_;
    FileLock running_;
    FileLock files_;
    mutable QString path_; ///< checked once
    mutable QString insteadOf_;
    mutable int held_ = -1;
};

} // namespace velmora
