/*
 * Interpolates linearly between two points, for single values and for pressures.
 */
#include "kernel/arithmetic.h"

#include "platform/numbers.h"
#include "platform/refusal.h"

namespace velmora {

float LININT(float X1, float X2, float X, float Y1, float Y2) {
    if (X1 == X2)
        throw Refusal({.title = "LININT", .text = "Division durch Null!", .icon = Icon::None});
    // Works back from `Y2`: through (0, 10) and (4, 30), `X` = 1 gives 30 - 20 * 3 / 4 = 15.
    return toSingle(Y2 - (double{Y2} - Y1) * (double{X2} - X) / (double{X2} - X1));
}

// Pressure may jump at a point, so the stretch between runs from `upper.below` to `lower.above`.
Pressure interpolate(const PressurePoint& upper, const PressurePoint& lower, float depth) {
    return {LININT(upper.depth, lower.depth, depth, upper.below.horizontal, lower.above.horizontal),
            LININT(upper.depth, lower.depth, depth, upper.below.vertical, lower.above.vertical)};
}

} // namespace velmora
