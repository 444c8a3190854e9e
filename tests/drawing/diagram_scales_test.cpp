/*
 * Follows a diagram from its stored row to its drawn axes. SKALEN reads margins, limits and scales
 * from the row, fits the window with the candidate lists, stores part of the result and draws
 * axes, grid and numbers. KOORDTRANS, TEXT and POLYGON then work in that window, so the tests
 * write the row and set the axes before they call SKALEN. The window in use can differ from the
 * stored one, hence the separate checks of settings() and of table G0.
 */
#include "diagram_fixture.h"

namespace velmora {
namespace {

using enum Orientation;
using testing::ElementsAre;
using testing::IsEmpty;

/// Ranges of 50, 100 or 200 in two intervals, without grid or numbers.
const CandidateLists halves{{-100, -50, 0, 50, 100}, {50, 100, 200}, {2, 2, 2}, {0, 0, 0}, {0, 0, 0}};
const QString window = "SELECT XMIN, XMAX, YMIN, YMAX, MX, MY FROM G0";

TEST_F(Diagram, StartsOnTheMarkedRecordAndUsesOnlyItsRow) {
    db.insert("E1", {{"ID", 3}, {"KEN", "other"}, {"AKT", false}});
    db.insert("E1", {{"ID", 40000}, {"KEN", "marked"}, {"AKT", true}});
    DiagramRow(run, 3, 21).replace(likeThePage());
    clsGRAFIK marked(run);
    marked.EIDOBJEKT = 21;
    marked.EOBJEKT(surface);
    marked.SKALEN();

    // Without a row there are no margins and both axes are reversed.
    EXPECT_EQ(spelled(marked.KOORDTRANS(20, 30)), "100,30");
    // The window in use is 120 wide, as 120 - 20 = 100 shows, yet only the two scales of 1 reached
    // the row of record 40000. The row of record 3, which is not marked, stays as written.
    EXPECT_EQ(DiagramRow(run, 40000, 21).read(), (DiagramSettings{.MX = 1, .MY = 1}));
    EXPECT_EQ(DiagramRow(run, 3, 21).read(), likeThePage());
}

TEST_F(Diagram, SizeResetsTheCandidatesAndGridCountsPresetTheNumbers) {
    diagram.ELXMIN = {1, 2, 3};
    diagram.ELX(50);
    diagram.ELYGIT({0, 1, 2});
    // ELX(50) replaces the earlier list instead of adding to it. The 80 in ELYDIFF is the height
    // of the surface.
    EXPECT_THAT(diagram.ELXMIN, ElementsAre(0, 50));
    EXPECT_THAT(diagram.ELYDIFF, ElementsAre(80));
    EXPECT_THAT(diagram.ELXZL, ElementsAre(0));
    EXPECT_THAT(diagram.ELYZL, ElementsAre(0, 1, 2));
}

TEST_F(Diagram, TransformFollowsOrientationAndAreaAndInverts) {
    diagram.EXDL = 15;
    diagram.EYDO = 5;
    const std::tuple<Orientation, Orientation, const char*> cases[]{
        {Normal, Normal, "31,27"}, {Reversed, Normal, "27,27"}, {Normal, Reversed, "31,19"}, {{}, {}, "27,19"}};
    for (const auto& [OX, OY, expected] : cases) {
        show({.OX = OX, .OY = OY, .RL = 10, .RO = 10, .MX = 0.5, .MY = 0.25, .XMAX = 4, .YMIN = 1, .YMAX = 5});
        // With both axes Normal, x is 15 + 10 + (3 - 0) / 0.5 = 31 and y is 5 + 10 + (5 - 2) /
        // 0.25 = 27. Reversed measures from the other limit, x from XMAX and y from YMIN. An
        // orientation of {} behaves like Reversed.
        const QPointF page = diagram.KOORDTRANS(3, 2);
        EXPECT_EQ(spelled(page), expected);
        EXPECT_EQ(spelled(diagram.KOORDTRANSINV(page.x(), page.y())), "3,2");
        // The logarithmic inverse raises ten to the linear result, here 10^2 = 100.
        EXPECT_EQ(spelled(diagram.KOORDTRANSINV(page.x(), page.y(), ScaleType::Linear, ScaleType::Logarithmic)),
                  "3,100");
    }
}

TEST_F(Diagram, StoresOnlyTheLimitsFromTheDataAndTheScalesItComputed) {
    const std::vector<float> X{-7, 33}, Y{5, 90};
    diagram.xAxis = {.minFromData = true, .maxFromData = true, .candidates = halves};
    diagram.yAxis = {.candidates = halves};
    row.replace({.RL = 10, .RR = 10, .RO = 10, .RU = 20, .YMAX = 70});

    // The minimum -50 is the nearest candidate below -7. A range of 50 would end at 0 and miss 33,
    // so 100 is taken. The scales stay 0 in the row.
    diagram.SKALEN(Scaling::FitLimitsOnly, X, Y);
    EXPECT_EQ(dump(window), "-50|50|0|70|0|0");
    EXPECT_THAT(surface.marks(), IsEmpty());

    // The frame is 100 by 50 mm, so MX is 100 / 100 = 1. The stored y limits, 0 to 70, need the
    // range of 100, so MY is 100 / 50 = 2. YMAX grows to 100 in settings() but stays 70 in the
    // row, because this axis does not take its limits from the data.
    diagram.SKALEN(Scaling::FitData, X, Y);
    EXPECT_EQ(dump(window), "-50|50|0|70|1|2");
    EXPECT_EQ(diagram.settings().YMAX, 100);

    // With MYMX at 1, the MX written here survives the next SKALEN.
    row.write({{"MYMX", 1}, {"MX", 4}});
    diagram.SKALEN();
    EXPECT_EQ(dump(window), "-50|50|0|70|4|2");
}

TEST_F(Diagram, EqualScalesDeriveOneAxisFromTheOther) {
    diagram.xAxis = diagram.yAxis = {
        .candidates = {{0}, {30, 50, 60, 100, 200}, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}};
    DiagramSettings stored = likeThePage();
    stored.YMAX = 40;
    // With rule 1 the x range leads: 100 / 100 = 1, so the 60 mm of height show 60 units and YMAX
    // is 10 + 60 = 70. The other two rules give y the lead: 30 / 60 = 0.5, so the 100 mm of width
    // show 50 units and XMAX is 60. The row keeps its own limits throughout.
    for (const auto& [rule, maxima] : {std::pair{1.0F, "110,70"}, {1.5F, "60,40"}, {2.5F, "60,40"}}) {
        row.replace(stored);
        diagram.EXYIT(rule);
        diagram.SKALEN();
        EXPECT_EQ(spelled({diagram.settings().XMAX, diagram.settings().YMAX}), maxima);
        EXPECT_EQ(diagram.settings().MX, diagram.settings().MY);
        EXPECT_EQ(dump("SELECT XMAX, YMAX FROM G0"), "110|40");
    }
}

TEST_F(Diagram, AxesLieOnOrOutsideAnEdgeWithTheirTicksOutward) {
    struct Case {
        int x, y;
        const char* lines;
    };
    // A placement of 1 or -1 lies on the edge itself, and the sign picks the edge. Larger sizes
    // are the distance from the frame in millimetres: 9 gives 70 + 9 = 79, and -3 for y gives 110
    // + 3 = 113. Zero draws no axis.
    const Case cases[]{
        {1, 0, "10,70 110,70 | 10,70 10,71.5 | 110,70 110,71.5"},
        {-1, 0, "10,10 110,10 | 10,10 10,8.5 | 110,10 110,8.5"},
        {9, 0, "10,79 110,79 | 10,79 10,80 | 110,79 110,80"}, // cut to the area
        {-2, 0, "10,8 110,8 | 10,8 10,6.5 | 110,8 110,6.5"},
        {0, 1, "10,10 10,70 | 10,10 8.5,10 | 10,70 8.5,70"},
        {0, -3, "113,10 113,70 | 113,10 114.5,10 | 113,70 114.5,70"},
        {0, 0, ""},
    };
    for (const Case& c : cases)
        for (const auto& [OX, OY] : {std::pair{Normal, Reversed}, {Reversed, Normal}}) {
            row.replace(likeThePage(OX, OY));
            diagram.xAxis = {.candidates = {{0}, {100}, {1}, {0}, {0}}, .placement = c.x};
            diagram.yAxis = {.candidates = {{0}, {60}, {1}, {0}, {0}}, .placement = c.y};
            diagram.SKALEN();
            QStringList lines;
            for (const QLineF& line : surface.lines())
                lines << spelled(line.p1()) + ' ' + spelled(line.p2());
            // The comparison ignores order, so one list of lines serves both pairs of
            // orientations.
            EXPECT_THAT(lines, testing::UnorderedElementsAreArray(QString(c.lines).split(" | ", Qt::SkipEmptyParts)));
            surface.clear();
        }
}

TEST_F(Diagram, AxesCarryGridNumbersAndTitle) {
    row.replace(likeThePage(Reversed, Normal));
    diagram.xAxis = {.candidates = {{0}, {100}, {4}, {2}, {2}}, .title = "x", .format = "0.0"};
    diagram.yAxis = {.candidates = {{0}, {60}, {3}, {0}, {1}}, .title = "z"};
    diagram.SKALEN();

    ASSERT_THAT(surface.texts(), ElementsAre("10,0", "60,0", "110,0", "x", "10", "70", "z"));
    EXPECT_THAT((std::array{diagram.NTEILX(), diagram.NGITX(), diagram.NZLX()}), ElementsAre(4, 2, 2));
    EXPECT_THAT((std::array{diagram.NTEILY(), diagram.NGITY(), diagram.NZLY()}), ElementsAre(3, 0, 1));
    const auto texts = surface.drawn<shape::Text>();
    // The x axis is reversed, so its first number, 10, stands at the right edge, centred 2 mm
    // below the frame. The title follows in a row of its own, 4 mm lower.
    EXPECT_EQ(pointOf(texts[0], 0.5, 0), "110,72");
    EXPECT_EQ(pointOf(texts[3], 0.5, 0), "60,76");
    EXPECT_EQ(texts[4].angle, 90);
    EXPECT_EQ(pointOf(texts[4], 0.5, 1), "8,70");
    EXPECT_EQ(pointOf(texts[6], 0.5, 1), "8,40"); // between the two numbers
    // Two grid intervals give three lines, drawn by rising value and therefore from right to left.
    EXPECT_TRUE(takeLines().contains("| 110,10 110,70 | 60,10 60,70 | 10,10 10,70 |"));
}

TEST_F(Diagram, LogarithmicAxisIsStoredInValuesAndDrawnInDecades) {
    row.replace(likeThePage());
    diagram.xAxis = {true, true, ScaleType::Logarithmic, {{0.01F, 100}, {}, {1}, {1}, {1}}, "", "0.##"};
    diagram.yAxis = {.placement = 0};
    diagram.SKALEN(Scaling::FitData, std::vector<float>{0.3F, 40});

    // The window spans four decades, from -2 to 2, on 100 mm, so MX is 4 / 100 = 0.04.
    EXPECT_EQ(dump(window), "0.01|100|10|70|0.04|1");
    EXPECT_THAT(surface.texts(), ElementsAre("0,01", "0,1", "1", "10", "100"));
    surface.clear();
    diagram.TEXT(10, 30, "a", {.KO = Coordinates::Diagram});
    // The logarithm of 10 is 1, so x is 10 + (1 + 2) / 0.04 = 85.
    EXPECT_EQ(spelled(surface.drawn<shape::Text>().at(0).at), "85,30");
    // A value of -5 has no logarithm; it lands where 1 would, at 10 + (0 + 2) / 0.04 = 60.
    diagram.POLYGON({{0.1, 20}, {10, 30}, {-5, 40}});
    EXPECT_EQ(takeLines(), "35,20 85,30 60,40");
}

TEST_F(Diagram, ScrollBarsPanADiagramThatIsLargerThanItsArea) {
    QWidget picture;
    ScrollBar across(Qt::Horizontal, &picture), down(Qt::Vertical, &picture);
    diagram.EXBALKEN = &across;
    diagram.EYBALKEN = &down;
    diagram.xAxis = diagram.yAxis = {};
    DiagramSettings wide = likeThePage();
    wide.MX = 0.25; // 400 mm in a frame of 100
    wide.MY = 1;
    row.replace(wide);
    across.setValue(5004);
    down.setValue(7000);
    diagram.SKALEN();

    EXPECT_TRUE(across.shown());
    // The bar is 5 mm thick and stops 5 mm short of the right side, where the upright bar has its
    // strip.
    EXPECT_EQ(across.area(), QRectF(0, 75, 115, 5));
    EXPECT_EQ(across.pageStep(), 2530);
    EXPECT_EQ(across.singleStep(), 51);
    // In y, 60 units at a scale of 1 just fill the 60 mm frame, so this bar stays hidden and its
    // 7000 goes back to 0.
    EXPECT_FALSE(down.shown());
    EXPECT_EQ(down.value(), 0);
    EXPECT_THAT(surface.marks(), IsEmpty());
    diagram.POLYGON({{10, 20}, {60, 20}});
    // The pan is 150 mm: 60 lies at 10 + 50 / 0.25 - 150 = 60, while the start is cut off at the
    // frame.
    EXPECT_EQ(takeLines(), "10,20 60,20"); // from -140

    // Paper shows the same part and leaves the bars alone.
    Recorder paper({120, 80}, Medium::Paper);
    diagram.EOBJEKT(paper);
    diagram.xAxis = diagram.yAxis = {};
    row.write({{"MY", 0.5}});
    down.setValue(10000);
    diagram.SKALEN();
    // At 0.5 the height is 120 mm, 60 more than the frame. The bar at 10000 pans by those 60, so
    // 70 lies at 10 + 60 / 0.5 - 60 = 70, the lower edge.
    EXPECT_EQ(spelled(diagram.KOORDTRANS(60, 70)), "60,70");
    EXPECT_FALSE(down.shown());

    diagram.EOBJEKT(surface);
    diagram.yAxis = {};
    diagram.SKALEN();
    EXPECT_EQ(down.area(), QRectF(115, 0, 5, 75));
}

TEST_F(Diagram, NumbersThatRoundToZeroHaveNoSign) {
    // The numbers fall on -0.8, -0.4 and 0. The middle one rounds to zero and must not read -0.
    row.replace({.OX = Normal, .RL = 10, .RR = 10, .RU = 10, .XMIN = -0.8F});
    diagram.xAxis = {.candidates = {{0}, {0.8F}, {2}, {0}, {2}}, .format = "#0"};
    diagram.SKALEN();
    EXPECT_THAT(surface.texts(), ElementsAre("-1", "0", "0"));
}

} // namespace
} // namespace velmora
