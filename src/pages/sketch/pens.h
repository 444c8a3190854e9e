#pragma once

#include "platform/gui/mark.h"

// What the sketches draw each thing with. Their legends show the same pens.

namespace velmora::pens {

inline constexpr Pen fine{};
inline constexpr Pen axis{.style = LineStyle::DashDot};
inline constexpr Pen ground{.colour = colour::red};
inline constexpr Pen waterLevel{.colour = colour::lightBlue};
inline constexpr Pen water{.width = 0.2, .colour = colour::lightBlue};
inline constexpr Pen core{.colour = colour::lightMagenta};
inline constexpr Pen pivot{.colour = colour::lightRed};
/// The anchors, and the resultant at the toe.
inline constexpr Pen force{.colour = colour::lightRed};

// The input.
inline constexpr Pen section{.width = 0.2};
inline constexpr Pen faceExtension{.style = LineStyle::Dash};
inline constexpr Pen activeEarth{.width = 0.2, .colour = colour::lightRed};
inline constexpr Pen passiveEarth{.width = 0.2, .colour = colour::green};

// The result.
inline constexpr Pen earth{.width = 0.2, .colour = colour::green};
/// The earth pressure as it would be without a transition zone at the pivot.
inline constexpr Pen unreducedEarth{.style = LineStyle::Dash, .width = 0.2, .colour = colour::lightCyan};
inline constexpr Pen thrustLine{.style = LineStyle::Dot, .width = 0.2, .colour = colour::lightCyan};

} // namespace velmora::pens
