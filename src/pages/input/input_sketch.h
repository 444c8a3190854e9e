#pragma once

#include "pages/picture_call.h"
#include "store/record.h"

namespace velmora {

/// Draws a record as it was entered, with the pressures as line loads.
/// Sets `DRUCKMASSSTAB` to the line load that 10 mm stand for.
void drawInputSketch(const PictureCall& call, const RecordInput& input, float& DRUCKMASSSTAB);

} // namespace velmora
