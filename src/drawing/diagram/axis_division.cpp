/*
 * Turns data and candidate lists into the limits, ticks, grid lines and numbers of one axis.
 * `SKALENTEILUNG` works in three steps: `followData` fits the limits to the data, `snapLimits`
 * moves them onto candidates, and a linear or logarithmic division places the marks between them.
 * The limits are passed by reference through all steps, so the caller gets the adjusted values
 * back. Unusable lists raise the same failure wherever they are noticed.
 */
#include "drawing/diagram/axis_division.h"

#include "platform/failure.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {
namespace {

// The counts that a logarithmic axis knows.
constexpr int everyDecade = 1;
constexpr int everyMultiple = 10;

/// The one failure for all that can be wrong with the lists, so that lists shared by both axes give one box.
Failure unusableCandidates() {
    return Failure(Error::InvalidProperty, "ELXMIN … ELYZL");
}

// The binary searches need sorted lists, and `front`, `back` and `std::prev` need at least one
// entry. Equal neighbours are allowed.
void requireAscending(const std::vector<float>& list) {
    if (list.empty() || !std::is_sorted(list.begin(), list.end()) ||
        !std::all_of(list.begin(), list.end(), [](float entry) { return std::isfinite(entry); }))
        throw unusableCandidates();
}

int countAt(const std::vector<int>& counts, std::size_t index) {
    if (index >= counts.size())
        throw unusableCandidates();
    return toInt16(counts[index]);
}

void followData(Scaling NR, const AxisSettings& axis, std::span<const float> data, float& low, float& high) {
    // When fitting, the first value replaces the stored limits and later ones widen them. With
    // stored limits 0 and 10 and data 3 and 7, fitting gives 3 to 7, while the other modes keep 0
    // to 10.
    bool forgetStored = NR == Scaling::FitData || NR == Scaling::FitLimitsOnly;
    const auto include = [&](float value) {
        if (axis.minFromData)
            low = forgetStored ? value : std::min(low, value);
        if (axis.maxFromData)
            high = forgetStored ? value : std::max(high, value);
        forgetStored = false;
    };
    // No data counts as a single 0. Data without a finite value, however, leaves the limits as
    // they were.
    if (data.empty())
        include(0);
    for (const float value : data)
        if (std::isfinite(value))
            include(value);
}

/// The candidate at or below the value. A value outside the list stays.
float snappedDown(float value, const std::vector<float>& limits) {
    // With candidates 0, 10, 20, the value 12 becomes 10, and 10 stays 10 because the search looks
    // for the first entry above it.
    const auto above = std::upper_bound(limits.begin(), limits.end(), value);
    return above == limits.begin() || above == limits.end() ? value : *std::prev(above);
}

/// The candidate at or above the value. A value outside the list stays.
float snappedUp(float value, const std::vector<float>& limits) {
    const auto atOrAbove = std::lower_bound(limits.begin(), limits.end(), value);
    return atOrAbove == limits.begin() || atOrAbove == limits.end() ? value : *atOrAbove;
}

void snapLimits(const AxisSettings& axis, float& low, float& high) {
    const bool BOMIN = axis.minFromData;
    const bool BOMAX = axis.maxFromData;
    const std::vector<float>& LMIN = axis.candidates.limits;
    requireAscending(LMIN);
    // Has to be noted before `high` is clamped below.
    const bool cutOff = BOMAX && high > LMIN.back();
    if (BOMIN)
        low = snappedDown(std::max(low, LMIN.front()), LMIN);
    if (BOMAX)
        high = snappedUp(std::min(high, LMIN.back()), LMIN);
    // Here limits that do not come from the data are snapped too: with candidates 1, 10, 100 a
    // fixed lower limit of 3 becomes 1. On a linear axis such limits stay as given.
    if (axis.scale == ScaleType::Logarithmic && !cutOff) {
        low = snappedDown(low, LMIN);
        high = snappedUp(high, LMIN);
    }
}

/// The ticks nearest to the ends of `parts` equal parts. The first alone when the parts are too small to get on.
std::vector<float> everyNth(const std::vector<float>& ticks, int parts) {
    if (parts == 0)
        return {};
    const auto last = static_cast<double>(ticks.size() - 1);
    std::vector<float> chosen;
    // With 11 ticks, 5 parts choose the indices 0, 2, 4, 6, 8, 10. With 20 parts the step of 0.5
    // rounds back to 0, the index no longer grows and the loop ends.
    for (double index = 0, previous = -1; index > previous && index <= last;) {
        chosen.push_back(ticks[static_cast<std::size_t>(index)]);
        previous = std::exchange(index, roundHalfEven(index + last / parts));
    }
    return chosen;
}

AxisDivision divideLinear(Scaling NR, const CandidateLists& lists, float low, float& high) {
    const auto& [LMIN, LDIFF, LIT, LGIT, LZL] = lists;
    requireAscending(LDIFF);
    // The search stops before the last entry, so a span larger than all candidates gets the
    // largest one and the iterator can always be dereferenced.
    const auto range = std::lower_bound(LDIFF.begin(), std::prev(LDIFF.end()), high - low);
    if (!findsLimitsOnly(NR))
        high = toSingle(low + *range);

    // The lists run in parallel: the position of the chosen range also selects its counts of
    // intervals, grid lines and numbers.
    const auto chosen = static_cast<std::size_t>(range - LDIFF.begin());
    const int intervals = countAt(LIT, chosen);
    if (intervals < 1)
        throw unusableCandidates();
    AxisDivision division{.NGIT = countAt(LGIT, chosen), .NZL = countAt(LZL, chosen)};
    // Each tick is computed from `low` afresh, so rounding errors do not add up. A range of 20
    // from 0 in 4 intervals gives 0, 5, 10, 15, 20.
    for (int tick = 0; tick <= intervals; ++tick)
        division.TEILUNG.push_back(toSingle(low + static_cast<double>(*range) * tick / intervals));
    division.GITTER = everyNth(division.TEILUNG, division.NGIT);
    division.numbers = everyNth(division.TEILUNG, division.NZL);
    return division;
}

/// Both limits and the round values between them, as decades.
std::vector<float> logarithmicMarks(int count, float low, float high) {
    if (count == 0)
        return {LOG10(low)};
    if (count != everyDecade && count != everyMultiple)
        throw unusableCandidates();

    const float start = low > 0 ? low : 1; // where `LOG10` puts it
    std::vector<float> marks{LOG10(low)};
    for (int exponent = -10; exponent <= 10; ++exponent)
        for (int digit = 1; digit <= (count == everyDecade ? 1 : 9); ++digit) {
            // Rounded to `float` like the limits, so that the strict comparison recognises a
            // limit. As a double, 0.1 is less than the float 0.1 and would be marked a second time
            // next to the upper limit.
            const auto value = static_cast<float>(digit * std::pow(10.0, exponent));
            if (start < value && value < high)
                marks.push_back(static_cast<float>(exponent + std::log10(digit)));
        }
    marks.push_back(LOG10(high));
    return marks;
}

AxisDivision divideLogarithmic(const CandidateLists& lists, float low, float high) {
    // A logarithmic axis uses only the first entry of each count list.
    const int intervals = countAt(lists.intervals, 0);
    const int grid = countAt(lists.grid, 0);
    AxisDivision division{
        .TEILUNG = logarithmicMarks(intervals, low, high), .NGIT = grid, .NZL = countAt(lists.numbers, 0)};
    // Without a grid there are no number positions either.
    if (grid == 0)
        return division;
    // The grid must not be finer than the ticks, so 10 is refused where the ticks use 1.
    if (grid > intervals)
        throw unusableCandidates();
    division.GITTER = logarithmicMarks(grid, low, high);
    if (division.NZL == grid)
        division.numbers = division.GITTER;
    return division;
}

} // namespace

AxisDivision SKALENTEILUNG(Scaling NR, const AxisSettings& axis, std::span<const float> WERTE, float& AMIN,
                           float& AMAX) {
    followData(NR, axis, WERTE, AMIN, AMAX);
    const ScaleType SKT = axis.scale;
    if (SKT != ScaleType::Linear && SKT != ScaleType::Logarithmic)
        return {};
    // Must precede the division, which starts from the snapped lower limit. A linear division may
    // then move `AMAX` once more.
    snapLimits(axis, AMIN, AMAX);
    return SKT == ScaleType::Linear ? divideLinear(NR, axis.candidates, AMIN, AMAX)
                                    : divideLogarithmic(axis.candidates, AMIN, AMAX);
}

float LOG10(float value) {
    // Zero and negative values land where 1 does, which keeps the result finite.
    return value <= 0 ? 0 : static_cast<float>(std::log10(static_cast<double>(value)));
}

} // namespace velmora
