#pragma once

#include "store/example_records.h"

#include <algorithm>

namespace velmora::bench {

/// The example pile in one pass of about so many strips. A strip is at least a millimetre high, as the input form
/// takes it, so a pile of many strips is deeper: its ground and water go on to its toe as they end.
inline RecordInput pileOfStrips(int strips) {
    constexpr float thinnest = 0.00125f; // m, a little above the least height of a strip
    RecordInput input = examplePile().input;
    input.settings.KRIT = Iteration::None;
    input.settings.H0 = std::max(input.settings.H0, thinnest * static_cast<float>(strips));
    input.settings.DEZMAX = input.settings.H0 / static_cast<float>(strips);
    for (PressureLine* line : {&input.earth.leftActive, &input.earth.leftPassive, &input.earth.rightActive,
                               &input.earth.rightPassive, &input.water[Side::Left], &input.water[Side::Right]})
        if (!line->empty())
            line->back().depth = std::max(line->back().depth, input.settings.H0);
    return input;
}

} // namespace velmora::bench
