#pragma once

#include <QPixmap>

namespace velmora::artwork {

// The program's own pictures, drawn in data/artwork.

/// The maker's emblem, which is also the icon of all windows.
inline QPixmap emblem() {
    return {":/gui/artwork/emblem.png"};
}
/// The co-maker's logo.
inline QPixmap logo() {
    return {":/gui/artwork/logo.png"};
}
/// The picture on the start screen.
inline QPixmap cover() {
    return {":/gui/artwork/cover.png"};
}

} // namespace velmora::artwork
