#pragma once

#include "platform/gui/surface.h"

namespace velmora {

/// The fonts of marked-up text. They are derived from one font and do not follow later changes of the surface.
struct FontSet {
    explicit FontSet(const Font& font = {});

    Font plain;
    Font greek;
    /// For lowered and raised characters.
    Font small;
    Font smallGreek;
};

/// The font that the arguments of a `SCHRIFTEINSTELLUNGEN` ask for: no name is "Arial", and a size of 0 or less is
/// `defaultSize`.
Font chosenFont(const QString& name, int size, bool bold, bool underline, bool italic, int defaultSize = 8);

/// The work of a `SCHRIFTEINSTELLUNGEN`: gives the surface the font and the drawing colour (0 or less: black).
FontSet applyFont(Surface& surface, const Font& font, Colour colour = colour::black);

} // namespace velmora
