#pragma once

#include "drawing/diagram/axis_division.h"
#include "drawing/diagram/options.h"
#include "drawing/diagram/plotter.h"
#include "drawing/diagram/viewport.h"
#include "platform/gui/picture_widget.h"

#include <array>

namespace velmora {

/// Draws one diagram on a surface. Set the surface, then the area, then the axes; choose pen and font; call `SKALEN`;
/// then draw.
///
///     clsGRAFIK diagram(run);
///     diagram.EIDOBJEKT = 21;
///     diagram.EOBJEKT(surface);
///     diagram.xAxis = {.minFromData = true, .maxFromData = true, .candidates = forces, .title = "V [kN]"};
///     diagram.SKALEN(Scaling::FitData, V, Z);
///     diagram.POLYGON(V, Z);
///     diagram.POLYGON({{0, 0}, {0, 2}}, {.TEXT = "V", .LAGEPFEIL = ArrowHeads::AtFirst});
///
/// Every operation shows its own failure box and never throws. Between two calls of `SKALEN` one cause gives one box.
class clsGRAFIK {
public:
    /// Starts with the marked record. Throws when the record list cannot be read.
    explicit clsGRAFIK(RunContext& run);
    clsGRAFIK(const clsGRAFIK&) = delete;
    clsGRAFIK& operator=(const clsGRAFIK&) = delete;

    RecordId EID;                ///< the record whose settings are used
    std::int16_t EIDOBJEKT = 11; ///< the picture's number

    /// The surface. Setting it takes its size as the area's and selects the default font.
    Surface* EOBJEKT() const { return surface_; }
    void EOBJEKT(Surface& surface);
    /// The scroll bars, across and down, for a diagram that is larger than its area. They must outlive `SKALEN`.
    ScrollBar* EXBALKEN = nullptr;
    ScrollBar* EYBALKEN = nullptr;

    /// Left and top edge of the diagram's area on the surface, in mm.
    float EXDL = 0;
    float EYDO = 0;
    /// Width and height of the area, in mm. Setting one resets the candidates of its axis to "0 to this length".
    float ELX() const { return width_; }
    void ELX(float width);
    float ELY() const { return height_; }
    void ELY(float height);

    /// The two axes, each as a whole.
    AxisSettings xAxis, yAxis;
    // The same settings one by one.
    int &EAXEX = xAxis.placement, &EAXEY = yAxis.placement;
    ScaleType &ESKTX = xAxis.scale, &ESKTY = yAxis.scale;
    bool &EBOXMIN = xAxis.minFromData, &EBOYMIN = yAxis.minFromData;
    bool &EBOXMAX = xAxis.maxFromData, &EBOYMAX = yAxis.maxFromData;
    std::vector<float>&ELXMIN = xAxis.candidates.limits, &ELYMIN = yAxis.candidates.limits;
    std::vector<float>&ELXDIFF = xAxis.candidates.ranges, &ELYDIFF = yAxis.candidates.ranges;
    std::vector<int>&ELXIT = xAxis.candidates.intervals, &ELYIT = yAxis.candidates.intervals;
    std::vector<int>&ELXZL = xAxis.candidates.numbers, &ELYZL = yAxis.candidates.numbers;
    QString &ETEXTX = xAxis.title, &ETEXTY = yAxis.title;
    QString &ESKZX = xAxis.format, &ESKZY = yAxis.format;
    /// The grid counts. Setting them also sets the number counts `ELXZL` or `ELYZL`.
    const std::vector<int>& ELXGIT() const { return xAxis.candidates.grid; }
    void ELXGIT(const std::vector<int>& counts) { ELXZL = xAxis.candidates.grid = counts; }
    const std::vector<int>& ELYGIT() const { return yAxis.candidates.grid; }
    void ELYGIT(const std::vector<int>& counts) { ELYZL = yAxis.candidates.grid = counts; }

    /// Whether one axis follows the other. A number is rounded to the code.
    EqualScales EXYIT() const { return equalScales_; }
    void EXYIT(EqualScales rule) { equalScales_ = rule; }
    void EXYIT(float code) { equalScales_ = Value(code).to<EqualScales>(); }
    /// The style of `POLYGON`.
    CurveStyle EPTYP = CurveStyle::Polyline;

    /// Line settings: style, width in mm (0: the finest line) and colour.
    void LINIENEINSTELLUNGEN(LineStyle LINIENART = LineStyle::Solid, float LINIENBREITE = 0, Colour FARBE = 0);
    /// Font settings: name, size in points, bold, underlined, italic and colour. Lines take this colour too.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART = {}, int SCHRIFTGROESSE = 0, bool FETT = false,
                              bool UNTERSTRICHEN = false, bool KURSIV = false, Colour FARBE = 0);

    /// Scales: reads the picture's settings, fixes window and scales for the data `X` and `Y`, stores what it has
    /// found and draws the axes.
    void SKALEN(Scaling NR = Scaling::WidenStored, std::span<const float> X = {}, std::span<const float> Y = {});
    /// The same for data of any type. Unless all are single-precision numbers, a box says so and nothing is done.
    void SKALEN(Scaling NR, const std::vector<Value>& X, const std::vector<Value>& Y = {});
    /// Window, margins and scales as `SKALEN` has fixed them. A logarithmic axis counts in decades here.
    const DiagramSettings& settings() const { return settings_; }
    /// Into how many parts `SKALEN` has divided each axis by ticks, by grid lines and by numbers.
    int NTEILX() const { return xDivision_.NTEIL(); }
    int NTEILY() const { return yDivision_.NTEIL(); }
    int NGITX() const { return xDivision_.NGIT; }
    int NGITY() const { return yDivision_.NGIT; }
    int NZLX() const { return xDivision_.NZL; }
    int NZLY() const { return yDivision_.NZL; }

    /// Draws marked-up text, unless its anchor lies outside the diagram.
    void TEXT(float X, float Y, const QString& text, const TextOptions& options = {});
    /// Draws a curve through vertices in diagram units, in the style `EPTYP`, cut to the inner frame.
    void POLYGON(std::span<const float> X, std::span<const float> Y, const CurveOptions& options = {});
    void POLYGON(std::vector<QPointF> vertices, const CurveOptions& options = {});
    /// Circle: draws the part of a circle or arc that lies in the inner frame.
    void KREIS(float XM, float YM, float R, const ArcOptions& options = {});
    /// Arrow: draws a head at point 2 that points away from point 1, in page mm.
    void PFEIL(float XP1, float YP1, float XP2, float YP2);
    /// Ground hatching: `ANS` repeats of strokes of length `H1` from a point on, under a line at `BE` degrees.
    /// `H1` is in mm for `Coordinates::Area`, else in diagram units.
    void GELAENDESCHRAFFUR(float X1, float Y1, float H1, int ANS, float BE, Coordinates KO = Coordinates::Diagram);
    /// Level mark: a triangle `DH` y units high on a bar at `RIWI` degrees clockwise; `GW` adds the groundwater bars.
    void KOTENDREIECK(float X, float Y, float DH, float RIWI, bool GW, TriangleFill VOLL);
    /// Load areas: `IT` + 1 arrows for each load set on the line between two points. Leaves its pen on the surface.
    void LASTFLAECHEN(const std::array<float, 2>& X, const std::array<float, 2>& Y, const std::array<EndLoad, 2>& P,
                      int IT);
    /// Section force: a member and, with `SY`, a double arrow `SHHH` mm long at its middle. Leaves its pen likewise.
    void SCHNITTKRAFT(float X1, float Y1, float X2, float Y2, float SHHH, ForceArrow TYP, bool SY);

    /// Coordinate transform from diagram units to page mm. It takes no logarithm. What fails is not finite.
    QPointF KOORDTRANS(float X, float Y);
    /// The inverse transform. For a logarithmic `SKTX` or `SKTY` it gives the value, not the decade.
    QPointF KOORDTRANSINV(float XP, float YP, ScaleType SKTX = ScaleType::Linear, ScaleType SKTY = ScaleType::Linear);
    /// Line: draws the visible part of a segment in page mm, or with `FB` a box filled in that colour.
    void LINIE(float XP1, float YP1, float XP2, float YP2, std::optional<Colour> FB = {}, Clip BOSK = Clip::InnerFrame);
    /// Linear interpolation: the value at `X` of the line through two points. Equal `X1` and `X2` give a box and 0.
    float LININT(float X1, float X2, float X, float Y1, float Y2);

private:
    /// The guard of one operation.
    Guard guarded(const QString& title, const QString& lead = QStringLiteral("QX-Fehler: "));
    /// For the operations whose box puts the error number on a line of its own.
    Guard guardedWithNumberLine(const QString& title) {
        return guarded(title, QStringLiteral("QX-Fehler: \nFehlerNr. "));
    }
    /// Throws when there is none.
    Surface& surface() const;
    Plotter plotter(Clip clip = Clip::InnerFrame) const;
    Viewport viewport() const { return {settings_, {EXDL, EYDO, width_, height_}, {VERSATZX, VERSATZY}}; }
    /// `KOORDTRANS` for callers that have the viewport at hand.
    QPointF toPage(const Viewport& view, QPointF point);
    /// The page point of a position; nothing after a failure, which has been reported or is thrown.
    std::optional<QPointF> locate(QPointF point, Coordinates KO = Coordinates::Diagram);
    /// A point of the data in diagram units: decades on a logarithmic axis.
    QPointF inDiagramUnits(QPointF data) const;

    // The steps of `SKALEN`.
    void equaliseScales();
    void storeLimits(DiagramRow& row) const;
    void fixScales(DiagramRow& row);
    void scroll(Qt::Orientation direction);
    void drawAxis(Qt::Orientation direction);

    // The steps of `POLYGON`.
    void drawCurve(Guard& guard, std::vector<QPointF> vertices, const CurveOptions& options);
    void drawCurveLine(const Plotter& pen, std::span<const QPointF> points, const CurveOptions& options);
    void drawVertexTexts(std::span<const QPointF> points, const CurveOptions& options);

    /// The load scale of the picture; without a stored one it is chosen for these loads and stored.
    float loadScale(const std::array<EndLoad, 2>& P);

    RunContext& run_;
    Surface* surface_ = nullptr;
    FontSet fonts_;
    float width_ = 0;
    float height_ = 0;
    EqualScales equalScales_ = EqualScales::Off;
    DiagramSettings settings_;
    /// Scroll offsets in mm.
    float VERSATZX = 0;
    float VERSATZY = 0;
    AxisDivision xDivision_, yDivision_;
    /// The colour of the last curve that was coloured by its marker.
    Colour curveColour_ = colour::black;
    std::vector<QString> reportedCauses_;
};

} // namespace velmora
