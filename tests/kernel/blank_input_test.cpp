/*
 * Checks how a calculation treats values that are blank in its stored record. Each test calculates
 * a complete record, blanks values or deletes rows in the database, and calls again() on the same
 * object, which then works from the changed tables. A value whose range excludes zero stops the
 * calculation with one box that names it; the other blanks tested count as zero.
 */
#include "kernel/calculation.h"

namespace velmora {
namespace {

/// A blank value of the record, as an older version or another program may have stored it.
struct Blank {
    const char* table;
    const char* column;
    const char* title;
    const char* german;  ///< the range, in the German number format
    const char* english; ///< and in the English one
};

// Each minimum lies above zero, so a blank cannot pass as 0 here.
constexpr Blank valuesThatMayNotBeZero[]{
    {"E2", "B", "Pfahlbreite", "Minimum: 0,1, Maximum: 15", "Minimum: 0.1, Maximum: 15"},
    {"E2", "L", "Pfahllänge", "Minimum: 0,1, Maximum: 15", "Minimum: 0.1, Maximum: 15"},
    {"E2", "A", "Pfahlquerschnitt", "Minimum: 0,1, Maximum: 200", "Minimum: 0.1, Maximum: 200"},
    {"E2", "GA", "Wichte des Bodens", "Minimum: 5, Maximum: 30", "Minimum: 5, Maximum: 30"},
    {"E7", "DEZMAX", "Maximale Streifenhöhe", "Minimum: 0,001, Maximum: 10", "Minimum: 0.001, Maximum: 10"},
};

/// The weightless wall with a unit weight: at the toe the normal force is V + A·γ·h = 100 + 1·25·6.
RecordInput heavyWall() {
    RecordInput input = levelGround();
    input.body.GA = 25;
    return input;
}

TEST(BlankInput, AValueThatMayNotBeZeroIsRefusedInTheUsersLanguageAndLeavesTheResults) {
    for (const auto& [table, column, title, german, english] : valuesThatMayNotBeZero) {
        SCOPED_TRACE(column);
        Calculation calculation(heavyWall());
        ASSERT_TRUE(calculation.succeeded);
        ASSERT_NEAR(calculation.toe("V"), 250, 1e-3);
        const QString before = calculation.dump("SELECT * FROM A4 ORDER BY I1");
        // The empty filter reaches every row of the table, which is enough as the database holds a
        // single record.
        calculation.db.update(table, {{column, Value()}}, {});

        EXPECT_FALSE(calculation.again());
        ASSERT_EQ(calculation.user.boxes.size(), 1U);
        const Box& box = calculation.user.boxes[0];
        EXPECT_EQ(box.title, QString(title));
        EXPECT_EQ(box.text, QString("Zahlenwert außerhalb der vorgegeben Schranken:\n") + german);
        EXPECT_EQ(box.icon, Icon::None);
        EXPECT_EQ(calculation.dump("SELECT * FROM A4 ORDER BY I1"), before);

        // Lasts until the end of the round, so the next one starts in the former locale again.
        // SPRACHE belongs to this calculation's run and goes with it.
        const ScopedLocale englishLocale(QString("en_US"));
        calculation.run.SPRACHE = Language::English;
        EXPECT_FALSE(calculation.again());
        // The box of the first refusal is still in the list, hence back(). The title stays German
        // in the English message.
        EXPECT_EQ(calculation.user.messages().back(),
                  title + QString(": Numeric value out of preset limits:\n") + english);
    }
}

TEST(BlankInput, ARecordWithoutItsRowsNamesTheFirstValueItLacks) {
    // Without its row in E2 the record lacks L, A and GA as well, yet the single box names only B,
    // the first.
    for (const auto& [table, title] : {std::pair{"E2", "Pfahlbreite"}, {"E7", "Maximale Streifenhöhe"}}) {
        Calculation calculation(heavyWall());
        calculation.db.execute(QString("DELETE FROM ") + table);
        EXPECT_FALSE(calculation.again()) << table;
        ASSERT_EQ(calculation.user.boxes.size(), 1U) << table;
        EXPECT_EQ(calculation.user.boxes[0].title, QString(title));
    }
}

TEST(BlankInput, BlankValuesThatMayBeZeroAreCalculatedAsZero) {
    Calculation calculation(heavyWall());
    // The blanks add up and one calculation follows at the end, so it has to cope with all of them
    // at once. DE was 45 before.
    for (const auto& [table, column] : {std::pair{"E2", "PHI"}, {"E3", "M"}, {"E7", "DE"}, {"E7", "Z1"}})
        calculation.db.update(table, {{column, Value()}}, {});
    calculation.db.update("E3", {{"V", Value()}}, {});
    ASSERT_TRUE(calculation.again());
    EXPECT_NEAR(calculation.toe("V"), 150, 1e-3);
}

} // namespace
} // namespace velmora
