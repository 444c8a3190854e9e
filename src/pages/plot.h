#pragma once

#include "drawing/clsGRAFIK.h"
#include "pages/axis_candidates.h"
#include "pages/picture_call.h"
#include "store/diagram_settings.h"

namespace velmora {

/// The diagram object of one picture, set up for its record and its canvas, with a fine black pen.
class Plot : public clsGRAFIK {
public:
    explicit Plot(const PictureCall& call);

    /// The picture's stored settings.
    DiagramRow row;

    /// Stores the default settings after a calculation, and for a picture that has none yet. True when it did so:
    /// the window is then to be fitted to the data.
    bool startFrom(const DiagramSettings& defaults);

    void usePen(const Pen& pen) { LINIENEINSTELLUNGEN(pen.style, static_cast<float>(pen.width), pen.colour); }
    /// A straight line in diagram units.
    void line(QPointF from, QPointF to, const CurveOptions& options = {}) { POLYGON({from, to}, options); }
    /// A polyline in diagram units, however many vertices it has.
    void curve(std::span<const QPointF> vertices);
    /// A text that starts at a point in mm from the picture's top left corner.
    void caption(QPointF at, const QString& text, Align vertical = Align::Middle);

private:
    bool BONEU_;
};

enum class Grid {
    None,
    Frame, ///< lines at the two ends of the axis only
    EveryTick,
};

/// A linear axis with whole numbers, whose limits are the stored ones.
AxisSettings axisOver(const AxisCandidates& windows, const QString& title, Grid grid);

} // namespace velmora
