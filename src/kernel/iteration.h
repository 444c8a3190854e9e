#pragma once

#include "kernel/section_forces.h"
#include "platform/user.h"

#include <optional>

namespace velmora {

/// What is kept of every pass.
struct Pass {
    std::int16_t IH = 0;  ///< number of the depth
    std::int16_t IH2 = 0; ///< number of the pivot height within that depth
    Trial trial;
    Section toe;
    float relativeEccentricity = 0; ///< e/B at the toe, with its sign
    float ETA = 0;                  ///< sliding safety at the toe, with the sign of N/Q; at most 999
};

/// All passes, and the details of the last one.
struct Solution {
    std::vector<Pass> passes;
    PerSide<Wedge> wedge;
    Strips grid;
    SectionForces sections;
};

/// Searches embedment depth and pivot for completed and scaled input. There is no solution when the user cancels a
/// question, or after a pass has reported a failure. Refuses settings with which the search cannot end.
std::optional<Solution> iterate(const RecordInput& input, User& user);

} // namespace velmora
