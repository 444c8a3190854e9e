#pragma once

#include "pages/axis_candidates.h"

#include <QPoint>

#include <cstdint>

namespace velmora {

/// A check box `chk` and the name of its column in table `A1`.
struct DisplaySwitch {
    const char* column;
    const char* caption;
    QPoint place; ///< in its frame [twips]
    /// Its state when the stored one cannot be read.
    bool preset;
};

/// All that differs between the six axis dialogs. Each is named `frmKONTEXT` and the number of its picture.
struct AxisDialogPlan {
    std::int16_t picture;
    const char* caption;
    AxisCandidates x;
    AxisCandidates z;
    /// The depth axis is another diagram's: its lists are shown but disabled.
    bool sharedDepth = false;
    std::span<const DisplaySwitch> switches = {};
    int switchFrameHeight = 0; ///< [twips]
    /// Where the frame of the two buttons lies [twips].
    QPoint buttons;
    /// The drawing members that "OK" calls, in this order.
    std::span<const int> redraws;
    /// The top left corner, as fractions of the screen.
    QPointF corner;
    int height; ///< [twips]
};

/// Null for a picture without an axis dialog.
const AxisDialogPlan* axisDialogOf(int picture);

} // namespace velmora
