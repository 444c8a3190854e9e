/*
 * Checks what the sketches of pages 1 and 3 and their legends draw for a stored record, by
 * comparing strokes, arcs and texts with places in metres. DrawnFigure converts the places on the
 * picture, with the head of the body at 65/32 mm and 11 mm to the metre, so expected paths read as
 * x and depth. The pages take their data from the database: a test changes tables before a page is
 * loaded, or closes or redraws it afterwards. Tests for one page use the two aliases of
 * RoundRecord, and BothSketches runs its tests once for each page.
 */
#include "round_record.h"

#include <numbers>

namespace velmora {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

using InputSketch = RoundRecord;
using ResultSketch = RoundRecord;

// Strokes are picked by their whole pen, so the width tells the thin blue water level from the
// bold blue water pressure. The checks for missing lines mean something only while these pens
// match those of the sketches.
constexpr Pen black{};
constexpr Pen red{.colour = colour::lightRed};
constexpr Pen blue{.colour = colour::lightBlue};
constexpr Pen boldRed{.width = 0.2, .colour = colour::lightRed};
constexpr Pen boldGreen{.width = 0.2, .colour = colour::green};
constexpr Pen boldBlue{.width = 0.2, .colour = colour::lightBlue};
constexpr Pen dottedCyan{LineStyle::Dot, 0.2, colour::lightCyan};
constexpr Pen dashedCyan{LineStyle::Dash, 0.2, colour::lightCyan};

// The largest horizontal line load is 25 * L * KAP1 = 150 kN/m, so 50 kN/m are drawn 1 m long.
TEST_F(InputSketch, PressuresAreLineLoadsWithTheirOwnShapeFactors) {
    store();
    const DrawnFigure sketch = inputSketch();
    // Left, 10 * 4 * 0.75 = 30 kN/m reach 0.6 m out from the face. Right, 12.5 * 4 * 0.5 = 25 kN/m
    // reach 0.5 m, and the vertical 100 * 4 * 0.5 = 200 kN/m lift the end by 4 m, from depth 7 to
    // 3.
    EXPECT_THAT(sketch.lines(boldRed), ArePaths({{{-1, 1}, {-1.6, 7}}, {{1, 0}, {1.5, 3}}}));
    EXPECT_THAT(sketch.lines(boldGreen), ArePaths({{{-1, 1}, {-1.6, 4}, {-2.2, 4}, {-4, 6.4}}, {{1, 0}, {3, 7}}}));
    // Water is multiplied by L but by no shape factor: 12.5 * 4 = 50 kN/m give 1 m. The single
    // point on the right becomes a stroke out and back.
    EXPECT_THAT(sketch.lines(boldBlue), ArePaths({{{-1, 2}, {-2, 6.8}, {-1, 7}}, {{1, 3}, {1.4, 3}, {1, 3}}}));
    EXPECT_THAT(picture(1, 116).texts(), Contains("45,5 kN/m")); // 150 kN/m on 33 mm

    EXPECT_THAT(sketch.lines(blue), IncludePaths({{{-1, 2}, {-2.8, 2}}}));
    EXPECT_THAT(sketch.lines(blue), Not(IncludePaths({{{1, 3}, {2.8, 3}}}))) << "a single point makes no water level";
}

TEST_F(InputSketch, SpatialRuleReplacesTheShapeFactor) {
    input.body.EBERP = PressureRule::Spatial;
    store();
    // 25 * 4 * (1 + 0.45 * 7/4) = 178.75 kN/m on 33 mm.
    EXPECT_THAT(picture(1, 116).texts(), Contains("54,2 kN/m"));
}

TEST_F(InputSketch, PressuresThatCannotBeScaledGiveOneBoxAndNoOutline) {
    input.body.EBERP = PressureRule::Spatial;
    // The spatial rule divides the depth by L, as in the 7/4 of the test above, so L = 0 leaves no
    // usable pressure.
    input.body.L = 0;
    store();
    EXPECT_THAT(inputSketch().lines(boldGreen), IsEmpty());
    EXPECT_THAT(picture(1, 116).texts(), Contains("0,0 kN/m"));
    // This has to stop the test on failure, since front() needs a box to read.
    ASSERT_EQ(user.boxes.size(), 1);
    EXPECT_TRUE(user.messages().front().startsWith("Bild 111: QX-Fehler: 11"));
    // TearDown expects that no box is left, so the one asked for here is removed.
    user.boxes.clear();
}

TEST_F(InputSketch, BodyEndsAtTheFirstDepthAndItsFacesGoOnDashed) {
    store();
    const DrawnFigure sketch = inputSketch();
    EXPECT_THAT(sketch.lines({.width = 0.2}), ArePaths({{{-1, 0}, {1, 0}, {1, 5}, {-1, 5}, {-1, 0}}}));
    EXPECT_THAT(sketch.lines({LineStyle::Dash}), ArePaths({{{-1, 5}, {-1, 7}}, {{1, 5}, {1, 7}}}));
}

// The largest component is a vertical one of 120 kN/m, so 40 kN/m are drawn 1 m long.
TEST_F(ResultSketch, StoredLineLoadsAreNotMultipliedByTheWidthAgain) {
    store();
    const DrawnFigure sketch = resultSketch();
    // Each boundary has two rows, OU 0 and 1, so the outline can jump there: at depth 3 on the
    // left from 40 to 80 kN/m, which is from 1 m to 2 m beside the face. The 20 kN/m of vertical
    // pressure lift the first of these points by 0.5 m to 2.5.
    EXPECT_THAT(sketch.lines(boldGreen), ArePaths({{{-1, 0}, {-1.5, 0}, {-2, 2.5}, {-3, 3}, {-3.5, 7}, {-1, 7}},
                                                   {{1, 0}, {1.5, 3}, {2.5, 4}, {1, 7}}}));
    EXPECT_THAT(sketch.lines(boldBlue),
                ArePaths({{{-1, 0}, {-1, 3}, {-2, 7}, {-1, 7}}, {{1, 0}, {1.25, 3}, {1.5, 6}, {1, 7}}}));
    EXPECT_THAT(picture(3, 16).texts(), Contains("36,4 kN/m")); // 120 kN/m on 33 mm

    // The right water level is drawn here although its line has a single point, unlike on page 1.
    EXPECT_THAT(sketch.lines(blue), IncludePaths({{{-1, 2}, {-2.8, 2}}, {{1, 3}, {2.8, 3}}}));
    EXPECT_THAT(sketch.lines(black), IncludePaths({{{-1, 0}, {1, 0}, {1, 7}, {-1, 7}, {-1, 0}}}));
}

TEST_F(ResultSketch, EachOptionAddsItsLinesWhenItIsExactlyOne) {
    const struct {
        const char* option;
        Pen pen;
        testing::Matcher<std::vector<QLineF>> lines;
    } cases[]{
        {"STERD", boldGreen, IncludePaths({{{-2, 2.5}, {-1, 3}}, {{-3, 3}, {-1, 3}}, {{1.5, 3}, {1, 3}}})},
        {"STERDD", dashedCyan, ArePaths({{{-2.5, 4}, {-3, 4.5}, {-1, 5}}, {{2.5, 6}, {2, 5}, {1, 5}}})},
        {"STWA", boldBlue, IncludePaths({{{1.25, 3}, {1, 3}}})},
    };
    store();
    for (const auto& [option, pen, lines] : cases) {
        // The value 2 shows that the option is compared with one and not merely tested for being
        // set. It comes last and so leaves the option off for the next case.
        for (const int value : {0, 1, 2}) {
            db.update("A1", {{option, value}}, {});
            page(3).BILD(11);
            EXPECT_EQ(lines.Matches(resultSketch().lines(pen)), value == 1) << option << " = " << value;
        }
    }
}

TEST_F(ResultSketch, ThrustLineSkipsASectionWithoutNormalForce) {
    store();
    // The line lies at x = -M / V: -50 / 100 = -0.5 at the head, -200 / 200 = -1 at depth 5 and
    // 200 / 400 = 0.5 at the toe. The section at 1.5 has V = 0 and is passed over, so its
    // neighbours are joined directly.
    EXPECT_THAT(resultSketch().lines(dottedCyan), ArePaths({{{-0.5, 0}, {-1, 5}, {0.5, 7}}}));
}

TEST_F(ResultSketch, ResultantPointsAtTheToeInTheDirectionOfItsForces) {
    const struct {
        int V, Q;
        // The tip lies at -M / V with M = -200, so a negative V moves it to the other side. For
        // 400 and 300 the tail is 0.7 * (300, 400) / 500 = (0.42, 0.56) away, to the right and up,
        // because a positive Q acts to the left.
        QPointF tip, tail; // 0.7 m apart
    } cases[]{
        {400, 300, {0.5, 7}, {0.92, 6.44}},
        {400, -300, {0.5, 7}, {0.08, 6.44}},
        {-400, 300, {-0.5, 7}, {-0.08, 7.56}},
        {400, 0, {0.5, 7}, {0.5, 6.3}},
    };
    store();
    for (const auto& [V, Q, tip, tail] : cases) {
        db.update("A4", {{"V", V}, {"Q", Q}}, {{"I1", 3}});
        close();
        EXPECT_THAT(resultSketch().lines(red), Contains(Joins(tip, tail))) << V << ", " << Q;
        EXPECT_THAT(resultSketch().middleOf("Q"), IsNear(tip + QPointF(0, 0.15), 0.02));
    }
    db.update("A4", {{"V", 0}}, {{"I1", 3}});
    close();
    EXPECT_THAT(picture(3, 11).texts(), Not(Contains("Q")));
}

TEST_F(ResultSketch, SingleBoundaryMakesNoOutline) {
    store();
    // The rows left over still hold 20 kN/m at the head, yet one depth makes no outline, and the
    // scale has to read zero with it.
    db.execute("DELETE FROM A2 WHERE I1>0");
    EXPECT_THAT(resultSketch().lines(boldGreen), IsEmpty());
    EXPECT_THAT(picture(3, 16).texts(), Contains("0,0 kN/m"));
}

/// What holds for the sketch of page 1 and for that of page 3.
struct SketchOfPage {
    int page, sketch, legend;
    // Depths in metres. Page 1 starts from the input, with toe H0 = 5 and pivot 5 - 1.1 = 3.9;
    // page 3 takes the result, with toe HH = 7 and pivot 7 - 2 = 5.
    double toe, pivot;
    const char* name;
};

// googletest finds this through the namespace of the type, and PrintToStringParamName turns its
// output into the test name. The names must therefore be unique and made of letters, digits or
// underscores.
void PrintTo(const SketchOfPage& sketch, std::ostream* out) {
    *out << sketch.name;
}

struct BothSketches : RoundRecord, testing::WithParamInterface<SketchOfPage> {
    const Surface& surface() { return picture(GetParam().page, GetParam().sketch); }
    DrawnFigure sketch() { return GetParam().page == 1 ? inputSketch() : resultSketch(); }
    std::vector<QString> legend() { return picture(GetParam().page, GetParam().legend).texts(); }
    /// The window after the page has been loaded.
    QString loadedWindow() {
        // Loading the page puts its window into G0, so this has to come before the query.
        surface();
        return window(GetParam().sketch);
    }
    // Changes the width only and keeps the stored depths. Its callers load the page beforehand, so
    // that G0 already holds a window.
    void storeWindow(int XMIN, int XMAX) {
        db.update("G0", {{"XMIN", XMIN}, {"XMAX", XMAX}, {"MX", 0}, {"MY", 0}}, {{"IDOBJEKT", GetParam().sketch}});
    }
    void expectNoPressures() {
        for (const Pen& pen : {boldRed, boldGreen, boldBlue, dashedCyan})
            EXPECT_THAT(sketch().lines(pen), IsEmpty());
        EXPECT_THAT(legend(), Contains("0,0 kN/m"));
    }
    /// Where the middle of an anchor's name lies: 2 mm to the right of the arrow's tail, and standing on it.
    static QPointF besideTail(QPointF tail) {
        // The offset is in mm, and dividing by 11 turns it into metres. It therefore holds only
        // for sketches at 11 mm to the metre.
        return tail + QPointF(2 + textWidth({}, "A") / 2, -lineHeight({}) / 2) / 11;
    }
};

INSTANTIATE_TEST_SUITE_P(, BothSketches,
                         testing::Values(SketchOfPage{1, 111, 116, 5, 3.9, "Input"},
                                         SketchOfPage{3, 11, 16, 7, 5, "Result"}),
                         testing::PrintToStringParamName());

TEST_P(BothSketches, ShowGroundLoadsCoreAndPivot) {
    store();
    const DrawnFigure figure = sketch();
    const double toe = GetParam().toe;
    const double pivot = GetParam().pivot;

    // A level is 0.45 * 4 m long, and a stroke of its hatching a twentieth of that.
    EXPECT_THAT(figure.lines({.colour = colour::red}), IncludePaths({{{-2.8, 1}, {-1, 1}, {-1, 0}},
                                                                     {{2.8, -0.5}, {1, -0.5}, {1, 0}},
                                                                     {{-2.8, 1}, {-2.7364, 1.0636}},
                                                                     {{1.54, -0.5}, {1.6036, -0.4364}}}));
    EXPECT_THAT(figure.lines({LineStyle::DashDot}), ArePaths({{{0, 0}, {0, toe}}}));
    EXPECT_THAT(figure.lines({.colour = colour::lightMagenta}), ArePaths({{{-0.5, toe - 0.12}, {-0.5, toe + 0.12}},
                                                                          {{0, toe - 0.12}, {0, toe + 0.12}},
                                                                          {{0.5, toe - 0.12}, {0.5, toe + 0.12}}}));
    EXPECT_THAT(figure.lines(red), IncludePaths({{{-2. / 15, pivot}, {2. / 15, pivot}}}));
    EXPECT_THAT(figure.inUnits(surface().drawn<shape::Circle>().at(0).centre), IsNear(QPointF(0, pivot), 1e-3));

    // The shafts, and of each head one side: 2.5 mm long, 15 degrees off the shaft. H acts to the left, V downward.
    EXPECT_THAT(figure.lines(black), IncludePaths({{{0.35, -0.2}, {-0.35, -0.2}, {-0.1305, -0.1412}},
                                                   {{0, -0.95}, {0, -0.25}, {0.0588, -0.4695}}}));
    const auto moment = surface().drawn<shape::Arc>().at(0);
    EXPECT_THAT(figure.inUnits(moment.centre), IsNear(QPointF(0, -0.25), 1e-3));
    // 4.4 mm are 0.4 m at this scale.
    EXPECT_NEAR(moment.radius, 4.4, 1e-3);
    EXPECT_NEAR(moment.end, std::numbers::pi, 1e-3);
    EXPECT_THAT(figure.middleOf("M"), IsNear(QPointF(-0.54, -0.39), 0.02));
}

TEST_P(BothSketches, LoadsStayLegibleInADeepWindow) {
    input.settings.H0 = 14;
    store();
    // H0 rules the depth on page 1 and HH that on page 3, so both are set to get the same window.
    db.update("A1", {{"HH", 14}}, {});
    // Twenty metres on 110 mm leave 5.5 mm to the metre. The places below hold for this window
    // alone, so another one ends the test here.
    ASSERT_EQ(loadedWindow(), "-5|5|-2|18");
    // In mm, the head lies at 37.5/21, and the arrows have the size they would have in a window 100 mm wide.
    const DrawnFigure figure(surface(), {37.5, 21}, {1, 1});
    EXPECT_THAT(figure.lines(black), IncludePaths({{{3.5, -2}, {-3.5, -2}}, {{0, -2.5}, {0, -9.5}}}));
    EXPECT_LT(figure.middleOf("M").x() + textWidth({}, "M") / 2, -4.3) << "the arc has a radius of 4 mm";
}

TEST_P(BothSketches, AnchorsShowWhenAnyOfThemHasAForce) {
    input.anchors = {{.ANKZ = 1, .ANKL = 0, .DEANK = 30}, {.ANKZ = 2, .ANKL = 0, .DEANK = 0}};
    store();
    EXPECT_THAT(surface().texts(), Not(Contains("A")));

    input.anchors = {{1, 0, 30}, {2, 80, 30}, {3, -80, 0}};
    store();
    // An arrow is 0.7 m long and the sign of the force sets its horizontal part. With 80 at 30
    // degrees the tail is 0.6062 to the left and 0.35 up, with -80 it lies to the right. The
    // anchor without force keeps just the upward 0.7 * sin 30° = 0.35.
    EXPECT_THAT(sketch().lines(red),
                IncludePaths({{{-1, 1}, {-1, 0.65}}, {{-1, 2}, {-1.6062, 1.65}}, {{-1, 3}, {-0.3, 3}}}));
    EXPECT_THAT(sketch().middleOf("A"), IsNear(besideTail({-1.6062, 1.65}), 0.01));
}

TEST_P(BothSketches, TheFirstAnchorWithAForceCarriesTheName) {
    input.anchors = {{.ANKZ = 0.5F, .ANKL = 0, .DEANK = 0}, {.ANKZ = 1, .ANKL = 30, .DEANK = 0}};
    store();
    const QPointF tail(-1.7, 1);
    EXPECT_THAT(sketch().lines(red), IncludePaths({{{-1, 1}, tail}}));
    EXPECT_THAT(sketch().middleOf("A"), IsNear(besideTail(tail), 0.01));
}

TEST_P(BothSketches, WindowFitsANewResultAndIsKeptAfterwards) {
    // The wider body and the ground at -3, above the usual upper edge of -2, call for a larger
    // window.
    input.body.B = 3;
    input.settings.Z2 = -3;
    store();
    EXPECT_EQ(loadedWindow(), "-10|10|-5|10");

    // Of the 15 m on either side, 1.5 m belong to the body and 1 m is kept at the edge, which
    // leaves the 12.5 m used below.
    storeWindow(-15, 15);
    reopen();
    EXPECT_EQ(loadedWindow(), "-15|15|-5|10");
    // 30 m on 135 mm leave 12.5 m = 56.25 mm for 150 and for 120 kN/m.
    EXPECT_THAT(legend(), Contains(GetParam().page == 1 ? "26,7 kN/m" : "21,3 kN/m"));

    // The page is unloaded first, so that the next load meets the flag of a new result and fits
    // the window again.
    close();
    db.update("A1", {{"BONEU", true}}, {});
    EXPECT_EQ(loadedWindow(), "-10|10|-5|10");
}

TEST_P(BothSketches, WindowIsFittedWhenNoneIsStored) {
    store();
    // Kept by value, because reopen unloads the page that the surface belongs to.
    const Marks fresh = surface().marks();
    const Marks freshLegend = picture(GetParam().page, GetParam().legend).marks();
    reopen();
    db.execute("DELETE FROM G0");
    EXPECT_TRUE(surface().marks() == fresh);
    EXPECT_TRUE(picture(GetParam().page, GetParam().legend).marks() == freshLegend);
}

TEST_F(InputSketch, EmptyDepthWindowIsFittedAnew) {
    store();
    page(1);
    reopen();
    // A window without height is replaced as a whole: XMIN = -20 alone would be usable, yet it is
    // given up too.
    db.update("G0", {{"XMIN", -20}, {"YMIN", 5}, {"YMAX", 5}}, {{"IDOBJEKT", 111}});
    page(1);
    EXPECT_EQ(window(111), "-5|5|-2|8");
}

TEST_P(BothSketches, WithoutPressuresTheScaleReadsZero) {
    store();
    // A7 keeps its pressures and the three options are switched on, so their lines would show if a
    // zero scale did not suppress them.
    for (const char* change : {"UPDATE E5 SET EH=0", "UPDATE E6 SET WH=0", "UPDATE A2 SET EH=0,EV=0,WH=0,WV=0",
                               "UPDATE A1 SET STERD=1,STERDD=1,STWA=1"})
        db.execute(change);
    expectNoPressures();
    EXPECT_THAT(sketch().lines(blue), IncludePaths({{{-1, 2}, {-2.8, 2}}})) << "the water level stays";
}

TEST_P(BothSketches, WithoutFreeWidthTheScaleReadsZero) {
    // With the free width taken as (window - B) / 2 - 1, which gives 3 m for the round record, a
    // window of 5 m leaves 0 for B = 3 and -0.5 for B = 4. Both the zero and the negative case are
    // covered.
    for (const float B : {3.0F, 4.0F}) {
        input.body.B = B;
        store();
        surface();
        storeWindow(0, 5);
        reopen();
        expectNoPressures();
    }
}

TEST_P(BothSketches, RecordWithoutAnyRowStillDraws) {
    // The record has its row in E1 and nothing else: no body, loads, settings or result header.
    // TearDown also makes sure that drawing it raises no box.
    db.insert("E1", {{"ID", 1}, {"KEN", "LEER"}, {"AKT", true}});
    expectNoPressures();
    EXPECT_THAT(surface().texts(), testing::IsSupersetOf({"x [m]", "z [m]"}));
}

} // namespace
} // namespace velmora
