#pragma once

#include <array>
#include <span>

namespace velmora {

/// The windows that an axis can show. A diagram that scales itself chooses among them, and so does the user in the
/// diagram's axis dialog.
struct AxisCandidates {
    std::span<const int> minima;
    std::span<const int> ranges;
    /// For each range: the number of intervals between ticks.
    std::span<const int> intervals;
    /// For each range: the number of intervals between numbers.
    std::span<const int> numbers;
};

namespace candidates {
namespace lists {

inline constexpr std::array sketchXMinima{-50, -25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25, 50};
inline constexpr std::array sketchXRanges{5, 10, 15, 20, 25, 30, 40, 50, 100};
inline constexpr std::array sketchXIntervals{5, 5, 3, 4, 5, 6, 8, 5, 5};

inline constexpr std::array sketchZMinima{-10, -5, -2, 0, 5, 6, 8, 10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80};
inline constexpr std::array sketchZRanges{5, 6, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 65, 70, 75, 80, 85, 90};
inline constexpr std::array sketchZIntervals{5, 3, 4, 5, 3, 4, 5, 6, 7, 4, 9, 5, 11, 13, 7, 3, 4, 17, 9};

inline constexpr std::array forceMinima{-1000000, -500000, -100000, -50000, -10000, -5000,  -1000,  -500,    -100,
                                        -50,      0,       50,      100,    500,    1000,   2000,   3000,    4000,
                                        5000,     10000,   20000,   50000,  100000, 200000, 500000, 1000000, 2000000};
inline constexpr std::array forceRanges{50,    100,   200,   500,    1000,   2000,   3000,    4000,   5000,
                                        10000, 20000, 50000, 100000, 200000, 500000, 1000000, 2000000};
inline constexpr std::array forceIntervals{5, 5, 4, 5, 5, 4, 3, 4, 5, 5, 4, 5, 5, 4, 5, 5, 5};

inline constexpr std::array angleMinima{-400, -100, -50, -40, -20, -10, 0, 10, 20, 40, 50, 100, 400};
inline constexpr std::array angleRanges{10, 20, 30, 40, 50, 100, 200, 500, 800};
inline constexpr std::array angleIntervals{5, 4, 3, 4, 5, 5, 4, 5, 4};

inline constexpr std::array depthMinima{-10, -5, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12,  14, 15,
                                        16,  18, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 110};
inline constexpr std::array depthRanges{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 14, 15,  16,
                                        18, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 110};
inline constexpr std::array depthIntervals{10, 8, 6,  8, 10, 6, 7, 8,  6, 10, 6, 7, 6,  4,
                                           6,  8, 10, 6, 10, 8, 6, 10, 6, 8,  8, 6, 10, 10};
inline constexpr std::array depthNumbers{1, 2, 3, 4, 5, 3, 7, 4, 3, 5, 3, 7, 3, 4,
                                         6, 4, 5, 3, 5, 4, 3, 5, 3, 5, 4, 3, 5, 5};

} // namespace lists

/// The two sketches, across the section and downward [m].
inline constexpr AxisCandidates sketchX{lists::sketchXMinima, lists::sketchXRanges, lists::sketchXIntervals,
                                        lists::sketchXIntervals};
inline constexpr AxisCandidates sketchZ{lists::sketchZMinima, lists::sketchZRanges, lists::sketchZIntervals,
                                        lists::sketchZIntervals};
/// Normal force, shear force and bending moment [kN, kNm].
inline constexpr AxisCandidates force{lists::forceMinima, lists::forceRanges, lists::forceIntervals,
                                      lists::forceIntervals};
/// Inclination of the section force [°].
inline constexpr AxisCandidates angle{lists::angleMinima, lists::angleRanges, lists::angleIntervals,
                                      lists::angleIntervals};
/// The depth axis that the force diagrams share [m].
inline constexpr AxisCandidates depth{lists::depthMinima, lists::depthRanges, lists::depthIntervals,
                                      lists::depthNumbers};

} // namespace candidates
} // namespace velmora
