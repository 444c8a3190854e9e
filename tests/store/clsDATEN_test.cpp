/*
 * Checks clsDATEN on plain values, arrays and collections: which rows a call selects, what it
 * writes or leaves, and what the user is told. An object takes its record from the marked ones
 * when it is made and puts that ID into each condition, joined by the keys of the call. A key with
 * a value filters, one without a value sorts. Many tests write first and then dump the table, so
 * that rows which should not change are seen as well. The last tests move an object to other
 * databases.
 */
#include "store/clsDATEN.h"

#include "support/full_disk.h"
#include "support/testing.h"

#include <QFile>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three records, of which "b" (7) and "A" (9) are marked.
struct DataAccess : testing::Test, TestRun {
    DataAccess() { db.execute("INSERT INTO E1 VALUES (9,'A',NULL,1), (2,'C',NULL,0), (7,'b',NULL,1)"); }

    // Makes a new object at each call, which picks its record from the marks as they stand at that
    // moment.
    clsDATEN on(const QString& table) { return clsDATEN(run, table); }
};

TEST_F(DataAccess, StartsOnTheFirstMarkedRecordAndListsRecordsByName) {
    clsDATEN table = on("E4");
    // E4 is empty, so the 7 comes from the records in E1: the lowest ID of the marked 7 and 9.
    EXPECT_EQ(table.ESPIDW, 7);
    std::vector<RecordId> ids;
    std::vector<QString> names;
    table.LID(ids, true);
    table.LKEN(names);
    EXPECT_THAT(ids, ElementsAre(9, 7));
    // Sorted without regard to case. By character codes b would come after C.
    EXPECT_THAT(names, ElementsAre("A", "b", "C"));

    db.update("E1", {{"AKT", false}}, {});
    // With no record marked the list is left as it was and not emptied, while a new object starts
    // on record 0.
    table.LID(ids, true);
    EXPECT_THAT(ids, ElementsAre(9, 7));
    EXPECT_EQ(on("E1").ESPIDW, 0);
}

TEST_F(DataAccess, AWriteLeavesOneRowForEachValueInIndexOrderAndNoOtherRowChanged) {
    db.execute("INSERT INTO E6 (ID,K,I1,ZW) VALUES (7,1,2,0), (7,1,0,0), (7,1,1,0), (7,2,0,50), (9,1,0,60)");
    clsDATEN water = on("E6");
    const QString all = "SELECT ID,K,I1,ZW FROM E6 ORDER BY ID,K,ZW";

    // Sorted by I1 the rows are 0, 1 and 2. The first two take 1.5 and 2.5 and the third is
    // deleted, as no value is left for it. K 2 and record 9 do not match.
    EXPECT_TRUE(water.DVTSF("ZW", std::array{1.5f, 2.5f}, {{"K", 1}, {"I1"}}));
    EXPECT_EQ(dump(all), "7|1|0|1.5;7|1|1|2.5;7|2|0|50;9|1|0|60");
    // Three values meet two rows, so the third gets a new row. Its I1 is null because that key
    // only sorts and has no value to store.
    EXPECT_TRUE(water.DVTIF("ZW", std::array<std::int16_t, 3>{3, 4, 5}, {{"K", 1}, {"I1"}}));
    EXPECT_EQ(dump(all), "7|1|0|3;7|1|1|4;7|1|null|5;7|2|0|50;9|1|0|60");
    EXPECT_TRUE(water.DVTS("ZW", 6, {{"K", 1}, {"I1", 8}}));
    EXPECT_TRUE(water.LOESCHEN({{"K", 1}, {"I1", 0}}));
    EXPECT_EQ(dump(all), "7|1|1|4;7|1|null|5;7|1|8|6;7|2|0|50;9|1|0|60");
    // Without keys every row of record 7 matches, the one with K 2 too. The first takes the 7 and
    // the others go.
    EXPECT_TRUE(water.DVTS("ZW", 7));
    EXPECT_EQ(dump(all), "7|1|1|7;9|1|0|60");
}

TEST_F(DataAccess, AFailedWriteShowsItsBoxAndChangesNothing) {
    clsDATEN anchors = on("E4");
    ASSERT_TRUE(anchors.DVTTF("ANKZ", std::array<QString, 2>{"1,5", ""}));
    // The first text is a number and the second is not. Had the 2 been kept, the dump below would
    // begin with 2 and not 1.5, so the array is written as a whole or not at all.
    EXPECT_FALSE(anchors.DVTTF("ANKZ", std::array<QString, 2>{"2", "x"}));
    EXPECT_FALSE(anchors.DVTD("ANKNR", 40000.5));
    EXPECT_EQ(dump("SELECT ANKZ FROM E4"), "1.5;null");
    EXPECT_THAT(
        user.messages(),
        ElementsAre("Datenfehler: Werte können nicht in Spalte ANKZ der Tabelle E4 gespeichert werden!",
                    "Datenfehler: Wert 40000,5 kann nicht in die Spalte ANKNR der Tabelle E4 gespeichert werden!"));
}

TEST_F(DataAccess, AWriteOnAFullDiskSaysWhyOnALineOfItsOwn) {
    const QString failed = "Datenfehler: Wert PFAHL kann nicht in die Spalte KEN der Tabelle E1 gespeichert werden!\n";
    const std::pair<const char*, QString> cases[]{
        {"de_DE", "Auf dem Datenträger ist kein Platz mehr frei."},
        {"en_US", "There is no space left on the disk."},
    };
    // The first line stays German in both rounds. Only the reason follows the locale.
    for (const auto& [language, reason] : cases) {
        const ScopedLocale locale(language);
        user.boxes.clear();
        {
            const FullDisk full(0);
            EXPECT_FALSE(on("E1").DVTT("KEN", "PFAHL"));
        }
        EXPECT_THAT(user.messages(), ElementsAre(failed + reason));
    }
    EXPECT_EQ(dump("SELECT KEN FROM E1 ORDER BY ID"), "C;b;A");
}

TEST_F(DataAccess, EveryTypeComesBackAsWrittenAndAMissingRowAsEmpty) {
    db.execute("CREATE TABLE T (ID INTEGER, A DATETIME, B BOOLEAN, T TEXT, L INTEGER, D DOUBLE, V FLOAT)");
    clsDATEN table = on("T");
    const QDateTime noon(QDate(2024, 2, 29), QTime(12, 0));
    // "2,5" is text, read with the comma of the locale and stored as the number 2.5.
    ASSERT_TRUE(table.DVTA("A", noon) && table.DVTB("B", true) && table.DVTT("T", "it's") && table.DVTL("L", 70000) &&
                table.DVTD("D", 0.1) && table.DVTV("V", "2,5"));

    std::tuple<QDateTime, bool, QString, std::int32_t, double, Value, std::int16_t> read;
    // The same reads run for a record that has a row and for one that has none, and the tuple
    // compares all results at once. V is read twice, as it is and as a 16-bit integer, where 2.5
    // becomes 2.
    const auto readAll = [&] {
        auto& [A, B, T, L, D, V, I] = read;
        return table.DTVA("A", A) && table.DTVB("B", B) && table.DTVT("T", T) && table.DTVL("L", L) &&
               table.DTVD("D", D) && table.DTVV("V", V) && table.DTVI("V", I);
    };
    ASSERT_TRUE(readAll());
    EXPECT_EQ(read, decltype(read)(noon, true, "it's", 70000, 0.1, 2.5f, 2));
    // 70000 exceeds 32767, the largest 16-bit integer. This is thrown and shows no box.
    EXPECT_EQ(errorOf([&] { table.DTVI("L", std::get<std::int16_t>(read)); }), Error::Overflow);

    // T has no row for record 2. The reads still succeed and must overwrite the earlier results
    // with the empty value of each type, for a date 30 December 1899.
    table.ESPIDW = 2;
    ASSERT_TRUE(readAll());
    EXPECT_EQ(read, decltype(read)(QDateTime(QDate(1899, 12, 30), QTime(0, 0)), false, "", 0, 0, Value(), 0));
    EXPECT_THAT(user.boxes, IsEmpty());

    float kept = 9;
    EXPECT_FALSE(table.DTVS("XX", kept));
    // A failed read, unlike a missing row, leaves the variable alone.
    EXPECT_EQ(kept, 9);
    EXPECT_THAT(user.messages(),
                ElementsAre("Datenfehler: Wert  kann nicht aus der Spalte XX der Tabelle T eingelesen werden!"));
}

TEST_F(DataAccess, ArraysMatchRowsByPositionAndReportEveryRowTooMany) {
    db.execute("INSERT INTO E4 (ID,ANKNR,ANKZ) VALUES (7,2,3), (7,1,NULL), (7,0,1), (7,3,4), (7,4,5)");
    clsDATEN anchors = on("E4");
    // Filled with 9 to show which places are not written: the null at ANKNR 1 leaves its 9, and so
    // does the sixth place, for which there is no row.
    std::vector<float> roomy(6, 9), tight(3, 9);
    EXPECT_TRUE(anchors.DTVSF("ANKZ", roomy, {{"ANKNR"}}));
    EXPECT_THAT(roomy, ElementsAre(1, 9, 3, 4, 5, 9));

    EXPECT_FALSE(anchors.DTVSF("ANKZ", tight, {{"ANKNR"}}));
    EXPECT_THAT(tight, ElementsAre(1, 9, 3));
    // Five rows for three places: the fourth and the fifth are reported with a box each, after the
    // first three were stored.
    ASSERT_EQ(user.boxes.size(), 2U);
    EXPECT_TRUE(user.boxes[0].text.startsWith(
        "Werte der Spalte ANKZ der Tabelle E4 können nicht aus der Spalte ANKZ eingelesen werden!\nQX-Error: 9\n"));

    std::vector<Value> collection{"old"};
    // No row matches, so the old content stays, as it does after the failure on the next line,
    // which shows no box.
    EXPECT_TRUE(anchors.DTVCOL("ANKZ", collection, {{"ANKNR", 8}}));
    EXPECT_FALSE(anchors.DTVCOL("XX", collection));
    EXPECT_THAT(collection, ElementsAre(Value("old")));
    // Rows that are found replace the old content. The null is left out, so a place in the
    // collection is not the row's position.
    EXPECT_TRUE(anchors.DTVCOL("ANKZ", collection, {{"ANKNR"}}));
    EXPECT_THAT(collection, ElementsAre(1.0f, 3.0f, 4.0f, 5.0f));
    EXPECT_EQ(user.boxes.size(), 2U);
}

TEST_F(DataAccess, IndexQueriesGiveFirstLastAndRowCount) {
    db.execute("INSERT INTO E5 (ID,K,I1) VALUES (7,10,3), (7,10,1), (7,10,3), (7,11,9), (40000,10,0)");
    clsDATEN earth = on("E5");
    std::array<std::int16_t, 3> range{};
    // Gives the lowest I1, the highest and the number of rows. The 3 that occurs twice counts
    // twice.
    earth.INDEX(range[0], range[1], range[2], {{"K", 10}, {"I1"}});
    EXPECT_THAT(range, ElementsAre(1, 3, 3));
    earth.INDEX(range[0], range[1], range[2], {{"K", 20}, {"I1"}});
    EXPECT_THAT(range, ElementsAre(0, 0, 0));

    Value first, last;
    earth.INDEXV(first, last, range[2], {{"OUE"}});
    EXPECT_TRUE(first.isNull());
    // Nulls count as rows: record 7 has four, and none has a value in OUE.
    EXPECT_EQ(range[2], 4);

    earth.ESPIDW = 40000;
    std::array<std::int32_t, 3> wide{};
    earth.INDEXL(wide[0], wide[1], wide[2], {{"ID"}});
    EXPECT_THAT(wide, ElementsAre(40000, 40000, 1));
    // The ID 40000 fits the 32-bit call above but not these 16-bit results, so the overflow is
    // reported in a box.
    earth.INDEX(range[0], range[1], range[2], {{"ID"}});
    EXPECT_THAT(user.messages(), ElementsAre("Index: QX-Error: 6\nÜberlauf"));
}

TEST_F(DataAccess, TextKeysSelectAndMarkRowsOfTheDefaultsDatabase) {
    // A second key without a value leaves its column as it is.
    Connection::create(folder.filePath("defaults.mdb"),
                       "CREATE TABLE P (NAME TEXT, GRP TEXT, X INTEGER); INSERT INTO P VALUES ('other', '', 1)");
    run.cnnX_V.open(folder.filePath("defaults.mdb"));
    clsDATEN presets = on("P");
    presets.EBOV(true);
    presets.ESPID = "";
    presets.ESPK1 = "NAME";
    presets.ESPK2 = "GRP";
    // The first name exists, so its row is changed. The second has quotes that would make the
    // condition true for every row if they were read as SQL. Taken as text it matches none and
    // gets a row of its own.
    for (const char* name : {"other", "x' OR '1'='1"}) {
        presets.ESPK1W = name;
        EXPECT_TRUE(presets.DVTI("X", 5));
    }
    EXPECT_EQ(run.cnnX_V.query("SELECT * FROM P"), (std::vector<Row>{{"other", "", 5}, {"x' OR '1'='1", Null{}, 5}}));
    EXPECT_FALSE(presets.LOESCHEN()) << "needs a record key";

    // In this mode EBOV(true) leaves the object on the working copy, where P does not exist.
    run.developmentMode = true;
    presets.EBOV(true);
    EXPECT_EQ(errorOf([&] { presets.DT("X"); }), Error::Database) << "the working copy has no such table";
}

TEST_F(DataAccess, ASiblingDatabaseCountsAsOpenOnlyWhenItIs) {
    clsDATEN table = on("E1");
    std::vector<QString> names;
    // Starts as true so that the false below is known to come from the call.
    bool BOMDB = true;
    table.EMDB("TAV", BOMDB);
    EXPECT_FALSE(BOMDB);
    EXPECT_EQ(table.DT("KEN").size(), 1U) << "still on the working copy";

    Connection::create(run.projectDatabase("TAV"), "CREATE TABLE E1 (KEN TEXT); INSERT INTO E1 VALUES ('T')");
    table.EMDB("TAV", BOMDB);
    table.LKEN(names);
    EXPECT_TRUE(BOMDB);
    EXPECT_THAT(names, ElementsAre("T"));

    // Opening for writing creates an empty file. SQLite would accept that as a database, but EMDB
    // must not count it as open.
    ASSERT_TRUE(QFile(run.projectDatabase("MIRLAN")).open(QIODevice::WriteOnly));
    table.EMDB("MIRLAN", BOMDB);
    EXPECT_FALSE(BOMDB);
    EXPECT_FALSE(table.LOESCHEN());
    // The first box of the test names MIRLAN, so the missing TAV had shown none.
    EXPECT_EQ(user.boxes.at(0).title, "Datenzugriff - Datenbank MIRLAN");
}

} // namespace
} // namespace velmora
