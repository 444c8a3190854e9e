/*
 * Renders the surface's marks to an image, and reports a new size or background through
 * `onChange`.
 */
#include "platform/gui/picture.h"

#include "platform/gui/mark_painter.h"
#include "platform/gui/units.h"

namespace velmora {

void Picture::resize(QSizeF size) {
    setSize(size);
    changed();
}

void Picture::setBackground(Colour colour) {
    background_ = colour;
    changed();
}

QImage Picture::image(double scale) const {
    const double density = scale * pixelsPerMillimetre;
    QImage image((size() * density).toSize(), QImage::Format_RGB32);
    // An empty size gives a null image, which has no pixels to fill or paint on.
    if (image.isNull())
        return image;
    image.fill(toQColor(background_));
    paintOnImage(image, scale, marks());
    image.setDotsPerMeterX(qRound(density * 1000));
    image.setDotsPerMeterY(qRound(density * 1000));
    return image;
}

void Picture::changed() {
    if (onChange)
        onChange();
}

} // namespace velmora
