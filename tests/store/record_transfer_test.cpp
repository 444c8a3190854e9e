#include "store/record_transfer.h"

#include "support/testing.h"

namespace velmora {
namespace {

struct RecordTransfer : testing::Test {
    /// Record 5 has two rows in every table but the record list, each column with a value of its own.
    RecordTransfer() {
        source.db.insert("E1", {{"ID", 5}, {"KEN", "O'Ä"}, {"AKT", true}});
        int number = 1000;
        for (const QString table : projectTables) {
            if (table == "E1")
                continue;
            for (const RecordId id : {5, 6, 5}) {
                Fields row;
                for (const QString& column : source.db.columns(table))
                    row.push_back({column, column == "ID" ? Value(id) : Value(number-- + 0.1f)});
                source.db.insert(table, row);
            }
        }
    }

    /// All rows of a record in all tables, without their key.
    static QString content(TestRun& project, RecordId id) {
        QString text;
        for (const QString table : projectTables)
            for (const QString& row :
                 project.dump(QString("SELECT * FROM %1 WHERE ID=%2 ORDER BY rowid").arg(table).arg(id)).split(';'))
                text += table + (row.isEmpty() ? " none " : ' ' + row.section('|', 1) + '\n');
        return text;
    }

    TestRun source, target;
};

TEST_F(RecordTransfer, EveryRowArrivesUnchangedUnderTheKeyAboveTheHighest) {
    EXPECT_EQ(copyRecord(source.db, 5, target.db), 1);
    target.db.insert("E1", {{"ID", 7}, {"KEN", "B"}});
    EXPECT_EQ(copyRecord(source.db, 5, target.db), 8);

    EXPECT_EQ(content(target, 1), content(source, 5));
    EXPECT_EQ(content(target, 8), content(source, 5));
    EXPECT_EQ(target.dump("SELECT count(*) FROM G0"), "4");
}

TEST_F(RecordTransfer, LeftoverRowsUnderTheNewKeyAreNotMixedIn) {
    source.db.remove("E4", {{"ID", 5}});
    for (const char* table : {"E4", "E5", "G0"})
        target.db.insert(table, {{"ID", 1}});
    copyRecord(source.db, 5, target.db);
    EXPECT_EQ(content(target, 1), content(source, 5));
}

TEST_F(RecordTransfer, AFailureInTheLastTableLeavesNothingBehind) {
    const QString empty = content(target, 1);
    target.db.execute("CREATE TRIGGER full BEFORE INSERT ON G0 BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(errorOf([&] { copyRecord(source.db, 5, target.db); }), Error::Database);
    EXPECT_EQ(content(target, 1), empty);
}

TEST_F(RecordTransfer, NamesAreFoundWithApostrophesAndInAnyLetterCase) {
    EXPECT_TRUE(hasRecordNamed(source.db, "o'ä"));
    EXPECT_FALSE(hasRecordNamed(source.db, "' OR ''='"));
}

} // namespace
} // namespace velmora
