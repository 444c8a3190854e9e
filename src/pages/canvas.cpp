/*
 * Hands the surface and the place in millimetres to a diagram or table object, which needs them
 * before it draws.
 */
#include "pages/canvas.h"

#include "drawing/clsGRAFIK.h"
#include "drawing/clsTABELLE.h"

namespace velmora {

void Canvas::place(clsGRAFIK& diagram) const {
    diagram.EOBJEKT(surface);
    diagram.EXDL = static_cast<float>(area.left());
    diagram.EYDO = static_cast<float>(area.top());
    diagram.ELX(static_cast<float>(area.width()));
    diagram.ELY(static_cast<float>(area.height()));
}

// Unlike a diagram, a table gets no width or height here.
void Canvas::place(clsTABELLE& table) const {
    table.EOBJEKT(surface);
    table.EXDL = static_cast<float>(area.left());
    table.EYDO = static_cast<float>(area.top());
    table.EYBALKEN = scrollBar;
}

} // namespace velmora
