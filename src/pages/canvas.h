#pragma once

#include "platform/guard.h"

#include <QRectF>

namespace velmora {

class clsGRAFIK;
class clsTABELLE;
class ScrollBar;
class Surface;

/// What one call of a drawing member draws on. The code of a picture is the same for screen and paper.
struct Canvas {
    /// The picture, already cleared, or the printer's sheet.
    Surface& surface;
    /// The picture's place on the surface [mm]: from 0/0 on screen, its place on the page plus the offsets on paper.
    QRectF area;
    /// The picture's scroll bar, on paper too; null when it has none.
    ScrollBar* scrollBar;
    /// The member's failure box, "Bild" and its number. A failure outside of a step shows it too.
    Guard& guard;

    /// Gives a new diagram object the surface and the area.
    void place(clsGRAFIK& diagram) const;
    /// Gives a new table object the surface, the origin and the scroll bar.
    void place(clsTABELLE& table) const;
};

} // namespace velmora
