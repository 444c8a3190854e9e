// A file that the system will not let this account read is reported as one that it may not read, not write.

#include "platform/failure.h"
#include "platform/files.h"

#include "support/testing.h"

#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

/// An account for which permissions hold, where the tests run as root.
constexpr uid_t unprivileged = 65534;

/// The reason of the failure of `action`, run by an account for which permissions hold: the tester, or where the
/// tests run as root, a child process of that spare account.
Reason reasonOf(const std::function<void()>& action, const QString& folder) {
    const auto reason = [&] {
        const std::optional<Failure> failure = failureOf(action);
        return failure ? failure->reason() : Reason::None;
    };
    if (::geteuid() != 0)
        return reason();
    EXPECT_EQ(::chown(QFile::encodeName(folder), unprivileged, unprivileged), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setresgid(unprivileged, unprivileged, unprivileged) != 0 ||
            ::setresuid(unprivileged, unprivileged, unprivileged) != 0)
            ::_exit(255);
        ::_exit(static_cast<int>(reason()));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 255);
    return static_cast<Reason>(WEXITSTATUS(status));
}

TEST(UnreadableFile, MovingAFileThatCannotBeReadSaysThatThePermissionToReadIsMissing) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("P1-0000001f.mdb");
    replaceFile(file, "set aside");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(file), unprivileged, unprivileged), 0);
    }
    ASSERT_TRUE(QFile(file).setPermissions(QFile::WriteOwner));

    EXPECT_EQ(reasonOf([&] { moveFile(file, folder.filePath("VELMORA.mdb")); }, folder.path()),
              Reason::NoReadPermission);
    EXPECT_TRUE(QFile::exists(file));
}

} // namespace
} // namespace velmora
