#pragma once

#include <QString>

#include <span>
#include <vector>

namespace velmora {

enum class ScaleType { Linear = 0, Logarithmic = 1 };

/// Where the search for limits in the data starts, and how far the scaling goes. The values are the codes of `NR`.
enum class Scaling {
    FitData = -1,        ///< the limits follow the data alone
    WidenStored = 0,     ///< the data can only widen the stored limits
    FitLimitsOnly = 1,   ///< as `FitData`, but the limits are only found and stored: no scales, no axes
    WidenLimitsOnly = 2, ///< as `WidenStored`, likewise
};

inline bool findsLimitsOnly(Scaling scaling) {
    return scaling == Scaling::FitLimitsOnly || scaling == Scaling::WidenLimitsOnly;
}

/// The round values from which an axis is built. The three counts have one entry for each range. A logarithmic axis
/// has no use for ranges and takes the first of each count: 1 means every decade, 10 also its multiples 2 to 9.
struct CandidateLists {
    std::vector<float> limits;  ///< ascending; a limit from the data snaps outward to one of them
    std::vector<float> ranges;  ///< ascending; the axis is lengthened to one of them
    std::vector<int> intervals; ///< parts between the ticks
    std::vector<int> grid;      ///< parts between the grid lines; 0 for no grid
    std::vector<int> numbers;   ///< parts between the numbers; 0 for no numbers
};

/// All that a caller sets for one axis.
struct AxisSettings {
    bool minFromData = false; ///< the lower limit is found from the data and stored, not read
    bool maxFromData = false; ///< the upper limit likewise
    ScaleType scale = ScaleType::Linear;
    CandidateLists candidates;
    QString title;                            ///< may hold markup
    QString format = QStringLiteral("####0"); ///< digit pattern of the numbers
    /// 0: no axis. 1: on the bottom or left edge of the window, -1: on the top or right edge. 2 and more, -2 and
    /// less: that many mm outside that edge.
    int placement = 1;
};

/// The marks along an axis, in diagram units; on a logarithmic axis these are decades.
struct AxisDivision {
    std::vector<float> TEILUNG; ///< the ticks
    std::vector<float> GITTER;  ///< the grid lines
    std::vector<float> numbers;
    int NGIT = 0; ///< the chosen count of parts between the grid lines
    int NZL = 0;  ///< the chosen count of parts between the numbers

    /// The index of the last tick and of the last grid line; -1 without any.
    int NTEIL() const { return static_cast<int>(TEILUNG.size()) - 1; }
    int NGITTER() const { return static_cast<int>(GITTER.size()) - 1; }
};

/// Axis division: moves the limits `AMIN` and `AMAX` to round values and places the marks between them. Data that are
/// not finite do not count. Throws when the candidates are unsorted, too few or of no use for the type of scale.
AxisDivision SKALENTEILUNG(Scaling NR, const AxisSettings& axis, std::span<const float> WERTE, float& AMIN,
                           float& AMAX);

/// The common logarithm; 0 for a value that has none.
float LOG10(float value);

} // namespace velmora
