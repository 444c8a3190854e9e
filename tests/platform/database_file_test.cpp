#include "platform/database/database_file.h"

#include "support/testing.h"
#include "support/write_ahead_log.h"

#include <QDir>
#include <QFile>

namespace velmora {
namespace {

/// Databases whose last change waits in a write-ahead log that another tool has left beside them.
struct LoggedDatabases : testing::Test {
    QString logged(const char* name, int value) {
        const QString path = folder.filePath(name);
        Connection::create(path, "CREATE TABLE T (L INTEGER)");
        changeInWriteAheadLog(path, QString("INSERT INTO T VALUES (%1)").arg(value));
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(LoggedDatabases, CopiesMovesAndCompactionsKeepTheLoggedChangesAndLeaveARollbackJournal) {
    // Each makes its databases, and returns the one that must now hold the row 7 of "a" alone.
    const std::pair<const char*, std::function<QString()>> cases[]{
        {"copy",
         [&] {
             Connection from(logged("a", 7));
             copyDatabase(from, folder.filePath("b"));
             return folder.filePath("b");
         }},
        {"copy over a logged database",
         [&] {
             Connection from(logged("a", 7));
             copyDatabase(from, logged("b", 9));
             return folder.filePath("b");
         }},
        {"move",
         [&] {
             moveDatabase(logged("a", 7), folder.filePath("b"));
             return folder.filePath("b");
         }},
        {"move over a logged database",
         [&] {
             moveDatabase(logged("a", 7), logged("b", 9));
             return folder.filePath("b");
         }},
        {"compaction",
         [&] {
             compactDatabase(logged("a", 7), folder.filePath("scratch"));
             return folder.filePath("a");
         }},
    };
    for (const auto& [name, operation] : cases) {
        SCOPED_TRACE(name);
        for (const QString& file : QDir(folder.path()).entryList(QDir::Files))
            QFile::remove(folder.filePath(file));
        const QString result = operation();
        EXPECT_FALSE(hasWriteAheadLogMode(result));
        EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::Contains(QFileInfo(result).fileName()));
        for (const char* companion : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(QFile::exists(result + companion)) << companion;
        EXPECT_EQ(Connection(result).query("SELECT L FROM T"), std::vector<Row>{{7}});
    }
}

TEST_F(LoggedDatabases, ADatabaseWithARollbackJournalIsCopiedByteForByte) {
    const QString path = logged("a", 7);
    Connection(path).execute("PRAGMA journal_mode=DELETE");
    ASSERT_FALSE(hasWriteAheadLogMode(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(Connection(path).image(), file.readAll());
}

} // namespace
} // namespace velmora
