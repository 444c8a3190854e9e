/*
 * Builds the earth and water pressure lines that act on the body for one trial position.
 * `completeDistributions()` must have run first, because the helpers read the first and last point
 * of a line without asking whether there is one. `EW()` then checks that the earth lines reach the
 * toe, and joins for each side the part of one distribution above the pivot to the part of the
 * other below it. Two points at the same depth stand for a jump, and `justAbove()` and
 * `justBelow()` read its two sides.
 */
#include "kernel/resulting_pressures.h"

#include "kernel/arithmetic.h"
#include "kernel/messages.h"
#include "platform/numbers.h"

#include <algorithm>

namespace velmora {
namespace {

/// The pressure just below a depth: none above the first point, and at the last point the value above it.
Pressure justBelow(const PressureLine& line, float depth) {
    // Skips all points at `depth` itself. With points at 0, 2, 2 and 5, depth 2 is read from the
    // second point at 2 towards 5, whereas `justAbove()` reads it from 0 towards the first point
    // at 2.
    const auto lower = std::ranges::upper_bound(line, depth, {}, &PressurePoint::depth);
    if (lower == line.begin())
        return {};
    return lower == line.end() ? line.back().above : interpolate(lower[-1], *lower, depth);
}

/// The pressure just above a depth within the line; at its first point, the value with which it begins.
Pressure justAbove(const PressureLine& line, float depth) {
    // `depth` must not exceed the last point, or there would be no lower point to interpolate to.
    const auto lower = std::ranges::lower_bound(line, depth, {}, &PressurePoint::depth);
    return lower == line.begin() ? justBelow(line, depth) : interpolate(lower[-1], *lower, depth);
}

/// The points that lie above `depth`, and the first point in any case. Nothing acts above that one.
PressureLine partAbove(const PressureLine& line, float depth) {
    // Points at `depth` itself are left out, since the callers that need an end point there add
    // their own.
    PressureLine part(line.begin(),
                      std::ranges::lower_bound(line.begin() + 1, line.end(), depth, {}, &PressurePoint::depth));
    part.front().above = {};
    return part;
}

/// Appends the points strictly between pivot and toe, and the end point at the toe.
void appendPartBelowPivot(PressureLine& result, const PressureLine& line, const Trial& trial) {
    const float H1 = trial.H1();
    const bool acts = line.front().depth < trial.HH;
    if (acts) {
        // A point exactly at the pivot is dropped, because the caller has already placed the
        // points for that depth.
        for (const PressurePoint& point : partAbove(line, trial.HH))
            if (point.depth > H1)
                result.push_back(point);
    }
    // The end point is added even where nothing acts, so that the line always ends at the toe.
    result.push_back({trial.HH, acts ? justBelow(line, trial.HH) : Pressure{}, {}});
}

/// Passive pressure that falls to zero at the pivot in one straight line, then active pressure.
PressureLine leftSide(const RecordInput& input, const Trial& trial, Wedge& wedge) {
    const PressureLine& passive = input.earth.leftPassive;
    const PressureLine& active = input.earth.leftActive;
    const float H1 = trial.H1();

    PressureLine result;
    wedge.fill({H1, {}});
    if (passive.front().depth <= H1) {
        // The zone reaches `HD` upwards from the pivot, but not beyond the start of the passive
        // line. With the pivot at 4 and `HD` 0.5 it begins at 3.5, or at 3.8 if the line starts
        // there.
        const float zoneTop = std::clamp(toSingle(double{H1} - input.settings.HD), passive.front().depth, H1);
        const Pressure full = justAbove(passive, zoneTop);
        result = partAbove(passive, zoneTop);
        result.push_back({zoneTop, full, full});
        wedge[0] = {zoneTop, full};
        wedge[1].pressure = justBelow(passive, H1);
    }
    result.push_back({H1, {}, {}});
    // Active pressure sets in at the pivot with a jump, hence a second point at this depth. At the
    // end of its line `justBelow()` would return the value above it, so that case is excluded.
    if (active.front().depth <= H1 && H1 < active.back().depth)
        result.push_back({H1, {}, justBelow(active, H1)});
    appendPartBelowPivot(result, active, trial);
    return result;
}

/// Active pressure, then passive pressure that rises from zero at the pivot to the next point.
PressureLine rightSide(const RecordInput& input, const Trial& trial, Wedge& wedge) {
    const PressureLine& active = input.earth.rightActive;
    const PressureLine& passive = input.earth.rightPassive;
    const float H1 = trial.H1();

    PressureLine result;
    if (active.front().depth <= H1) {
        result = partAbove(active, H1);
        result.push_back({H1, justAbove(active, H1), {}});
    }
    result.push_back({H1, {}, {}});
    appendPartBelowPivot(result, passive, trial);

    // Below the pivot the zone has only `H2` of room. With `HH` 5, `H2` 0.3 and `HD` 0.5 it ends
    // at the toe, and the clamp catches what rounding might add.
    const float HDU = std::min(trial.H2, input.settings.HD);
    const float zoneBottom = std::clamp(toSingle(double{H1} + HDU), H1, trial.HH);
    const bool acts = passive.front().depth <= zoneBottom && passive.front().depth < trial.HH;
    const Pressure full = acts ? justBelow(passive, zoneBottom) : Pressure{};
    if (acts && zoneBottom < passive.back().depth) {
        // The search leaves out the last point, so the end point at the toe stays last even when
        // the zone ends there.
        const auto place =
            std::ranges::upper_bound(result.begin(), result.end() - 1, zoneBottom, {}, &PressurePoint::depth);
        result.insert(place, {zoneBottom, full, full});
    }
    wedge = {{{zoneBottom, full}, {H1, justBelow(passive, H1)}, {H1, {}}}};
    return result;
}

PressureLine zeroLine(const RecordInput& input) {
    return {{.depth = 0}, {.depth = std::max(ZMAX(input), 0.0f)}};
}

PressureLine waterDownToToe(const RecordInput& input, Side side, float HH) {
    const PressureLine& water = input.water[side];
    if (water.front().depth > HH)
        return zeroLine(input);
    PressureLine result = partAbove(water, HH);
    // A water line may end above the toe. Its last point then drops to zero, while a line that
    // goes on is cut at the toe with the pressure found there.
    if (water.back().depth < HH) {
        result.back().below = {};
    } else if (water.front().depth < HH) {
        const Pressure atToe = justAbove(water, HH);
        result.push_back({HH, atToe, atToe});
    }
    return result;
}

void requireAscending(const PressureLine& line, const QString& name) {
    // Equal depths pass, as they form a jump. The point found is never the first, so `point[-1]`
    // exists.
    const auto point = std::ranges::is_sorted_until(line, {}, &PressurePoint::depth);
    if (point != line.end())
        refuse(name + " ist nicht nach der Tiefe geordnet: Auf z = " + numberText(point[-1].depth) +
               " m folgt z = " + numberText(point->depth) + " m.");
}

} // namespace

float Trial::H1() const {
    // Rounded in this one place, so that points set at the pivot have exactly the same depth.
    // `LineReader` compares depths for equality.
    return toSingle(double{HH} - H2);
}

float ZMAX(const RecordInput& input) {
    return input.earth.leftActive.back().depth;
}

void completeDistributions(RecordInput& input) {
    // The earth lines come first because the zero line for water takes its length from the left
    // active one.
    for (const Distribution key : distributions) {
        if (input.earth[key].empty())
            input.earth[key].emplace_back();
        requireAscending(input.earth[key], subject(key));
    }
    for (const Side side : sides) {
        if (input.water[side].empty())
            input.water[side] = zeroLine(input);
        requireAscending(input.water[side], "Die Wasserdruckverteilung" + onSide(side));
    }
}

ResultingPressures EW(const RecordInput& input, const Trial& trial) {
    for (const Distribution key : distributions)
        if (input.earth[key].back().depth < trial.HH)
            refuse(subject(key) + " reicht nicht bis in die Pfahltiefe.");

    ResultingPressures result;
    result.earth.left = leftSide(input, trial, result.wedge.left);
    result.earth.right = rightSide(input, trial, result.wedge.right);
    for (const Side side : sides)
        result.water[side] = waterDownToToe(input, side, trial.HH);
    return result;
}

} // namespace velmora
