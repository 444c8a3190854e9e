#pragma once

#include "drawing/font_set.h"
#include "platform/user.h"

// The pen and font setters of the drawing classes. They differ only in `lead`, the first words of their failure box.

namespace velmora {

/// The surface of a drawing object. Throws `Error::MissingObject` while it has none.
Surface& required(Surface* surface);

/// `LINIENEINSTELLUNGEN`. An unknown style or a negative width is reported and leaves that setting as it was.
void choosePen(User& user, const char* lead, Surface* surface, const Pen& pen);

/// `SCHRIFTEINSTELLUNGEN`. Gives the surface the font and the colour, and rebuilds `fonts`.
void chooseFont(User& user, const char* lead, Surface* surface, FontSet& fonts, const Font& font, Colour colour);

} // namespace velmora
