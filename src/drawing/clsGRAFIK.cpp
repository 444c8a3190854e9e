// Surface, area, pen and font, and what all drawing rests on: the transform, the clipped line and text.

#include "drawing/clsGRAFIK.h"

#include "drawing/surface_settings.h"
#include "platform/numbers.h"

namespace velmora {
namespace {

/// An axis from 0 to `length` in one piece, without grid or numbers.
CandidateLists plainAxis(float length) {
    // A length of 155 gives the limits 0 and 155 with a single interval between them.
    return {.limits = {0, length}, .ranges = {length}, .intervals = {1}, .grid = {0}, .numbers = {0}};
}

} // namespace

// EID is 0 when no record is marked.
clsGRAFIK::clsGRAFIK(RunContext& run) : EID(markedRecord(run.cnnX).value_or(0)), run_(run) {}

// Keeps a pointer without owning the surface, which must outlive the drawing. The pointer is set
// first because the font is chosen for it. Both axes start anew with the surface's size, so an
// area or axis of one's own has to be set after this call.
void clsGRAFIK::EOBJEKT(Surface& surface) {
    surface_ = &surface;
    ELX(static_cast<float>(surface.size().width()));
    ELY(static_cast<float>(surface.size().height()));
    SCHRIFTEINSTELLUNGEN();
}

// Replaces the candidates of the x axis as well, so lists set earlier are lost.
void clsGRAFIK::ELX(float width) {
    width_ = width;
    xAxis.candidates = plainAxis(width);
}

void clsGRAFIK::ELY(float height) {
    height_ = height;
    yAxis.candidates = plainAxis(height);
}

void clsGRAFIK::LINIENEINSTELLUNGEN(LineStyle LINIENART, float LINIENBREITE, Colour FARBE) {
    choosePen(run_.user, "QX-Fehler ", surface_, {LINIENART, LINIENBREITE, FARBE});
}

void clsGRAFIK::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, int SCHRIFTGROESSE, bool FETT, bool UNTERSTRICHEN,
                                     bool KURSIV, Colour FARBE) {
    chooseFont(run_.user, prefix::fehlerTight, surface_, fonts_,
               chosenFont(SCHRIFTART, SCHRIFTGROESSE, FETT, UNTERSTRICHEN, KURSIV), FARBE);
}

// Places the text by its anchor. A data point on a logarithmic axis is turned into its exponent
// first, so 1000 is drawn at 3. If the anchor has no finite place on the page, locate() gives
// nothing and no text is drawn.
void clsGRAFIK::TEXT(float X, float Y, const QString& text, const TextOptions& options) {
    if (text.isEmpty())
        return;
    guarded(QStringLiteral("Text")).step([&] {
        const bool inDiagram = options.KO == Coordinates::Diagram;
        // Text placed by diagram coordinates is cut at the inner frame; other text may use the
        // whole area, margins included.
        const QRectF window = plotter(inDiagram ? Clip::InnerFrame : Clip::WholeArea).window;
        if (const auto anchor = locate(inDiagram ? inDiagramUnits({X, Y}) : QPointF(X, Y), options.KO))
            drawDiagramText(surface(), fonts_, window, *anchor, text, options.AL, options.ARX, options.ARY);
    });
}

// Expects the diagram's units, so for a logarithmic axis the exponent, not the value. An
// unreachable point is reported, yet still returned as it is.
QPointF clsGRAFIK::KOORDTRANS(float X, float Y) {
    return toPage(viewport(), {X, Y});
}

// The scale types come from the caller, not from the axes. On a logarithmic scale 3 units become
// 1000. A coordinate whose conversion throws keeps its units, since it is assigned only
// afterwards.
QPointF clsGRAFIK::KOORDTRANSINV(float XP, float YP, ScaleType SKTX, ScaleType SKTY) {
    const auto value = [](double units, ScaleType scale) {
        return toSingle(scale == ScaleType::Logarithmic ? std::pow(10.0, units) : units);
    };
    QPointF point = viewport().toDiagram({XP, YP});
    guarded(QStringLiteral("Inverse Koordinatentransformation"))
        .steps([&] { point.setX(value(point.x(), SKTX)); }, [&] { point.setY(value(point.y(), SKTY)); });
    return point;
}

// With a colour the two points are opposite corners of a box, without one the ends of a line.
// Numbers that are not finite are refused before anything is drawn.
void clsGRAFIK::LINIE(float XP1, float YP1, float XP2, float YP2, std::optional<Colour> FB, Clip BOSK) {
    guardedWithNumberLine(QStringLiteral("LINIE")).step([&] {
        requireFinite({XP1, YP1, XP2, YP2});
        if (FB)
            plotter(BOSK).box({XP1, YP1}, {XP2, YP2}, *FB);
        else
            plotter(BOSK).line({XP1, YP1}, {XP2, YP2});
    });
}

float clsGRAFIK::LININT(float X1, float X2, float X, float Y1, float Y2) {
    // Only exactly equal X1 and X2 are caught here; they lead to a message and the result 0.
    if (X1 != X2)
        return static_cast<float>(interpolated(X1, X2, X, Y1, Y2));
    run_.user.ask({.title = "LININT", .text = "Division durch Null!", .icon = Icon::None});
    return 0;
}

// Each guard is new, but all share reportedCauses_, so a cause that returns with every point of a
// curve does not bring up a box each time.
Guard clsGRAFIK::guarded(const QString& title, const QString& lead) {
    Guard guard(run_.user, title, lead);
    guard.reportEachCauseOnce(reportedCauses_);
    return guard;
}

Surface& clsGRAFIK::surface() const {
    return required(surface_);
}

Plotter clsGRAFIK::plotter(Clip clip) const {
    const Viewport view = viewport();
    return {surface(), clip == Clip::WholeArea ? view.area : view.innerFrame()};
}

// Reports a point without a finite place, but does not pass the error on: the throw stays inside
// the guard's step. The point is returned all the same, so callers that draw must test it, as
// locate() does. A scale factor of 0 is reported as a missing scale, anything else as an overflow.
QPointF clsGRAFIK::toPage(const Viewport& view, QPointF point) {
    const QPointF page = view.toPage(point);
    if (!isFinite(page))
        guarded(QStringLiteral("Koordinatentransformation")).step([&] {
            throw settings_.MX == 0 || settings_.MY == 0 ? missingScale() : Failure(Error::Overflow);
        });
    return page;
}

// Fails in two ways: diagram points are reported and give nothing, while for the other kinds
// requireFinite() throws, so calls belong inside a guard, as in TEXT().
std::optional<QPointF> clsGRAFIK::locate(QPointF point, Coordinates KO) {
    if (KO == Coordinates::Diagram) {
        const QPointF page = toPage(viewport(), point);
        return isFinite(page) ? std::optional(page) : std::nullopt;
    }
    requireFinite({point.x(), point.y()});
    return KO == Coordinates::Area ? viewport().fromArea(point) : point;
}

// Converts x and y separately, as one axis may be logarithmic and the other linear.
QPointF clsGRAFIK::inDiagramUnits(QPointF data) const {
    const auto units = [](double value, ScaleType scale) {
        return scale == ScaleType::Logarithmic ? LOG10(static_cast<float>(value)) : value;
    };
    return {units(data.x(), xAxis.scale), units(data.y(), yAxis.scale)};
}

} // namespace velmora
