/*
 * Turns the vertices of a curve, given as page points, into what is drawn from them: corners of
 * step lines, vertex numbers, a label's anchor and shafts for arrow heads. The functions share no
 * state and can be called in any order. Both step builders know only one orientation; the upright
 * and running styles swap x and y on the way in and again on the way out. Empty input gives an
 * empty result throughout.
 */
#include "drawing/diagram/curve.h"

#include "drawing/diagram/geometry.h"
#include "platform/failure.h"
#include "platform/numbers.h"

#include <algorithm>

namespace velmora {
namespace {

using Points = std::vector<QPointF>;

// Swapping twice restores the points, so one step builder can serve both orientations.
Points transposed(std::span<const QPointF> points) {
    Points result(points.size());
    std::transform(points.begin(), points.end(), result.begin(), [](QPointF point) { return point.transposed(); });
    return result;
}

/// Level treads with risers halfway between the vertices. The outer treads go on beyond their vertex by `overhang`
/// times the distance to its neighbour.
Points centredSteps(std::span<const QPointF> p, QPointF base, double overhang) {
    // The width of a tread comes from the distance to a neighbour, so this must stand before
    // `p[1]` is read.
    if (p.size() < 2)
        throw Failure(Error::OutOfRange);
    // Vertices at x = 10, 20 and 40 with an overhang of 0.5 start at 10 - 5 = 5, have risers at 15
    // and 30, and end at 40 + 10 = 50. An overhang of 0 starts and ends at the outer vertices
    // themselves.
    const double start = p[0].x() - overhang * (p[1].x() - p[0].x());
    const double end = p.back().x() + overhang * (p.back().x() - p[p.size() - 2].x());
    Points corners{{start, base.y()}, {start, p[0].y()}};
    for (std::size_t i = 1; i < p.size(); ++i) {
        const double riser = (p[i - 1].x() + p[i].x()) / 2;
        corners.insert(corners.end(), {{riser, p[i - 1].y()}, {riser, p[i].y()}});
    }
    corners.insert(corners.end(), {{end, p.back().y()}, {end, base.y()}});
    return corners;
}

/// From the base point through all vertices, from each one first up or down and then across.
Points risingSteps(std::span<const QPointF> p, QPointF base, bool closed) {
    Points corners{base};
    for (const QPointF vertex : p) {
        // An open line skips this corner for its first vertex, when only the base is in the list,
        // and so runs straight to it. From base (0, 0) through (2, 3) and (4, 5), the closed line
        // is (0,0) (0,3) (2,3) (2,5) (4,5) (4,0) and the open one (0,0) (2,3) (2,5) (4,5).
        if (closed || corners.size() > 1)
            corners.emplace_back(corners.back().x(), vertex.y());
        corners.push_back(vertex);
    }
    if (closed)
        corners.emplace_back(p.back().x(), base.y());
    return corners;
}

LabelPlace alongSegment(QPointF from, QPointF to) {
    const double run = to.x() - from.x();
    // Page y grows downward but text angles count counter-clockwise, hence the reversed
    // difference. The arc tangent stays within a quarter turn either way, so the text never stands
    // on its head: (0, 10) to (10, 0) and the reverse both give 45 degrees. An upright segment has
    // no quotient and gets 90.
    const double rise = from.y() - to.y();
    const int angle = run == 0 ? 90 : toInt16(std::atan(rise / run) / degree);
    return {(from + to) / 2, {.AL = angle, .ARX = Align::Middle, .ARY = Align::End}};
}

/// A label beside the first or the last vertex.
struct Beside {
    LabelPosition position;
    bool last;
    Align horizontal;
    Align vertical;
};

// The alignments name the part of the text that touches the vertex, so they are opposite to the
// side the label stands on: above means that the text's bottom is at the vertex. The three
// positions along a segment have no row and are left to `labelledSegment`.
constexpr Beside besideVertex[]{
    {LabelPosition::AboveLast, true, Align::Middle, Align::End},
    {LabelPosition::BelowLast, true, Align::Middle, Align::Start},
    {LabelPosition::RightOfLast, true, Align::Start, Align::Middle},
    {LabelPosition::LeftOfLast, true, Align::End, Align::Middle},
    {LabelPosition::AboveFirst, false, Align::Middle, Align::End},
    {LabelPosition::BelowFirst, false, Align::Middle, Align::Start},
    {LabelPosition::RightOfFirst, false, Align::Start, Align::Middle},
    {LabelPosition::LeftOfFirst, false, Align::End, Align::Middle},
    {LabelPosition::BelowLeftOfLast, true, Align::End, Align::Start},
    {LabelPosition::AboveLeftOfLast, true, Align::End, Align::End},
    {LabelPosition::BelowRightOfLast, true, Align::Start, Align::Start},
    {LabelPosition::AboveRightOfLast, true, Align::Start, Align::End},
};

/// The first vertex of the segment that a label runs along.
std::optional<std::size_t> labelledSegment(LabelPosition position, std::size_t segments) {
    // Needs at least one segment, because the last case subtracts from an unsigned count;
    // `labelPlace` asks only when there are two vertices or more. With 5 segments the middle one
    // is number 2.
    switch (position) {
    case LabelPosition::AlongFirst:
        return 0;
    case LabelPosition::AlongMiddle:
        return segments / 2;
    case LabelPosition::AlongLast:
        return segments - 1;
    default:
        return std::nullopt;
    }
}

} // namespace

std::vector<QPointF> stepCorners(CurveStyle style, std::span<const QPointF> vertices, QPointF base) {
    if (vertices.empty())
        return {};
    switch (style) {
    case CurveStyle::CentredSteps:
        return centredSteps(vertices, base, 0.5);
    case CurveStyle::CentredUprightSteps:
    case CurveStyle::CentredUprightSteps2:
        // The base has to be swapped together with the vertices, or the line would close on the
        // wrong coordinate.
        return transposed(centredSteps(transposed(vertices), base.transposed(), 0.5));
    case CurveStyle::TrimmedUprightSteps:
        return transposed(centredSteps(transposed(vertices), base.transposed(), 0));
    case CurveStyle::RisingSteps:
        return risingSteps(vertices, base, true);
    case CurveStyle::RunningSteps:
        return transposed(risingSteps(transposed(vertices), base.transposed(), true));
    case CurveStyle::OpenRisingSteps:
        return risingSteps(vertices, base, false);
    default:
        return {};
    }
}

std::vector<std::size_t> chosenVertices(Vertices choice, std::size_t count) {
    if (choice == Vertices::None || count == 0)
        return {};
    const std::size_t last = count - 1;
    if (choice == Vertices::First)
        return {0};
    if (choice == Vertices::Last)
        return {last};

    const int wanted = static_cast<int>(choice);
    // Only `All` and codes of 2 or more normally get here, so the divisor is at least 1. Ten
    // vertices with a wish for 4 give 9 / 3 = 3 and so 0, 3, 6, 9; `FirstAndLast` gives a step of
    // 9. The lower bound of 1 keeps the loop moving when more vertices are wanted than exist, or
    // when there is just one.
    const int step = choice <= Vertices::All ? 1 : std::max(1, toInt32(static_cast<double>(last) / (wanted - 1)));
    std::vector<std::size_t> chosen;
    for (std::size_t vertex = 0; vertex <= last; vertex += step)
        chosen.push_back(vertex);
    return chosen;
}

std::optional<LabelPlace> labelPlace(LabelPosition position, std::span<const QPointF> vertices) {
    if (vertices.empty())
        return std::nullopt;
    for (const Beside& row : besideVertex) {
        const QPointF vertex = row.last ? vertices.back() : vertices.front();
        // Text that starts or ends at the vertex is moved 2 mm away from it sideways; centred text
        // is not moved.
        const double gap = row.horizontal == Align::Start ? 2 : row.horizontal == Align::End ? -2 : 0;
        if (row.position == position && isFinite(vertex))
            return LabelPlace{vertex + QPointF(gap, 0), {.ARX = row.horizontal, .ARY = row.vertical}};
    }
    // A position from the table whose vertex is not finite also arrives here, finds no segment and
    // ends without a label.
    const auto from = vertices.size() > 1 ? labelledSegment(position, vertices.size() - 1) : std::nullopt;
    if (from && isFinite(vertices[*from]) && isFinite(vertices[*from + 1]))
        return alongSegment(vertices[*from], vertices[*from + 1]);
    return std::nullopt;
}

std::vector<QLineF> arrowShafts(ArrowHeads heads, std::span<const QPointF> vertices) {
    using enum ArrowHeads;
    std::vector<QLineF> shafts;
    for (std::size_t i = 1; heads != None && i < vertices.size(); ++i) {
        // Each result ends at its head, so a segment with two heads gives two lines in opposite
        // directions. For A, B, C, `AtBothEnds` gives B to A and then B to C.
        const bool headsLast = i + 1 == vertices.size() && (heads == AtLast || heads == AtBothEnds);
        const bool headsFirst = i == 1 && (heads == AtFirst || heads == AtBothEnds);
        if (headsLast || heads == EveryForward || heads == EveryBothWays)
            shafts.emplace_back(vertices[i - 1], vertices[i]);
        if (headsFirst || heads == EveryBackward || heads == EveryBothWays)
            shafts.emplace_back(vertices[i], vertices[i - 1]);
    }
    return shafts;
}

} // namespace velmora
