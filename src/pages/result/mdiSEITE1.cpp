/*
 * Keeps the input and the stored result of a record and picks by picture number what is drawn from
 * them. The sketch has to be drawn before the legend, because it leaves the pressure scale that
 * the legend prints in `DRUCKMASSSTAB`.
 */
#include "pages/result/mdiSEITE1.h"

#include "pages/result/result_sketch.h"
#include "pages/sketch/legend.h"
#include "pages/sketch/pens.h"
#include "store/body_units.h"
#include "store/record_io.h"

namespace velmora {
namespace {

constexpr std::array legend{
    LegendEntry{pens::thrustLine, {54, 2}, "Drucklinie"},
    LegendEntry{pens::earth, {3, 7}, "e"},
    LegendEntry{pens::unreducedEarth, {25, 7}, " e für h{t,1}D=0"},
    LegendEntry{pens::water, {60, 7}, "w", 3},
};

Summary resultSummary(const PictureCall& call, const Trial& position, const Body& body) {
    // `E` is the eccentricity relative to the width, so the length in the table is its product
    // with `B`: 0.1 at a width of 2 m gives 0.2 m.
    const auto [E, ETAG, QH, QV] = readFinalPass(call.run.cnnX, call.ID);
    // Without a normal force there is no angle, and the cell stays empty. A `QH` of 10 and a `QV`
    // of 100 give about 5.7 degrees.
    const Value angle = QV.toSingle() == 0 ? Value() : Value(inclination(QH.toSingle(), QV.toSingle()));
    return {.title = "Ergebnisse",
            .rows{
                {"Längen", ""},
                {"h [m]", position.HH},
                {"h{t,1}2 [m]", position.H2},
                {"e [m]", E.toSingle() * body.B},
                {"", ""},
                {"Bemessung", ""},
                {"{g,1}h{t,1}g [1]", ETAG},
                {"e/B [1]", E.toSingle()},
                {"", ""},
                {"Resul. Sohldruck", ""},
                {labelOf("Q{t,1}h", Action::Force, body.BVERF), QH},
                {labelOf("Q{t,1}v", Action::Force, body.BVERF), QV},
                {"{g,1}d{t,1}s [°]", angle},
            }};
}

} // namespace

void mdiSEITE1::readRecord() {
    input_ = readRecordInput(run_.cnnX, ID);
    result_ = readResult(run_.cnnX, ID);
}

void mdiSEITE1::draw(int number, const Canvas& canvas) {
    const PictureCall call{run_, ID, number, BONEU, canvas};
    switch (number) {
    case 11:
        return drawResultSketch(call, input_, result_, DRUCKMASSSTAB);
    case 12:
        return tables_.drawSystem(call, input_);
    case 13:
        return tables_.drawLoads(call, input_);
    case 14:
        return SummaryTables::drawBeside(call, resultSummary(call, result_.position, input_.body));
    case 15:
        return drawCriterion(call);
    default:
        // Picture 16 ends up here. The scale is still 0 if picture 11 has not been drawn before.
        return drawLegend(call, legend, DRUCKMASSSTAB);
    }
}

} // namespace velmora
