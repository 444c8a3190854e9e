// Two accounts that the system gives one name, or none, write drafts of the same name beside a shared project.

#include "platform/files.h"
#include "platform/system.h"

#include "support/testing.h"

#include <QDir>
#include <QTemporaryDir>

#include <unistd.h>

namespace velmora {
namespace {

TEST(DraftsOfOneName, TheDraftOfAnotherAccountOfTheSameNameIsNeverRemoved) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file of another account needs root to be made";
    const QTemporaryDir folder;
    const QString killed = ".a.mdb.draft-" + loginName() + "-0000001f";
    const QString inProgress = ".a.mdb.draft-" + loginName() + "-0000004c";
    for (const QString& name : {killed, inProgress})
        replaceFile(folder.filePath(name), "draft");
    ASSERT_EQ(::chown(QFile::encodeName(folder.filePath(inProgress)), 65534, 65534), 0);

    removeDrafts(folder.filePath("a.mdb"));
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre(inProgress));
}

} // namespace
} // namespace velmora
