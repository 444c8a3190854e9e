/*
 * Places angled plain text on the surface set in `Device`, and converts its millimetre positions
 * to pixels.
 */
#include "drawing/clsROTATOR.h"

#include "drawing/surface_settings.h"
#include "platform/numbers.h"

namespace velmora {

void clsROTATOR::Label(const QString& sText, QPointF at) const {
    required(Device).text(at, sText, Angle);
}

std::int32_t clsROTATOR::PixelX(double x) const {
    return toInt32(x * required(Device).resolution());
}

} // namespace velmora
