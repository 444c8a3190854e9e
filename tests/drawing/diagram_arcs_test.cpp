#include "diagram_fixture.h"

namespace velmora {
namespace {

using enum Orientation;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float quarter = quarterTurn, half = halfTurn;

class DiagramArcs : public Diagram {
protected:
    /// Each arc as "start,end" in degrees counter-clockwise.
    QStringList arcs() const {
        QStringList found;
        for (const auto& arc : surface.drawn<shape::Arc>())
            found << QString("%1,%2").arg(qRound(arc.start / degree) % 360).arg(qRound(arc.end / degree) % 360);
        return found;
    }
};

TEST_F(DiagramArcs, RadiusInDiagramUnitsIsMeasuredAlongTheStartAngle) {
    DiagramSettings unequal = likeThePage();
    unequal.MY = 2;
    diagram.EXDL = 5;
    show(unequal);
    diagram.KREIS(60, 50, 8);
    diagram.KREIS(60, 50, 8, {.AL1 = quarter, .AL2 = 5 * quarter});
    diagram.KREIS(60, 50, 8, {.KO = Coordinates::Area});
    diagram.KREIS(60, 50, -8, {.KO = Coordinates::Page});
    diagram.KREIS(60, 50, 8, {.KO = Coordinates(3)});
    QStringList circles;
    for (const auto& circle : surface.drawn<shape::Circle>())
        circles << spelled(circle.centre) + " r" + QString::number(circle.radius, 'f', 1);
    EXPECT_THAT(circles, ElementsAre("65,30 r8.0", "65,30 r4.0", "65,50 r8.0", "60,50 r8.0"));
}

TEST_F(DiagramArcs, OnlyTheAnglesOfACutCircleTurnWithTheAxes) {
    const std::tuple<Orientation, Orientation, const char*> cases[]{{Normal, Normal, "0,30"},
                                                                    {Reversed, Normal, "150,180"},
                                                                    {Normal, Reversed, "330,0"},
                                                                    {Reversed, Reversed, "180,210"}};
    for (const auto& [OX, OY, cut] : cases) {
        show(likeThePage(OX, OY));
        diagram.KREIS(60, 40, 30, {.AL2 = half / 6});
        diagram.KREIS(60, 40, 31, {.AL2 = half / 6});
        EXPECT_THAT(arcs(), ElementsAre("0,30", cut));
    }
}

TEST_F(DiagramArcs, OnlyThePartsInTheFrameAreDrawn) {
    struct Case {
        float x, y, radius, start, end;
        QStringList arcs;
    };
    const Case cases[]{
        {8, 68, 6, 3 * quarter, 0, {"0,71"}}, // acos(2/6) = 70.5 degrees
        {8, 68, 6, 0, quarter, {"341,0"}},    // asin(2/6) = 19.5 degrees
        {10, 70, 5, 0, 0, {"0,90"}},
        {60, 40, 52, 0, 0, {"16,35", "145,164", "196,215", "325,344"}}, // acos(50/52), asin(30/52)
        {60, 40, 40, 0, 0, {"131,229", "311,49"}},
        {13, 14, 5, 0, 0, {"233,53"}}, // exactly through a corner
        {5, 40, 5, 0, 0, {}},
        {60, 40, 59, 0, 0, {}},
    };
    for (const Case& c : cases) {
        show();
        diagram.KREIS(c.x, c.y, c.radius, {.AL1 = c.start, .AL2 = c.end});
        EXPECT_THAT(arcs(), testing::UnorderedElementsAreArray(c.arcs));
        EXPECT_EQ(std::ssize(surface.marks()), c.arcs.size());
        EXPECT_THAT(user.boxes, IsEmpty());
    }
}

TEST_F(DiagramArcs, ChordsAreTenDegreesAndEndOnTheEndAngle) {
    show(likeThePage(Normal, Normal));
    diagram.KREIS(60, 40, 10, {.AL2 = 25 * half / 180, .BOKREISP = true});
    EXPECT_EQ(takeLines(), "70,40 69.85,38.26 69.4,36.58 69.06,35.77");
    diagram.KREIS(60, 40, 10, {.AL2 = 2 * half, .BOKREISP = true});
    EXPECT_EQ(surface.lines().size(), 36U);

    for (const auto& [OX, lines] : {std::pair{Normal, "70,40 69.85,41.74"}, {Reversed, "50,40 50.15,41.74"}}) {
        show(likeThePage(OX, Reversed));
        diagram.KREIS(60, 40, 10, {.AL2 = half / 18, .BOKREISP = true});
        diagram.KREIS(60, 40, 10, {.AL1 = 1, .AL2 = 1, .BOKREISP = true});
        EXPECT_EQ(takeLines(), lines);
    }
}

TEST_F(DiagramArcs, MomentSymbolIsTheUpperHalfWithItsHeadLeftEvenWhenCut) {
    for (const auto& [y, visible] : {std::pair{40, QStringList{"0,180"}}, {15, {"150,180", "0,30"}}}) {
        show();
        diagram.KREIS(60, y, -10, {.AL2 = half, .LAGEPFEIL = ArcEnds::HeadAtEnd});
        EXPECT_EQ(arcs(), visible);
        // The base lies 0.25 rad along the arc, at the radii 10 -/+ 0.67.
        EXPECT_EQ(takeLines(), QString("50,%1 50.96,%2 49.66,%3 50,%1").arg(y).arg(y - 2.31).arg(y - 2.64));
    }
}

TEST_F(DiagramArcs, HeadsAndDotsSitOnTheEndsOfTheArcAsDrawn) {
    const std::tuple<ArcEnds, QStringList, QStringList> cases[]{
        {ArcEnds::HeadAtEnd, {"60,30"}, {}},          {ArcEnds::HeadAtStart, {"70,40"}, {}},
        {ArcEnds::BothHeads, {"60,30", "70,40"}, {}}, {ArcEnds::DotToHead, {"60,30"}, {"70,40"}},
        {ArcEnds::HeadToDot, {"70,40"}, {"60,30"}},   {ArcEnds(6), {}, {}},
    };
    for (const auto& [ends, expectedTips, expectedDots] : cases) {
        show(likeThePage(Normal, Normal));
        diagram.KREIS(60, 40, 10, {.AL2 = quarter, .LAGEPFEIL = ends});
        QStringList tips, dots;
        for (const auto& head : surface.drawn<shape::Polyline>()) {
            tips << spelled(head.points[0]);
            EXPECT_TRUE(QRectF(60, 29, 11, 11).contains(head.points[1]));
        }
        for (const auto& dot : surface.drawn<shape::Circle>())
            dots << spelled(dot.centre);
        EXPECT_EQ(tips, expectedTips);
        EXPECT_EQ(dots, expectedDots);
    }
}

} // namespace
} // namespace velmora
