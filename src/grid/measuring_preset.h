#pragma once

#include "store/run_context.h"

#include <optional>
#include <vector>

namespace velmora {

/// One quantity that the measuring electronics record in every cycle.
struct Channel {
    QString columnKey;
    /// The grid column that receives it.
    int column = 0;
    /// Its place in the cycle, from 0; none for a channel that is switched off.
    std::optional<int> position;
    /// Only their lengths count.
    QString prefix, suffix;
    float factor = 1;
};

/// How a measuring file is laid out. data/defaults.sql describes the stored form.
struct MeasuringPreset {
    std::int16_t valuesPerCycle = 0;
    QString datePattern, timePattern;
    /// A number as text; when it is empty, the marker ends the header.
    QString headerSize, headerMarker;
    /// Empty for a line end.
    QString valueSeparator, cycleSeparator;
    std::vector<Channel> channels;

    bool hasOneValuePerLine() const { return valueSeparator.isEmpty(); }
    bool hasAllCyclesInOneLine() const { return !valueSeparator.isEmpty() && !cycleSeparator.isEmpty(); }
};

/// The preset of this name in the defaults database, with each channel's column chosen by the grid's column keys.
/// Throws when there is no such preset or its channels cannot be read.
MeasuringPreset readMeasuringPreset(RunContext& run, const QString& name, const std::vector<QString>& columnKeys);

} // namespace velmora
