#pragma once

#include "pages/picture_call.h"
#include "pages/result/stored_result.h"

namespace velmora {

/// Draws the body in its final position with all that acts on it.
/// Sets `DRUCKMASSSTAB` to the line load that 10 mm stand for.
void drawResultSketch(const PictureCall& call, const RecordInput& input, const StoredResult& result,
                      float& DRUCKMASSSTAB);

} // namespace velmora
