// Circles and arcs.

#include "drawing/clsGRAFIK.h"

#include "platform/numbers.h"
#include "platform/refusal.h"

#include <algorithm>

namespace velmora {
namespace {

/// The start and the end angle that the caller asks for.
struct Angles {
    double first;
    double second;

    /// From the first angle on until the second is met: a full turn at most.
    double sweep() const { return std::abs(second - first) > fullTurn - 1e-5 ? fullTurn : normalised(second - first); }
};

QRectF bounds(QPointF centre, double radius) {
    return {centre - QPointF(radius, radius), centre + QPointF(radius, radius)};
}

bool surrounds(QPointF centre, double radius, const QRectF& frame) {
    const std::array corners{frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()};
    return isInside(centre, frame) && std::all_of(corners.begin(), corners.end(), [&](QPointF corner) {
               return QLineF(centre, corner).length() <= radius;
           });
}

bool reaches(const QRectF& box, const QRectF& frame) {
    return box.right() > frame.left() && box.left() < frame.right() && box.bottom() >= frame.top() &&
           box.top() <= frame.bottom();
}

bool fitsInto(const QRectF& box, const QRectF& frame) {
    return isInside(box.topLeft(), frame) && isInside(box.bottomRight(), frame);
}

/// The page angles from and to which a true arc runs counter-clockwise when its angles turn with the axes.
Angles oriented(Angles angles, Orientation OX, Orientation OY) {
    using enum Orientation;
    if (OX == Normal && OY == Normal)
        return {fullTurn - angles.first, fullTurn - angles.second};
    if (OX == Reversed && OY == Normal)
        return {halfTurn + angles.second, halfTurn + angles.first};
    if (OX == Normal && OY == Reversed)
        return {angles.second, angles.first};
    return {halfTurn - angles.first, halfTurn - angles.second};
}

/// Where a cut arc starts. It is refused when an end lies more than two turns beyond the first.
double startOfCutArc(Angles onPage) {
    if (std::max(onPage.first, onPage.second) > 3 * fullTurn + 1e-5)
        throw Refusal({.title = "KREIS", .text = "Winkel  H1 bzw. H2 < 0"});
    return onPage.first;
}

/// The page angle of an end of a chord polygon.
double chordAngle(double angle, Orientation OX, Orientation OY) {
    using enum Orientation;
    const bool oneReversed = (OX == Normal && OY == Reversed) || (OX == Reversed && OY == Normal);
    const double page = OX == Normal && OY == Normal ? fullTurn - angle : oneReversed ? angle : halfTurn - angle;
    return page > fullTurn + 1e-5 ? page - fullTurn : page;
}

void drawEnds(const Plotter& pen, const Arc& arc, ArcEnds ends) {
    using enum ArcEnds;
    if (ends == DotToHead)
        pen.endDot(arc.at(arc.start));
    if (ends == HeadAtEnd || ends == BothHeads || ends == DotToHead)
        pen.arrowHead(arc);
    if (ends == HeadAtStart || ends == BothHeads || ends == HeadToDot)
        pen.arrowHead(Arc{arc.centre, arc.radius, arc.end(), -arc.sweep});
    if (ends == HeadToDot)
        pen.endDot(arc.at(arc.end()));
}

} // namespace

void clsGRAFIK::KREIS(float XM, float YM, float R, const ArcOptions& options) {
    if (options.KO < Coordinates::Page || options.KO > Coordinates::Area)
        return;
    const Angles angles{options.AL1, options.AL2 == 0 ? fullTurn : options.AL2};
    guardedWithNumberLine(QStringLiteral("KREIS")).step([&] {
        if (std::isnan(angles.first) || std::isnan(angles.second))
            throw Refusal({.title = "KREIS", .text = "Kriterium für Berechnung der Winkel  H1 bzw. H2 fehlt"});
        requireFinite({R, angles.first, angles.second});
        const auto centre = locate({XM, YM}, options.KO);
        const auto rim = locate(QPointF(XM, YM) + R * direction(angles.first), options.KO);
        if (!centre || !rim)
            return;
        Arc arc{.centre = *centre, .radius = QLineF(*centre, *rim).length()};
        const QRectF box = bounds(arc.centre, arc.radius);
        const Plotter pen = plotter();
        if (surrounds(arc.centre, arc.radius, pen.window) || (!options.BOKREISP && !reaches(box, pen.window)))
            return;

        if (options.BOKREISP) {
            arc.start = chordAngle(angles.first, settings_.OX, settings_.OY);
            arc.sweep = chordAngle(angles.second, settings_.OX, settings_.OY) - arc.start;
            pen.chords(arc);
        } else {
            // Only the angles of a cut circle turn with the axes. A negative radius opts out of that, so that the
            // symbol of a moment does not flip over when it touches the frame.
            const bool asOnPage = R < 0 || fitsInto(box, pen.window);
            arc.start = asOnPage ? -angles.first : startOfCutArc(oriented(angles, settings_.OX, settings_.OY));
            arc.sweep = -angles.sweep();
            pen.arc(arc);
        }
        drawEnds(pen, arc, options.LAGEPFEIL);
    });
}

} // namespace velmora
