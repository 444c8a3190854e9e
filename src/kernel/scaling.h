#pragma once

#include "store/record.h"

namespace velmora {

/// What turns an earth pressure at `depth` into a line load [m]: the loaded width, times a shape factor or the
/// spatial rule's factor.
double lineLoadFactor(const RecordInput& input, Distribution key, float depth);

/// Turns the four earth-pressure distributions into line loads. Water, anchors and head loads stay as they are.
void scaleEarthPressures(RecordInput& input);

} // namespace velmora
