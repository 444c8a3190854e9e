#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>
#include <vector>

namespace velmora {

/// An account that shares a folder with others, made of ids that no account of the system has.
struct Account {
    uid_t user;
    gid_t group;
    std::vector<gid_t> groups; ///< its further groups
    mode_t umask = 022;
};

/// Ids that are free for such accounts: `spareId(0)`, `spareId(1)`, ...
uid_t spareId(int index);

/// Why this process cannot act as another account; empty where it can, as root.
QString whyNoOtherAccount();

/// Runs `action` as `account` in a child process, which starts at once.
class AccountRun {
public:
    AccountRun(const Account& account, const std::function<void()>& action);
    ~AccountRun() { result(); }
    AccountRun(const AccountRun&) = delete;
    AccountRun& operator=(const AccountRun&) = delete;

    /// Waits for the child. What the action threw or how the child ended, as text; empty where it succeeded.
    QString result();

private:
    int report_ = -1;
    pid_t child_ = -1;
    QString result_;
};

/// Runs `action` as `account` in a child process, and returns its result.
QString asAccount(const Account& account, const std::function<void()>& action);

/// An access list as the system stores it, for a file of `mode` that one more account may use with `permissions`.
QByteArray accessList(mode_t mode, uid_t user, mode_t permissions);
/// False where the file system keeps no access lists.
bool setAccessList(const QString& path, const QByteArray& list);
/// Empty where the file has none.
QByteArray accessListOf(const QString& path);

} // namespace velmora
