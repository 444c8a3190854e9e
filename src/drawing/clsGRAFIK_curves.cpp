// Curves with their markers, numbers, label and arrow heads.

#include "drawing/clsGRAFIK.h"

#include "drawing/diagram/curve.h"
#include "platform/numbers.h"

#include <algorithm>

namespace velmora {
namespace {

/// By the number of the marker. Number 7 has a colour but no shape.
constexpr std::array markerColours{colour::blue,    colour::green,      colour::cyan,      colour::red,
                                   colour::magenta, colour::lightGreen, colour::lightBlue, colour::black};

/// The segments of a polyline whose flag is 1 or missing.
void drawFlaggedSegments(const Plotter& pen, std::span<const QPointF> points, std::span<const int> flags) {
    // Flag i - 1 belongs to the segment that ends at vertex i. With 4 points and the flags {1, 0}
    // the first segment is drawn, the second is left out and the third is drawn, as its flag is
    // missing.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (i > flags.size() || flags[i - 1] == 1)
            pen.line(points[i - 1], points[i]);
}

void drawDots(const Plotter& pen, std::span<const QPointF> points) {
    for (const QPointF point : points)
        if (isStrictlyInside(point, pen.window))
            pen.surface.dot(point);
}

void drawMarkers(const Plotter& pen, std::span<const QPointF> points, const CurveOptions& options) {
    for (const std::size_t vertex : chosenVertices(options.PSIT, points.size()))
        if (isStrictlyInside(points[vertex], pen.window))
            drawMarker(pen.surface, points[vertex], options.PSTYP);
}

void drawArrowHeads(const Plotter& pen, std::span<const QPointF> points, ArrowHeads heads) {
    for (const QLineF& shaft : arrowShafts(heads, points))
        pen.arrowHead(shaft.p1(), shaft.p2());
}

} // namespace

void clsGRAFIK::POLYGON(std::span<const float> X, std::span<const float> Y, const CurveOptions& options) {
    Guard guard = guarded(QStringLiteral("Polygon"));
    // Too short a `Y` is reported, but the result of this step is not used: the curve goes on with
    // the points that have both coordinates. With 5 values in `X` and 3 in `Y`, 3 vertices remain.
    guard.step([&] {
        if (Y.size() < X.size())
            throw Failure(Error::OutOfRange, "Y");
    });
    std::vector<QPointF> vertices(std::min(X.size(), Y.size()));
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {X[i], Y[i]};
    drawCurve(guard, std::move(vertices), options);
}

void clsGRAFIK::POLYGON(std::vector<QPointF> vertices, const CurveOptions& options) {
    Guard guard = guarded(QStringLiteral("Polygon"));
    drawCurve(guard, std::move(vertices), options);
}

// Converts the vertices in place from data to page mm. The helpers called from here get page
// points and must not transform them again.
void clsGRAFIK::drawCurve(Guard& guard, std::vector<QPointF> vertices, const CurveOptions& options) {
    Colour entryColour{};
    // `surface()` throws when there is none. The step catches that, and the return protects the
    // calls of `surface()` further down that stand outside a step.
    if (!guard.step([&] { entryColour = surface().pen.colour; }))
        return;
    if (options.FARBEN) {
        // A marker number beyond the table keeps the colour of the last curve that was coloured
        // this way.
        if (const auto marker = static_cast<std::size_t>(options.PSTYP); marker < markerColours.size())
            curveColour_ = markerColours[marker];
        surface().pen.colour = curveColour_;
    }

    const Viewport view = viewport();
    for (QPointF& vertex : vertices)
        vertex = toPage(view, inDiagramUnits(vertex));

    const Plotter pen = plotter();
    // 5 vertices have 4 segments and need at least 4 flags. Adding 1 to the flag count, rather
    // than taking 1 off the vertex count, keeps an empty curve from wrapping below zero.
    guard.step([&] {
        if (EPTYP == CurveStyle::Polyline && options.BOL && options.BOL->size() + 1 < vertices.size())
            throw Failure(Error::OutOfRange, "BOL");
    });
    guard.step([&] { drawCurveLine(pen, vertices, options); });
    guard.step([&] { drawMarkers(pen, vertices, options); });
    guard.step([&] { drawVertexTexts(vertices, options); });
    guard.step([&] { drawArrowHeads(pen, vertices, options.LAGEPFEIL); });
    surface().pen.colour = entryColour;
}

// The base skips `inDiagramUnits`, because `XMIN` and `YMIN` are already decades on a logarithmic
// axis once `fixScales` has run. A base given by the caller must be in decades there too.
void clsGRAFIK::drawCurveLine(const Plotter& pen, std::span<const QPointF> points, const CurveOptions& options) {
    if (EPTYP == CurveStyle::Polyline && options.BOL)
        drawFlaggedSegments(pen, points, *options.BOL);
    else if (EPTYP == CurveStyle::Polyline)
        pen.path(points);
    else if (EPTYP == CurveStyle::Dots)
        drawDots(pen, points);
    else
        pen.path(stepCorners(EPTYP, points,
                             toPage(viewport(), options.base.value_or(QPointF(settings_.XMIN, settings_.YMIN)))));
}

void clsGRAFIK::drawVertexTexts(std::span<const QPointF> points, const CurveOptions& options) {
    // The points are in mm here, so a number is anchored 1 mm to the right of its vertex and 1 mm
    // above it. Counting starts at 0, and a vertex whose transform failed gets no number.
    for (const std::size_t vertex : chosenVertices(options.PNR, points.size()))
        if (isFinite(points[vertex]))
            TEXT(points[vertex].x() + 1, points[vertex].y() - 1, QString::number(vertex));
    if (options.TEXT.isEmpty())
        return;
    if (const auto place = labelPlace(options.LAGETEXT, points))
        TEXT(place->anchor.x(), place->anchor.y(), options.TEXT, place->options);
}

void clsGRAFIK::PFEIL(float XP1, float YP1, float XP2, float YP2) {
    guarded(QStringLiteral("Pfeil")).step([&] {
        requireFinite({XP1, YP1, XP2, YP2});
        plotter().arrowHead({XP1, YP1}, {XP2, YP2});
    });
}

} // namespace velmora
