/*
 * Checks that a calculation tests the stored numbers against their limits before it starts. Each
 * test calculates a sound wall, changes its record directly in the database, past the checks of
 * the forms, and calls again(). A refusal must show one box with the value's title and its range
 * and leave the earlier results as they were. Values exactly at a limit, and blanks where zero is
 * allowed, must be calculated; the normal force at the toe shows which numbers were used.
 */
#include "kernel/calculation.h"
#include "store/value_limits.h"

namespace velmora {
namespace {

/// A number of the record as an older version or another program may have stored it, blank or beyond its limits.
struct Stored {
    // Table and column of the field that is overwritten.
    const char* table;
    const char* column;
    const char* stored; ///< as SQL writes it
    // Title of the message box; it stays German even when the language is English.
    const char* title;
    const char* german;  ///< the range, in the German number format
    const char* english; ///< and in the English one
};

// Pile width and pile length share this range.
const char* const width = "Minimum: 0,1, Maximum: 15";
const char* const widthInEnglish = "Minimum: 0.1, Maximum: 15";
const char* const stripHeight = "Minimum: 0,001, Maximum: 10";
const char* const stripHeightInEnglish = "Minimum: 0.001, Maximum: 10";

// NULL is refused wherever zero lies outside the range, with the same text as a number that is too
// small.
const Stored beyondLimits[]{
    {"E2", "B", "NULL", "Pfahlbreite", width, widthInEnglish},
    {"E2", "B", "-1", "Pfahlbreite", width, widthInEnglish},
    {"E2", "B", "0", "Pfahlbreite", width, widthInEnglish},
    {"E2", "L", "NULL", "Pfahllänge", width, widthInEnglish},
    {"E2", "L", "0", "Pfahllänge", width, widthInEnglish},
    {"E2", "A", "NULL", "Pfahlquerschnitt", "Minimum: 0,1, Maximum: 200", "Minimum: 0.1, Maximum: 200"},
    {"E2", "A", "0", "Pfahlquerschnitt", "Minimum: 0,1, Maximum: 200", "Minimum: 0.1, Maximum: 200"},
    {"E2", "GA", "NULL", "Wichte des Bodens", "Minimum: 5, Maximum: 30", "Minimum: 5, Maximum: 30"},
    {"E2", "GA", "-20", "Wichte des Bodens", "Minimum: 5, Maximum: 30", "Minimum: 5, Maximum: 30"},
    // Too large for single precision.
    {"E2", "PHI", "1e300", "Reibungswinkel", "Minimum: -500, Maximum: 500", "Minimum: -500, Maximum: 500"},
    {"E3", "H", "-2e7", "Horizontallast", "Minimum: -1E+07, Maximum: 1E+07", "Minimum: -1E+07, Maximum: 1E+07"},
    {"E7", "DEZMAX", "NULL", "Maximale Streifenhöhe", stripHeight, stripHeightInEnglish},
    {"E7", "DEZMAX", "0", "Maximale Streifenhöhe", stripHeight, stripHeightInEnglish},
    {"E7", "DEZMAX", "1e-30", "Maximale Streifenhöhe", stripHeight, stripHeightInEnglish},
    {"E7", "ZULEB", "-1.5", "zulässige bezogene Exzentrizität zul e/B", "Minimum: -1, Maximum: 1",
     "Minimum: -1, Maximum: 1"},
    // Nothing is iterated, so the given pivot counts: at most 0.9 · H0 = 5.4 m above the toe.
    {"E7", "H2", "5.5", "H2", "Minimum: 0, Maximum: 5,4", "Minimum: 0, Maximum: 5.4"},
};

/// The wall with a unit weight: at the toe the normal force is V + A·γ·h = 100 + 1·25·6.
RecordInput heavyWall() {
    RecordInput input = levelGround();
    // With A = 1 a change of GA shows directly at the toe: each unit adds 6, the depth.
    input.body.A = 1;
    input.body.GA = 25;
    return input;
}

TEST(ValueLimits, AStoredNumberOutsideItsLimitsIsRefusedBeforeAnyPassInTheUsersLanguage) {
    for (const auto& [table, column, stored, title, german, english] : beyondLimits) {
        SCOPED_TRACE(std::string(column) + " = " + stored);
        Calculation calculation(heavyWall());
        ASSERT_TRUE(calculation.succeeded);
        // The first run must succeed, or there would be no results for the refused run to leave
        // alone.
        ASSERT_NEAR(calculation.toe("V"), 250, 1e-3);
        const QString before = calculation.dump("SELECT * FROM A1") + calculation.dump("SELECT * FROM A4 ORDER BY I1");
        // The value goes into the statement as SQL text, so one statement can write NULL as well
        // as 1e300.
        calculation.db.execute(QString("UPDATE [%1] SET [%2]=%3").arg(table, column, stored));
        // Drops what the first run reported, so that the list below belongs to the second alone.
        calculation.progress.values.clear();

        EXPECT_FALSE(calculation.again());
        ASSERT_EQ(calculation.user.boxes.size(), 1U);
        const Box& box = calculation.user.boxes[0];
        EXPECT_EQ(box.title, QString(title));
        EXPECT_EQ(box.text, QString("Zahlenwert außerhalb der vorgegeben Schranken:\n") + german);
        EXPECT_EQ(box.icon, Icon::None);
        EXPECT_THAT(calculation.progress.values, testing::ElementsAre(5)) << "no pass has begun";
        EXPECT_EQ(calculation.dump("SELECT * FROM A1") + calculation.dump("SELECT * FROM A4 ORDER BY I1"), before);

        // Number format and language are set separately: the locale turns "0,1" into "0.1", and
        // SPRACHE changes the wording.
        const ScopedLocale englishLocale(QString("en_US"));
        calculation.run.SPRACHE = Language::English;
        EXPECT_FALSE(calculation.again());
        EXPECT_EQ(calculation.user.messages().back(),
                  title + QString(": Numeric value out of preset limits:\n") + english);
    }
}

TEST(ValueLimits, NumbersAtTheirLimitsAreCalculated) {
    // Nothing is iterated: the depth is H0 = 6 m, and the weight adds A·γ·6 to V = 100 at the toe.
    const struct {
        // The table isn't listed, as limitsOf finds it by the column.
        const char* column;
        double value;
        double toeV;
    } atLimits[]{
        {"B", 0.1, 250},    {"B", 15, 250},    {"L", 0.1, 250}, {"L", 15, 250},      {"A", 0.1, 115},
        {"A", 200, 30100},  {"GA", 5, 130},    {"GA", 30, 280}, {"DEZMAX", 10, 250}, {"ZULEB", -1, 250},
        {"PHI", -500, 250}, {"PHI", 500, 250}, {"H", 1e7, 250}, {"V", 0, 150},
    };
    // Every case starts from a fresh wall, so one value at a time is at its limit. For A = 200 the
    // toe gets 100 + 200 · 25 · 6 = 30100, and for V = 0 only the weight of 150 is left.
    for (const auto& [column, value, toeV] : atLimits) {
        SCOPED_TRACE(QString("%1 = %2").arg(column).arg(value).toStdString());
        Calculation calculation(heavyWall());
        calculation.db.update(limitsOf(column).table, {{column, value}}, {});
        ASSERT_TRUE(calculation.again());
        EXPECT_EQ(calculation.depth(), 6);
        // The tolerance is relative, since the expected forces range from 115 to 30100.
        EXPECT_NEAR(calculation.toe("V"), toeV, 1e-6 * toeV);
    }
    // H2 is tested apart because its upper limit isn't fixed but follows from H0: 0.9 · 6 = 5.4.
    Calculation pivot(heavyWall());
    pivot.db.update("E7", {{"H2", 5.4}}, {});
    ASSERT_TRUE(pivot.again());
    EXPECT_EQ(pivot.pivotHeight(), 5.4f);
}

TEST(ValueLimits, AGivenPivotHeightIsLeftAsideWhenThePivotIsSearched) {
    // The form checks H2 against H0 only as H2 is entered, so a later, smaller H0 leaves it above 0.9 · H0.
    Calculation calculation(heavyWall());
    // H2 = 5 is far above 0.9 · 2 = 1.8, but with the pivot searched it isn't checked.
    calculation.db.update("E7", {{"H0", 2}, {"H2", 5}, {"KRIT", static_cast<std::int16_t>(Iteration::Pivot)}}, {});
    EXPECT_TRUE(calculation.again());
    // Only the kind of iteration changes, so the refusal shows that the 5 is still stored and
    // counts again.
    calculation.db.update("E7", {{"KRIT", static_cast<std::int16_t>(Iteration::None)}}, {});
    EXPECT_FALSE(calculation.again());
    EXPECT_EQ(calculation.user.messages().back(),
              "H2: Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: 0, Maximum: 1,8");
}

TEST(ValueLimits, ARecordWithoutItsRowsNamesTheFirstValueItLacks) {
    // A missing row acts like a row of blanks. The check stops at the first value out of range,
    // hence one box although other values of the table are missing too.
    for (const auto& [table, title] : {std::pair{"E2", "Pfahlbreite"}, {"E7", "Maximale Streifenhöhe"}}) {
        Calculation calculation(heavyWall());
        calculation.db.execute(QString("DELETE FROM ") + table);
        EXPECT_FALSE(calculation.again()) << table;
        ASSERT_EQ(calculation.user.boxes.size(), 1U) << table;
        EXPECT_EQ(calculation.user.boxes[0].title, QString(title));
    }
}

TEST(ValueLimits, BlankValuesThatMayBeZeroAreCalculatedAsZero) {
    Calculation calculation(heavyWall());
    // Value() stores a blank. Zero lies within the limits of these columns, so the run must not be
    // refused.
    for (const auto& [table, column] : {std::pair{"E2", "PHI"}, {"E3", "M"}, {"E7", "DE"}, {"E7", "Z1"}})
        calculation.db.update(table, {{column, Value()}}, {});
    // A blank V takes the 100 away from the toe force, so 150 proves that it counted as zero.
    calculation.db.update("E3", {{"V", Value()}}, {});
    ASSERT_TRUE(calculation.again());
    EXPECT_NEAR(calculation.toe("V"), 150, 1e-3);
}

} // namespace
} // namespace velmora
