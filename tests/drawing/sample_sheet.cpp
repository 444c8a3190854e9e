/*
 * Draws one page that shows the drawing classes at work: framed cells for the graphics, and a
 * table and a page header drawn by their own classes. Creating a Cell already draws its frame and
 * title and sets up a scale in which one unit is 1 mm and y grows downwards. Cell areas are given
 * in page coordinates, while the shapes inside mostly use the cell's own. The cells lie between x
 * = 15 and x = 282, so a moved or widened one must be checked against its neighbours.
 */
#include "sample_sheet.h"

#include "drawing/clsGRAFIK.h"
#include "drawing/clsKOPFFUSS.h"
#include "drawing/clsTABELLE.h"
#include "platform/numbers.h"

namespace velmora {
namespace {

using enum Orientation;

/// A framed and titled diagram without axes, whose units are mm from its top-left corner.
struct Cell : clsGRAFIK {
    Cell(RunContext& run, Surface& surface, const QRect& area, const QString& title) : clsGRAFIK(run) {
        EOBJEKT(surface);
        EXDL = area.x();
        EYDO = area.y();
        ELX(area.width());
        ELY(area.height());
        EAXEX = EAXEY = 0;
        DiagramRow(run, EID, EIDOBJEKT).replace({.OX = Normal, .OY = Reversed});
        // Called once the position, size and orientation are set; drawAxes changes these settings
        // later and therefore has to call it again.
        SKALEN();
        LINIENEINSTELLUNGEN(LineStyle::Solid, 0, colour::lightGrey);
        surface.rectangle(area);
        // Without arguments this ends the grey pen of the frame, so that the title and the shapes
        // that follow do not inherit it.
        LINIENEINSTELLUNGEN();
        write(1, 0.5, title);
    }

    void write(float x, float y, const QString& text, int angle = 0) { TEXT(x, y, text, {Coordinates::Area, angle}); }
};

void drawCurveStyles(RunContext& run, Surface& surface) {
    for (int style = 0; style < 9; ++style) {
        // Nine cells of 27 mm with gaps of 3 mm fill the width: the last begins at 15 + 30 * 8 =
        // 255 and ends at 282.
        Cell cell(run, surface, {15 + 30 * style, 30, 27, 24}, QString("EPTYP %1").arg(style));
        cell.EPTYP = CurveStyle(style);
        cell.LINIENEINSTELLUNGEN(LineStyle::Solid, cell.EPTYP == CurveStyle::Dots ? 0.5 : 0);
        cell.POLYGON({{7, 18}, {12, 15}, {16, 11}, {22, 8}}, {.base = QPointF(2, 22)});
    }
}

void drawLabels(RunContext& run, Surface& surface) {
    Cell cell(run, surface, {15, 57, 117, 44}, "LAGETEXT");
    for (int position = 0; position < 15; ++position) {
        // Five curves to a row: position 7 is in column 2 of row 1 and starts at (6 + 44, 14 + 13)
        // = (50, 27). The division is one of integers and has to stay so.
        const QPointF start(6 + position % 5 * 22, 14 + position / 5 * 13);
        cell.POLYGON({start, start + QPointF(4, -5), start + QPointF(9, -5), start + QPointF(13, -1)},
                     {.TEXT = QString::number(position), .LAGETEXT = LabelPosition(position)});
    }
}

void drawMarkersAndHeads(RunContext& run, Surface& surface) {
    Cell cell(run, surface, {135, 57, 72, 44}, "PSTYP, PNR, LAGEPFEIL");
    // One number selects both the point marker and the arrow heads, so the label at the left holds
    // for both curves of its row.
    for (int code = 0; code < 7; ++code) {
        const float y = 8 + 5 * code;
        // A single arg() replaces both places marked %1, so the number appears once plain and once
        // behind the markup.
        cell.write(2, y, QString("%1 {s,1}%1").arg(code));
        cell.POLYGON({{12, y + 2}, {21, y}, {30, y + 2}},
                     {.PSIT = Vertices::All, .PSTYP = PointMarker(code), .PNR = Vertices::Last, .FARBEN = true});
        cell.POLYGON({{40, y + 2}, {54, y}, {68, y + 2}}, {.LAGEPFEIL = ArrowHeads(code)});
    }
}

void drawPens(RunContext& run, Surface& surface) {
    Cell cell(run, surface, {210, 57, 72, 44}, "LINIENART, FARBE");
    for (int style = 0; style < 7; ++style)
        for (const auto& [x, width] : {std::pair{3.0, 0.0F}, {26, 0.3F}, {49, 0.5F}}) {
            cell.LINIENEINSTELLUNGEN(LineStyle(style), width);
            cell.POLYGON({QPointF(x, 7 + 4 * style), QPointF(x + 20, 7 + 4 * style)});
        }
    // These ends are page coordinates, unlike those of POLYGON: 214 lies 4 mm inside the cell that
    // begins at 210. If the cell is moved, they must be moved with it.
    for (int index = 0; index < 16; ++index)
        cell.LINIE(214 + 4 * index, 93, 217 + 4 * index, 98, colourPalette[index]);
}

void drawArcs(RunContext& run, Surface& surface) {
    Cell cell(run, surface, {15, 104, 87, 36}, "KREIS");
    for (int ends = 0; ends < 6; ++ends)
        cell.KREIS(8 + 14 * ends, 12, 5, {.AL2 = 4, .LAGEPFEIL = ArcEnds(ends)});
    // Some circles cross the frame on purpose of their position: this one, with centre (1, 34) and
    // radius 8, passes the left and the lower edge, and the last one passes the right edge at 84 +
    // 7 = 91 of 87.
    cell.KREIS(1, 34, 8);
    cell.KREIS(22, 27, 6);
    cell.KREIS(40, 30, 9, {.BOKREISP = true});
    // The radius is negative here, which the other calls do not cover.
    cell.KREIS(62, 30, -7, {.AL2 = float(halfTurn), .LAGEPFEIL = ArcEnds::HeadAtEnd});
    cell.KREIS(84, 27, 7);
}

void drawSymbols(RunContext& run, Surface& surface) {
    Cell cell(run, surface, {105, 104, 102, 36}, "Level marks, hatching, load areas, section forces");
    for (int fill = 0; fill < 4; ++fill)
        cell.KOTENDREIECK(6 + 9 * fill, 12, 3, fill == 3 ? 20 : 0, fill % 2, TriangleFill(fill));
    cell.POLYGON({{3, 22}, {37, 22}});
    cell.GELAENDESCHRAFFUR(3, 22, 1.5, 8, 0);
    cell.GELAENDESCHRAFFUR(3, 32, 1, 8, 10);
    cell.LASTFLAECHEN({43, 68}, {31, 28}, {EndLoad{6, 0, 5, 0}, EndLoad{12, 0, 8, 3}}, 5);
    cell.SCHNITTKRAFT(76, 15, 98, 10, 9, ForceArrow::Across, true);
    cell.SCHNITTKRAFT(76, 30, 98, 25, 12, ForceArrow::Along, true);
}

void drawTexts(RunContext& run, Surface& surface) {
    Cell cell(run, surface, {210, 104, 72, 36}, "TEXT");
    cell.write(2, 5, "{g,26}abcdefghijklmnopqrstuvwxyz");
    // The letters are mapped by key and not by alphabet: C becomes chi, so the text starts with
    // ΑΒΧΔΕ, which the test looks for in the PDF file.
    cell.write(2, 9, "{g,26}ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The number in the markup counts the characters it covers: {t,3} takes "max" and leaves the
    // following " m" as normal text.
    cell.write(2, 15, "{g,1}Dz{t,3}max m{h,1}2 a{gt,1}d b{gh,1}j 5{c,176}");
    // A number with an exponent is rewritten by the text drawing: the page shows 1,5*10 or 1.5*10,
    // depending on the locale, with the exponent as a text of its own.
    cell.write(2, 21, formatNumber(1.5, u"0.0") + "E-03");
    // Eight texts share one anchor; the leading blanks keep their visible parts clear of the
    // centre, where they would overlap.
    for (int angle = 0; angle < 360; angle += 45)
        cell.TEXT(58, 23, QString("      %1{g,1}h{t,1}1").arg(angle), {Coordinates::Area, angle, {}, Align::Middle});
    cell.SCHRIFTEINSTELLUNGEN("", 11, true, true, true, colour::red);
    cell.write(2, 28, "Größe {g,1}k{t,2}a1");
}

void drawAxes(RunContext& run, Surface& surface, const QRect& area, const AxisSettings& x, const AxisSettings& y) {
    Cell cell(run, surface, area, {});
    cell.xAxis = x;
    cell.yAxis = y;
    // Replaces the row written by the Cell constructor, so y now grows upwards. The new
    // orientation and axis settings must be in place before SKALEN fits the scale to the data.
    DiagramRow(run, cell.EID, cell.EIDOBJEKT).replace({Normal, Normal, 12, 13, 11, 11});
    // The values are positive because the same curve is also drawn on logarithmic axes.
    const std::vector<float> X{0.2F, 0.5F, 1, 1.7F}, Y{0.3F, 2, 60, 9};
    cell.SKALEN(Scaling::FitData, X, Y);
    cell.LINIENEINSTELLUNGEN(LineStyle::Solid, 0.3F, colour::lightRed);
    cell.POLYGON(X, Y);
}

void drawTable(User& user, Surface& surface) {
    using enum CellAlignment;
    clsTABELLE table(user);
    table.EOBJEKT(surface);
    table.LINIENEINSTELLUNGEN();
    table.EXDL = 178;
    table.EYDO = 145;
    table.ERZ = 1;
    table.ELSB({14, 16, 18, 16, 9, 9, 9, 9});
    table.ELGIT = {ColumnRule::Double, ColumnRule::Single, ColumnRule::Single, ColumnRule::Single, {}, {}, {}};
    // An entry tells how many header rows the border on the right of that column leaves out. The 1
    // joins columns 1 and 2 in the first row, and the three 2s join the last four columns in both
    // rows.
    table.ELGITLEER = {0, 1, 0, 0, 2, 2, 2};
    table.ELA = {Left, Centre, Decimal, Right, Centre, Centre, Centre, Centre};
    table.ELFORMAT = {"", "#0.0", "###0.00", "#0", "SYMBOL", "SYMBOL", "SYMBOL", "SYMBOL"};
    // Requests statistics for column 1, whose body values 2, 4 and 6 give a mean of 4, a deviation
    // of 2 and a ratio of 0.5.
    table.ELMW[1] = true;
    table.TABELLE({{"ELA 0", "ELA 1, 3", "", "ELA 2", "SYMBOL", "", "", ""}, {"", "{g,1}d{t,1}s [°]", "e{t,1}h", "M"}});
    table.TABELLE({{"a", 2, -1234.5, 1200, 0, 1, 2, 3}, {"b", 4, -0.001, Null(), 4, 5, 6, 7}, {"c", 6, 7.25, "-"}},
                  TableBlock::Body);
    // Must follow the body, from which the figures are computed.
    table.TABELLE({{"{g,1}m", "", "", "", "", "", "", ""}, {"{g,1}s"}, {"v"}}, TableBlock::Statistics);
    table.TITEL("TITEL");
    table.FUSSNOTE("FUSSNOTE{h,2}1)");
}

void drawHeaderAndFooter(RunContext& run, Surface& surface) {
    clsKOPFFUSS header(run.user);
    // Comes before the margins, since RANDABSTAND fails while no surface is set.
    header.AUSGABEOBJEKT(surface.size(), surface);
    header.RANDABSTAND("oben", 7.5);
    header.RANDABSTAND("unten", 10);
    header.SPRACHE = run.SPRACHE;
    header.UEBERSCHRIFT = "UEBERSCHRIFT";
    header.KENNZEICHNUNG(QStringList{"P1", "P2"});
    header.KOMMENTAR = "Variante {A}";
    header.BEARBEITER = run.BEARBEITER;
    header.PROGRAMMIERER = "PROGRAMMIERER";
    header.COPYRIGHT = "COPYRIGHT";
    header.DATUM = run.clock.now().date();
    header.UHRZEIT = run.clock.now().time();
    header.KOPFFUSSZEILE();
}

} // namespace

void drawSampleSheet(RunContext& run, Surface& surface) {
    // The list needs functions of one signature, so the axes and the table, which take other
    // arguments, are called separately.
    for (const auto draw : {drawHeaderAndFooter, drawCurveStyles, drawLabels, drawMarkersAndHeads, drawPens, drawArcs,
                            drawSymbols, drawTexts})
        draw(run, surface);

    const CandidateLists decades{{0.1F, 10, 100}, {}, {10}, {1}, {1}};
    // Both diagrams show the same data, first on linear and then on logarithmic axes. The last
    // argument of the second pair, -1 and -3, is the number in the axis title.
    drawAxes(run, surface, {15, 143, 80, 50}, {true, true, {}, {{0, 2}, {2}, {8}, {4}, {4}}, "{g,1}h{t,1}G", "0.0"},
             {true, true, {}, {{0, 50}, {50}, {5}, {5}, {1}}, "z [m]"});
    drawAxes(run, surface, {98, 143, 79, 50}, {true, true, ScaleType::Logarithmic, decades, "EAXEX -1", "0.#", -1},
             {true, true, ScaleType::Logarithmic, decades, "EAXEY -3", "0.#", -3});
    drawTable(run.user, surface);
}

} // namespace velmora
