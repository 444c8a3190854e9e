/*
 * Lines of even width land on a pixel boundary and odd ones on a pixel centre, where `taken_`
 * remembers earlier lines, so the order of calls matters.
 */
#include "platform/gui/pixel_grid.h"

#include <cmath>
#include <limits>

namespace velmora {

PixelGrid::PixelGrid(int pixels) : taken_(pixels, std::numeric_limits<double>::quiet_NaN()) {}

double PixelGrid::snap(double position, int width) {
    if (width % 2 == 0)
        return std::round(position);
    if (position < 1 || position >= static_cast<double>(taken_.size()) - 1)
        return std::floor(position) + 0.5;

    constexpr double sameLine = 0.01;
    constexpr double clearlyApart = 1.75;
    auto pixel = static_cast<std::size_t>(position);
    for (const std::size_t near : {pixel, pixel - 1, pixel + 1})
        if (std::abs(taken_[near] - position) < sameLine)
            return near + 0.5;

    // With 10.1 already in pixel 10, a line at 11.9 is 1.8 away and moves from pixel 11 to 12. A
    // free neighbour is NaN, which fails either comparison.
    if (position - taken_[pixel - 1] > clearlyApart)
        ++pixel;
    else if (taken_[pixel + 1] - position > clearlyApart)
        --pixel;
    if (std::isnan(taken_[pixel]))
        taken_[pixel] = position;
    return pixel + 0.5;
}

} // namespace velmora
