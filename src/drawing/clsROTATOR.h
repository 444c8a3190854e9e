#pragma once

#include "platform/gui/surface.h"

namespace velmora {

/// Writes plain text at an angle, in the font and colour of its surface and as large as level text.
class clsROTATOR {
public:
    /// The surface written on.
    Surface* Device = nullptr;
    /// Whole degrees, counter-clockwise.
    int Angle = 0;

    /// Draws the text, turned about its top-left corner `at`. Throws `Error::MissingObject` without a surface.
    void Label(const QString& sText, QPointF at) const;

    /// The column and the row of the surface's pixel at a position in mm. `Label` does not round to them, since a
    /// drawing is also shown and exported at finer resolutions.
    std::int32_t PixelX(double x) const;
    std::int32_t PixelY(double y) const { return PixelX(y); }
};

} // namespace velmora
