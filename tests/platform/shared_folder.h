#pragma once

// A folder that accounts of one group share, as a project folder is.

#include "platform/files.h"
#include "support/other_account.h"
#include "support/testing.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

inline struct stat statusOf(const QString& path) {
    struct stat status {};
    ::lstat(QFile::encodeName(path), &status);
    return status;
}

/// A folder of the group, as a shared project folder is, with a project of the group in it.
class SharedFolder : public testing::Test {
protected:
    void SetUp() override {
        if (const QString why = whyNoOtherAccount(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        ASSERT_EQ(::chmod(QFile::encodeName(base.path()), 0755), 0);
    }

    /// Makes the folder and the project anew, the project of `first` and `mode`, with an access list that lets
    /// `reader` read it too where the file system keeps such lists.
    void share(bool setGroupId, mode_t mode) {
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        ASSERT_EQ(::chown(QFile::encodeName(folder()), 0, group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder()), 0770 | (setGroupId ? S_ISGID : 0)), 0);
        replaceFile(project(), "first");
        ASSERT_EQ(::chown(QFile::encodeName(project()), first.user, group), 0);
        // Where the file system keeps no access lists, the file has none.
        setAccessList(project(), accessList(mode, reader, 04));
        ASSERT_EQ(::chmod(QFile::encodeName(project()), mode), 0);
    }

    QString folder() const { return base.filePath("PROJEKTE/P1"); }
    QString project() const { return folder() + "/VELMORA.mdb"; }

    const QTemporaryDir base;
    const gid_t group = spareId(0);
    const uid_t reader = spareId(3);
    Account first{spareId(1), spareId(1), {group}};
    Account second{spareId(2), spareId(2), {group}};
};

} // namespace velmora
