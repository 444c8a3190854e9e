/*
 * Exercises a Connection on a real SQLite file: what a column accepts and gives back, how names
 * compare, how transactions nest and end, and how opening treats files that are absent or broken.
 * The tests share a fixture that makes a new folder with one empty table T and keeps a connection
 * to it open. Failures are compared by their Error, so the wording of a message does not matter
 * here.
 */
#include "platform/database/record_set.h"

#include "support/testing.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace velmora {
namespace {

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Database : testing::Test {
    Database() {
        Connection::create(path, "CREATE TABLE T (I SMALLINT, L INTEGER, S FLOAT, D DOUBLE, B BOOLEAN, W DATETIME,"
                                 " X VARCHAR(3) COLLATE NOCASE)");
        db.open(path);
    }
    int rowCount() { return db.query("SELECT count(*) FROM T")[0][0].toInt32(); }

    // Declared before path, whose initialiser uses it, and so destroyed after db.
    QTemporaryDir folder;
    QString path = folder.filePath("Prüfung 1?.mdb");
    Connection db;
};

TEST_F(Database, ColumnsKeepTheirTypes) {
    const QDateTime moment(QDate(2002, 8, 1), QTime(6, 30, 15));
    const std::tuple<const char*, Value, Value> cases[]{
        {"S", "1.0", 1.0f},    {"S", "1,5", 1.5f},          {"S", 0.1, 0.1f},      {"D", 0.1, 0.1},
        {"S", "", Null{}},     {"I", 2.5, std::int16_t{2}}, {"L", "70000", 70000}, {"B", -1, true},
        {"X", "äöü", "äöü"},   {"X", 1.5, "1,5"},           {"X", "007", "007"},   {"X", Value(), Null{}},
        {"W", moment, moment},
    };
    for (const auto& [column, written, read] : cases) {
        // The empty condition matches all rows, so value(0) below can only come from this case's
        // row.
        db.remove("T", {});
        db.insert("T", {{column, written}});
        EXPECT_EQ(RecordSet(db, {"T", {column}}).value(0), read) << column;
    }
}

TEST_F(Database, AValueThatDoesNotFitFailsTheWrite) {
    // Each value lies just outside its column: 32768 is one above the largest 16-bit integer, 1e39
    // exceeds a float's range of about 3.4e38, and "abcd" has four characters for VARCHAR(3), a
    // length that SQLite itself does not enforce. T has no column Y.
    const std::pair<Field, Error> cases[]{
        {{"S", "1,5 m"}, Error::TypeMismatch}, {{"S", 1e39}, Error::Overflow},      {{"D", NAN}, Error::Overflow},
        {{"I", 32768}, Error::Overflow},       {{"X", "abcd"}, Error::TextTooLong}, {{"Y", 1}, Error::Database},
    };
    for (const auto& [wrong, error] : cases) {
        const Field& field = wrong;
        EXPECT_EQ(errorOf([&] { db.insert("T", {field}); }), error);
        EXPECT_EQ(errorOf([&] { Inserter(db, "T", {field.column}).add({field.value}); }), error);
    }
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(Database, NamesMatchAndSortWithoutRegardToCase) {
    for (const char* name : {"b", "Ä1", "C", "a"})
        db.insert("T", {{"X", name}});
    // Byte order would put "C" first and "Ä1" last. SQLite's built-in NOCASE folds ASCII letters
    // only, so it would not match "ä1" below either.
    EXPECT_EQ(db.query("SELECT X FROM T ORDER BY X"), (std::vector<Row>{{"a"}, {"Ä1"}, {"b"}, {"C"}}));
    EXPECT_EQ(db.remove("T", {{"X", "ä1"}}), 1);
}

TEST_F(Database, TransactionsNestAndLeaveOneFile) {
    {
        Transaction outer(db);
        db.insert("T", {{"L", 1}});
        {
            const Transaction dropped(db);
            db.insert("T", {{"L", 2}});
        }
        outer.commit();
    }
    {
        // The inner commit is provisional: row 3 goes when the outer transaction ends without one.
        const Transaction dropped(db);
        Transaction inner(db);
        db.insert("T", {{"L", 3}});
        inner.commit();
    }
    EXPECT_EQ(Connection(path).query("SELECT L FROM T"), std::vector<Row>{{1}});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Database, NothingIsWrittenAfterAFullDiskHasEndedTheTransaction) {
    // SQLite does not lower this limit below the file's present size, so the inserts fail once the
    // existing pages are full.
    db.execute("PRAGMA max_page_count=1");
    {
        Transaction transaction(db);
        while (succeeds([&] { db.insert("T", {{"D", 0.1}}); })) {
        }
        // Outside a transaction SQLite would commit this row by itself, and the count below would
        // be 1.
        EXPECT_EQ(errorOf([&] { db.insert("T", {{"L", 1}}); }), Error::TransactionLost);
        EXPECT_EQ(errorOf([&] { transaction.commit(); }), Error::TransactionLost);
    }
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(Database, OpeningNeverCreatesOrChangesAFile) {
    const QString other = folder.filePath("other.mdb");
    EXPECT_EQ(errorOf([&] { db.open(other); }), Error::FileNotFound);
    EXPECT_FALSE(QFile::exists(other));
    // The failed open has also given up the database that was open before.
    EXPECT_EQ(errorOf([&] { rowCount(); }), Error::ConnectionClosed);
    EXPECT_EQ(errorOf([&] { Connection::create(path, "CREATE TABLE U (I)"); }), Error::FileExists);

    const QByteArray good = contentOf(path);
    // The last case keeps the full length, so the size alone does not give the damage away.
    const std::pair<QByteArray, Error> cases[]{
        {"", Error::NotOurDatabase},
        {QByteArray(8192, 'x'), Error::NotOurDatabase},
        {good.left(good.size() / 2), Error::DamagedDatabase},
        {good.left(good.size() / 2).leftJustified(good.size(), '\xff'), Error::DamagedDatabase},
    };
    for (const auto& [content, error] : cases) {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        EXPECT_EQ(errorOf([&] { db.open(other); }), error);
        EXPECT_FALSE(db.isOpen());
        EXPECT_EQ(contentOf(other), content);
    }
}

} // namespace
} // namespace velmora
