#pragma once

#include "platform/gui/surface.h"

#include <QImage>

#include <functional>

namespace velmora {

/// A surface for the screen. It needs no window; a `PictureWidget` shows one.
class Picture : public Surface {
public:
    explicit Picture(QSizeF size = {}) : Surface(Medium::Screen, size) {}

    /// Called whenever the image would differ from the last one.
    std::function<void()> onChange;

    /// The drawing stays, also what lies beyond the new size.
    void resize(QSizeF size);
    Colour background() const { return background_; }
    /// The drawing stays.
    void setBackground(Colour colour);

    /// The drawing on its background, at `scale` times 96 pixels to the inch. The image knows its true size.
    QImage image(double scale = 1) const;

private:
    void changed() override;

    Colour background_ = colour::white;
};

} // namespace velmora
