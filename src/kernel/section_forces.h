#pragma once

#include "kernel/strips.h"

namespace velmora {

struct Section {
    float ZS = 0; ///< depth
    float NS = 0; ///< normal force, pressure positive
    float QS = 0; ///< shear force
    float MS = 0; ///< bending moment
    float ES = 0; ///< eccentricity `MS`/`NS`; 0 at the head and where there is no normal force
};

/// The head, the middle of every strip, and the toe.
using SectionForces = std::vector<Section>;

/// Section forces: sums the strip resultants from the head down to the toe.
SectionForces PMQ(const Strips& grid, const Body& body, const HeadLoads& loads);

} // namespace velmora
