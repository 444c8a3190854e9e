#include "kernel/strips.h"

#include "kernel/arithmetic.h"
#include "kernel/messages.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

/// The toe is section point n + 1, and its number has 16 bits.
constexpr std::size_t mostStrips = 32766;

/// Walks down a line, boundary by boundary.
class LineReader {
public:
    explicit LineReader(const PressureLine& line) : line_(line) {}

    /// Depth of the next point; behind the last one, deeper than any boundary.
    float nextDepth() const {
        return next_ < line_.size() ? line_[next_].depth : std::numeric_limits<float>::infinity();
    }

    /// The pressure at the next boundary. A boundary takes at most one point, so two points at one depth need two.
    BoundaryPressure advanceTo(float depth) {
        if (depth == nextDepth()) {
            const PressurePoint& point = line_[next_++];
            return {point.above, point.below};
        }
        if (next_ == 0 || next_ == line_.size())
            return {};
        const PressurePoint& upper = line_[next_ - 1];
        const Pressure pressure = depth == upper.depth ? upper.below : interpolate(upper, line_[next_], depth);
        return {pressure, pressure};
    }

private:
    const PressureLine& line_;
    std::size_t next_ = 0;
};

std::vector<Boundary> boundariesOf(const ResultingPressures& pressures, float HH, float DEZMAX) {
    PerSide<LineReader> earth{LineReader(pressures.earth.left), LineReader(pressures.earth.right)};
    PerSide<LineReader> water{LineReader(pressures.water.left), LineReader(pressures.water.right)};
    const auto nextPoint = [&] {
        return std::min(
            {earth.left.nextDepth(), earth.right.nextDepth(), water.left.nextDepth(), water.right.nextDepth()});
    };
    std::vector<Boundary> boundaries;
    const auto add = [&](float depth) {
        boundaries.push_back({depth,
                              {earth.left.advanceTo(depth), earth.right.advanceTo(depth)},
                              {water.left.advanceTo(depth), water.right.advanceTo(depth)}});
    };

    add(nextPoint());
    do {
        if (boundaries.size() > mostStrips)
            refuse("Die maximale Streifenhöhe ist zu klein: Es entstehen mehr als " + QString::number(mostStrips) +
                   " Streifen.");
        add(std::min(toSingle(double{boundaries.back().ZPS} + DEZMAX), nextPoint()));
    } while (boundaries.back().ZPS < HH);

    // Nothing below the toe: also at the first boundary, when the toe lies at the top of the grid.
    for (Boundary& boundary : boundaries)
        if (boundary.ZPS >= HH)
            for (const Side side : sides)
                boundary.earth[side].below = {};
    return boundaries;
}

Strip stripBetween(const Boundary& top, const Boundary& bottom) {
    const float half = toSingle((double{bottom.ZPS} - top.ZPS) / 2);
    const auto trapezoid = [half](double upper, double lower) { return toSingle((lower + upper) * half); };

    Strip strip{.ZP = toSingle(double{top.ZPS} + half)};
    for (const Side side : sides) {
        strip.face[side] = {
            .PEH = trapezoid(top.earth[side].below.horizontal, bottom.earth[side].above.horizontal),
            .PEV = trapezoid(top.earth[side].below.vertical, bottom.earth[side].above.vertical),
            .PWH = trapezoid(top.water[side].below.horizontal, bottom.water[side].above.horizontal),
            .PWV = trapezoid(top.water[side].below.vertical, bottom.water[side].above.vertical),
        };
    }
    const auto& [left, right] = strip.face;
    strip.PRH = toSingle(double{left.PEH} + right.PEH + right.PWH + left.PWH);
    strip.PRV = toSingle(double{left.PEV} + right.PEV + right.PWV + left.PWV);
    return strip;
}

/// An anchor on a boundary belongs to the strip below it; one outside the strips has no effect.
void addAnchor(Strips& grid, const Anchor& anchor) {
    const auto bottom = std::ranges::upper_bound(grid.boundaries, anchor.ANKZ, {}, &Boundary::ZPS);
    if (bottom == grid.boundaries.begin() || bottom == grid.boundaries.end())
        return;
    Strip& strip = grid.strips[bottom - grid.boundaries.begin() - 1];
    const double angle = anchor.DEANK * radiansPerDegree;
    strip.PRH = toSingle(strip.PRH - anchor.ANKL * std::cos(angle));
    strip.PRV = toSingle(strip.PRV + anchor.ANKL * std::sin(angle));
}

} // namespace

Strips EWST(const ResultingPressures& pressures, const std::vector<Anchor>& anchors, float HH, float DEZMAX) {
    if (DEZMAX <= 0)
        refuse("Die maximale Streifenhöhe muss größer als 0 sein.");

    Strips grid{.boundaries = boundariesOf(pressures, HH, DEZMAX)};
    grid.strips.reserve(grid.boundaries.size() - 1);
    for (std::size_t i = 1; i < grid.boundaries.size(); ++i)
        grid.strips.push_back(stripBetween(grid.boundaries[i - 1], grid.boundaries[i]));
    for (const Anchor& anchor : anchors)
        addAnchor(grid, anchor);
    return grid;
}

} // namespace velmora
