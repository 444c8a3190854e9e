#include "drawing/clsROTATOR.h"

#include "platform/failure.h"

namespace velmora {

void clsROTATOR::Label(const QString& sText, QPointF at) const {
    if (!Device)
        throw Failure(Error::MissingObject);
    Device->text(at, sText, Angle);
}

} // namespace velmora
