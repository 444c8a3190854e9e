// Files that accounts of one group replace in a folder that they share.

#include "platform/file_access.h"
#include "platform/shared_folder.h"

namespace velmora {
namespace {

TEST_F(SharedFolder, AReplacedFileKeepsGroupPermissionsAndAccessListWithOrWithoutSetGroupIdAndForEitherUmask) {
    for (const bool setGroupId : {false, true})
        for (const mode_t umask : {007, 022}) {
            SCOPED_TRACE(testing::Message() << "set group id " << setGroupId << ", umask " << umask);
            ASSERT_NO_FATAL_FAILURE(share(setGroupId, 0660));
            const QByteArray list = accessListOf(project());
            first.umask = second.umask = umask;

            EXPECT_EQ(asAccount(second, [&] { replaceFile(project(), "second"); }), "");
            const struct stat replaced = statusOf(project());
            EXPECT_EQ(replaced.st_uid, second.user);
            EXPECT_EQ(replaced.st_gid, group);
            EXPECT_EQ(replaced.st_mode & 07777, 0660);
            EXPECT_EQ(accessListOf(project()), list);
            // The first account has lost nothing.
            EXPECT_EQ(asAccount(first,
                                [&] {
                                    if (readFile(project()) != "second")
                                        throw std::runtime_error("not the second account's content");
                                    replaceFile(project(), "first again");
                                }),
                      "");
            EXPECT_EQ(readFile(project()), "first again");
        }
}

TEST_F(SharedFolder, AGroupThatTheAccountCannotGiveIsNamedBeforeAndIsTheOnlyThingLostUnlessTheFolderGivesIt) {
    // An account outside the group that the access list lets write the folder and the project.
    const Account outsider{reader, reader, {}};
    // The group that would be locked out comes back as the child's failure.
    const auto lockedOut = [&](const Account& account) {
        return asAccount(account, [&] {
            if (const QString group = groupLockedOutByReplacing(project()); !group.isEmpty())
                throw std::runtime_error(group.toStdString());
        });
    };
    for (const bool setGroupId : {false, true}) {
        SCOPED_TRACE(setGroupId ? "with set group id" : "without set group id");
        ASSERT_NO_FATAL_FAILURE(share(setGroupId, 0660));
        ASSERT_EQ(::chmod(QFile::encodeName(folder()), 0777 | (setGroupId ? S_ISGID : 0)), 0);
        const QByteArray list = accessList(0660, reader, 06);
        if (!setAccessList(project(), list))
            GTEST_SKIP() << "the file system keeps no access lists";

        EXPECT_EQ(lockedOut(second), "");
        // A folder with the set-group-id bit gives the new file the group, which then keeps the project.
        EXPECT_EQ(lockedOut(outsider), setGroupId ? "" : QString::number(group));

        EXPECT_EQ(asAccount(outsider, [&] { replaceFile(project(), "outsider"); }), "");
        EXPECT_EQ(statusOf(project()).st_gid, setGroupId ? group : outsider.group);
        EXPECT_EQ(statusOf(project()).st_mode & 07777, 0660);
        EXPECT_EQ(accessListOf(project()), list);
    }
}

} // namespace
} // namespace velmora
