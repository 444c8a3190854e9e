/*
 * Checks how a chosen font becomes the set of normal, small and Greek fonts, and which defaults
 * replace missing choices.
 */
#include "drawing/font_set.h"
#include "support/testing.h"

namespace velmora {
namespace {

TEST(FontSet, SmallFontsAreReducedToWholePointsAndKeepTheStyle) {
    // Sizes 10 and 11 share the small size 9, because the result is a whole number.
    for (const auto& [size, reduced] : {std::pair{8, 7.0}, {10, 9.0}, {11, 9.0}, {16, 14.0}}) {
        const FontSet fonts(chosenFont("Courier New", size, true, false, true));
        EXPECT_EQ(fonts.small, (Font{.name = "Courier New", .size = reduced, .bold = true, .italic = true}));
        EXPECT_EQ(fonts.smallGreek, (Font{.name = "Symbol", .size = reduced, .bold = true, .italic = true}));
    }
}

TEST(FontSet, MissingChoicesGiveBlackArialOfTheDefaultSize) {
    Recorder surface;
    // Starting with red shows that the colour is set and not merely left alone.
    surface.pen.colour = colour::red;
    applyFont(surface, chosenFont("", -1, false, true, false, 11), -2147483633);
    EXPECT_EQ(surface.font, (Font{.name = "Arial", .size = 11, .underline = true}));
    EXPECT_EQ(surface.pen.colour, colour::black);
}

} // namespace
} // namespace velmora
