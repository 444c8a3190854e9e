#pragma once

#include <vector>

namespace velmora {

/// Moves level or upright lines onto whole pixels along one axis of an image, so that they come out sharp.
class PixelGrid {
public:
    explicit PixelGrid(int pixels);

    /// Where to draw a line that is `width` pixels wide and belongs at `position`. Two lines almost two pixels apart,
    /// such as a double rule, keep a pixel between them, which plain rounding would now and then close.
    double snap(double position, int width);

private:
    /// For each pixel, the exact position of the first line that went there; NaN while it is free.
    std::vector<double> taken_;
};

} // namespace velmora
