#pragma once

#include "platform/gui/surface.h"

#include <optional>

namespace velmora {

/// The point symbols of diagrams, tables and marked-up text, by their numbers.
enum class PointMarker { Cross, FilledSquare, Square, FilledCircle, Circle, Triangle, Star };

/// The marker whose number is exactly `number`.
std::optional<PointMarker> markerNumbered(double number);

/// Draws the marker, about 1.5 mm across, with the surface's pen. A number without a marker draws nothing.
void drawMarker(Surface& surface, QPointF centre, PointMarker marker);

} // namespace velmora
