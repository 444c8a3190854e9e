/*
 * Checks the engineering symbols drawn into a scaled diagram: ground hatching, level marks, load
 * areas and section forces. The tests set the window with show(), draw one symbol and read back
 * the recorded lines in page millimetres. Anchors follow the scale of the diagram, while the size
 * of a symbol may stay in page units, which the coarse scales bring out. Load areas also write to
 * the row, so their calls depend on order.
 */
#include "diagram_fixture.h"

namespace velmora {
namespace {

using enum Orientation;

TEST_F(Diagram, HatchingLiesUnderTheGroundLineForBothOrientations) {
    const float diagonal = std::sqrt(2.0F);
    for (const Orientation OY : {Normal, Reversed}) {
        show(likeThePage(Normal, OY));
        diagram.GELAENDESCHRAFFUR(20, 40, diagonal, 1, 0);
        // The anchor's y of 40 is the middle of 10 to 70 and so maps to the same page point in
        // both orientations. With a diagonal of the root of 2, a stroke moves 1 mm across and 1 mm
        // down, and one repeat is 4 mm long.
        EXPECT_EQ(takeLines(), "20,40 21,41 22,42 | 21,41 22,40 | 22,42 23,41 24,42 | 23,41 24,40");
        diagram.GELAENDESCHRAFFUR(20, 40, diagonal, 1, 90);
        EXPECT_EQ(takeLines(), "20,40 21,39 22,38 | 21,39 20,38 | 22,38 21,37 22,36 | 21,37 20,36");
    }

    DiagramSettings coarse = likeThePage();
    coarse.MX = coarse.MY = 2;
    for (const auto& [unit, end] : {std::pair{Coordinates::Area, "35,25"}, {Coordinates::Diagram, "25,25"}}) {
        show(coarse);
        diagram.GELAENDESCHRAFFUR(20, 40, diagonal, -1, 0, unit);
        diagram.GELAENDESCHRAFFUR(20, 40, diagonal, 5, 0, unit);
        // A count of -1 draws nothing, and five repeats have six strokes each. At a scale of 2 the
        // start is 15,25. In Area units the run keeps its 5 * 4 = 20 mm and ends at 35; in Diagram
        // units it halves to 10 and ends at 25.
        ASSERT_EQ(surface.lines().size(), 30U);
        EXPECT_EQ(spelled(surface.lines().back().p2()), end);
    }
}

TEST_F(Diagram, LevelMarkStandsOnItsTip) {
    DiagramSettings coarse = likeThePage();
    coarse.MY = 2;
    show(coarse);
    diagram.KOTENDREIECK(60, 70, 8, 0, true, TriangleFill::None);
    // Only the anchor is scaled: y is 10 + (70 - 10) / 2 = 40, while the base stays 8 mm wide and
    // 4 mm above the tip.
    EXPECT_EQ(takeLines(), "56,40 64,40 | 60,40 56,36 64,36 60,40 | 57,41 63,41 | 59,42 61,42");
    diagram.KOTENDREIECK(60, 70, 8, 90, false, TriangleFill(4));
    EXPECT_EQ(takeLines(), "60,36 60,44 | 60,40 64,36 64,44 60,40");

    for (const auto& [fill, left, right] :
         {std::tuple{TriangleFill::Right, 0, 34}, {TriangleFill::Left, 34, 0}, {TriangleFill::Both, 34, 34}}) {
        surface.clear();
        diagram.KOTENDREIECK(60, 70, 8, 0, false, fill);
        const auto raysEndingIn = [&](const QRectF& base) {
            return std::ranges::count_if(surface.lines(), [&](const QLineF& line) { return base.contains(line.p2()); });
        };
        // The strip starts at 56.1 to leave out the triangle's own corner at 56, and the strip for
        // the right half stops short of 64 likewise.
        EXPECT_EQ(raysEndingIn({56.1, 35.99, 3.9, 0.02}), left);
        EXPECT_EQ(raysEndingIn({60, 35.99, 3.9, 0.02}), right);
    }
}

TEST_F(Diagram, LoadAreasChooseTheirScaleOnceAndStackTheSecondSet) {
    const auto linesIn = [&](Colour colour) {
        QStringList found;
        // The sides of an arrow head are about 2.5 mm long, so this limit keeps only shafts and
        // outlines.
        for (const auto& line : surface.lines())
            if (line.pen.colour == colour && line.length() > 2.6) // not the heads
                found << spelled(line.p1()) + ' ' + spelled(line.p2());
        return found.join(" | ");
    };
    show();
    // The larger end load is hypot(24 + 12, 27) = 45.
    diagram.LASTFLAECHEN({20, 60}, {50, 50}, {EndLoad{12, 0, 9, 0}, EndLoad{24, 0, 12, 27}}, 2);
    // At 3 units per millimetre the largest load is 45 / 3 = 15 mm long. The first set rises 12 /
    // 3 = 4 and 24 / 3 = 8; the second starts from those ends, so 12 and 27 lead from 60,42 to
    // 69,38.
    EXPECT_EQ(row.read().MSP, 3);
    EXPECT_EQ(linesIn(colour::lightRed), "20,50 60,50 | 20,50 20,46 | 40,50 40,44 | 60,50 60,42 | 20,46 60,42");
    EXPECT_EQ(linesIn(colour::red), "20,46 20,43 | 40,44 44.5,40.5 | 60,42 69,38 | 20,43 69,38");
    EXPECT_TRUE(takeLines().contains("40,50 40.65,47.59 39.35,47.59 40,50")); // a head on the line

    // The scale in the row is kept although 90 now becomes 90 / 3 = 30 mm long.
    diagram.LASTFLAECHEN({20, 60}, {50, 50}, {EndLoad{90, 30}, EndLoad{90}}, 1);
    EXPECT_EQ(linesIn(colour::lightRed), "20,50 60,50 | 20,50 30,20 | 60,50 60,20 | 30,20 60,20");
    EXPECT_EQ(row.read().MSP, 3);
}

TEST_F(Diagram, SectionForceIsADoubleArrowAcrossOrBesideItsMember) {
    const std::tuple<ForceArrow, bool, const char*> cases[]{
        {ForceArrow::Across, true, "40,35 40,45"},
        {ForceArrow::Along, true, "35,38.75 45,38.75"},
        {ForceArrow::Along2, true, "35,38.75 45,38.75"},
        {ForceArrow::Across, false, nullptr},
        {ForceArrow(4), true, nullptr},
    };
    for (const auto& [type, withArrow, shaft] : cases) {
        show();
        diagram.SCHNITTKRAFT(20, 40, 60, 40, 10, type, withArrow);
        EXPECT_EQ(surface.pen, (Pen{LineStyle::Solid, 0.2F, colour::green}));
        // Eight lines are the member, the shaft and two heads of three sides each. Without an
        // arrow, or with an unknown type, only the member remains.
        EXPECT_EQ(surface.lines().size(), shaft ? 8U : 1U);
        EXPECT_TRUE(takeLines().startsWith("20,40 60,40" + (shaft ? " | " + QString(shaft) : QString())));
    }
}

} // namespace
} // namespace velmora
