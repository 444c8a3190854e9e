#pragma once

#include "drawing/diagram/geometry.h"
#include "platform/gui/surface.h"

#include <span>

namespace velmora {

/// Draws with a surface's pen, in page millimetres and only inside a window. Lines with an end that is not finite are
/// left out: whoever computed that end has reported it.
struct Plotter {
    Surface& surface;
    QRectF window;

    void line(QPointF from, QPointF to) const {
        if (const auto piece = clipped(QLineF(from, to), window))
            surface.line(piece->p1(), piece->p2());
    }
    void path(std::span<const QPointF> points) const;
    void path(std::initializer_list<QPointF> points) const { path(std::span(points.begin(), points.size())); }
    /// A box between two opposite corners, filled in a colour of its own.
    void box(QPointF corner, QPointF opposite, Colour colour) const;
    /// A closed head at `tip` that points away from `tail`.
    void arrowHead(QPointF tail, QPointF tip) const;

    /// An arc of at most a full turn.
    void arc(const Arc& arc) const;
    /// An arc as chords of 10 degrees and a last, shorter one.
    void chords(const Arc& arc) const;
    /// A closed head at the arc's end, with its base across the arc. Throws for a radius of 0.
    void arrowHead(const Arc& arc) const;
    /// The filled dot that finishes an arc.
    void endDot(QPointF at) const;
};

} // namespace velmora
