#pragma once

// The geometry of a curve whose vertices are page points.

#include "drawing/diagram/options.h"

#include <QLineF>

namespace velmora {

/// The corners of the line that a step style draws through the vertices; none for the other styles.
/// Throws when a centred style gets a single vertex, whose step has no width.
std::vector<QPointF> stepCorners(CurveStyle style, std::span<const QPointF> vertices, QPointF base);

/// The numbers of the chosen ones among `count` vertices, ascending.
std::vector<std::size_t> chosenVertices(Vertices choice, std::size_t count);

/// Where and how a label is written.
struct LabelPlace {
    QPointF anchor;
    TextOptions options;
};

/// Nothing when the curve lacks the vertex or segment that the position needs.
std::optional<LabelPlace> labelPlace(LabelPosition position, std::span<const QPointF> vertices);

/// The segments that get a head, each running towards it.
std::vector<QLineF> arrowShafts(ArrowHeads heads, std::span<const QPointF> vertices);

} // namespace velmora
