/*
 * Draws small tables of labels and values, placed in mm. Each goes through drawSummary, which sets
 * up a table at the given corner, draws header, body and title, and returns the height. drawSystem
 * keeps that height in systemHeight_ and drawLoads starts below it, so both must be called on the
 * same object in this order. drawBeside depends on no other table.
 */
#include "pages/sketch/summary_tables.h"

#include "drawing/clsTABELLE.h"
#include "store/body_units.h"

namespace velmora {
namespace {

// In mm.
constexpr float leftMargin = 2.5F;
constexpr float topMargin = 6.5F;
constexpr float columnWidth = 18;
constexpr float gapBelow = 3.5F;
constexpr float gapBeside = 3;
/// A table leaves this gap even without a header, which would put it out of line with its neighbour.
constexpr float gapAboveBody = 0.5F;

constexpr int fontSize = 9;

/// Returns the table's height.
float drawSummary(const PictureCall& call, const Summary& summary, float left, float top) {
    clsTABELLE table(call.run.user);
    call.canvas.place(table);
    table.ERL = left;
    table.ERO = top;
    table.ELSB({columnWidth, columnWidth});
    table.ELGIT = {ColumnRule::None, ColumnRule::Single};
    table.ELGITLEER = {2, 0};
    table.ELA = {CellAlignment::Left, CellAlignment::Right};
    table.EZA = 1.1F;
    table.EZH = 3.6F;
    table.ELFORMAT = {"", summary.format};
    table.LINIENEINSTELLUNGEN();
    table.SCHRIFTEINSTELLUNGEN({}, fontSize);

    Guard& guard = call.canvas.guard;
    // The body leaves its own gap of 0.5 mm at the top, so without a header the table starts that
    // much higher.
    if (summary.header.isEmpty())
        table.ERO -= gapAboveBody;
    else
        guard.step([&] { table.TABELLE(TABELLENMATRIX{{summary.header, Value()}}, TableBlock::Header); });
    guard.step([&] { table.TABELLE(summary.rows, TableBlock::Body); });
    if (!summary.title.isEmpty()) {
        // The title belongs to the unshifted corner, so a shift for a missing header is taken
        // back. The bold font is set only now, after the rows are drawn.
        table.ERO = top;
        table.SCHRIFTEINSTELLUNGEN({}, fontSize, true);
        guard.step([&] { table.TITEL(summary.title); });
    }
    return table.HOEHE();
}

} // namespace

void SummaryTables::drawSystem(const PictureCall& call, const RecordInput& input) {
    const Body& body = input.body;
    // No format is given, so the numbers take the default with two decimals. An angle PHI of 0
    // appears as a dash.
    const Summary system{.title = "Angaben",
                         .header = body.BVERF == Method::Wall ? "Wand" : "Pfahl",
                         .rows{
                             {"B [m]", body.B},
                             {"L [m]", body.L},
                             {"A [m²]", body.A},
                             {"{g,1}g [kN/m³]", call.stored("E2", "GA")},
                             {"{g,1}j [°]", body.PHI == 0 ? Value("-") : Value(body.PHI)},
                             {"{g,1}Dz{t,3}max [m]", call.stored("E7", "DEZMAX")},
                             {"GOK links [m]", input.settings.Z1},
                             {"GOK rechts [m]", input.settings.Z2},
                         }};
    systemHeight_ = drawSummary(call, system, leftMargin, topMargin);
}

void SummaryTables::drawLoads(const PictureCall& call, const RecordInput& input) const {
    const Method BVERF = input.body.BVERF;
    const Summary loads{.header = "Lasten",
                        .format = "#0.0",
                        .rows{
                            {labelOf("V", Action::Force, BVERF), input.loads.V},
                            {labelOf("H", Action::Force, BVERF), input.loads.H},
                            {labelOf("M", Action::Moment, BVERF), input.loads.M},
                        }};
    // With a system table 40 mm high, the loads start at 6.5 + 40 + 3.5 = 50 mm.
    drawSummary(call, loads, leftMargin, topMargin + systemHeight_ + gapBelow);
}

void SummaryTables::drawBeside(const PictureCall& call, const Summary& summary) {
    // Two columns and the gap put the left edge at 2.5 + 36 + 3 = 41.5 mm.
    drawSummary(call, summary, leftMargin + 2 * columnWidth + gapBeside, topMargin);
}

} // namespace velmora
