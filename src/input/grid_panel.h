#pragma once

#include "grid/input_grid.h"
#include "input/controls.h"
#include "input/grid_models.h"

namespace velmora::input {

/// Where the four buttons of a grid stand.
struct ButtonBlock {
    QPoint first;     ///< left top of "insert row"; "remove row" is below it
    QPoint clipboard; ///< left top of "copy"; "paste" is below it
};

/// A grid of the form, with its columns set up and its four buttons beside it.
struct GridPanel : InputGrid {
    GridPanel(QWidget& parent, RunContext& run, int index, GridModel columns, Place place, ButtonBlock buttons);

    const GridModel model;
};

/// The frame in which a record of another suite program is chosen and taken over. It starts hidden.
struct ImportFrame : Frame {
    /// `suffix` ends the names of the frame, the chooser and the button.
    ImportFrame(QWidget& parent, const QString& suffix, QPoint leftTop);

    Label caption;
    DropDown chooser; ///< an entry's data is its record's key
    Button takeOver;
};

} // namespace velmora::input
