#pragma once

#include "kernel/resulting_pressures.h"

namespace velmora {

/// A pressure just above and just below a strip boundary.
struct BoundaryPressure {
    Pressure above;
    Pressure below;
};

struct Boundary {
    float ZPS = 0; ///< depth
    PerSide<BoundaryPressure> earth;
    PerSide<BoundaryPressure> water;
};

/// The forces on one face of a strip.
struct FaceForces {
    float PEH = 0; ///< earth, horizontal
    float PEV = 0; ///< earth, vertical
    float PWH = 0; ///< water, horizontal
    float PWV = 0; ///< water, vertical
};

struct Strip {
    float ZP = 0; ///< mid depth
    PerSide<FaceForces> face;
    float PRH = 0; ///< horizontal resultant of both faces and the anchors
    float PRV = 0; ///< vertical resultant
};

/// Strip i lies between the boundaries i and i + 1. There is at least one, and the last boundary is the toe.
struct Strips {
    std::vector<Boundary> boundaries;
    std::vector<Strip> strips;
};

/// Strip grid and strip forces. Every point of the four lines is a boundary, and no strip is higher than `DEZMAX`.
/// Refuses a `DEZMAX` that is not positive or gives more strips than the result tables can number.
Strips EWST(const ResultingPressures& pressures, const std::vector<Anchor>& anchors, float HH, float DEZMAX);

} // namespace velmora
