#pragma once

#include <QPointF>

#include <vector>

namespace velmora {

/// The polyline with fewer points. No point that is left out lies further than `tolerance` from the result, so every
/// peak stays. A curve of thousands of strips shrinks to what a device can show.
std::vector<QPointF> simplified(const std::vector<QPointF>& points, double tolerance);

} // namespace velmora
