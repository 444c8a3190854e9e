/*
 * Holds the table of the axis dialogs and finds a plan by its picture number. The plans, their
 * switches and their redraw lists are constants with static lifetime, so the spans in a plan and
 * the pointer handed out stay valid while the program runs. `AxisDialog` relies on that, as it
 * keeps only a reference.
 */
#include "pages/axis_dialog_plan.h"

#include <algorithm>

namespace velmora {
namespace {

using namespace candidates;

// The places count from the switch frame of picture 11. The lowest box starts at 1140 and is 270
// high, so it ends at 1410 within the frame's 1695.
constexpr std::array<DisplaySwitch, 3> stripSwitches{{
    {"STERD", "Streifen Erddrücke", {270, 330}, true},
    {"STERDD", "Erddruckreduktion beim Drehpunkt", {270, 720}, true},
    {"STWA", "Streifen Wasserdrücke", {270, 1140}, true},
}};
// Only picture 21 offers these, and its redraw list takes in 22, 23 and 24 as well.
constexpr std::array<DisplaySwitch, 2> gridSwitches{{
    {"GITX", "Gitterlinien x-Achse", {390, 330}, false},
    {"GITZ", "Gitterlinien z-Achse", {390, 780}, false},
}};

/// A legend follows its sketch, whose pressure scale it shows. The force diagrams follow the first one's depth axis.
template <int... Numbers>
constexpr std::array members{Numbers...};

// clang-format off
constexpr std::array<AxisDialogPlan, 6> plans{{
    {.picture = 111, .caption = "Kontextmenü Diagramm", .x = sketchX, .z = sketchZ,
     .buttons{90, 3300}, .redraws = members<111, 116>, .corner{0.6, 0.1}, .height = 3870},
    {.picture = 11, .caption = "Kontextmenü Diagramm", .x = sketchX, .z = sketchZ,
     .switches = stripSwitches, .switchFrameHeight = 1695, .buttons{60, 5010},
     .redraws = members<11, 16>, .corner{0.6, 0.1}, .height = 5640},
    {.picture = 21, .caption = "Kontextmenü Normalkraft", .x = force, .z = depth,
     .switches = gridSwitches, .switchFrameHeight = 1305, .buttons{60, 4650},
     .redraws = members<21, 22, 23, 24>, .corner{0.355, 0.16}, .height = 5175},
    {.picture = 22, .caption = "Kontextmenü Querkraft", .x = force, .z = depth, .sharedDepth = true,
     .buttons{60, 3300}, .redraws = members<22>, .corner{0.65, 0.16}, .height = 3840},
    {.picture = 23, .caption = "Kontextmenü Neigungswinkel", .x = angle, .z = depth, .sharedDepth = true,
     .buttons{60, 3300}, .redraws = members<23>, .corner{0.38, 0.16}, .height = 3840},
    {.picture = 24, .caption = "Kontextmenü Biegemoment", .x = force, .z = depth, .sharedDepth = true,
     .buttons{60, 3300}, .redraws = members<24>, .corner{0.355, 0.5}, .height = 3840},
}};
// clang-format on

} // namespace

// Searches the table by picture number: 22 gives the plan captioned "Kontextmenü Querkraft", 12
// gives null. Callers must check for null.
const AxisDialogPlan* axisDialogOf(int picture) {
    const auto plan = std::ranges::find(plans, picture, &AxisDialogPlan::picture);
    return plan == plans.end() ? nullptr : &*plan;
}

} // namespace velmora
