/*
 * Draws the body in its final position together with the pressures, water, thrust line, resultant
 * and loads. `drawResultSketch` fixes the sequence: axes and ground come first, then the pressures
 * are read and one common scale is derived from them, and only then are they drawn. The pressures
 * are read from the database for every drawing, while the input, the position and the section
 * forces come from the caller.
 */
#include "pages/result/result_sketch.h"

#include "pages/sketch/pens.h"
#include "pages/sketch/sketch.h"
#include "store/record_io.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

/// Whether one of the sketch's options in its axis dialog is ticked.
bool switchedOn(const PictureCall& call, const char* option) {
    // The option is read from the record at every call, and any value other than 1 counts as off.
    return call.stored("A1", option).toInt16() == 1;
}

// Takes the largest absolute component of both sides, so that one scale suits earth and water
// alike. A point with (3, -7) above and (4, 5) below gives 7. The wedges are not counted, and
// without any points the result is 0.
float largestComponent(const ResultingPressures& pressures) {
    float largest = 0;
    for (const Side side : sides)
        for (const PressureLine* line : {&pressures.earth[side], &pressures.water[side]})
            for (const PressurePoint& point : *line)
                for (const auto& [horizontal, vertical] : {point.above, point.below})
                    largest = std::max({largest, std::abs(horizontal), std::abs(vertical)});
    return largest;
}

/// Joins every corner of an outline to the face.
void drawStripLines(Sketch& sketch, const PerSide<PressureLine>& pressures, const Pen& pen) {
    sketch.usePen(pen);
    for (const Side side : sides) {
        for (const auto& [depth, above, below] : pressures[side]) {
            const QPointF foot = sketch.onFace(side, depth);
            const QPointF upper = sketch.ordinate(side, depth, above);
            const QPointF lower = sketch.ordinate(side, depth, below);
            sketch.line(upper, foot);
            // The two ordinates differ only where the pressure jumps at this depth. Elsewhere a
            // second line would just cover the first.
            if (lower != upper)
                sketch.line(lower, foot);
        }
    }
}

void drawEarth(Sketch& sketch, const PerSide<PressureLine>& earth) {
    sketch.usePen(pens::earth);
    for (const Side side : sides) {
        std::vector<QPointF> vertices = sketch.outline(side, earth[side]);
        // Puts a vertex on the face at the first depth, so that the outline starts from the body
        // and not in mid-air. The pressure line must have at least one point here.
        vertices.insert(vertices.begin(), sketch.onFace(side, earth[side].front().depth));
        sketch.curve(vertices);
    }
}

void drawWedges(Sketch& sketch, const PerSide<Wedge>& wedges) {
    sketch.usePen(pens::unreducedEarth);
    for (const Side side : sides) {
        std::vector<QPointF> corners;
        for (const auto& [depth, pressure] : wedges[side])
            corners.push_back(sketch.ordinate(side, depth, pressure));
        sketch.curve(corners);
    }
}

/// All that lies below the water outlines.
void drawPressures(const PictureCall& call, Sketch& sketch, const ResultingPressures& pressures) {
    if (!sketch.showsPressures())
        return;
    // The options govern only the strip lines and the wedges. The earth outline between them is
    // drawn whatever they say.
    if (switchedOn(call, "STERD"))
        drawStripLines(sketch, pressures.earth, pens::earth);
    drawEarth(sketch, pressures.earth);
    if (switchedOn(call, "STERDD"))
        drawWedges(sketch, pressures.wedge);
    if (switchedOn(call, "STWA"))
        drawStripLines(sketch, pressures.water, pens::water);
}

void drawWater(const PictureCall& call, Sketch& sketch, const PerSide<PressureLine>& resulting) {
    // The water level is the first depth of the line that was entered, while the outline shows the
    // resulting pressures. A side without entered water gets no level mark.
    const PerSide<PressureLine> entered = readRecordInput(call.run.cnnX, call.ID).water;
    for (const Side side : sides) {
        if (!entered[side].empty())
            sketch.drawWaterLevel(side, entered[side].front().depth);
        sketch.drawWater(side, resulting[side]);
    }
}

/// Where the force of a section passes through it. Without a normal force it never does.
std::optional<double> thrustOffset(const Section& section) {
    // Besides having no meaning, an offset without a normal force would mean a division by 0.
    if (section.NS == 0)
        return std::nullopt;
    // Moment over normal force is the lever arm from the axis: a moment of 50 with a normal force
    // of 200 gives -0.25.
    return -static_cast<double>(section.MS) / section.NS;
}

void drawThrustLine(Sketch& sketch, const SectionForces& sections) {
    std::vector<QPointF> vertices;
    // Sections without a normal force are left out, and the line runs straight between their
    // neighbours.
    for (const Section& section : sections)
        if (const auto x = thrustOffset(section))
            vertices.emplace_back(*x, section.ZS);
    sketch.usePen(pens::thrustLine);
    sketch.curve(vertices);
}

void drawResultant(Sketch& sketch, const Section& toe, float depth) {
    const auto x = thrustOffset(toe);
    if (!x)
        return;
    // A direction of length 1: a shear force of 30 and a normal force of 40 give (0.6, -0.8). The
    // length cannot be 0, because the normal force is known not to be 0 at this point.
    const QPointF towardsTail = QPointF(toe.QS, -toe.NS) / std::hypot(toe.QS, toe.NS);
    sketch.usePen(pens::force);
    sketch.drawForce({*x, depth}, towardsTail, "Q", LabelPosition::BelowFirst);
}

} // namespace

void drawResultSketch(const PictureCall& call, const RecordInput& input, const StoredResult& result,
                      float& DRUCKMASSSTAB) {
    const float toe = result.position.HH;
    Sketch sketch(call, input);
    ResultingPressures pressures;
    Guard& guard = call.canvas.guard;

    guard.step([&] { sketch.drawAxes(toe); });
    guard.step([&] { sketch.drawGround(); });
    guard.step([&] { pressures = readPressures(call.run.cnnX, call.ID); });
    // The scale has to be settled from all pressures before the first ordinate is drawn. The same
    // value goes back to the caller for the legend.
    guard.step([&] { DRUCKMASSSTAB = sketch.scalePressures(largestComponent(pressures)); });
    guard.step([&] { drawPressures(call, sketch, pressures); });
    guard.step([&] { drawWater(call, sketch, pressures.water); });
    guard.step([&] { drawThrustLine(sketch, result.sections); });
    // `back` relies on the sections never being empty. With no stored section there is a single
    // one full of zeros, and no resultant appears.
    guard.step([&] { drawResultant(sketch, result.sections.back(), toe); });
    guard.step([&] { sketch.drawCore(toe, call.stored("E7", "ZULEB").toSingle()); });
    guard.step([&] { sketch.drawPivot(result.position.H1()); });
    guard.step([&] { sketch.drawAnchors(); });
    guard.step([&] { sketch.drawBody(toe, pens::fine); });
    guard.step([&] { sketch.drawHeadLoads(); });
}

} // namespace velmora
