/*
 * Checks the path from entered earth and water pressures to the forces on thin strips of a wall.
 * lineLoadFactor and LININT are tested alone; EW then merges the active and passive lines of each
 * side for one trial, and EWST cuts the result into strips whose PRH add up to the total. Other
 * tests run a whole Calculation and read its tables, where K=1 is the left side and K=2 the right.
 * A trial is the depth of the toe and the height of the pivot above it, so {6, 2} puts the pivot
 * at depth 4. Pressures from the left distributions are negative, those from the right positive.
 */
#include "kernel/arithmetic.h"
#include "kernel/scaling.h"
#include "kernel/strips.h"
#include "platform/refusal.h"

#include "kernel/calculation.h"

#include <numbers>
#include <random>

namespace velmora {
namespace {

/// "depth:above/below" of every point, horizontally.
QString describe(const PressureLine& line) {
    QStringList points;
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise be printed as "-0"
    // and break the comparison.
    for (const auto& [depth, above, below] : line)
        points << QString("%1:%2/%3").arg(depth).arg(above.horizontal + 0.0).arg(below.horizontal + 0.0);
    return points.join(' ');
}

ResultingPressures pressuresOf(RecordInput input, Trial trial) {
    // EW gets the record after its distributions are completed. The record is taken by value, so
    // the caller can still pass its own, uncompleted one to Calculation.
    completeDistributions(input);
    return EW(input, trial);
}

TEST(Scaling, EachDistributionHasItsOwnFactor) {
    RecordInput input = levelGround();
    input.body.L = 2;
    input.body.PHI = 30;
    input.settings.KAA1 = 3;
    input.settings.KAA2 = 5;
    input.settings.KAP1 = 7;
    input.settings.KAP2 = 11;
    using enum Distribution;
    // Each expected factor is L = 2 times the distribution's own setting, for example 2 · 5 = 10
    // for LeftActive, so a mix-up of two settings shows.
    for (const auto& [key, factor] :
         {std::pair{RightActive, 6}, {LeftActive, 10}, {LeftPassive, 14}, {RightPassive, 22}})
        EXPECT_EQ(lineLoadFactor(input, key, 4), factor);

    // With this rule KAA1 and KAA2 no longer count. Just above depth 2 the factor is L alone; from
    // there the numbers fit L · (1 - 2/π · arctan(π/24 · depth)). At depth 24/π the arctan is π/4,
    // which leaves 2 · 0.5 = 1. The passive side keeps its 14.
    input.body.EBERA = PressureRule{2};
    EXPECT_EQ(lineLoadFactor(input, LeftActive, 1.99f), 2);
    EXPECT_NEAR(lineLoadFactor(input, RightActive, 2), 2 * 0.8370, 1e-4);
    EXPECT_NEAR(lineLoadFactor(input, LeftActive, 24 / std::numbers::pi_v<float>), 1, 1e-6) << "arctan 1";
    EXPECT_EQ(lineLoadFactor(input, LeftPassive, 4), 14);

    // From depth 2 to 6.66 the numbers follow 1 + 0.45 · depth/2, which gives 1.45 and 2.4985. At
    // depth 8 that would be 2.8, so the expected 2.74 shows that another formula has taken over.
    input.body.EBERP = PressureRule::Spatial;
    for (const auto& [depth, factor] : {std::pair{1.99f, 1.0}, {2, 1.45}, {6.66f, 2.4985}, {8, 2.74}})
        EXPECT_NEAR(lineLoadFactor(input, RightPassive, depth), 2 * factor, 1e-5) << depth;
}

TEST(Scaling, BothComponentsAreScaledOnBothSidesOfALayerBoundary) {
    RecordInput input = levelGround();
    input.body.L = 2;
    // At depth 1 the interpolated 3/1 is doubled to 6/2. At depth 2 the strip above must store
    // 12/4 and the strip below 20/-2. At depth 3 the lower layer gives 12/0, doubled to 24/0.
    input.earth.rightActive = {{0}, {2, {6, 2}, {10, -1}}, {10, {26, 7}}};
    input.settings.DEZMAX = 1;
    EXPECT_EQ(Calculation(input).dump("SELECT ZPS,EH,EV FROM A2 WHERE K=2 AND ZPS BETWEEN 1 AND 3 ORDER BY I1,OU"),
              "1|6|2;1|6|2;2|12|4;2|20|-2;3|24|0;3|24|0");
}

TEST(Interpolation, RefusesTwoPointsAtOnePlace) {
    // The arguments are two places, the place sought and the two values: 10 + (20 - 10) · 1.5/2 =
    // 17.5. Two equal places would mean a division by zero.
    EXPECT_EQ(LININT(1, 3, 2.5f, 10, 20), 17.5f);
    EXPECT_THROW(LININT(1, 1, 1, 10, 20), Refusal);
}

TEST(ResultingPressures, PassiveAndActiveChangeSidesAtThePivot) {
    RecordInput input = levelGround();
    input.water.left = triangle(2, 8, 10);
    const ResultingPressures pressures = pressuresOf(input, {6, 2});
    // Left is passive, -10·z, down to 3, falls to zero at the pivot at 4, and is active, -3·z,
    // below it.
    EXPECT_EQ(describe(pressures.earth.left), "0:0/0 3:-30/-30 4:0/0 4:0/-12 6:-18/0");
    // The mirror image: active 3·z ends at the pivot, then passive pressure grows from zero to its
    // full 50 at depth 5.
    EXPECT_EQ(describe(pressures.earth.right), "0:0/0 4:12/0 4:0/0 5:50/50 6:60/0");
    EXPECT_EQ(describe(pressures.water.left), "2:0/0 6:40/40");
    // A7 keeps three points of each transition: the passive value at the zone's far end, the full
    // passive value at the pivot, and the zero it is reduced to there.
    EXPECT_EQ(Calculation(input).dump("SELECT K,I1,Z,EH FROM A7 ORDER BY K,I1"),
              "1|0|3|-30;1|1|4|-40;1|2|4|0;2|0|5|50;2|1|4|40;2|2|4|0");
}

TEST(ResultingPressures, LayerBoundariesInTheTransitionZoneAreDroppedLeftAndKeptRight) {
    RecordInput input = levelGround();
    // The jump at 3.5 lies between 3 and 4, where the left line runs straight from -40 to 0 and so
    // loses the point. The -40 is -20 - 25 · 2/2.5.
    input.earth.leftPassive = {{0}, {1, {-10}, {-20}}, {3.5f, {-45}, {-90}}, {10, {-155}}};
    // The jump at 4.5 lies between 4 and 5 and stays as 45/90. The 100 at depth 5 is 90 + 110 ·
    // 0.5/5.5.
    input.earth.rightPassive = {{0}, {4.5f, {45}, {90}}, {10, {200}}};
    const ResultingPressures pressures = pressuresOf(input, {6, 2});
    EXPECT_EQ(describe(pressures.earth.left), "0:0/0 1:-10/-20 3:-40/-40 4:0/0 4:0/-12 6:-18/0");
    EXPECT_EQ(describe(pressures.earth.right), "0:0/0 4:12/0 4:0/0 4.5:45/90 5:100/100 6:120/0");
}

TEST(ResultingPressures, ALayerBoundaryAtTheToeGivesTheToeTheLowerLayersValue) {
    RecordInput input = levelGround();
    // At depth 6 the line jumps from -18 to -12, and the toe must take the -12.
    input.earth.leftActive = {{0}, {6, {-18}, {-12}}, {10, {-20}}};
    EXPECT_THAT(describe(pressuresOf(input, {6, 2}).earth.left).toStdString(), testing::EndsWith("6:-12/0"));
}

TEST(ResultingPressures, NothingActsAboveADistributionsFirstPoint) {
    RecordInput input = levelGround();
    input.earth = {uniform(3, 10, {-5}), uniform(3, 10, {-40}), uniform(3, 10, {5}), uniform(3, 10, {40})};
    // The pivots lie at depths 3.5, 2.5, 1 and 2, while the distributions start at 3. In the first
    // case the left transition would begin at 2.5 but starts at 3 with the full -40. In the second
    // the right side jumps to the full 40 at 3, inside the zone. In the last the toe itself is at
    // 3, so nothing acts.
    const struct {
        Trial trial;
        const char* left;
        const char* right;
    } cases[]{
        {{6, 2.5f}, "3:0/-40 3:-40/-40 3.5:0/0 3.5:0/-5 6:-5/0", "3:0/5 3.5:5/0 3.5:0/0 4.5:40/40 6:40/0"},
        {{6, 3.5f}, "2.5:0/0 3:0/-5 6:-5/0", "2.5:0/0 3:0/40 3.5:40/40 6:40/0"},
        {{6, 5}, "1:0/0 3:0/-5 6:-5/0", "1:0/0 3:0/40 6:40/0"},
        {{3, 1}, "2:0/0 3:0/0", "2:0/0 3:0/0"},
    };
    for (const auto& [trial, left, right] : cases) {
        const ResultingPressures pressures = pressuresOf(input, trial);
        EXPECT_EQ(describe(pressures.earth.left), left);
        EXPECT_EQ(describe(pressures.earth.right), right);
    }
}

TEST(Strips, GridStartsAgainAtEveryPoint) {
    RecordInput input = levelGround();
    input.settings.HD = 0;
    // The jump at 0.7 is off the 0.5 raster, so the steps restart there: 1.2 and 1.7, not 1.0 and
    // 1.5. The strip above it ends with -7 and the one below starts with -9, each multiplied by
    // half its own height.
    input.earth.leftPassive = {{0}, {0.7f, {-7}, {-9}}, {10, {-102}}};
    const Strips grid = EWST(pressuresOf(input, {2, 0}), {}, 2, 0.5f);
    std::vector<float> depths;
    for (const Boundary& boundary : grid.boundaries)
        depths.push_back(boundary.ZPS);
    EXPECT_THAT(depths, testing::Pointwise(testing::FloatEq(), {0.0f, 0.5f, 0.7f, 1.2f, 1.7f, 2.0f}));
    EXPECT_FLOAT_EQ(grid.strips[1].face.left.PEH, (-5 - 7) * 0.1f);
    EXPECT_FLOAT_EQ(grid.strips[2].face.left.PEH, (-9 - 14) * 0.25f);
}

TEST(Strips, ABoundaryJustAboveTheToeHasTheTrueValues) {
    // Ten steps of 0.3 end at 2.9999998: a boundary of its own, less than 0.001 above the toe at 3.
    RecordInput input = levelGround();
    input.settings.HD = 0;
    const Strips grid = EWST(pressuresOf(input, {3, 0}), {}, 3, 0.3f);
    // The head, ten steps and the toe make twelve, so index 10 is the boundary just above the toe.
    ASSERT_EQ(grid.boundaries.size(), 12U);
    const Boundary& nearToe = grid.boundaries[10];
    EXPECT_GT(nearToe.ZPS, 2.999f);
    EXPECT_LT(nearToe.ZPS, 3);
    for (const Pressure& pressure : {nearToe.earth.left.above, nearToe.earth.left.below})
        EXPECT_NEAR(pressure.horizontal, -10 * 3, 1e-4);
    for (const Pressure& pressure : {nearToe.earth.right.above, nearToe.earth.right.below})
        EXPECT_NEAR(pressure.horizontal, 3 * 3, 1e-4);
    // Passive -10·z on the left and active 3·z on the right, both down to the pivot at the toe.
    double sum = 0;
    for (const Strip& strip : grid.strips)
        sum += strip.PRH;
    // The triangles are -10 · 3²/2 = -45 and 3 · 3²/2 = 13.5.
    EXPECT_NEAR(sum, -45 + 13.5, 1e-4);
}

TEST(Strips, NothingActsBelowAToeAtTheHead) {
    // With h = 0 every boundary lies at the toe, the first one too: none may show the 5 just below the head.
    RecordInput input = levelGround();
    input.earth.rightActive = uniform(0, 10, {5, 1});
    input.settings.H0 = 0;
    input.settings.H2 = 0;
    Calculation calculation(input);
    ASSERT_TRUE(calculation.succeeded);
    // DISTINCT leaves a single row only if every selected one is zero.
    EXPECT_EQ(calculation.dump("SELECT DISTINCT ZPS,EH,EV FROM A2 WHERE OU=1"), "0|0|0");
}

TEST(Strips, ToeShearDoesNotDependOnTheStripHeight) {
    // Left -45 - 15 - 30, right 24 + 25 + 55, head 50.
    RecordInput input = levelGround();
    // A height of 10 exceeds the depth of 6, so the points of the lines alone set the boundaries;
    // 0.003 gives about 2000 strips, whose rounding errors add up.
    for (const float height : {0.1f, 0.3f, 0.07f, 0.5f, 0.003f, 10.0f}) {
        input.settings.DEZMAX = height;
        EXPECT_NEAR(Calculation(input).toe("Q"), 64, 0.002) << height;
    }
}

TEST(Strips, WaterActsOnlyBetweenItsFirstAndLastPointAndIsNotScaled) {
    // The toe is at 6. The first triangle reaches 40 there, which gives 4 · 40/2 = 80; lines that
    // start at or below the toe, or have one point, give nothing. Scaling by L = 2 would double
    // the forces.
    const std::pair<PressureLine, double> cases[]{
        {triangle(2, 8, 10), 80}, {triangle(1, 3, 10), 20}, {uniform(1, 4, {10}), 30}, {uniform(4, 6, {10}), 20},
        {uniform(6, 8, {10}), 0}, {uniform(7, 8, {10}), 0}, {{{3, {10}, {10}}}, 0},
    };
    RecordInput input = levelGround();
    input.body.L = 2;
    input.settings.DEZMAX = 0.7f;
    for (const auto& [water, force] : cases) {
        input.water.right = water;
        EXPECT_NEAR(Calculation(input).force("PWH", Side::Right), force, 1e-4) << describe(water).toStdString();
    }
}

TEST(Strips, TheStoredWaterPressureIsTheEnteredOneAtBothEndsOfItsLine) {
    RecordInput input = levelGround();
    input.water.right = {{1, {10}, {10}}, {2, {20}, {20}}};
    input.settings.DEZMAX = 1;
    // Each depth yields one row only if the strips above and below it store the same value. A zero
    // from the strip that the water doesn't reach would add a second row at 1 or 2.
    EXPECT_EQ(Calculation(input).dump("SELECT DISTINCT ZPS,WH FROM A2 WHERE K=2 AND ZPS<=3 ORDER BY ZPS"),
              "0|0;1|10;2|20;3|0");
}

TEST(Strips, AnAnchorActsOnTheStripBelowItsDepth) {
    RecordInput input = levelGround();
    input.earth = {uniform(0, 10, {}), uniform(0, 10, {}), uniform(0, 10, {}), uniform(0, 10, {})};
    input.settings.DEZMAX = 1;
    // The forces are powers of two, so a sum tells which anchors are in it: -6 is 2 + 4, both in
    // the strip from 4 to 5. The anchor at the toe and the one above the head act on no strip.
    input.anchors = {{0, 1, 0}, {4, 2, 0}, {4.5f, 4, 0}, {6, 8, 0}, {-1, 16, 0}};
    EXPECT_EQ(Calculation(input).dump("SELECT ZP,PRH FROM A3 WHERE K=1 AND PRH<>0 ORDER BY I1"), "0.5|-1;4.5|-6");
}

TEST(Strips, ForcesAddUpToTheAreaOfEveryLineForAnyLayering) {
    // Depths on a coarse raster, so that points, pivot, zone ends and toe often coincide.
    std::mt19937 random(1);
    const auto halves = [&](int most) { return static_cast<float>(random() % (most + 1)) / 2; };
    const auto anyLine = [&](float bottom) {
        PressureLine line{{halves(8), {halves(40)}, {halves(40)}}};
        // A step may be 0, which puts several points at one depth.
        while (line.back().depth < bottom)
            line.push_back({line.back().depth + halves(5), {halves(40)}, {halves(40)}});
        return line;
    };
    const auto area = [](const PressureLine& line, float HH) {
        double sum = 0;
        // Each piece is a trapezoid from the value below its upper point to the value above its
        // lower one, so jumps at one depth add no area.
        for (std::size_t i = 1; i < line.size() && line[i].depth <= HH; ++i) {
            EXPECT_GE(line[i].depth, line[i - 1].depth) << describe(line).toStdString();
            sum += (line[i - 1].below.horizontal + line[i].above.horizontal) / 2 * (line[i].depth - line[i - 1].depth);
        }
        return sum;
    };

    for (int round = 0; round < 2000; ++round) {
        const float HH = halves(12);
        RecordInput input{.earth = {anyLine(HH), anyLine(HH), anyLine(HH), anyLine(HH)},
                          .water = {anyLine(halves(14)), anyLine(halves(14))},
                          .settings = {.HD = halves(4)}};
        // The pivot may lie anywhere from the toe up to the head, both included.
        const ResultingPressures pressures = pressuresOf(input, {HH, halves(static_cast<int>(2 * HH))});
        const Strips grid = EWST(pressures, {}, HH, 0.3f);
        ASSERT_EQ(grid.boundaries.back().ZPS, HH);
        double sum = 0;
        for (const Strip& strip : grid.strips)
            sum += strip.PRH;
        ASSERT_NEAR(sum,
                    area(pressures.earth.left, HH) + area(pressures.earth.right, HH) + area(pressures.water.left, HH) +
                        area(pressures.water.right, HH),
                    1e-3)
            << round;
    }
}

} // namespace
} // namespace velmora
