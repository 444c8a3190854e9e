// The texts and numbers of pages 1, 3 and 4, as they stand in a PDF file.

#include "round_record.h"
#include "support/gui/pdf_reader.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Places on the paper, in mm.
constexpr QRectF sketchArea(20, 35, 155, 130);
// The tables of pages 1 and 3 share the place at x = 225. The settings take 87 mm and the results
// 76, so the criterion text begins at 122 on page 1 and at 111 on page 3; both end at 141, above
// the legend.
constexpr QRectF leftTables(185, 33, 40, 76);
constexpr QRectF settingsTable(225, 33, 45, 87);
constexpr QRectF resultTable(225, 33, 45, 76);
constexpr QRectF inputCriterion(185, 122, 85, 19);
constexpr QRectF resultCriterion(185, 111, 85, 30);
constexpr QRectF legend(185, 146, 85, 24);

struct PrintedFigures : RoundRecord {
    void printPage(int number) {
        print({number});
        // A single page goes into the file, so it is sheet 1 there whatever its number. The words
        // of an earlier call are replaced.
        words = PdfReader(pdf()).words(1);
    }

    /// The lines of text within `area`. Lowered letters count to their line.
    std::vector<QString> linesIn(const QRectF& area) const {
        std::vector<PdfReader::Word> left;
        // The whole box of a word has to lie inside the area. A word that crosses the edge is left
        // out without a message.
        std::ranges::copy_if(words, std::back_inserter(left), [&](auto& word) { return area.contains(word.box); });
        std::ranges::sort(left, {}, [](auto& word) { return word.box.center().y(); });

        std::vector<QString> lines;
        for (auto first = left.begin(); first != left.end();) {
            // The limit is taken from the topmost word and does not move along with the words, so
            // a line gathers centres within 2 mm and cannot creep into the next one.
            const double limit = first->box.center().y() + 2;
            const auto end = std::find_if(first, left.end(), [&](auto& word) { return word.box.center().y() > limit; });
            // So far the words are in order of height, where a lowered letter may come after the
            // rest of its line. This puts them in reading order and makes `first` the leftmost.
            std::ranges::sort(first, end, {}, [](auto& word) { return word.box.left(); });
            QString& line = lines.emplace_back(first->text);
            for (++first; first != end; ++first) {
                // A gap above 0.3 mm counts as a blank. A smaller one joins the pieces, so an h
                // and a lowered 2 that stand 0.1 mm apart read h2. A slight overlap of less than
                // 0.1 mm still counts as touching.
                const double gap = first->box.left() - std::prev(first)->box.right();
                EXPECT_GT(gap, -0.1) << first->text.toStdString() << " overlaps " << line.toStdString();
                line += (gap > 0.3 ? " " : "") + first->text;
            }
        }
        return lines;
    }

    std::vector<PdfReader::Word> words;
};

TEST_F(PrintedFigures, SystemAndLoadsOfAPileAndOfAWall) {
    store();
    for (const int number : {1, 3}) {
        printPage(number);
        EXPECT_THAT(linesIn(leftTables),
                    ElementsAre("Angaben", "Pfahl", "B [m] 2,00", "L [m] 4,00", "A [m²] 3,14", "γ [kN/m³] 24,00",
                                "φ [°] 32,50", "Δzmax [m] 0,40", "GOK links [m] 1,00", "GOK rechts [m] -0,50", "Lasten",
                                "V [kN] 100,0", "H [kN] 20,5", "M [kNm] -50,0"));
        // The sketch holds more texts than these, so a subset is asked for, whereas ElementsAre
        // above also fails on an extra line or a wrong order.
        EXPECT_THAT(linesIn(sketchArea), IsSupersetOf({"V", "-5 -3 -1 1 3 5", "x [m]"}));
    }
    input.body = {.BVERF = Method::Wall, .PHI = 0, .B = 0.8F, .L = 1, .A = 0.8F, .GA = 25};
    // H = -0.04 rounds to zero and has to lose its minus sign. The long numbers for V and M also
    // put the overlap check of linesIn to work.
    input.loads = {.V = 9999.9F, .H = -0.04F, .M = -12345.6F};
    store();
    for (const int number : {1, 3}) {
        printPage(number);
        EXPECT_THAT(linesIn(leftTables), IsSupersetOf({"Wand", "B [m] 0,80", "φ [°] -", "V [kN/m] 9999,9",
                                                       "H [kN/m] 0,0", "M [kNm/m] -12345,6"}));
    }
}

TEST_F(PrintedFigures, SettingsAndLegendOfTheInput) {
    store();
    printPage(1);
    EXPECT_THAT(linesIn(settingsTable),
                ElementsAre("Berechnungsvorgaben", "Längenangaben", "h [m] 5,00", "h2 [m] 1,10", "Δh [m] 0,30",
                            "Δh2 [m] 0,15", "hD [m] 0,60", "Bemessungskriterien", "δ [°] 27,00", "ηg,erf [1] 1,35",
                            "(e/B)zul [1] 0,25", "Formbeiwerte", "κa1 [-] 0,50", "κa2 [-] 0,75", "κp1 [-] 1,50",
                            "κp2 [-] 2,00"));
    // The third line appears because the shape factors differ from 1. CriterionTextFollowsTheCodes
    // sets all four to 1, and there it is missing.
    EXPECT_THAT(linesIn(inputCriterion),
                ElementsAre("Bemessungskriterien für ηg,erf und (e/B)zul", "Iteration von h und h2",
                            "Erddrücke mit Formbeiwerte multiplizert"));
    EXPECT_THAT(linesIn(legend), ElementsAre("Drehpunkt Kernweite", "ea ep w", "Maßstabsverhältnisse (für 10 mm Länge)",
                                             "Erd- und Wasserdrücke 45,5 kN/m"));
}

TEST_F(PrintedFigures, ABlankSettingTheCalculationTakesAsZeroPrintsAsZero) {
    store();
    // The blanks are written after store and before the page is loaded. DELH is left alone and
    // keeps its 0,30 among them.
    db.execute("UPDATE E7 SET DELH2=NULL, HD=NULL, DE=NULL, ETAG=NULL");
    printPage(1);
    EXPECT_THAT(linesIn(settingsTable),
                IsSupersetOf({"Δh [m] 0,30", "Δh2 [m] 0,00", "hD [m] 0,00", "δ [°] 0,00", "ηg,erf [1] 0,00"}));
}

TEST_F(PrintedFigures, ResultIsThatOfTheLastPassOfTheLastDepth) {
    store();
    printPage(3);
    // Of the four rows in A6 the one with I1 = 1 and I2 = 1 counts: the largest I1 decides first,
    // so I2 = 5 under I1 = 0 does not win. It gives e = -0.25 * 2 = -0.50 m and δs = atan(300 /
    // 400) = 36.87 degrees.
    EXPECT_THAT(linesIn(resultTable), ElementsAre("Ergebnisse", "Längen", "h [m] 7,00", "h2 [m] 2,00", "e [m] -0,50",
                                                  "Bemessung", "ηg [1] 0,68", "e/B [1] -0,25", "Resul. Sohldruck",
                                                  "Qh [kN] 300,00", "Qv [kN] 400,00", "δs [°] 36,87"));
    EXPECT_THAT(linesIn(resultCriterion),
                ElementsAre("Bemessungskriterien für ηg,erf und (e/B)zul", "Iteration von h und h2"));
    EXPECT_THAT(linesIn(legend),
                ElementsAre("Drehpunkt Kernweite Drucklinie", "e e für hD=0 w",
                            "Maßstabsverhältnisse (für 10 mm Länge)", "Erd- und Wasserdrücke 36,4 kN/m"));
}

TEST_F(PrintedFigures, ResultsThatDoNotExistStayBlank) {
    store();
    // Without a vertical force there is no angle, so the label δs stands alone, while Qv is a real
    // zero and is printed.
    db.execute("UPDATE A6 SET QV=0");
    printPage(3);
    EXPECT_THAT(linesIn(resultTable), IsSupersetOf({"Qh [kN] 300,00", "Qv [kN] 0,00", "δs [°]"}));

    // Without a row, e and e/B still print 0,00, whereas ηg and both forces stay blank.
    db.execute("DELETE FROM A6");
    printPage(3);
    EXPECT_THAT(linesIn(resultTable), IsSupersetOf({"e [m] 0,00", "ηg [1]", "e/B [1] 0,00", "Qh [kN]", "Qv [kN]"}));
}

// Without earth pressure the toe carries V + A * GA * h = 200 kN/m, H = 10 kN/m and M + H * h = 60 kNm/m.
TEST_F(PrintedFigures, CalculatedWallShowsItsClosedFormResult) {
    // Zero pressure down to 6 m, below the toe at 4 m, leaves the loads and the weight of the body
    // as the acting forces.
    const PressureLine none{point(0), point(6)};
    open({"FREI",
          "",
          {.body = {.BVERF = Method::Wall, .B = 1.5F, .L = 1, .A = 1.5F, .GA = 25},
           .loads = {.V = 50, .H = 10, .M = 20},
           .earth = {none, none, none, none},
           .settings = {.KRIT = Iteration::None, .DE = 45, .H0 = 4, .HD = 0.5F, .H2 = 1, .DEZMAX = 0.5F}}});
    printPage(3);
    // e = 60 / 200 = 0.30 m, e/B = 0.30 / 1.5 = 0.20, ηg = 200 * tan 45° / 10 = 20 and δs =
    // atan(10 / 200) = 2.86 degrees. Iteration::None keeps h and h2 at H0 and H2.
    EXPECT_THAT(linesIn(resultTable),
                IsSupersetOf({"h [m] 4,00", "h2 [m] 1,00", "e [m] 0,30", "ηg [1] 20,00", "e/B [1] 0,20",
                              "Qh [kN/m] 10,00", "Qv [kN/m] 200,00", "δs [°] 2,86"}));
}

TEST_F(PrintedFigures, ForceDiagramsCarryTitlesAndScales) {
    // The normal forces in A4 run from 0 to 400, so their scale begins at zero. Q and M take both
    // signs and get a scale from 500 to -500.
    const struct {
        QPointF corner;
        const char *title, *numbers, *unit;
    } diagrams[]{
        {{15, 40}, "Normalkraft", "500 400 300 200 100 0", "V [kN]"},
        {{100, 40}, "Querkraft", "500 300 100 -100 -300 -500", "H [kN]"},
        {{185, 40}, "Neigungswinkel der Schnittkraft", "-50 -30 -10 10 30 50", "δ [°]"},
        {{15, 110}, "Biegemoment", "500 300 100 -100 -300 -500", "M [kNm]"},
    };
    store();
    printPage(4);
    for (const auto& [corner, title, numbers, unit] : diagrams) {
        EXPECT_THAT(linesIn(QRectF(0, -1, 80, 5.5).translated(corner)), ElementsAre(title));
        EXPECT_THAT(linesIn(QRectF(0, 56, 80, 9).translated(corner)), ElementsAre(numbers, unit));
        EXPECT_THAT(linesIn(QRectF(4, 4, 5, 53).translated(corner)),
                    ElementsAre("0", "1", "2", "3", "4", "5", "6", "7"));
    }
}

TEST_F(PrintedFigures, CriterionTextFollowsTheCodes) {
    // The expected texts are the drawn pieces joined without a blank, so two lines run into each
    // other. KREG 4 gives no criterion, KRIT 3 adds no line on iteration, and KRIT 0 replaces the
    // criterion of KREG 2.
    const struct {
        int KREG, KRIT;
        const char* text;
    } cases[]{
        {2, 0, "Konstante Werte für h und h2"},
        {0, 1, "Bemessungskriterien für H-KräfteIteration von h2"},
        {1, 2, "Bemessungskriterien für ηg,erfIteration von h und h2"},
        {2, 3, "Bemessungskriterien für (e/B)zul"},
        {4, 1, "Iteration von h2"},
        {0, -1, ""},
    };
    input.settings.KAA1 = input.settings.KAA2 = input.settings.KAP1 = input.settings.KAP2 = 1;
    store();
    for (const auto& [KREG, KRIT, text] : cases) {
        db.update("E7", {{"KREG", KREG}, {"KRIT", KRIT}}, {});
        // After the first pass the page is already loaded, so the picture is drawn again to take
        // up the new codes.
        page(1).BILD(115);
        const std::vector<QString> pieces = picture(1, 115).texts();
        EXPECT_EQ(QStringList(pieces.begin(), pieces.end()).join(""), text);
    }
}

} // namespace
} // namespace velmora
