#pragma once

// Plane geometry in page millimetres. Since y grows downward, angles grow clockwise on the page; they are in radians.

#include <QLineF>
#include <QRectF>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace velmora {

inline constexpr double halfTurn = std::numbers::pi;
inline constexpr double quarterTurn = halfTurn / 2;
inline constexpr double fullTurn = 2 * halfTurn;
inline constexpr double degree = halfTurn / 180;

/// A point this near to an edge lies on it. The limits of a window reach the edges of its frame only up to the
/// rounding of the scale, which must not decide whether a line along the edge is drawn.
inline constexpr double edgeTolerance = 1e-3;

inline bool isFinite(QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

/// The unit vector at an angle.
inline QPointF direction(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// The same direction as an angle from 0 up to a full turn.
double normalised(double angle);

/// Direction angle of the vector from one point to another, from 0 up to a full turn; 0 for equal points.
double RICHTUNGSWINKEL(QPointF from, QPointF to);

/// The value at `x` of the straight line through (x1, y1) and (x2, y2). Throws when x1 = x2.
double interpolated(double x1, double x2, double x, double y1, double y2);

/// Inside or on an edge.
inline bool isInside(QPointF point, const QRectF& window) {
    return window.left() <= point.x() && point.x() <= window.right() && window.top() <= point.y() &&
           point.y() <= window.bottom();
}

/// Inside and on no edge.
bool isStrictlyInside(QPointF point, const QRectF& window);

/// The part of the segment that lies in the window or on its edges, in the segment's direction. A segment that is not
/// finite has none.
std::optional<QLineF> clipped(QLineF segment, const QRectF& window);

/// Circle intersection with the upright line at `x`: the two y, the smaller first.
std::optional<std::array<double, 2>> KREISSCHNITTX(QPointF centre, double radius, double x);
/// Circle intersection with the level line at `y`: the two x, the smaller first.
std::optional<std::array<double, 2>> KREISSCHNITTY(QPointF centre, double radius, double y);

/// A piece of a circle.
struct Arc {
    QPointF centre;
    double radius = 0;
    double start = 0;
    /// The angle from the start to the end; negative for counter-clockwise.
    double sweep = 0;

    double end() const { return start + sweep; }
    QPointF at(double angle) const { return centre + radius * direction(angle); }
};

/// The parts of an arc of at most a full turn that lie in the window, each clockwise.
std::vector<Arc> clipped(const Arc& arc, const QRectF& window);

} // namespace velmora
