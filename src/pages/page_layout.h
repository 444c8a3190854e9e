#pragma once

#include "platform/gui/colour.h"

namespace velmora {

/// What the user chooses for one page in the layout dialog. It lasts until the page is unloaded.
struct PageLayout {
    bool HBOKF = true;   ///< header and footer are drawn
    bool HBOKFS = true;  ///< the header shows the page number
    Colour FARBEMDI = 0; ///< background of the page
    Colour FARBEPIC = 0; ///< background of its pictures

    bool operator==(const PageLayout&) const = default;
};

} // namespace velmora
