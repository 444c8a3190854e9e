/*
 * Draws two small pictures: the texts that name the design criterion and the iteration mode, and
 * the legend with its pressure scale. The legend first makes its diagram unit a millimetre, and
 * the steps after that place symbols, samples and texts by fixed coordinates, so that step has to
 * stay in front.
 */
#include "pages/sketch/legend.h"

#include "pages/plot.h"
#include "pages/sketch/pens.h"
#include "platform/numbers.h"

namespace velmora {
namespace {

/// By the code of `KREG`.
constexpr std::array criteria{
    "Bemessungskriterien für H-Kräfte",
    "Bemessungskriterien für {g,1}h{t,5}g,erf",
    "Bemessungskriterien für (e/B){t,3}zul",
    "Bemessungskriterien für {g,1}h{t,5}g,erf und (e/B){t,3}zul",
};
/// By the code of `KRIT`.
constexpr std::array iterations{
    "Konstante Werte für h und h{t,1}2",
    "Iteration von h{t,1}2",
    "Iteration von h und h{t,1}2",
};

QString textFor(int code, std::span<const char* const> texts) {
    // A code outside the list gives an empty text instead of an access past the end; for the
    // iterations, 3 is already outside.
    return code >= 0 && code < std::ssize(texts) ? texts[code] : "";
}

constexpr QPointF sampleStroke(10, 0);

/// Makes one diagram unit a millimetre.
void scaleInMillimetres(Plot& legend) {
    // The window spans the whole picture, with y running downwards. Lines in diagram units
    // therefore meet captions, which are placed in millimetres from the top left corner.
    legend.startFrom({.OX = Orientation::Normal,
                      .OY = Orientation::Reversed,
                      .MYMX = 1,
                      .MX = 1,
                      .MY = 1,
                      .XMAX = legend.ELX(),
                      .YMAX = legend.ELY()});
    legend.EAXEX = legend.EAXEY = 0;
    legend.SCHRIFTEINSTELLUNGEN({}, 9);
    legend.SKALEN();
}

void drawPivotAndCore(Plot& legend) {
    legend.usePen(pens::pivot);
    legend.KREIS(4, 2, 0.6F);
    legend.line({4, 1}, {4, 3});
    legend.line({3, 2}, {5, 2});

    legend.usePen(pens::core);
    // Ticks at the two ends of the core and in its middle.
    for (const double x : {25, 35, 30})
        legend.line({x, 1}, {x, 3});
    legend.line({25, 2}, {35, 2});

    legend.usePen(pens::fine);
    legend.caption({6, 2}, "Drehpunkt");
    legend.caption({36, 2}, "Kernweite");
}

void drawEntries(Plot& legend, std::span<const LegendEntry> entries) {
    for (const auto& [pen, start, name, gap] : entries) {
        legend.usePen(pen);
        legend.line(start, start + sampleStroke);
        legend.usePen(pens::fine);
        // The name follows the end of the stroke by the gap of the entry: with a start at x = 60
        // and a gap of 3, the stroke ends at 70 and the name begins at 73.
        legend.caption(start + sampleStroke + QPointF(gap, 0), name);
    }
}

void drawPressureScale(Plot& legend, float DRUCKMASSSTAB) {
    legend.usePen({.width = 0.3});
    legend.caption({3, 12}, "Maßstabsverhältnisse (für 10 mm Länge)", Align::Start);
    legend.caption({3, 19}, "Erd- und Wasserdrücke");
    // This stroke must stay 10 mm long, here from 39 to 49, because the number beside it is the
    // load for that length.
    legend.line({39, 19}, {49, 19});
    legend.caption({51, 19}, formatNumber(DRUCKMASSSTAB, u"#0.0") + " kN/m");
}

} // namespace

void drawCriterion(const PictureCall& call, const QString& remark) {
    const int KREG = call.stored("E7", "KREG").toInt16();
    const int KRIT = call.stored("E7", "KRIT").toInt16();
    Plot text(call);
    text.SCHRIFTEINSTELLUNGEN({}, 8, true);
    // The criterion is named only if something is iterated. With constant values, code 0, the
    // first line stays blank and the mode below keeps its place.
    if (KRIT > 0)
        text.caption({3, 2}, textFor(KREG, criteria));
    text.caption({3, 7}, textFor(KRIT, iterations));
    text.caption({3, 12}, remark);
}

void drawLegend(const PictureCall& call, std::span<const LegendEntry> entries, float DRUCKMASSSTAB) {
    Plot legend(call);
    Guard& guard = call.canvas.guard;
    guard.step([&] { scaleInMillimetres(legend); });
    guard.step([&] { drawPivotAndCore(legend); });
    guard.step([&] { drawEntries(legend, entries); });
    guard.step([&] { drawPressureScale(legend, DRUCKMASSSTAB); });
}

} // namespace velmora
