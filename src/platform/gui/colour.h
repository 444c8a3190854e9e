/*
 * Holds colours as plain integers and converts them to and from `QColor`. The names in `colour`
 * are positions in `colourPalette`, so reordering the palette changes what they mean.
 */
#pragma once

#include <QColor>

#include <array>
#include <cstdint>

namespace velmora {

/// A colour as 0xRRGGBB. 0 is black.
using Colour = std::int32_t;

// Each part must lie in 0 to 255, since a larger one spills into its neighbour's bits. For
// example, `rgb(255, 128, 0)` joins 0xFF0000 and 0x8000 to 0xFF8000.
constexpr Colour rgb(int red, int green, int blue) {
    return red << 16 | green << 8 | blue;
}

/// The standard 16-colour palette.
inline constexpr std::array<Colour, 16> colourPalette{0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                                      0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                                      0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

namespace colour {
inline constexpr Colour black = colourPalette[0];
// The plain names are the dark shades: `blue` is 0x000080, and 0x0000FF is `lightBlue`.
inline constexpr Colour blue = colourPalette[1];
inline constexpr Colour green = colourPalette[2];
inline constexpr Colour cyan = colourPalette[3];
inline constexpr Colour red = colourPalette[4];
inline constexpr Colour magenta = colourPalette[5];
inline constexpr Colour yellow = colourPalette[6];
inline constexpr Colour lightGrey = colourPalette[7];
inline constexpr Colour grey = colourPalette[8];
inline constexpr Colour lightBlue = colourPalette[9];
inline constexpr Colour lightGreen = colourPalette[10];
inline constexpr Colour lightCyan = colourPalette[11];
inline constexpr Colour lightRed = colourPalette[12];
inline constexpr Colour lightMagenta = colourPalette[13];
inline constexpr Colour lightYellow = colourPalette[14];
inline constexpr Colour white = colourPalette[15];
} // namespace colour

inline QColor toQColor(Colour colour) {
    return QColor::fromRgb(static_cast<QRgb>(colour));
}

// Transparency is dropped, as a `Colour` has no place for it.
inline Colour toColour(const QColor& colour) {
    return rgb(colour.red(), colour.green(), colour.blue());
}

} // namespace velmora
