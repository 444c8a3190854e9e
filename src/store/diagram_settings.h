#pragma once

#include "store/clsDATEN.h"

namespace velmora {

/// Which way an axis grows. The values are the stored codes; a row that was never written holds 0 and draws reversed.
enum class Orientation : std::int16_t {
    Normal = 1,   ///< x to the right, y upward
    Reversed = -1 ///< x to the left, y downward (depths)
};

/// How one picture of one record shows its data: a row of table `G0`.
struct DiagramSettings {
    Orientation OX{}, OY{};
    float RL = 0, RR = 0, RO = 0, RU = 0; ///< margins of the inner frame: left, right, top, bottom, in mm
    float MYMX = 0;                       ///< required ratio of `MY` to `MX`; 0 for none
    float MX = 0, MY = 0;                 ///< scales in diagram units per mm; 0 to fit the window into the frame
    float MSP = 0;                        ///< load scale in load units per mm; 0 to choose one
    float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0; ///< the window, in diagram units

    bool operator==(const DiagramSettings&) const = default;
};

/// The place of a picture's settings in the working copy. A failed access shows the store's own box.
///
///     DiagramRow row(run, record, 21);
///     row.replace({.OX = Orientation::Reversed, .OY = Orientation::Reversed, .RL = 10, .RR = 5, .RO = 6, .RU = 10});
///     row.write({{"MX", 0}, {"MY", 0}, {"YMAX", depth}});
class DiagramRow {
public:
    struct Column {
        const char* name;
        float value;
    };

    DiagramRow(RunContext& run, RecordId record, std::int16_t picture);

    /// A missing row or value reads as 0. Throws when the table cannot be read.
    DiagramSettings read();
    /// Writes the whole row, or nothing and gives false.
    bool replace(const DiagramSettings& settings);
    /// Writes these columns, or none and gives false. The others keep their values.
    bool write(const std::vector<Column>& columns);

private:
    Connection& connection_;
    clsDATEN table_;
    Indexes key_;
};

} // namespace velmora
