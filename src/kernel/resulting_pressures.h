#pragma once

#include "store/record.h"

namespace velmora {

/// One position of the body.
struct Trial {
    float HH = 0; ///< embedment depth h
    float H2 = 0; ///< height of the pivot above the toe

    /// Depth of the pivot.
    float H1() const;
};

struct WedgeCorner {
    float depth = 0;
    Pressure pressure;
};
/// The triangle of passive pressure that a transition zone takes away: the zone's far end, the full pressure at the
/// pivot, and the pivot itself.
using Wedge = std::array<WedgeCorner, 3>;

/// What acts on the body in one position. Every line ascends; the earth pressures end at the toe.
struct ResultingPressures {
    PerSide<PressureLine> earth;
    PerSide<PressureLine> water;
    PerSide<Wedge> wedge;
};

/// Depth of the last point of the left active distribution, down to which h may be varied.
float ZMAX(const RecordInput& input);

/// Gives each distribution without points its zero line, and refuses one whose depths descend.
void completeDistributions(RecordInput& input);

/// Earth and water pressure for one position. Above the pivot the body pushes to the left, so passive pressure acts
/// on the left and active on the right; below the pivot they change sides.
/// Takes completed and scaled input, and refuses a distribution that does not reach the toe.
ResultingPressures EW(const RecordInput& input, const Trial& trial);

} // namespace velmora
