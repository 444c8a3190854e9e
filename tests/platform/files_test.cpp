#include "platform/files.h"

#include "support/testing.h"

#include <QDir>

namespace velmora {
namespace {

TEST(Files, ReplacingKeepsLinkAndPermissionsAndSparesTheUsersOwnFiles) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("a.mdb");
    const QString link = folder.filePath("link.mdb");
    for (const char* name : {"a.mdb", "a.mdb.backup", ".a.mdb.draft-1f"})
        replaceFile(folder.filePath(name), "old");
    QFile::link(file, link);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup);
    const QFile::Permissions permissions = QFile::permissions(file);

    replaceFile(link, "new");

    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(QFile::permissions(file), permissions);
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                testing::ElementsAre("a.mdb", "a.mdb.backup", "link.mdb"));
}

} // namespace
} // namespace velmora
