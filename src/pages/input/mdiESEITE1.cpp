/*
 * Supplies the content of the first input page. `readRecord` fills `input_` while the page loads,
 * and `draw` then passes it to the function that belongs to the picture number, for screen and
 * paper alike. Picture 111 has to be drawn before the legend, because the sketch sets
 * `DRUCKMASSSTAB` and the legend takes it from there.
 */
#include "pages/input/mdiESEITE1.h"

#include "pages/input/input_sketch.h"
#include "pages/sketch/legend.h"
#include "pages/sketch/pens.h"
#include "store/diagram_settings.h"
#include "store/record_io.h"

namespace velmora {
namespace {

constexpr std::array legend{
    LegendEntry{pens::activeEarth, {3, 7}, "e{t,1}a"},
    LegendEntry{pens::passiveEarth, {25, 7}, "e{t,1}p"},
    LegendEntry{pens::water, {47, 7}, "w"},
};

/// A stored setting as the calculation takes it, which reads a blank one as 0.
Value calculatedSetting(const PictureCall& call, const char* column) {
    const Value stored = call.stored("E7", column).orEmpty();
    return stored.isEmpty() ? Value(0) : stored;
}

// Rows with a name and an empty value serve as headings, and rows with two empty strings separate
// the groups.
Summary settingsSummary(const PictureCall& call, const CalculationSettings& settings) {
    return {.header = "Berechnungsvorgaben",
            .rows{
                {"Längenangaben", ""},
                {"h{t,1} [m]", settings.H0},
                {"h{t,1}2 [m]", settings.H2},
                {"{g,1}Dh [m]", calculatedSetting(call, "DELH")},
                {"{g,1}Dh{t,1}2 [m]", calculatedSetting(call, "DELH2")},
                {"h{t,1}D [m]", calculatedSetting(call, "HD")},
                {"", ""},
                {"Bemessungskriterien", ""},
                {"{g,1}d{t,1} [°]", calculatedSetting(call, "DE")},
                {"{g,1}h{t,5}g,erf [1]", calculatedSetting(call, "ETAG")},
                {"(e/B){t,3}zul [1]", settings.ZULEB},
                {"", ""},
                {"Formbeiwerte", ""},
                {"{g,1}k{t,2}a1 [-]", settings.KAA1},
                {"{g,1}k{t,2}a2 [-]", settings.KAA2},
                {"{g,1}k{t,2}p1 [-]", settings.KAP1},
                {"{g,1}k{t,2}p2 [-]", settings.KAP2},
            }};
}

// One factor other than 1 is enough for the remark: 1, 1, 1.2, 1 gives the text, four ones give an
// empty string.
QString shapeFactorRemark(const CalculationSettings& settings) {
    const bool neutral = settings.KAA1 == 1 && settings.KAA2 == 1 && settings.KAP1 == 1 && settings.KAP2 == 1;
    return neutral ? "" : "Erddrücke mit Formbeiwerte multiplizert";
}

} // namespace

void mdiESEITE1::readRecord() {
    input_ = readRecordInput(run_.cnnX, ID);
    const DiagramSettings sketch = DiagramRow(run_, ID, 111).read();
    // Equal limits span no height, so the default settings are requested even if the stored flag
    // is off. The flag is only raised here; `Page::load` clears it after the first drawing.
    if (sketch.YMIN == sketch.YMAX)
        BONEU = true;
}

void mdiESEITE1::draw(int number, const Canvas& canvas) {
    const PictureCall call{run_, ID, number, BONEU, canvas};
    switch (number) {
    case 111:
        return drawInputSketch(call, input_, DRUCKMASSSTAB);
    case 112:
        return tables_.drawSystem(call, input_);
    case 113:
        return tables_.drawLoads(call, input_);
    case 114:
        return SummaryTables::drawBeside(call, settingsSummary(call, input_.settings));
    case 115:
        return drawCriterion(call, shapeFactorRemark(input_.settings));
    default:
        // 116 ends up here. Numbers that are not in the page's plan do not get this far, because
        // `BILD` throws on them first.
        return drawLegend(call, legend, DRUCKMASSSTAB);
    }
}

} // namespace velmora
