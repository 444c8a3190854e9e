#pragma once

#include "pages/picture_call.h"
#include "platform/gui/mark.h"

#include <span>

// The two pictures that explain a sketch. Positions are mm from the picture's top left corner.

namespace velmora {

/// States the design criterion and the iteration mode, and below them `remark`.
void drawCriterion(const PictureCall& call, const QString& remark = {});

/// A sample stroke of 10 mm with its name.
struct LegendEntry {
    Pen pen;
    QPointF start;
    const char* name;
    double gap = 1; ///< between stroke and name
};

/// The symbols of pivot and core, the sketch's own `entries`, and the pressure scale in kN/m per 10 mm.
void drawLegend(const PictureCall& call, std::span<const LegendEntry> entries, float DRUCKMASSSTAB);

} // namespace velmora
