#include "platform/files.h"
#include "platform/system.h"

#include "support/testing.h"

#include <QDir>

namespace velmora {
namespace {

TEST(Files, ReplacingKeepsLinkAndPermissionsAndSparesTheUsersOwnFilesAndOtherUsersDrafts) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("a.mdb");
    const QString link = folder.filePath("link.mdb");
    // What a killed replacement of this user left, and those that other users, one of a name that begins alike, have
    // in progress.
    const QString killedDraft = ".a.mdb.draft-" + loginName() + "-0000001f";
    const QString othersDraft = ".a.mdb.draft-" + loginName() + "-X-0000002e";
    const QString anotherDraft = ".a.mdb.draft-ANDERE-0000003d";
    for (const QString& name : {QString("a.mdb"), QString("a.mdb.backup"), killedDraft, othersDraft, anotherDraft})
        replaceFile(folder.filePath(name), "old");
    QFile::link(file, link);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup);
    const QFile::Permissions permissions = QFile::permissions(file);

    replaceFile(link, "new");

    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(QFile::permissions(file), permissions);
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                testing::UnorderedElementsAre(othersDraft, anotherDraft, "a.mdb", "a.mdb.backup", "link.mdb"));
}

} // namespace
} // namespace velmora
