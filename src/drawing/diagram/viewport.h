#pragma once

#include "store/diagram_settings.h"

#include <QRectF>

namespace velmora {

/// Where a diagram lies on its page, and at what scale.
struct Viewport {
    DiagramSettings settings;
    /// The diagram with its margins, in page mm.
    QRectF area;
    /// Moves the drawing under the area, in mm.
    QPointF scroll;

    /// The area less the margins.
    QRectF innerFrame() const { return area.adjusted(settings.RL, settings.RO, -settings.RR, -settings.RU); }
    /// The size of the inner frame. Throws when the margins leave no room.
    QSizeF freeSize() const;
    /// Where the point lies that is given in mm from the area's corner.
    QPointF fromArea(QPointF point) const { return area.topLeft() + scroll + point; }

    /// Diagram units to page mm. With a scale of 0 the result is not finite.
    QPointF toPage(QPointF point) const;
    /// Page mm to diagram units.
    QPointF toDiagram(QPointF point) const;
};

/// The failure of drawing with a scale that is 0 or cannot be found.
Failure missingScale();

/// Scale: chooses each scale that is 0 so that the window fills the free size, then enforces the ratio `MYMX`.
void MASSSTAB(DiagramSettings& settings, QSizeF freeSize);

} // namespace velmora
