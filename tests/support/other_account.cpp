/*
 * Runs a test's action under other user and group ids, and reads and writes POSIX access lists as
 * raw extended attributes. AccountRun forks in its constructor; the child reports a failure as
 * text through a pipe and by its exit code. result() reads the pipe to its end, then reaps the
 * child and keeps the text.
 */
#include "support/other_account.h"

#include "platform/failure.h"

#include <QFile>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace velmora {
namespace {

constexpr const char* accessListName = "system.posix_acl_access";

} // namespace

// Steps of 100 keep indices 0 to 99 apart: index 1 tries 64001, then 64101. An id is free only if
// neither a user nor a group has it.
uid_t spareId(int index) {
    // High, below the range of the nobody account and of user namespaces' overflow ids.
    for (uid_t id = 64000 + static_cast<uid_t>(index);; id += 100)
        if (!::getpwuid(id) && !::getgrgid(id))
            return id;
}

QString whyNoOtherAccount() {
    return ::geteuid() == 0 ? QString() : "only root can act as another account";
}

AccountRun::AccountRun(const Account& account, const std::function<void()>& action) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        // child_ is still -1 here, so result() returns this text without waiting for anything.
        result_ = "no pipe to the child";
        return;
    }
    child_ = ::fork();
    if (child_ < 0) {
        result_ = "no child process";
        ::close(pipe[0]);
        ::close(pipe[1]);
        return;
    }
    if (child_ > 0) {
        ::close(pipe[1]);
        report_ = pipe[0];
        return;
    }
    ::close(pipe[0]);
    QByteArray report;
    // The user id goes last: once root is given up, the process may no longer change its groups.
    // Setting the real, effective and saved ids together leaves no way back.
    if (::setgroups(account.groups.size(), account.groups.data()) != 0 ||
        ::setresgid(account.group, account.group, account.group) != 0 ||
        ::setresuid(account.user, account.user, account.user) != 0) {
        report = "cannot become the account";
    } else {
        ::umask(account.umask);
        try {
            action();
        } catch (const Failure& failure) {
            report = failure.description().toUtf8();
        } catch (const std::exception& failure) {
            report = failure.what();
        }
    }
    if (!report.isEmpty() && ::write(pipe[1], report.constData(), report.size()) < 0)
        ::_exit(2);
    ::_exit(report.isEmpty() ? 0 : 1);
}

QString AccountRun::result() {
    if (child_ < 0)
        return result_;
    QByteArray report;
    char part[512];
    // The pipe ends when the child exits. Waiting for the exit first would hang if the report were
    // larger than the pipe's buffer, since the child would block in write.
    for (ssize_t read; (read = ::read(report_, part, sizeof part)) > 0;)
        report.append(part, read);
    ::close(report_);
    int status = 0;
    ::waitpid(child_, &status, 0);
    // Marks the child as reaped, so that a second call, such as the destructor's, just returns the
    // stored text.
    child_ = -1;
    result_ = !WIFEXITED(status)                             ? "the child was killed"
              : WEXITSTATUS(status) != 0 && report.isEmpty() ? "the child failed"
                                                             : QString::fromUtf8(report);
    return result_;
}

QString asAccount(const Account& account, const std::function<void()>& action) {
    return AccountRun(account, action).result();
}

QByteArray accessList(mode_t mode, uid_t user, mode_t permissions) {
    // A 4-byte version comes first, then 8 bytes for each entry: tag, permissions and id. Five
    // entries make 44 bytes.
    constexpr std::uint32_t version = 2, noId = UINT32_MAX;
    enum : std::uint16_t { Owner = 0x01, User = 0x02, Group = 0x04, Mask = 0x10, Other = 0x20 };
    QByteArray list(reinterpret_cast<const char*>(&version), sizeof version);
    const auto add = [&](std::uint16_t tag, mode_t bits, std::uint32_t id) {
        const auto granted = static_cast<std::uint16_t>(bits & 07);
        list.append(reinterpret_cast<const char*>(&tag), sizeof tag);
        list.append(reinterpret_cast<const char*>(&granted), sizeof granted);
        list.append(reinterpret_cast<const char*>(&id), sizeof id);
    };
    // In the order of their tags.
    add(Owner, mode >> 6, noId);
    add(User, permissions, user);
    add(Group, mode >> 3, noId);
    // The mask caps what the named user and the group get, so it must cover both: mode 0640 with
    // permissions 6 gives 4 | 6 = 6.
    add(Mask, (mode >> 3) | permissions, noId);
    add(Other, mode, noId);
    return list;
}

bool setAccessList(const QString& path, const QByteArray& list) {
    return ::lsetxattr(QFile::encodeName(path), accessListName, list.constData(), list.size(), 0) == 0;
}

QByteArray accessListOf(const QString& path) {
    QByteArray list(256, '\0');
    const ssize_t size = ::lgetxattr(QFile::encodeName(path), accessListName, list.data(), list.size());
    return size < 0 ? QByteArray() : list.left(size);
}

} // namespace velmora
