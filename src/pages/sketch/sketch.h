#pragma once

#include "pages/plot.h"
#include "store/record.h"

namespace velmora {

/// What the sketches of the input and of the result have in common. Lengths are metres, to one scale in both
/// directions: x to the right from the body's axis, z downward from its head.
class Sketch : public Plot {
public:
    Sketch(const PictureCall& call, const RecordInput& input) : Plot(call), input_(input) {}

    /// Fixes the window for a sketch that reaches down to `bottom`, and draws the axes. Everything else takes its
    /// size from the window, so this comes first.
    void drawAxes(float bottom);

    void drawGround();
    /// The outline in `pen`, and the axis.
    void drawBody(float toe, const Pen& pen);
    /// The positive directions of H, V and M, whatever their values.
    void drawHeadLoads();
    /// The admissible core, `ZULEB` widths to either side of the axis.
    void drawCore(float toe, float ZULEB);
    void drawPivot(float depth);
    /// Nothing unless one of them has a force. The first one with a force is named "A".
    void drawAnchors();
    void drawWaterLevel(Side side, float depth);
    /// The arrow of a force on the point `tip`. `towardsTail` has the length 1 for an arrow of the usual size.
    void drawForce(QPointF tip, QPointF towardsTail, const QString& label, LabelPosition position);

    /// Lets the pressure `largest` fill the free width beside the body, and returns the pressure that 10 mm then
    /// stand for. Without a pressure or without room that is 0.
    float scalePressures(float largest);
    bool showsPressures() const { return metresPerPressure_ > 0; }

    QPointF onFace(Side side, float depth) const;
    /// The far end of a pressure's ordinate. A vertical pressure lifts it.
    QPointF ordinate(Side side, float depth, Pressure pressure) const;
    /// The ends of the ordinates just above and just below every point.
    std::vector<QPointF> outline(Side side, const PressureLine& pressures) const;
    /// The outline of a water pressure, led back to the face at both ends.
    void drawWater(Side side, const PressureLine& pressures);

private:
    float halfWindow() const { return (window_.XMAX - window_.XMIN) / 2; }
    /// The length that the arrows are measured in.
    float symbolUnit() const;
    /// The length of a ground or water line.
    float levelLength() const { return 0.45F * (window_.XMAX - input_.body.B / 2); }
    /// A point on a level, `share` of its length away from the face.
    QPointF onLevel(Side side, float depth, float share) const;

    const RecordInput& input_;
    DiagramSettings window_;
    double metresPerPressure_ = 0;
};

} // namespace velmora
