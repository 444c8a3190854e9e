/*
 * Converts points between diagram units and page millimetres and finds the scales for it. `MX` and
 * `MY` are diagram units per millimetre, so `toPage` divides by them and `toDiagram` multiplies.
 * `MASSSTAB` has to fill in scales of 0 before points are converted to the page.
 */
#include "drawing/diagram/viewport.h"

#include "platform/numbers.h"

namespace velmora {

QPointF Viewport::toPage(QPointF point) const {
    const DiagramSettings& s = settings;
    const auto x = static_cast<float>(point.x());
    const auto y = static_cast<float>(point.y());
    const float across = (s.OX == Orientation::Normal ? x - s.XMIN : s.XMAX - x) / s.MX;
    // Page y grows downward, so the normal orientation measures from `YMAX`. With `YMAX` = 100 and
    // `MY` = 2, y = 80 lies 10 mm below the top margin.
    const float down = (s.OY == Orientation::Normal ? s.YMAX - y : y - s.YMIN) / s.MY;
    return fromArea({s.RL + across, s.RO + down});
}

QPointF Viewport::toDiagram(QPointF point) const {
    const DiagramSettings& s = settings;
    const QPointF offset = point - fromArea({s.RL, s.RO});
    const double across = offset.x() * s.MX;
    const double down = offset.y() * s.MY;
    return {s.OX == Orientation::Normal ? s.XMIN + across : s.XMAX - across,
            s.OY == Orientation::Normal ? s.YMAX - down : s.YMIN + down};
}

QSizeF Viewport::freeSize() const {
    const QSizeF size = innerFrame().size();
    if (size.isEmpty())
        throw missingScale();
    return size;
}

Failure missingScale() {
    return Failure(Error::DivisionByZero, "MX, MY");
}

void MASSSTAB(DiagramSettings& settings, QSizeF freeSize) {
    DiagramSettings& s = settings;
    if (s.MX == 0)
        s.MX = toSingle((s.XMAX - s.XMIN) / freeSize.width());
    if (s.MY == 0)
        s.MY = toSingle((s.YMAX - s.YMIN) / freeSize.height());
    if (s.MYMX <= 0)
        return;
    // The larger scale is kept and the other derived from it, even if that one was set beforehand.
    // Scales 2 and 1 with a ratio of 1 both become 2.
    if (s.MX > s.MY)
        s.MY = toSingle(s.MX * s.MYMX);
    else
        s.MX = toSingle(s.MY / s.MYMX);
}

} // namespace velmora
