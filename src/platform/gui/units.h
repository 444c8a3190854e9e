#pragma once

#include <QRect>

namespace velmora {

// Windows are laid out in twips, 1440 to the inch; Qt's device-independent pixels are 96 to the inch.
inline constexpr double twipsPerPixel = 15;
inline constexpr double twipsPerMillimetre = 56.7;
inline constexpr double pixelsPerMillimetre = twipsPerMillimetre / twipsPerPixel;
inline constexpr double millimetresPerInch = 25.4;
inline constexpr double millimetresPerPoint = millimetresPerInch / 72;

constexpr int pixels(double twips) {
    return qRound(twips / twipsPerPixel);
}

constexpr QRect pixels(double left, double top, double width, double height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

} // namespace velmora
