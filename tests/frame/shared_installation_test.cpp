// One installation that the accounts of a group share: each member's first start, projects and own folder.

#include "frame/installation.h"

#include "platform/shared_folder.h"
#include "store/run_context.h"
#include "workspace/account_folder.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace velmora {
namespace {

/// The accounts of the shared folder, with an installation in place of the project folder.
class SharedInstallation : public SharedFolder {
protected:
    /// The installation anew: a folder of root's that the group may write, as an administrator shares it.
    void share(bool setGroupId) {
        QDir(root()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(root()));
        ASSERT_EQ(::chown(QFile::encodeName(root()), 0, group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(root()), 0770 | (setGroupId ? S_ISGID : 0)), 0);
        for (const Account& account : {first, second}) {
            const QString settings = settingsOf(account);
            QDir(settings).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(settings));
            ASSERT_EQ(::chown(QFile::encodeName(settings), account.user, account.group), 0);
        }
    }

    /// As the account: starts the frame program, and takes the account's folder as a run of the program does.
    QString startAs(const Account& account, const std::function<void(Installation&)>& then = {}) {
        return asAccount(account, [&] {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsOf(account)));
            Installation installation(root(), nameOf(account));
            AccountFolder(root() + '/' + programName, nameOf(account)).path();
            if (then)
                then(installation);
        });
    }

    QString root() const { return base.filePath("karvesto"); }
    QString databaseOf(const QString& project) const {
        return root() + "/PROJEKTE/" + project + '/' + programName + ".mdb";
    }
    QString settingsOf(const Account& account) const { return base.filePath("config-" + nameOf(account)); }
    static QString nameOf(const Account& account) { return "konto" + QString::number(account.user); }
};

TEST_F(SharedInstallation, EachMemberStartsMakesProjectsAndWritesTheOthersWithOrWithoutSetGroupIdForEitherUmask) {
    for (const bool setGroupId : {false, true})
        for (const mode_t umask : {007, 022}) {
            SCOPED_TRACE(testing::Message() << "set group id " << setGroupId << ", umask " << umask);
            ASSERT_NO_FATAL_FAILURE(share(setGroupId));
            first.umask = second.umask = umask;
            const mode_t setId = setGroupId ? S_ISGID : 0;

            ASSERT_EQ(startAs(first), "");
            const QString projects = root() + "/PROJEKTE";
            for (const QString& folder : {projects, projects + "/BEISPIEL"}) {
                SCOPED_TRACE(folder.toStdString());
                EXPECT_EQ(statusOf(folder).st_gid, group);
                EXPECT_EQ(statusOf(folder).st_mode & 07777, 0770 | setId);
            }
            for (const QString& file : {suiteDatabaseIn(root()), defaultsDatabaseIn(root()), databaseOf("BEISPIEL")}) {
                SCOPED_TRACE(file.toStdString());
                EXPECT_EQ(statusOf(file).st_gid, group);
                EXPECT_EQ(statusOf(file).st_mode & 07777, 0660);
            }

            // Only the owner of an account's folder may rename or delete it, and only the account may write in it.
            const QString users = root() + "/BENUTZER";
            EXPECT_EQ(statusOf(users).st_gid, group);
            EXPECT_EQ(statusOf(users).st_mode & 07777, 0770 | setId | S_ISVTX);
            const QString firsts = users + '/' + nameOf(first);
            EXPECT_EQ(statusOf(firsts).st_uid, first.user);
            EXPECT_EQ(statusOf(firsts).st_mode & 0777, 0755 & ~umask);

            // The second member keeps its own row, makes its folder and a project, and may write the first one's.
            EXPECT_EQ(startAs(second,
                              [&](Installation& installation) {
                                  installation.createProject("P2");
                                  Connection(databaseOf("BEISPIEL")).execute("DELETE FROM E1");
                                  if (std::rename(QFile::encodeName(firsts), QFile::encodeName(firsts + "-weg")) == 0 ||
                                      errno != EPERM)
                                      throw std::runtime_error("the first member's folder could be renamed");
                              }),
                      "");
            EXPECT_EQ(statusOf(users + '/' + nameOf(second)).st_uid, second.user);
            EXPECT_EQ(startAs(first,
                              [&](Installation& installation) {
                                  if (installation.choice().BENUTZER != nameOf(first))
                                      throw std::runtime_error("not the first member's row");
                                  Connection(databaseOf("P2")).execute("DELETE FROM E1");
                              }),
                      "");
        }
}

TEST_F(SharedInstallation, FoldersThatAnOlderVersionLeftOpenToTheGroupAreClosedAtTheirOwnersNextStart) {
    ASSERT_NO_FATAL_FAILURE(share(false));
    const QString users = root() + "/BENUTZER";
    const QString firsts = users + '/' + nameOf(first);
    // As a start under umask 002 made them.
    for (const QString& folder : {users, firsts}) {
        ASSERT_EQ(asAccount(first,
                            [&] {
                                if (::mkdir(QFile::encodeName(folder), 0700) != 0)
                                    throw std::runtime_error("no folder");
                            }),
                  "");
        ASSERT_EQ(::chown(QFile::encodeName(folder), first.user, group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder), 0775), 0);
    }

    // Another member can change neither, and starts all the same.
    EXPECT_EQ(startAs(second), "");
    EXPECT_EQ(statusOf(users).st_mode & 07777, 0775);
    EXPECT_EQ(statusOf(firsts).st_mode & 07777, 0775);
    EXPECT_EQ(startAs(first), "");
    EXPECT_EQ(statusOf(users).st_mode & 07777, 0775 | S_ISVTX);
    EXPECT_EQ(statusOf(firsts).st_mode & 07777, 0755);
}

} // namespace
} // namespace velmora
