// Whole calculations against textbook solutions.

#include "kernel/calculation.h"

namespace velmora {
namespace {

/// One pass with the pivot at the toe, as the simplified textbook methods have it, on a fine grid.
RecordInput rotatingAboutToe(float depth) {
    RecordInput input = levelGround();
    input.loads = {};
    input.settings.H0 = depth;
    input.settings.H2 = 0;
    input.settings.HD = 0;
    input.settings.DEZMAX = 0.002f;
    return input;
}

TEST(ClosedForms, SearchFindsTheFixedEndOfAWallInLevelGround) {
    // Net pressure k·z on either side of the pivot. Q = 0 and M = 0 give h1³ = h³/2 and H = k·(h1² - h²/2).
    const double k = 7, h = 6, h1 = h / std::cbrt(2);
    RecordInput input = levelGround();
    input.loads.H = static_cast<float>(k * (h1 * h1 - h * h / 2));
    input.settings.KRIT = Iteration::DepthAndPivot;
    input.settings.KREG = Criterion::Eccentricity;
    input.settings.H0 = 5;
    input.settings.HD = 0;
    input.settings.DELH = 0.02f;
    input.settings.DELH2 = 0.1f;
    input.settings.DEZMAX = 0.01f;

    Calculation wall(input);
    ASSERT_TRUE(wall.succeeded);
    EXPECT_NEAR(wall.depth(), h, 0.021);
    EXPECT_NEAR(wall.pivotHeight(), h - h1, 0.02);
    EXPECT_NEAR(wall.toe("Q"), 0, 0.02);
}

TEST(ClosedForms, CantileverWallWithItsExcavationOnTheLeft) {
    // 3 m retained, gradients 6 and 54. Moments about the toe vanish where 6·h³ = 54·(h - 3)³.
    const double h = 3 / (1 - 1 / std::cbrt(9));
    RecordInput input = rotatingAboutToe(static_cast<float>(h));
    input.earth = {triangle(3, 10, -6), triangle(3, 10, -54), triangle(0, 10, 6), triangle(0, 10, 54)};

    Calculation wall(input);
    EXPECT_NEAR(wall.toe("Q"), 3 * h * h - 27 * (h - 3) * (h - 3), 0.01);
    EXPECT_NEAR(wall.toe("M"), 0, 0.2);
    // The shear vanishes at z = 4.5, where M = 4.5³ - 9·1.5³.
    EXPECT_NEAR(wall.number("SELECT max(M) FROM A4"), 60.75, 0.05);
}

TEST(ClosedForms, AnchoredWallWithFreeEarthSupport) {
    // 4 m retained, 2 m embedded, anchor at 1 m. The active force is 108 at z = 4; the passive one acts at z = 16/3.
    const float passive = 108 * 3 / (16.0f / 3 - 1);
    const float anchor = 108 - passive;
    RecordInput input = rotatingAboutToe(6);
    input.body.B = 0.4f;
    input.earth = {triangle(4, 10, -6), triangle(4, 10, -passive / 2), triangle(0, 10, 6), triangle(0, 10, 54)};
    input.anchors = {{.ANKZ = 1, .ANKL = 2 * anchor, .DEANK = 60}};

    Calculation wall(input);
    const double downward = anchor * std::sqrt(3);
    EXPECT_NEAR(wall.toe("Q"), 0, 0.01);
    EXPECT_NEAR(wall.toe("V"), downward + ownWeight * 6, 0.01);
    EXPECT_NEAR(wall.toe("M"), downward * 0.2, 0.1) << "only the anchor's pull down the face is left";
}

TEST(ClosedForms, BromsShortPileInSand) {
    // Three times the passive pressure on the diameter D: H = γ·D·Kp·h³ / (2·(e + h)), for a load e above ground.
    const float gammaKp = 54, D = 0.6f, h = 4, e = 1;
    const float H = gammaKp * D * h * h * h / (2 * (e + h));
    RecordInput input = rotatingAboutToe(h);
    input.body.L = D;
    input.loads = {.H = H, .M = H * e};
    input.earth.leftPassive = triangle(0, 10, -gammaKp);
    input.settings.KAP1 = 3;
    input.settings.KAA1 = 0;

    Calculation pile(input);
    const double depthOfNoShear = std::sqrt(H / (1.5 * gammaKp * D));
    EXPECT_NEAR(pile.toe("M"), 0, 1);
    EXPECT_NEAR(pile.number("SELECT max(M) FROM A4"), H * (e + 2 * depthOfNoShear / 3), 0.5);
}

TEST(ClosedForms, OneStripShowsEveryTermOfTheSectionForces) {
    RecordInput input = rotatingAboutToe(2);
    input.body = {.B = 0.5f, .L = 1, .A = 0.5f, .GA = 20};
    input.loads = {.V = 100, .H = 10, .M = 7};
    input.earth.leftPassive = uniform(0, 10, {-8, -1});
    input.earth.rightActive = uniform(0, 10, {2, 3});
    input.water = {uniform(0, 10, {-1, 0.5f}), uniform(0, 10, {4, 2})};
    input.settings.DEZMAX = 10;

    // PRH = -16 + 4 - 2 + 8 and PRV = -2 + 6 + 1 + 4.
    // In the middle M = 7 + 10·1 + (-2 - 6)/4 + (1 - 4)/4 + 6/2 + 9/4 = 19.5; at the toe 4·1 more.
    Calculation strip(input);
    EXPECT_EQ(strip.dump("SELECT K,I1,PEH,PEV,PWH,PWV,ZP,PRH,PRV FROM A3 ORDER BY K"),
              "1|0|-16|-2|-2|1|1|-6|9;2|0|4|6|8|4|1|-6|9");
    EXPECT_EQ(strip.dump("SELECT I1,Z,V,Q,M FROM A4 ORDER BY I1"), "0|0|100|10|7;1|1|119|4|19.5;2|2|129|4|23.5");
    EXPECT_NEAR(strip.number("SELECT E FROM A6"), 23.5 / 129 / 0.5, 1e-6);
    EXPECT_NEAR(strip.number("SELECT ETAG FROM A6"), 129.0 / 4, 1e-4);
    EXPECT_EQ(strip.dump("SELECT OU,EH,EV,WH,WV,ZPS FROM A2 WHERE K=2 ORDER BY I1,OU"),
              "0|0|0|4|2|0;1|2|3|4|2|0;0|2|3|4|2|2;1|0|0|4|2|2");
}

} // namespace
} // namespace velmora
