/*
 * Draws the elements of a sketch in metres, with z growing downward, so that a negative depth lies
 * above the head. drawAxes fits the window and keeps it in window_, from which level lines, arrows
 * and pressures take their size; lengths in mm become metres through window_.MX and window_.MY.
 * scalePressures then sets metresPerPressure_, which ordinate and outline use to turn pressures
 * into points beside the body.
 */
#include "pages/sketch/sketch.h"

#include "kernel/arithmetic.h"
#include "pages/sketch/pens.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {
namespace {

constexpr DiagramSettings defaults{
    .OX = Orientation::Normal, .OY = Orientation::Reversed, .RL = 10, .RR = 10, .RO = 10, .RU = 10, .MYMX = 1};

/// What the window keeps free, in m.
constexpr float roomAboveHead = 2;
constexpr float roomBelowBottom = 1;
constexpr float roomBesidePressures = 1;

// In mm.
constexpr float levelMarkHeight = 1.7F;
constexpr float letterWidth = 2.75F;
/// With a smaller unit, the heads and letters of the arrows run into each other.
constexpr float legibleSymbolUnit = 50;

// In symbol units.
constexpr float arrowLength = 0.14F;
constexpr float loadsAboveHead = 0.05F;
constexpr float momentRadius = 0.08F;

/// -1, 0 or 1.
int signOf(float number) {
    return static_cast<int>(number > 0) - static_cast<int>(number < 0);
}

float outward(Side side) {
    return side == Side::Left ? -1 : 1;
}

} // namespace

void Sketch::drawAxes(float bottom) {
    xAxis = axisOver(candidates::sketchX, "x [m]", Grid::None);
    yAxis = axisOver(candidates::sketchZ, "z [m]", Grid::None);
    EBOXMIN = EBOXMAX = EBOYMIN = EBOYMAX = startFrom(defaults);
    const float B = input_.body.B;
    // The smallest z is the highest point: with Z1 = -3 and Z2 = 0 the window starts at -3, and
    // with both at 0 it starts at -2.
    const float top = std::min({-roomAboveHead, input_.settings.Z1, input_.settings.Z2});
    SKALEN(Scaling::FitData, std::array{-2 * B, 2 * B}, std::array{top, bottom + roomBelowBottom});
    window_ = row.read();
}

void Sketch::drawGround() {
    const PerSide<float> levels{input_.settings.Z1, input_.settings.Z2};
    // The hatching runs to the right and covers the outer 70 % of a level.
    constexpr PerSide<float> hatchingStart{1, 0.3F};
    usePen(pens::ground);
    for (const Side side : sides) {
        const float level = levels[side];
        line(onFace(side, level), onLevel(side, level, 1));
        // On the left the hatching starts at the far end of the level and stops short of the face;
        // on the right it starts 0.3 of the length away from the face.
        GELAENDESCHRAFFUR(toSingle(onLevel(side, level, hatchingStart[side]).x()), level, 0.05F * levelLength(), 5, 0);
        line(onFace(side, level), onFace(side, 0));
    }
}

void Sketch::drawBody(float toe, const Pen& pen) {
    usePen(pen);
    POLYGON({onFace(Side::Left, 0), onFace(Side::Right, 0), onFace(Side::Right, toe), onFace(Side::Left, toe),
             onFace(Side::Left, 0)});
    usePen(pens::axis);
    line({0, 0}, {0, toe});
}

void Sketch::drawHeadLoads() {
    const float h = symbolUnit();
    const float z = -loadsAboveHead * h;
    usePen(pens::fine);
    line({0.07 * h, -0.04 * h}, {-0.07 * h, -0.04 * h},
         {.TEXT = "H", .LAGETEXT = LabelPosition::RightOfFirst, .LAGEPFEIL = ArrowHeads::AtLast});
    drawForce({0, z}, {0, -1}, "V", LabelPosition::AboveLast);
    // The negative radius turns the half circle upward.
    KREIS(0, z, -momentRadius * h, {.AL2 = std::numbers::pi_v<float>, .LAGEPFEIL = ArcEnds::HeadAtEnd});
    // The letter has to clear the half circle. At h = 50 mm, 0.13 h is 6.5 mm, but the radius and
    // a letter take 4 + 2.75 = 6.75 mm, so the second term wins; above 55 mm the first does.
    TEXT(-std::max(0.13F * h, momentRadius * h + letterWidth * window_.MX), z, "M",
         {.KO = Coordinates::Diagram, .ARY = Align::End});
}

void Sketch::drawCore(float toe, float ZULEB) {
    const float B = input_.body.B;
    usePen(pens::core);
    for (const float x : {-ZULEB * B, ZULEB * B, 0.0F})
        line({x, toe - 0.06 * B}, {x, toe + 0.06 * B});
}

void Sketch::drawPivot(float depth) {
    const float arm = input_.body.B / 15;
    usePen(pens::pivot);
    KREIS(0, depth, input_.body.B / 25);
    line({0, depth - arm}, {0, depth + arm});
    line({-arm, depth}, {arm, depth});
}

void Sketch::drawAnchors() {
    const auto named = std::ranges::find_if(input_.anchors, [](const Anchor& anchor) { return anchor.ANKL != 0; });
    if (named == input_.anchors.end())
        return;
    usePen(pens::force);
    for (auto anchor = input_.anchors.begin(); anchor != input_.anchors.end(); ++anchor) {
        const auto& [ANKZ, ANKL, DEANK] = *anchor;
        const double inclination = DEANK * radiansPerDegree;
        // The tail lies to the left of the face for a positive ANKL and to the right for a
        // negative one. ANKL > 0 with 30° gives about (-0.87, -0.5): up and to the left, of length
        // 1.
        drawForce(onFace(Side::Left, ANKZ), {-signOf(ANKL) * std::cos(inclination), -std::sin(inclination)},
                  anchor == named ? "A" : "", LabelPosition::AboveRightOfLast);
    }
}

void Sketch::drawWaterLevel(Side side, float depth) {
    usePen(pens::waterLevel);
    line(onFace(side, depth), onLevel(side, depth, 1));
    KOTENDREIECK(toSingle(onLevel(side, depth, 0.5F).x()), depth, levelMarkHeight * window_.MY, 0, true,
                 TriangleFill::None);
}

void Sketch::drawForce(QPointF tip, QPointF towardsTail, const QString& label, LabelPosition position) {
    line(tip, tip + arrowLength * symbolUnit() * towardsTail,
         {.TEXT = label, .LAGETEXT = position, .LAGEPFEIL = ArrowHeads::AtFirst});
}

// With half a window of 6 m and B = 2, 6 - 1 - 1 = 4 m are free. A largest pressure of 80 then
// gets 0.05 m per unit, and at 0.05 m per mm, 10 mm stand for 10. The early return keeps the
// division from a zero and leaves metresPerPressure_ unchanged.
float Sketch::scalePressures(float largest) {
    const float freeWidth = halfWindow() - input_.body.B / 2 - roomBesidePressures;
    if (largest <= 0 || freeWidth <= 0)
        return 0;
    metresPerPressure_ = static_cast<double>(freeWidth) / largest;
    return toSingle(10 * window_.MX / metresPerPressure_);
}

float Sketch::symbolUnit() const {
    // A deep window is narrow on the page. Its arrows grow as far as the load V still fits above the head.
    const float fitting = -window_.YMIN / (loadsAboveHead + arrowLength);
    // Half the window is the lower limit in any case. With YMIN = -2, fitting is 2 / 0.19, about
    // 10.5 m; at 0.1 m per mm the legible unit is 5 m, so half a window of 2 m yields 5 m.
    return std::max(halfWindow(), std::min(legibleSymbolUnit * window_.MX, fitting));
}

QPointF Sketch::onFace(Side side, float depth) const {
    return {outward(side) * input_.body.B / 2, depth};
}

QPointF Sketch::onLevel(Side side, float depth, float share) const {
    return onFace(side, depth) + QPointF(outward(side) * share * levelLength(), 0);
}

// The side picks only the face. The direction comes from the sign of the horizontal pressure, so a
// negative one points left on both sides.
QPointF Sketch::ordinate(Side side, float depth, Pressure pressure) const {
    return onFace(side, depth) + metresPerPressure_ * QPointF(pressure.horizontal, -pressure.vertical);
}

std::vector<QPointF> Sketch::outline(Side side, const PressureLine& pressures) const {
    std::vector<QPointF> vertices;
    for (const auto& [depth, above, below] : pressures) {
        vertices.push_back(ordinate(side, depth, above));
        // A pressure that jumps at this depth gives two vertices, a continuous one a single
        // vertex.
        if (const QPointF end = ordinate(side, depth, below); end != vertices.back())
            vertices.push_back(end);
    }
    return vertices;
}

void Sketch::drawWater(Side side, const PressureLine& pressures) {
    if (!showsPressures() || pressures.empty())
        return;
    std::vector<QPointF> vertices = outline(side, pressures);
    // front and back need at least one point, which the check for an empty line above ensures.
    vertices.insert(vertices.begin(), onFace(side, pressures.front().depth));
    vertices.push_back(onFace(side, pressures.back().depth));
    usePen(pens::water);
    curve(vertices);
}

} // namespace velmora
