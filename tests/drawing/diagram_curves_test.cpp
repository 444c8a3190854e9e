#include "diagram_fixture.h"

#include "drawing/diagram/curve.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<QPointF> bent{{30, 20}, {50, 30}, {90, 50}};

TEST_F(Diagram, LinesAndBoxesAreCutToFrameOrArea) {
    show();
    diagram.LINIE(-10, 20, 200, 20);
    diagram.LINIE(-10, 30, 200, 30, {}, Clip::WholeArea);
    diagram.LINIE(130, 40, 100, 0, colour::red);
    diagram.LINIE(0, 40, 9, 50, colour::red);
    const auto boxes = surface.drawn<shape::Rectangle>();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].area, QRectF(100, 10, 10, 30));
    EXPECT_EQ(boxes[0].fill, Fill::Solid);
    EXPECT_EQ(boxes[0].pen.colour, colour::red);
    EXPECT_EQ(surface.pen.colour, colour::black);
    EXPECT_EQ(takeLines(), "10,20 110,20 | 0,30 120,30");
}

TEST_F(Diagram, ALongCurveIsCutLikeAShortOne) {
    std::vector<QPointF> curve;
    for (int i = 0; i <= 40000; ++i)
        curve.emplace_back(20 + i / 1000.0, 30);
    for (const auto& [last, end] : {std::pair{QPointF(60, 50), "60,50"}, {QPointF(60, 90), "60,70"}}) {
        show();
        curve.back() = last;
        diagram.POLYGON(curve);
        const auto lines = surface.lines();
        ASSERT_EQ(lines.size(), 40000U);
        EXPECT_EQ(spelled(lines.back().p2()), end);
    }
}

TEST_F(Diagram, ALineAlongALimitIsDrawnHoweverTheScaleRounds) {
    for (int range = 1; range <= 110; ++range) {
        show({.OX = Orientation::Normal,
              .RL = 10,
              .RR = 5,
              .RO = 6,
              .RU = 25,
              .XMAX = float(range),
              .YMAX = float(range)});
        diagram.POLYGON({QPointF(0, range), QPointF(range, range), QPointF(range, 0)}, {.PSIT = Vertices::All});
        ASSERT_EQ(takeLines(), "10,55 115,55 115,6") << range;
    }
}

TEST_F(Diagram, TextIsAnchoredOnPageAreaOrDiagramAndKeptInside) {
    diagram.EXDL = 100;
    show();
    diagram.TEXT(103, 4, "page");
    diagram.TEXT(3, 5, "area", {.KO = Coordinates::Area});
    diagram.TEXT(9.1F, 20, "diagram", {.KO = Coordinates::Diagram});
    diagram.TEXT(8.9F, 20, "in the margin", {.KO = Coordinates::Diagram});
    diagram.TEXT(98, 4, "beside the area");
    QStringList places;
    for (const auto& text : surface.drawn<shape::Text>())
        places << spelled(text.at);
    EXPECT_THAT(places, ElementsAre("103,4", "103,5", "109.1,20"));
}

TEST_F(Diagram, EachCurveStyleJoinsTheVerticesInItsOwnWay) {
    const char* const upright = "15,15 30,15 30,25 50,25 50,40 90,40 90,60 15,60";
    const char* const lines[]{
        "30,20 50,30 90,50",
        "20,65 20,20 40,20 40,30 70,30 70,50 110,50 110,65",
        upright,
        "",
        "15,65 15,20 30,20 30,30 50,30 50,50 90,50 90,65",
        "15,65 30,65 30,20 50,20 50,30 90,30 90,50 15,50",
        "15,65 30,20 30,30 50,30 50,50 90,50",
        upright,
        "15,20 30,20 30,25 50,25 50,40 90,40 90,50 15,50",
        "",
    };
    show();
    for (int style = 0; style <= 9; ++style) {
        diagram.EPTYP = CurveStyle(style);
        diagram.POLYGON(bent, {.base = QPointF(15, 65)});
        EXPECT_EQ(surface.drawn<shape::Dot>().size(), style == 3 ? 3U : 0U);
        EXPECT_EQ(takeLines(), lines[style]) << style;
    }
    diagram.EPTYP = CurveStyle::RisingSteps;
    diagram.POLYGON({{30, 20}});
    EXPECT_EQ(takeLines(), "10,10 10,20 30,20 30,10"); // the base is the window's corner
    EXPECT_THAT(user.boxes, IsEmpty());
}

TEST_F(Diagram, OnlyAFlagOfOneDrawsItsSegment) {
    show();
    const std::vector<float> X{20, 30, 40, 50, 60}, Y{20, 20, 20, 20, 20, 99};
    const std::vector<int> flags{1, 0, 1, -1};
    diagram.POLYGON(X, Y, {.BOL = flags});
    EXPECT_EQ(takeLines(), "20,20 30,20 | 40,20 50,20");
}

TEST(Curve, VerticesAreChosenByCodeOrAtEvenSteps) {
    const std::tuple<Vertices, std::size_t, std::vector<std::size_t>> cases[]{
        {Vertices::None, 3, {}},           {Vertices::First, 3, {0}},
        {Vertices::Last, 3, {2}},          {Vertices::FirstAndLast, 4, {0, 3}},
        {Vertices::FirstAndLast, 1, {0}},  {Vertices(-7), 3, {0, 1, 2}},
        {evenlySpaced(3), 11, {0, 5, 10}}, {evenlySpaced(3), 10, {0, 4, 8}},
        {evenlySpaced(9), 3, {0, 1, 2}},   {Vertices::Last, 0, {}},
    };
    for (const auto& [choice, count, expected] : cases)
        EXPECT_EQ(chosenVertices(choice, count), expected) << int(choice) << " of " << count;
}

TEST_F(Diagram, AVertexOnTheFrameGetsItsNumberButNoMarker) {
    show();
    diagram.POLYGON({{10, 20}, {50, 30}}, {.PSIT = Vertices::All, .PSTYP = PointMarker::Circle, .PNR = Vertices::All});
    const auto circles = surface.drawn<shape::Circle>();
    ASSERT_EQ(circles.size(), 1U);
    EXPECT_EQ(spelled(circles[0].centre), "50,30");
    ASSERT_THAT(surface.texts(), ElementsAre("0", "1"));
    EXPECT_EQ(spelled(surface.drawn<shape::Text>()[1].at), "51,29");
}

TEST_F(Diagram, LabelsStandAtTheirFifteenPositions) {
    // Which point of the text, in shares of its width and height, lies where, and the text's angle.
    const std::tuple<double, double, const char*, int> places[]{
        {0.5, 1, "70,50", -45}, {0.5, 1, "80,60", 0}, {0.5, 0, "80,60", 0}, {0, 0.5, "82,60", 0}, {1, 0.5, "78,60", 0},
        {0.5, 1, "30,40", 90},  {0.5, 1, "30,30", 0}, {0.5, 0, "30,30", 0}, {0, 0.5, "32,30", 0}, {1, 0.5, "28,30", 0},
        {0.5, 1, "45,45", 18},  {1, 0, "78,60", 0},   {1, 1, "78,60", 0},   {0, 0, "82,60", 0},   {0, 1, "82,60", 0},
    };
    for (int position = 0; position < 15; ++position) {
        show();
        diagram.POLYGON({{30, 30}, {30, 50}, {60, 40}, {80, 60}},
                        {.TEXT = "label", .LAGETEXT = LabelPosition(position)});
        const auto& [along, down, point, angle] = places[position];
        const auto label = surface.drawn<shape::Text>().at(0);
        EXPECT_EQ(pointOf(label, along, down), point) << position;
        EXPECT_EQ(label.angle, angle) << position;
    }
    show();
    diagram.POLYGON(bent, {.TEXT = "unknown position", .LAGETEXT = LabelPosition(15)});
    diagram.POLYGON({{30, 30}}, {.TEXT = "no segment", .LAGETEXT = LabelPosition::AlongMiddle});
    EXPECT_THAT(surface.texts(), IsEmpty());
}

TEST(Curve, ArrowHeadsSitOnTheChosenSegments) {
    const std::vector<QPointF> vertices{{0, 0}, {1, 0}, {2, 0}};
    const QStringList expected[]{
        {}, {"1>2"}, {"1>0"}, {"1>0", "1>2"}, {"0>1", "1>2"}, {"1>0", "2>1"}, {"0>1", "1>0", "1>2", "2>1"}, {}};
    for (int code = 0; code <= 7; ++code) {
        QStringList shafts;
        for (const QLineF& shaft : arrowShafts(ArrowHeads(code), vertices))
            shafts << QString("%1>%2").arg(shaft.x1()).arg(shaft.x2());
        EXPECT_THAT(shafts, testing::UnorderedElementsAreArray(expected[code])) << code;
    }
}

TEST_F(Diagram, AHeadIsAClosedTriangleOfAtMostHalfItsShaft) {
    show();
    // The sides lie 15 degrees off the shaft: cos = 0.966, sin = 0.259.
    diagram.POLYGON({{20, 20}, {30, 20}}, {.LAGEPFEIL = ArrowHeads::AtLast});
    EXPECT_EQ(takeLines(), "20,20 30,20 27.59,19.35 27.59,20.65 30,20");
    diagram.PFEIL(20, 23, 20, 20);
    EXPECT_EQ(takeLines(), "20,20 19.61,21.45 20.39,21.45 20,20");
}

TEST_F(Diagram, MarkerColoursHoldForOneCurveAndAreRemembered) {
    show();
    diagram.LINIENEINSTELLUNGEN(LineStyle::Dash, 0.5, colour::grey);
    for (const auto& [marker, expected] : {std::pair{9, colour::black},
                                           {5, colour::lightGreen},
                                           {3, colour::red},
                                           {-1, colour::red},
                                           {7, colour::black}}) {
        surface.clear();
        diagram.POLYGON(bent, {.PSIT = Vertices::All, .PSTYP = PointMarker(marker), .TEXT = "a", .FARBEN = true});
        for (const Mark& mark : surface.marks())
            EXPECT_EQ(mark.pen.colour, expected) << marker;
        EXPECT_EQ(surface.pen, (Pen{LineStyle::Dash, 0.5, colour::grey}));
    }
}

} // namespace
} // namespace velmora
