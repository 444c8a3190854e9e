#pragma once

#include "pages/plot.h"
#include "pages/result/stored_result.h"

namespace velmora {

/// What the diagram of the normal force settles for all the others.
struct SharedAxes {
    Grid GITX = Grid::Frame; ///< grid of the force axis
    Grid GITZ = Grid::Frame; ///< grid of the depth axis
    float YMAX = 0;          ///< end of the depth axis
};

/// Draws one section force over the depth, in the units of the body `BVERF`. Diagram 21 writes `shared`, and diagrams
/// 22 to 25 read it.
void drawForceDiagram(const PictureCall& call, const StoredResult& result, Method BVERF, SharedAxes& shared);

} // namespace velmora
