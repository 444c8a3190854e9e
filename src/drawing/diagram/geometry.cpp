/*
 * Computes angles, interpolated values and circle crossings, and from them the parts of segments
 * and arcs that show in a rectangular window. A segment is cut to the window's width, then swapped
 * and cut by the same code to its height. An arc is divided where its circle crosses the lines of
 * the edges, and the middle of each piece decides whether it is kept. Nothing is stored between
 * calls.
 */
#include "drawing/diagram/geometry.h"

#include "platform/numbers.h"

#include <algorithm>

namespace velmora {
namespace {

/// Cuts a segment to low <= x <= high. False when nothing is left.
bool cutToStrip(QPointF& a, QPointF& b, double low, double high) {
    if (std::max(a.x(), b.x()) < low - edgeTolerance || std::min(a.x(), b.x()) > high + edgeTolerance)
        return false;
    // The lambda holds copies of both ends because `a` is overwritten before `b` is cut, and both
    // cuts must follow the original line.
    const auto cut = [from = a, to = b, low, high](QPointF end) -> QPointF {
        const double x = std::clamp(end.x(), low, high);
        // An upright segment that was not rejected above always leaves here, so the interpolation
        // below does not meet two equal x.
        if (std::abs(x - end.x()) <= edgeTolerance)
            return {x, end.y()};
        // Measured from the nearer end, since the digits of a very distant one would swamp the result.
        const bool fromIsNearer = std::abs(from.x() - x) < std::abs(to.x() - x);
        const QPointF nearer = fromIsNearer ? from : to;
        const QPointF farther = fromIsNearer ? to : from;
        // A segment may stop just short of the strip and still pass the tolerance. With x from -5
        // to -0.0005 and a low limit of 0, the first end is interpolated at -0.0005 and not beyond
        // the segment.
        const double within = std::clamp(x, std::min(from.x(), to.x()), std::max(from.x(), to.x()));
        return {x, interpolated(farther.x(), nearer.x(), within, farther.y(), nearer.y())};
    };
    a = cut(a);
    b = cut(b);
    return true;
}

} // namespace

double normalised(double angle) {
    const double rest = std::fmod(angle, fullTurn);
    // `fmod` keeps the sign of the angle, so a negative rest needs one more turn: -90 degrees
    // becomes 270.
    return rest < 0 ? rest + fullTurn : rest;
}

double RICHTUNGSWINKEL(QPointF from, QPointF to) {
    return normalised(std::atan2(to.y() - from.y(), to.x() - from.x()));
}

double interpolated(double x1, double x2, double x, double y1, double y2) {
    // Works back from the second point, which is why `cutToStrip` passes the nearer end there. For
    // (0, 0) and (10, 20) at x = 4 this is 20 - 20 * 0.6 = 8.
    return y2 - (y2 - y1) * divide(x2 - x, x2 - x1);
}

bool isStrictlyInside(QPointF point, const QRectF& window) {
    return isInside(point, window.adjusted(edgeTolerance, edgeTolerance, -edgeTolerance, -edgeTolerance));
}

std::optional<QLineF> clipped(QLineF segment, const QRectF& window) {
    QPointF a = segment.p1();
    QPointF b = segment.p2();
    if (isInside(a, window) && isInside(b, window))
        return segment;
    if (!isFinite(a) || !isFinite(b) || !window.isValid() || !cutToStrip(a, b, window.left(), window.right()))
        return std::nullopt;
    a = a.transposed();
    b = b.transposed();
    // A segment that passes outside a corner can survive the first cut and is dropped only here.
    if (!cutToStrip(a, b, window.top(), window.bottom()))
        return std::nullopt;
    return QLineF(a.transposed(), b.transposed());
}

std::optional<std::array<double, 2>> KREISSCHNITTX(QPointF centre, double radius, double x) {
    const double distance = std::abs(x - centre.x());
    if (distance > radius)
        return std::nullopt;
    // The product form keeps its digits when the line almost touches the circle, and it cannot be
    // negative after the check above. Radius 5 and distance 3 give the root of 2 * 8, which is 4.
    // A touching line gives the same value twice.
    const double half = std::sqrt((radius - distance) * (radius + distance));
    return std::array{centre.y() - half, centre.y() + half};
}

std::optional<std::array<double, 2>> KREISSCHNITTY(QPointF centre, double radius, double y) {
    return KREISSCHNITTX(centre.transposed(), radius, y);
}

std::vector<Arc> clipped(const Arc& arc, const QRectF& window) {
    // Beginning at the smaller angle makes every piece clockwise, whatever the sign of the sweep.
    const double start = std::min(arc.start, arc.end());
    const double sweep = std::abs(arc.sweep);

    // Between two neighbouring crossings with the lines of the edges, the arc is inside or outside as a whole.
    std::vector<double> cuts{0, sweep};
    const auto cutAt = [&](QPointF crossing) {
        // Cuts are turns from the start, not absolute angles, so that they sort in the order of
        // travel even across the zero direction.
        if (const double turn = normalised(RICHTUNGSWINKEL(arc.centre, crossing) - start); turn < sweep)
            cuts.push_back(turn);
    };
    for (const double x : {window.left(), window.right()})
        if (const auto crossings = KREISSCHNITTX(arc.centre, arc.radius, x))
            for (const double y : *crossings)
                cutAt({x, y});
    for (const double y : {window.top(), window.bottom()})
        if (const auto crossings = KREISSCHNITTY(arc.centre, arc.radius, y))
            for (const double x : *crossings)
                cutAt({x, y});
    std::sort(cuts.begin(), cuts.end());

    constexpr double noAngle = 1e-6; // what rounding leaves between two crossings that coincide
    std::vector<Arc> pieces;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const Arc piece{arc.centre, arc.radius, start + cuts[i - 1], cuts[i] - cuts[i - 1]};
        if (piece.sweep < noAngle || !isInside(arc.at(piece.start + piece.sweep / 2), window))
            continue;
        // Neighbouring pieces that are both inside, as where the circle only touches an edge, are
        // joined again.
        if (!pieces.empty() && piece.start - pieces.back().end() < noAngle)
            pieces.back().sweep = piece.end() - pieces.back().start;
        else
            pieces.push_back(piece);
    }
    // The two ends of a whole circle meet.
    if (pieces.size() > 1 && pieces.front().start + fullTurn - pieces.back().end() < noAngle) {
        // The last piece is lengthened over the first, so its end may exceed a full turn: 0 to 1
        // and 5 to 6.28 become 5 to 7.28.
        pieces.back().sweep += pieces.front().sweep;
        pieces.erase(pieces.begin());
    }
    return pieces;
}

} // namespace velmora
