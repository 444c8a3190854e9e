/*
 * Turns earth pressures into line loads, point by point and in place, with a factor that depends
 * on the distribution's rule and, for the spatial rules, on depth.
 */
#include "kernel/scaling.h"

#include "kernel/arithmetic.h"
#include "platform/numbers.h"

#include <cmath>

namespace velmora {
namespace {

// The spatial rules take the depth in loaded widths, z/L.

double spatialActive(double ratio, float PHI) {
    constexpr double pi = 3.1415927f;
    // For `PHI` 30 and a ratio of 2 the arc tangent is taken of 0.524, which gives 1 - 0.637 *
    // 0.482 = 0.69.
    return toSingle(ratio) < 1 ? 1 : 1 - 2 / pi * std::atan(PHI / 2.0 * ratio * radiansPerDegree);
}

double spatialPassive(double ratio) {
    if (toSingle(ratio) < 1)
        return 1;
    // A ratio of 2 gives 1.9 and a ratio of 4 gives 2.74. Rounding first makes 3.33 itself belong
    // to the linear branch.
    return toSingle(ratio) <= 3.33f ? 1 + 0.45 * ratio : 1.37 * std::sqrt(ratio);
}

} // namespace

double lineLoadFactor(const RecordInput& input, Distribution key, float depth) {
    const Body& body = input.body;
    const CalculationSettings& settings = input.settings;
    if ((isActive(key) ? body.EBERA : body.EBERP) == PressureRule::CorrectedPlane) {
        // The shape factors are numbered by where the pressure acts: 1 above the pivot, 2 below it.
        const PerDistribution<double> shape{.leftActive = settings.KAA2,
                                            .leftPassive = settings.KAP1,
                                            .rightActive = settings.KAA1,
                                            .rightPassive = settings.KAP2};
        return body.L * shape[key];
    }
    const double ratio = divide(depth, body.L);
    return body.L * (isActive(key) ? spatialActive(ratio, body.PHI) : spatialPassive(ratio));
}

// Must run once only, as a second call would multiply again. Between the points the scaled line is
// interpolated later, without a factor of its own.
void scaleEarthPressures(RecordInput& input) {
    for (const Distribution key : distributions) {
        for (PressurePoint& point : input.earth[key]) {
            const double factor = lineLoadFactor(input, key, point.depth);
            for (Pressure* pressure : {&point.above, &point.below})
                *pressure = {toSingle(pressure->horizontal * factor), toSingle(pressure->vertical * factor)};
        }
    }
}

} // namespace velmora
