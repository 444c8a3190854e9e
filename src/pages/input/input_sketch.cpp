/*
 * Draws the sketch of a record's input, together with its earth and water pressures. The settings
 * come from the `input` passed in, the pressures from a second reading of the record that
 * `readLineLoads()` turns into line loads. `reachOf()` measures these, and its result sets the
 * depth of the axes and the pressure scale. The scale has to be fixed before any distribution is
 * drawn.
 */
#include "pages/input/input_sketch.h"

#include "kernel/scaling.h"
#include "pages/sketch/pens.h"
#include "pages/sketch/sketch.h"
#include "store/record_io.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

/// The record as it is stored now, with earth and water pressures in kN/m.
RecordInput readLineLoads(const PictureCall& call) {
    RecordInput input = readRecordInput(call.run.cnnX, call.ID);
    scaleEarthPressures(input);
    const float L = input.body.L;
    // Water is multiplied by `L` here, separately from the earth pressures. Both values at a depth
    // are set from the one below: 20 with an `L` of 2 becomes 40 above and below.
    for (const Side side : sides)
        for (auto& [depth, above, below] : input.water[side])
            above = below = {below.horizontal * L, below.vertical * L};
    return input;
}

/// How far the six distributions reach.
struct Reach {
    float depth = 0;
    float horizontalPressure = 0;
};

// Takes the largest values over earth and water on both sides. Pressures count by their amount, so
// -30 and 20 give 30; vertical parts are left out. Empty lines add nothing, and with no points at
// all both results stay 0.
Reach reachOf(const RecordInput& input) {
    Reach reach;
    const auto include = [&reach](const PressureLine& line) {
        // The last point is taken as the deepest, so a line must be ordered by depth.
        if (!line.empty())
            reach.depth = std::max(reach.depth, line.back().depth);
        for (const auto& [depth, above, below] : line)
            reach.horizontalPressure =
                std::max({reach.horizontalPressure, std::abs(above.horizontal), std::abs(below.horizontal)});
    };
    for (const Distribution key : distributions)
        include(input.earth[key]);
    for (const Side side : sides)
        include(input.water[side]);
    return reach;
}

/// The faces as they would go on if the body grew to `depth`.
void drawFaceExtensions(Sketch& sketch, float toe, float depth) {
    sketch.usePen(pens::faceExtension);
    for (const Side side : sides)
        sketch.line(sketch.onFace(side, toe), sketch.onFace(side, depth));
}

// Draws nothing when the sketch shows no pressures. The colour depends on the kind of
// distribution, the face on its side.
void drawEarth(Sketch& sketch, const PerDistribution<PressureLine>& earth) {
    if (!sketch.showsPressures())
        return;
    for (const Distribution key : distributions) {
        sketch.usePen(isActive(key) ? pens::activeEarth : pens::passiveEarth);
        sketch.curve(sketch.outline(sideOf(key), earth[key]));
    }
}

void drawWater(Sketch& sketch, const PerSide<PressureLine>& water) {
    for (const Side side : sides) {
        sketch.drawWater(side, water[side]);
        // The level lies at the first point's depth. A line with fewer than two points has no
        // level drawn, and an empty one has no `front()` to ask.
        if (water[side].size() > 1)
            sketch.drawWaterLevel(side, water[side].front().depth);
    }
}

} // namespace

// `DRUCKMASSSTAB` is a result: the caller gets the pressure scale found on the way.
void drawInputSketch(const PictureCall& call, const RecordInput& input, float& DRUCKMASSSTAB) {
    const CalculationSettings& settings = input.settings;
    Sketch sketch(call, input);
    Guard& guard = call.canvas.guard;

    // Declared outside the step because the reach and the later steps use it too.
    RecordInput lineLoads;
    guard.step([&] { lineLoads = readLineLoads(call); });
    const Reach reach = reachOf(lineLoads);

    // The axes must hold both the body and the distributions: with `H0` at 5 and pressures down to
    // 7 they go to 7.
    guard.step([&] { sketch.drawAxes(std::max(settings.H0, reach.depth)); });
    guard.step([&] { sketch.drawGround(); });
    guard.step([&] { sketch.drawBody(settings.H0, pens::section); });
    guard.step([&] { drawFaceExtensions(sketch, settings.H0, reach.depth); });
    guard.step([&] { sketch.drawHeadLoads(); });
    guard.step([&] { sketch.drawCore(settings.H0, settings.ZULEB); });
    // `H2` counts upward from the toe: `H0` 8 and `H2` 1.5 put the pivot at depth 6.5.
    guard.step([&] { sketch.drawPivot(settings.H0 - settings.H2); });
    guard.step([&] { sketch.drawAnchors(); });
    // Must precede the two steps below, which draw the pressures to this scale.
    guard.step([&] { DRUCKMASSSTAB = sketch.scalePressures(reach.horizontalPressure); });
    guard.step([&] { drawEarth(sketch, lineLoads.earth); });
    guard.step([&] { drawWater(sketch, lineLoads.water); });
}

} // namespace velmora
