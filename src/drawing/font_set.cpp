/*
 * Derives from one font the four variants that marked-up text switches between, and gives a
 * surface its font and pen colour while returning the matching set.
 */
#include "drawing/font_set.h"

#include "platform/numbers.h"

namespace velmora {

FontSet::FontSet(const Font& font) : plain(font), greek(font), small(font), smallGreek(font) {
    constexpr double reduction = 1.175;
    greek.name = smallGreek.name = symbolFontName;
    // A base size of 8 gives 8 / 1.175 = 6.81, hence 7.
    small.size = smallGreek.size = roundHalfEven(font.size / reduction);
}

Font chosenFont(const QString& name, int size, bool bold, bool underline, bool italic, int defaultSize) {
    Font font{.size = double(size > 0 ? size : defaultSize), .bold = bold, .italic = italic, .underline = underline};
    if (!name.isEmpty())
        font.name = name;
    return font;
}

FontSet applyFont(Surface& surface, const Font& font, Colour colour) {
    surface.font = font;
    surface.pen.colour = std::max(colour, colour::black);
    return FontSet(font);
}

} // namespace velmora
