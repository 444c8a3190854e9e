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

    /// The folder's path. Creates it.
    QString path() const;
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

    QString programFolder_;
    QString userName_;
    FileLock running_;
    FileLock files_;
    mutable QString path_; ///< checked once
    mutable QString insteadOf_;
};

} // namespace velmora
