/*
 * Calculates the three example records and checks that each search ends deeper than it began, with
 * the pivot above the toe.
 */
#include "store/example_records.h"

#include "kernel/calculation.h"

namespace velmora {
namespace {

TEST(Examples, FindAPivotAndMeetTheirCriterionWithoutAnyBox) {
    for (const ExampleRecord& example : {examplePile(), exampleCantileverWall(), exampleAnchoredWall()}) {
        SCOPED_TRACE(example.name);
        Calculation calculation(example.input);
        ASSERT_TRUE(calculation.succeeded);
        EXPECT_THAT(calculation.user.boxes, testing::IsEmpty());
        EXPECT_GT(calculation.depth(), example.input.settings.H0);
        EXPECT_GT(calculation.pivotHeight(), 0);
        // toe() pastes its argument into the SELECT, so SQLite does the division in the last row
        // of A4.
        EXPECT_LE(std::abs(calculation.toe("M/V")), example.input.settings.ZULEB * example.input.body.B);
    }
}

} // namespace
} // namespace velmora
