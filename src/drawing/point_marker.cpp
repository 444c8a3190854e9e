/*
 * Maps a number to a point symbol and draws that symbol from offsets around its centre, with the
 * pen as it is set.
 */
#include "drawing/point_marker.h"

#include <cmath>

namespace velmora {

std::optional<PointMarker> markerNumbered(double number) {
    // Star has to stay the last enumerator, since it is the upper limit here. 6 gives Star; 2.5, 7
    // and NaN give nothing.
    if (number >= 0 && number <= static_cast<int>(PointMarker::Star) && number == std::floor(number))
        return static_cast<PointMarker>(static_cast<int>(number));
    return std::nullopt;
}

void drawMarker(Surface& surface, QPointF centre, PointMarker marker) {
    constexpr double arm = 0.75;
    const auto at = [centre](double dx, double dy) { return centre + QPointF(dx, dy); };
    switch (marker) {
    case PointMarker::Cross:
    case PointMarker::Star:
        // A star is the cross with a horizontal and a vertical stroke added, so both share these
        // four diagonals.
        for (const QPointF tip : {at(-arm, -arm), at(-arm, arm), at(arm, -arm), at(arm, arm)})
            surface.line(centre, tip);
        if (marker == PointMarker::Star) {
            surface.line(at(-arm, 0), at(arm, 0));
            surface.line(at(0, -arm), at(0, arm));
        }
        break;
    case PointMarker::FilledSquare:
    case PointMarker::Square:
        surface.rectangle({at(-0.5, -0.5), at(0.5, 0.5)}, marker == PointMarker::Square ? Fill::None : Fill::Solid);
        break;
    case PointMarker::FilledCircle:
    case PointMarker::Circle:
        surface.circle(centre, 0.7, marker == PointMarker::Circle ? Fill::None : Fill::Solid);
        break;
    case PointMarker::Triangle:
        // The first corner is repeated to close the outline. The vertical offsets add up to about
        // 0, which puts the centre of gravity on the given point.
        surface.polyline({at(-0.7, 0.33), at(0.7, 0.33), at(0, -0.67), at(-0.7, 0.33)});
        break;
    }
}

} // namespace velmora
