// Files that accounts of one group replace in a folder that they share.

#include "platform/file_access.h"
#include "platform/shared_folder.h"

#include <sys/xattr.h>

namespace velmora {
namespace {

TEST_F(SharedFolder, AReplacedFileKeepsGroupPermissionsAndAccessListWithOrWithoutSetGroupIdAndForEitherUmask) {
    for (const bool setGroupId : {false, true})
        for (const mode_t umask : {007, 022}) {
            SCOPED_TRACE(testing::Message() << "set group id " << setGroupId << ", umask " << umask);
            // A failed ASSERT inside `share` leaves only that function, so the macro is needed to
            // end the test as well.
            ASSERT_NO_FATAL_FAILURE(share(setGroupId, 0660));
            // Read after `share` has set the mode, because `chmod` also changes the mask of an
            // access list.
            const QByteArray list = accessListOf(project());
            // Under 022 a file made with 0660 would come out as 0640 and shut the group out of
            // writing; 007 leaves the group's bits alone.
            first.umask = second.umask = umask;

            // `asAccount` returns the failure as text, so an empty string means that the replacing
            // went through.
            EXPECT_EQ(asAccount(second, [&] { replaceFile(project(), "second"); }), "");
            const struct stat replaced = statusOf(project());
            // The owner has changed, so the content wasn't written into the old file: a new one
            // took its place and had to be given group, mode and list.
            EXPECT_EQ(replaced.st_uid, second.user);
            EXPECT_EQ(replaced.st_gid, group);
            // The mask takes off the file type but keeps the set-id and sticky bits in the
            // comparison.
            EXPECT_EQ(replaced.st_mode & 07777, 0660);
            EXPECT_EQ(accessListOf(project()), list);
            // The first account has lost nothing.
            EXPECT_EQ(asAccount(first,
                                [&] {
                                    // Thrown rather than expected, since this runs in a child and
                                    // only its failure text comes back.
                                    if (readFile(project()) != "second")
                                        throw std::runtime_error("not the second account's content");
                                    replaceFile(project(), "first again");
                                }),
                      "");
            EXPECT_EQ(readFile(project()), "first again");
        }
}

TEST_F(SharedFolder, WhatAMemberMakesInTheFolderTheGroupMayWriteWithOrWithoutSetGroupIdAndForEitherUmask) {
    // What the folder lets others do, new folders and files let them do too.
    for (const mode_t folderMode : {0770, 0775})
        for (const bool setGroupId : {false, true})
            for (const mode_t umask : {007, 022}) {
                SCOPED_TRACE(testing::Message() << "folder " << std::oct << folderMode << ", set group id "
                                                << setGroupId << ", umask " << umask);
                ASSERT_NO_FATAL_FAILURE(share(setGroupId, 0660));
                // `share` leaves the folder at 0770, so the mode under test is set afterwards.
                ASSERT_EQ(::chmod(QFile::encodeName(folder()), folderMode | (setGroupId ? S_ISGID : 0)), 0);
                first.umask = second.umask = umask;
                const QString made = folder() + "/JPG";
                const QString picture = made + "/Bild.bmp";

                EXPECT_EQ(asAccount(first,
                                    [&] {
                                        makeFolder(made);
                                        replaceFile(picture, "first");
                                    }),
                          "");
                EXPECT_EQ(statusOf(made).st_uid, first.user);
                // Without the set-group-id bit, Linux would give a new folder the maker's own
                // group, so the shared one has to be set.
                EXPECT_EQ(statusOf(made).st_gid, group);
                // With 0775 and umask 022 a plain `mkdir` would give 0755. The new folder takes
                // the mode of its parent instead, with the set-group-id bit.
                EXPECT_EQ(statusOf(made).st_mode & 07777, folderMode | (setGroupId ? S_ISGID : 0));
                EXPECT_EQ(statusOf(picture).st_gid, group);
                // A file gets the folder's bits without those for executing: 0775 & 0666 = 0664,
                // and 0770 gives 0660.
                EXPECT_EQ(statusOf(picture).st_mode & 07777, folderMode & 0666);

                // The other member replaces the picture and adds one.
                EXPECT_EQ(asAccount(second,
                                    [&] {
                                        // The folder exists by now and belongs to the first
                                        // account; making it again has to pass without an error.
                                        makeFolder(made);
                                        replaceFile(picture, "second");
                                        replaceFile(made + "/Neu.bmp", "second");
                                    }),
                          "");
                EXPECT_EQ(readFile(picture), "second");
                // The replacement comes from another account and still has the mode that the first
                // file got.
                EXPECT_EQ(statusOf(picture).st_mode & 07777, folderMode & 0666);
            }
}

TEST_F(SharedFolder, WhereTheFolderHasADefaultAccessListItDecidesWhoMayWriteWhatAMemberMakesThere) {
    ASSERT_NO_FATAL_FAILURE(share(false, 0660));
    // An account outside the group that the lists let write the folder and what is made in it.
    const Account outsider{reader, reader, {}};
    // Mode 0770 gives others nothing, so the outsider gets in only by its own entry in this list.
    const QByteArray list = accessList(0770, reader, 07);
    // Both lists are needed: the first admits the outsider to the folder itself, the second is
    // what new files and folders in it inherit.
    if (!setAccessList(folder(), list) ||
        ::setxattr(QFile::encodeName(folder()), "system.posix_acl_default", list.constData(), list.size(), 0) != 0)
        GTEST_SKIP() << "the file system keeps no access lists";
    const QString made = folder() + "/ODT";
    const QString page = made + "/Seite.odt";

    EXPECT_EQ(asAccount(first,
                        [&] {
                            makeFolder(made);
                            replaceFile(page, "first");
                        }),
              "");
    EXPECT_EQ(asAccount(outsider,
                        [&] {
                            // Replacing a file and adding one both need write access to the folder
                            // that the first account has just made.
                            replaceFile(page, "outsider");
                            replaceFile(made + "/Neu.odt", "outsider");
                        }),
              "");
    EXPECT_EQ(readFile(page), "outsider");
}

TEST_F(SharedFolder, AGroupThatTheAccountCannotGiveIsNamedBeforeAndIsTheOnlyThingLostUnlessTheFolderGivesIt) {
    // An account outside the group that the access list lets write the folder and the project.
    const Account outsider{reader, reader, {}};
    // The group that would be locked out comes back as the child's failure.
    const auto lockedOut = [&](const Account& account) {
        // Returns the group that would lose the project, or an empty string. It only asks and
        // leaves the project as it is.
        return asAccount(account, [&] {
            if (const QString group = groupLockedOutByReplacing(project()); !group.isEmpty())
                throw std::runtime_error(group.toStdString());
        });
    };
    for (const bool setGroupId : {false, true}) {
        SCOPED_TRACE(setGroupId ? "with set group id" : "without set group id");
        ASSERT_NO_FATAL_FAILURE(share(setGroupId, 0660));
        // Open to others, because the outsider isn't in the group and the newly made folder has no
        // entry for it.
        ASSERT_EQ(::chmod(QFile::encodeName(folder()), 0777 | (setGroupId ? S_ISGID : 0)), 0);
        // `share` lets this account only read the project, so here it gets 06 to write it as well.
        const QByteArray list = accessList(0660, reader, 06);
        if (!setAccessList(project(), list))
            GTEST_SKIP() << "the file system keeps no access lists";

        // This account is in the group and can give it to the new file, whether the folder has the
        // bit or not.
        EXPECT_EQ(lockedOut(second), "");
        // A folder with the set-group-id bit gives the new file the group, which then keeps the project.
        EXPECT_EQ(lockedOut(outsider), setGroupId ? "" : QString::number(group));

        EXPECT_EQ(asAccount(outsider, [&] { replaceFile(project(), "outsider"); }), "");
        // Without the bit the new file falls to the outsider's own group, just as the question
        // before had announced.
        EXPECT_EQ(statusOf(project()).st_gid, setGroupId ? group : outsider.group);
        // Mode and access list survive in both cases, so the group is the only loss.
        EXPECT_EQ(statusOf(project()).st_mode & 07777, 0660);
        EXPECT_EQ(accessListOf(project()), list);
    }
}

} // namespace
} // namespace velmora
