#include "diagram_fixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DiagramFailures : public Diagram {
protected:
    /// Every drawing operation, with `v` in each of its numbers in turn.
    std::vector<std::pair<const char*, std::function<void()>>> operations(float v) {
        const char* const transform = "Koordinatentransformation";
        const ArcOptions chords{.AL2 = v, .LAGEPFEIL = ArcEnds::BothHeads, .BOKREISP = true};
        const CurveOptions everything{
            Vertices::All, PointMarker::Star, Vertices::All, "a", {}, ArrowHeads::EveryBothWays};
        clsGRAFIK* d = &diagram;
        return {
            {transform,
             [=] {
                 d->POLYGON({{20, 20}, {v, 30}, {40, v}}, everything);
             }},
            {transform, [=] { d->TEXT(v, 20, "a", {.KO = Coordinates::Diagram}); }},
            {"Text", [=] { d->TEXT(20, v, "a"); }},
            {"LINIE", [=] { d->LINIE(20, 20, v, 30); }},
            {"LINIE", [=] { d->LINIE(20, 20, 30, v, colour::red); }},
            {"Pfeil", [=] { d->PFEIL(v, 20, 30, 30); }},
            {transform, [=] { d->KREIS(v, 20, 5); }},
            {"KREIS", [=] { d->KREIS(20, 20, v, {.LAGEPFEIL = ArcEnds::DotToHead}); }},
            {"KREIS", [=] { d->KREIS(20, 20, 5, chords); }},
            {transform, [=] { d->GELAENDESCHRAFFUR(20, 20, v, 5, 0); }},
            {"Kotendreieck", [=] { d->KOTENDREIECK(20, 20, v, 0, true, TriangleFill::Both); }},
            {"Lastflächen",
             [=] {
                 d->LASTFLAECHEN({20, 30}, {20, 20}, {EndLoad{v}, EndLoad{1}}, 3);
             }},
            {"Schnittkraft", [=] { d->SCHNITTKRAFT(20, 20, 30, 30, v, ForceArrow::Across, true); }},
            {"Inverse Koordinatentransformation", [=] { d->KOORDTRANSINV(v, v); }},
        };
    }
};

TEST_F(DiagramFailures, ANumberThatIsNotFiniteGivesOneBox) {
    for (const float number : {notANumber, infinity, -infinity})
        for (const auto& [title, draw] : operations(number)) {
            show();
            draw();
            EXPECT_THAT(boxTitles(), ElementsAre(title)) << number;
        }
}

TEST_F(DiagramFailures, ExtremeNumbersDrawNothingOutsideTheFrame) {
    for (const float number : {3e38F, -3e38F, 1e-40F, 0.0F})
        for (const auto& [title, draw] : operations(number)) {
            show();
            draw();
            EXPECT_LE(user.boxes.size(), 1U) << title << number;
            for (const QLineF& line : surface.lines())
                ASSERT_TRUE(QRectF(10, 10, 100, 60).contains(line.p2())) << title << number;
        }
}

TEST_F(DiagramFailures, ACurveBreaksAtItsUndefinedVertices) {
    show();
    diagram.POLYGON({{20, 20}, {30, 20}, {notANumber, 20}, {50, 20}, {60, 20}, {70, infinity}});
    EXPECT_EQ(takeLines(), "20,20 30,20 | 50,20 60,20");
    EXPECT_THAT(user.messages(), ElementsAre("Koordinatentransformation: QX-Fehler: 6\nÜberlauf"));
}

TEST_F(DiagramFailures, AMissingScaleGivesOneBoxForTheWholeDrawing) {
    const auto drawAll = [&] {
        for (const auto& [title, draw] : operations(25))
            draw();
    };
    drawAll(); // before any scaling
    EXPECT_THAT(boxTitles(), ElementsAre("Koordinatentransformation"));

    user.boxes.clear();
    row.replace({.RL = 60, .RR = 60});
    diagram.SKALEN();
    drawAll();
    EXPECT_THAT(user.messages(), ElementsAre("Skalen: QX-Fehler:11\nDivision durch Null: MX, MY"));
}

TEST_F(DiagramFailures, UnusableCandidatesGiveOneBoxAndNoMarks) {
    const AxisSettings axes[]{
        {.candidates = {{5, 0}, {100}, {1}, {0}, {0}}},
        {.candidates = {{0, notANumber}, {100}, {1}, {0}, {0}}},
        {.candidates = {{0}, {100, 50}, {1, 1}, {0, 0}, {0, 0}}},
        {.candidates = {{0}, {}, {}, {}, {}}},
        {.candidates = {{0}, {5, 100}, {1}, {0, 0}, {0, 0}}},
        {.candidates = {{0}, {5, 100}, {1, 1}, {0}, {0, 0}}},
        {.candidates = {{0}, {5, 100}, {1, 1}, {0, 0}, {0}}},
        {.candidates = {{0}, {100}, {0}, {0}, {0}}},
        {.candidates = {{0}, {100}, {2000000000}, {0}, {0}}},
        {.scale = ScaleType::Logarithmic, .candidates = {{1}, {}, {5}, {0}, {0}}},
        {.scale = ScaleType::Logarithmic, .candidates = {{1}, {}, {1}, {10}, {0}}},
    };
    for (const AxisSettings& axis : axes) {
        show();
        row.replace(likeThePage());
        diagram.xAxis = diagram.yAxis = axis;
        diagram.SKALEN();
        EXPECT_THAT(boxTitles(), ElementsAre("Skalen")) << &axis - axes;
        EXPECT_EQ(surface.lines().size(), 2U) << &axis - axes;
    }

    show();
    user.answers = {Answer::Cancel};
    diagram.xAxis = axes[0];
    diagram.SKALEN();
    EXPECT_THAT(surface.marks(), IsEmpty());
}

TEST_F(DiagramFailures, DataOfAnotherTypeAreRefusedBeforeAnythingIsStored) {
    using Values = std::vector<Value>;
    diagram.xAxis = {.minFromData = true, .candidates = {{-20, -10, 0}, {50}, {1}, {0}, {0}}};
    diagram.SKALEN(Scaling::FitData, Values{1.0F, 2.0}, Values{"3"});
    diagram.SKALEN(Scaling::FitData, Values{1.0F}, Values{Null()});
    EXPECT_EQ(dump("SELECT XMIN FROM G0"), "");
    EXPECT_THAT(surface.marks(), IsEmpty());

    diagram.SKALEN(Scaling::FitData, Values{1.0F, -7.0F});
    EXPECT_EQ(dump("SELECT XMIN FROM G0"), "-10");
    EXPECT_THAT(user.messages(), ElementsAre("Skalen: Datenfehler: Sie Müssen ein Single-Feld für X übergeben!",
                                             "Skalen: Datenfehler: Sie Müssen ein Single-Feld für Y übergeben!"));
}

TEST_F(DiagramFailures, UnreadableSettingsEndTheScaling) {
    db.execute("DROP TABLE G0");
    diagram.SKALEN();
    EXPECT_THAT(boxTitles(), ElementsAre("Datenfehler", "Skalen"));
    EXPECT_THAT(surface.marks(), IsEmpty());
}

TEST_F(DiagramFailures, AFailedWriteStoresNoHalfWindowAndTheAxesAreStillDrawn) {
    row.replace({.MX = 1, .MY = 1, .XMIN = 7, .XMAX = 8});
    db.execute("CREATE TRIGGER refuse BEFORE UPDATE OF XMAX ON G0 BEGIN SELECT RAISE(ABORT, 'no'); END");
    diagram.EBOXMIN = diagram.EBOXMAX = true;
    diagram.SKALEN(Scaling::FitData);
    EXPECT_THAT(boxTitles(), ElementsAre("Datenfehler"));
    EXPECT_EQ(dump("SELECT XMIN, XMAX FROM G0"), "7|8");
    EXPECT_FALSE(surface.marks().empty());
}

TEST_F(DiagramFailures, ShortListsAreReportedAndTheRestIsDrawnAfterOk) {
    const std::vector<float> X{20, 30, 40, 50}, Y{20, 20, 20, 20};
    const std::vector<int> oneFlag{0};
    show();
    diagram.POLYGON(X, std::span(Y).first(2));
    EXPECT_EQ(takeLines(), "20,20 30,20");
    diagram.POLYGON(X, Y, {.BOL = oneFlag});
    EXPECT_EQ(takeLines(), "30,20 40,20 50,20");

    user.answers = {Answer::Cancel};
    diagram.EPTYP = CurveStyle::CentredSteps;
    diagram.POLYGON({{20, 20}}, {.PSIT = Vertices::All, .FARBEN = true});
    EXPECT_THAT(surface.marks(), IsEmpty());
    EXPECT_EQ(surface.pen.colour, colour::black);
    EXPECT_THAT(boxTitles(), ElementsAre("Polygon", "Polygon", "Polygon"));
}

TEST_F(DiagramFailures, EachOperationReportsInItsOwnWords) {
    show();
    diagram.KREIS(20, 20, 0, {.LAGEPFEIL = ArcEnds::HeadAtEnd});
    diagram.LASTFLAECHEN({20, 30}, {20, 20}, {}, 3);
    diagram.LASTFLAECHEN({20, 30}, {20, 20}, {EndLoad{1}}, 0);
    diagram.TEXT(20, 20, "a{t,x}b");
    diagram.TEXT(20, 20, "a{t");
    clsGRAFIK(run).LINIE(0, 0, 1, 1);
    diagram.KREIS(20, 20, 15, {.AL2 = 19});
    diagram.KREIS(20, 20, 15, {.AL1 = notANumber});
    EXPECT_EQ(diagram.LININT(2, 4, 3, 10, 20), 15);
    EXPECT_EQ(diagram.LININT(2, 2, 3, 10, 20), 0);
    EXPECT_THAT(user.messages(), ElementsAre("KREIS: QX-Fehler: \nFehlerNr. 11\nDivision durch Null",
                                             "Lastflächen: QX-Fehler: 11\nDivision durch Null: MSP",
                                             "Lastflächen: QX-Fehler: 11\nDivision durch Null: IT",
                                             "Text: QX-Fehler: 5\nUngültiger Wert: a{t,x}b",
                                             "LINIE: QX-Fehler: \nFehlerNr. 91\nEin benötigtes Objekt fehlt",
                                             "KREIS: Winkel  H1 bzw. H2 < 0",
                                             "KREIS: Kriterium für Berechnung der Winkel  H1 bzw. H2 fehlt",
                                             "LININT: Division durch Null!"));
}

} // namespace
} // namespace velmora
