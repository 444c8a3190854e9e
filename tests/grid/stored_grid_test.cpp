/*
 * Saves grid columns to a database table and loads them back. Each call moves one column for the
 * rows that the indexes pick, mostly those of K 1 in record 7, ordered by I1. The rows of K 2 and
 * of record 8 have to come through the saves untouched.
 */
#include "shown_grid.h"
#include "store/clsDATEN.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// The grid on the left water pressures of record 7, beside rows of the other side and of another record.
struct StoredGrid : ShownGrid {
    StoredGrid() {
        water.ESPIDW = 7;
        db.execute("INSERT INTO E6 (ID, K, I1, ZW, WH) VALUES (7, 1, 2, 2.5, -25), (7, 1, 0, 0, NULL), "
                   "(7, 1, 1, 0.1, -1), (7, 2, 0, 8, 8), (8, 1, 0, 9, 9)");
    }

    bool save() {
        // The first column that fails ends the save and makes it false.
        return water.DFTF("I1", grid, 0, left) && water.DFTFM("ZW", grid, 1, left) && water.DFTF("WH", grid, 2, left);
    }
    QString stored() { return dump("SELECT I1, ZW, WH FROM E6 ORDER BY ID, K, I1"); }

    clsDATEN water{run, "E6"};
    Indexes left{{"K", 1}, {"I1"}};
};

TEST_F(StoredGrid, SavingLeavesOneRowForEachGridRow) {
    // Two grid rows meet three stored ones, so the third has to go. The blanks around 1,5 are
    // dropped, and an empty cell becomes null.
    fill("0| 1,5 |-3;1||-4");
    window.setEnabled(false);
    EXPECT_TRUE(save());
    EXPECT_EQ(stored(), "0|1.5|-3;1|null|-4;0|8|8;0|9|9");

    fill("0|1|-1;1|2|-2;2|3|-3");
    EXPECT_TRUE(save());
    EXPECT_EQ(stored(), "0|1|-1;1|2|-2;2|3|-3;0|8|8;0|9|9");

    grid.setEmptyTable(true);
    EXPECT_TRUE(save());
    EXPECT_EQ(stored(), "0|8|8;0|9|9");
}

TEST_F(StoredGrid, LoadingGrowsTheGridAndSkipsNulls) {
    fill("|old|old");
    grid.setEmptyTable(true);
    // Three values make the grid grow from one row to three; the null in WH leaves "old" standing.
    EXPECT_TRUE(water.DTFF("ZW", grid, 1, left, 1));
    EXPECT_TRUE(water.DTFFM("WH", grid, 2, left));
    EXPECT_EQ(cells(), "|0|old;|0,1|-1;|2,5|-25");
    EXPECT_TRUE(grid.isEnabled());

    // With 2 as the last argument the values 0, 1, 2 begin in what is then the last row, the
    // third, and run on to the fifth.
    EXPECT_TRUE(water.DTFF("I1", grid, 0, left, 2));
    EXPECT_TRUE(water.DTFF("ZW", grid, 1, {{"K", 2}}));
    const QString loaded = "|8|old;|0,1|-1;0|2,5|-25;1||;2||";
    EXPECT_EQ(cells(), loaded);

    EXPECT_TRUE(water.DTFF("ZW", grid, 1, {{"K", 3}}));
    EXPECT_TRUE(grid.isEmptyTable());
    EXPECT_EQ(cells(), loaded);
}

TEST_F(StoredGrid, AFailedStepGivesFalseEvenAfterOk) {
    const QString before = stored();
    fill("0|5|-1;1|abc|-2");
    EXPECT_FALSE(water.DFTF("ZW", grid, 1, left));
    EXPECT_THAT(user.messages(),
                ElementsAre("Datenfehler: Werte der Spalte ZW der Tabelle E6 können nicht in die Spalte 1\n"
                            "der FlexGrid-Tabelle 4 geschrieben werden!\n"
                            "QX-Error: 13\nDer Wert hat den falschen Typ: abc"));
    // A grid with only its header row is not an empty table: saving fails here instead of deleting
    // the stored rows.
    grid.setRows(1);
    EXPECT_FALSE(save());
    EXPECT_EQ(stored(), before);

    user.boxes.clear();
    // The grid has no column 3. Three rows are due, but Cancel on the second box ends the loading,
    // and the Ok before it does not make the result true.
    user.answers = {Answer::Ok, Answer::Cancel};
    EXPECT_FALSE(water.DTFF("ZW", grid, 3, left));
    ASSERT_THAT(user.boxes, SizeIs(2));
    EXPECT_TRUE(user.boxes[0].text.contains("Spalte 3\nder FlexGrid-Tabelle 4 eingelesen werden!"));
    EXPECT_FALSE(water.DTFF("MISSING", grid, 1, left));
}

} // namespace
} // namespace velmora
