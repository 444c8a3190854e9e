#include "platform/database/database_file.h"

#include "support/testing.h"
#include "support/write_ahead_log.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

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

TEST_F(LoggedDatabases, ACopyHoldsTheBytesOfItsSourceWithItsSchemaVersion) {
    // SQLite counts the schema's version up in a copy; it must not tell a copy from its source. A database of several
    // tables shows it, whose version is not 1.
    const QString path = folder.filePath("a");
    Connection::create(path, "CREATE TABLE T (L INTEGER); CREATE TABLE U (M TEXT); CREATE INDEX T_L ON T (L)");
    Connection(path).execute("INSERT INTO T VALUES (7)");
    QByteArray source = readFile(path);
    Connection from(path);
    ASSERT_GT(from.query("PRAGMA schema_version").at(0).at(0).toInt32(), 1);
    EXPECT_EQ(from.image(), source);

    copyDatabase(from, folder.filePath("b"));
    QByteArray copy = readFile(folder.filePath("b"));
    // The counts of changes are the copy's own.
    for (QByteArray* content : {&source, &copy})
        for (const auto& [begin, end] : {std::pair{24, 28}, {92, 100}})
            content->replace(begin, end - begin, QByteArray(end - begin, '\0'));
    EXPECT_EQ(copy, source);
}

TEST_F(LoggedDatabases, TheStampOfACopyIsToldOnTheCallersThreadBeforeTheCopyTakesItsPlace) {
    // The caller keeps the stamp with functions that only its own thread may call.
    const QString from = folder.filePath("a");
    const QString to = folder.filePath("b");
    Connection::create(from, "CREATE TABLE T (L INTEGER)");
    Connection::create(to, "CREATE TABLE U (M TEXT)");
    const QByteArray before = readFile(to);
    Connection source(from);
    std::optional<std::thread::id> toldOn;
    DatabaseStamp told;
    const DatabaseStamp copied = copyDatabase(source, to, [&](const DatabaseStamp& stamp) {
        toldOn = std::this_thread::get_id();
        told = stamp;
        EXPECT_EQ(readFile(to), before);
    });
    EXPECT_EQ(toldOn, std::this_thread::get_id());
    EXPECT_EQ(told.fingerprint, copied.fingerprint);
    EXPECT_NE(readFile(to), before);
}

/// What other programs may do to a project while a working copy of it is out.
struct Stamps : testing::Test {
    QString path() const { return folder.filePath("project"); }

    DatabaseStamp stampNow(const DatabaseStamp& known) {
        return DatabaseHold(path(), DatabaseHold::Exclusive).stamp(known);
    }

    QTemporaryDir folder;
};

TEST_F(Stamps, EveryCommittedChangeIsFoundAndAChangeOfTheJournalAloneIsNone) {
    const auto execute = [&](const QString& sql) { Connection(path()).execute(sql); };
    // To the nanosecond, as a tool that keeps times does.
    const auto keepingTime = [&](const std::function<void()>& change) {
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(path()), &before), 0);
        change();
        const timespec times[]{before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path()), times, 0), 0);
    };
    const std::tuple<const char*, std::function<void()>, bool> cases[]{
        {"nothing", [] {}, false},
        {"a commit of the same size", [&] { execute("UPDATE T SET L = 8"); }, true},
        {"a commit that sets the file's time back", [&] { keepingTime([&] { execute("UPDATE T SET L = 8"); }); }, true},
        {"a commit that waits in a write-ahead log", [&] { changeInWriteAheadLog(path(), "UPDATE T SET L = 8"); },
         true},
        {"bytes written by another tool, which sets the time back",
         [&] {
             keepingTime([&] {
                 QByteArray content = readFile(path());
                 content[content.size() - 2] = static_cast<char>(content[content.size() - 2] + 1);
                 QFile file(path());
                 ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                 file.write(content);
             });
         },
         true},
        {"the same content written anew", [&] { replaceFile(path(), readFile(path())); }, false},
        {"a turn to a write-ahead log and back",
         [&] {
             execute("PRAGMA journal_mode=WAL");
             execute("PRAGMA journal_mode=DELETE");
         },
         false},
        {"a turn to a write-ahead log that another program keeps open",
         [&] { changeInWriteAheadLog(path(), "SELECT 1"); }, false},
    };
    for (const auto& [name, change, changed] : cases) {
        SCOPED_TRACE(name);
        QFile::remove(path());
        for (const char* companion : {"-wal", "-shm", "-journal"})
            QFile::remove(path() + companion);
        Connection::create(path(), "CREATE TABLE T (L INTEGER); CREATE TABLE U (M TEXT)");
        execute("INSERT INTO T VALUES (7)");
        // The stamp of a copy, as a save leaves it, and the stamp that a check takes.
        Connection source(path());
        const DatabaseStamp copied = copyDatabase(source, folder.filePath("copy"));
        source.close();
        const DatabaseStamp taken = stampNow({});
        EXPECT_TRUE(sameContent(DatabaseHold(folder.filePath("copy"), DatabaseHold::Exclusive).stamp(copied), copied));
        EXPECT_EQ(taken.fingerprint, copied.fingerprint);

        change();
        const DatabaseStamp now = stampNow(stampsFromText(toText({taken})).at(0));
        EXPECT_EQ(!sameContent(now, taken), changed);
        // Only where nothing happened is the project known without reading it whole.
        EXPECT_EQ(now.identity == taken.identity, std::string(name) == "nothing");
    }
}

} // namespace
} // namespace velmora
