// What lies beside a database, which SQLite reads as part of it.

#include "platform/database/database_file.h"

#include "support/testing.h"
#include "support/write_ahead_log.h"

#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace velmora {
namespace {

struct Companions : testing::Test {
    /// A database of one table whose rows are the values.
    QString database(const char* name, std::initializer_list<int> values) {
        const QString path = folder.filePath(name);
        Connection::create(path, "CREATE TABLE T (L INTEGER)");
        Connection writer(path);
        for (const int value : values)
            writer.execute(QString("INSERT INTO T VALUES (%1)").arg(value));
        return path;
    }

    /// The rollback journal that a writer killed while it replaced every row leaves beside the database; SQLite
    /// writes its pages back into whatever file has the database's name when it is next opened.
    static QByteArray journalOfAKilledWriter(const QString& path) {
        Connection writer(path);
        writer.execute("PRAGMA cache_size=1");
        const Transaction transaction(writer);
        writer.execute("DELETE FROM T");
        for (int row = 0; row < 3000; ++row)
            writer.execute(QString("INSERT INTO T VALUES (%1)").arg(row));
        return readFile(path + "-journal");
    }

    static std::vector<Row> rowsOf(const QString& path) { return Connection(path).query("SELECT L FROM T"); }

    QTemporaryDir folder;
};

TEST_F(Companions, ACopyInPlaceOfALinkTakesAwayTheJournalLeftUnderItsNameAndLeavesWhatItLeadsToItsOwn) {
    // The link leads to a database that a killed writer has left with its journal. Under the link's own name lies the
    // journal of a database that was there before.
    const QString other = database("other", {1});
    const QByteArray othersJournal = journalOfAKilledWriter(other);
    ASSERT_FALSE(othersJournal.isEmpty());
    replaceFile(other + "-journal", othersJournal);
    const QByteArray othersFile = readFile(other);
    const QString at = folder.filePath("at");
    const QByteArray formerJournal = journalOfAKilledWriter(database("former", {2, 3}));
    ASSERT_TRUE(QFile::link(other, at));
    replaceFile(at + "-journal", formerJournal);

    Connection from(database("source", {7}));
    copyDatabase(from, at);
    from.close();

    EXPECT_FALSE(QFileInfo(at).isSymLink());
    EXPECT_FALSE(QFile::exists(at + "-journal"));
    EXPECT_EQ(rowsOf(at), std::vector<Row>{{7}});
    EXPECT_EQ(readFile(other), othersFile);
    EXPECT_EQ(readFile(other + "-journal"), othersJournal);
}

TEST_F(Companions, AWriteAheadLogWithCommitsThatAppearsBesideAHeldDatabaseIsKeptAndTheDatabaseIsNotReplaced) {
    const QString project = database("project", {1});
    // A log with a commit in it, which another program or a tool that restores files puts beside the project.
    const QString logged = folder.filePath("logged");
    ASSERT_TRUE(QFile::copy(project, logged));
    changeInWriteAheadLog(logged, "UPDATE T SET L = 2");
    const QByteArray log = readFile(logged + "-wal");
    ASSERT_FALSE(log.isEmpty());
    Connection from(database("source", {7}));

    const QByteArray before = readFile(project);
    {
        DatabaseHold hold(project, DatabaseHold::Exclusive);
        replaceFile(project + "-wal", log);
        const std::optional<Failure> failure = failureOf([&] { hold.replaceBy(from); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->reason(), Reason::Locked);
    }
    EXPECT_EQ(readFile(project + "-wal"), log);
    EXPECT_EQ(readFile(project), before);
}

} // namespace
} // namespace velmora
