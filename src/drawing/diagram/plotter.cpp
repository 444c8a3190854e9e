/*
 * Cuts lines, boxes, arcs and arrow heads to the window and hands what is left to the surface.
 * Straight figures, including heads and chords, end up in `line`, where each segment is clipped;
 * true arcs are clipped as arcs. Everything uses the surface's current pen, and only `box` changes
 * its colour, for the length of one call.
 */
#include "drawing/diagram/plotter.h"

#include "platform/numbers.h"

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

constexpr double headHalfAngle = 15 * degree;

/// The smaller value.
double MINWERT(double a, double b) {
    return a < b ? a : b;
}

/// In mm. A head takes at most half of its shaft.
double headLength(double shaft) {
    // A shaft of 10 mm gets the full 2.5 mm, one of 3 mm gets 1.5 mm.
    return MINWERT(2.5, shaft / 2);
}

} // namespace

void Plotter::path(std::span<const QPointF> points) const {
    // A long curve that needs no cutting goes over in one piece, which spares the surface a growing list.
    constexpr std::size_t longCurve = 256;
    // The window is a rectangle, so when all points are inside, the segments between them are too.
    if (points.size() >= longCurve && std::ranges::all_of(points, [this](QPointF p) { return isInside(p, window); })) {
        surface.polyline({points.begin(), points.end()});
        return;
    }
    for (std::size_t i = 1; i < points.size(); ++i)
        line(points[i - 1], points[i]);
}

void Plotter::box(QPointF corner, QPointF opposite, Colour colour) const {
    // The braces matter: this form of `minmax` returns values, while the one with two arguments
    // would return references to temporaries that are already gone.
    const auto [left, right] = std::minmax({corner.x(), opposite.x()});
    const auto [top, bottom] = std::minmax({corner.y(), opposite.y()});
    const QRectF visible(QPointF(std::max(left, window.left()), std::max(top, window.top())),
                         QPointF(std::min(right, window.right()), std::min(bottom, window.bottom())));
    // Without an overlap the extent is negative. A box of zero width or height is still drawn.
    if (visible.width() < 0 || visible.height() < 0)
        return;
    const Colour before = std::exchange(surface.pen.colour, colour);
    surface.rectangle(visible, Fill::Solid);
    surface.pen.colour = before;
}

void Plotter::arrowHead(QPointF tail, QPointF tip) const {
    const double back = RICHTUNGSWINKEL(tip, tail);
    const double side = headLength(QLineF(tail, tip).length());
    // An infinitely distant tail would still yield a finite angle and the full head length, and so
    // a head without a shaft.
    if (isFinite(tail))
        path({tip, tip + side * direction(back + headHalfAngle), tip + side * direction(back - headHalfAngle), tip});
}

// Changing the sense of rotation also exchanges start and end. A whole circle is drawn as such
// because its two normalised angles would coincide.
void Plotter::arc(const Arc& arc) const {
    // The surface counts its angles counter-clockwise.
    for (const Arc& piece : clipped(arc, window))
        if (piece.sweep > fullTurn - 1e-5)
            surface.circle(piece.centre, piece.radius);
        else
            surface.arc(piece.centre, piece.radius, normalised(-piece.end()), normalised(-piece.start));
}

void Plotter::chords(const Arc& arc) const {
    const double step = std::copysign(10 * degree, arc.sweep);
    const int count = toInt16(std::ceil(arc.sweep / step - 1e-4)); // a single-precision turn is a little too long
    // A sweep of 25 degrees gives 3 chords, the last of 5 degrees. That one ends at the arc's own
    // end, not at a multiple of the step.
    for (int i = 1; i <= count; ++i)
        line(arc.at(arc.start + (i - 1) * step), arc.at(i < count ? arc.start + i * step : arc.end()));
}

void Plotter::arrowHead(const Arc& arc) const {
    const double length = headLength(std::abs(arc.sweep) * arc.radius);
    // Length over radius is the angle that the head covers, taken back from the end against the
    // direction of the sweep.
    const double baseAngle = arc.end() - std::copysign(divide(length, arc.radius), arc.sweep);
    const QPointF halfBase = length * std::tan(headHalfAngle) * direction(baseAngle);
    const QPointF tip = arc.at(arc.end());
    path({tip, arc.at(baseAngle) - halfBase, arc.at(baseAngle) + halfBase, tip});
}

void Plotter::endDot(QPointF at) const {
    // A segment of no length borrows the edge tolerance of `clipped` and its rejection of points
    // that are not finite.
    if (clipped(QLineF(at, at), window))
        surface.circle(at, 0.5, Fill::Solid);
}

} // namespace velmora
