/*
 * Loads the description of a measuring file from the defaults database. The preset's name leads to
 * its key, the key to the row with the layout and to the numbered channel rows, and each channel
 * is finally matched to a grid column by its column key. An unknown name, a gap in the channel
 * numbers or an unreadable channel ends the loading with a `Failure`.
 */
#include "grid/measuring_preset.h"

#include "store/clsDATEN.h"

namespace velmora {
namespace {

// Selects rows by "IDK"; the caller still has to put the key into `ESPIDW` before reading.
clsDATEN presetTable(RunContext& run, const char* suffix) {
    clsDATEN table(run, QString(programName) + suffix);
    table.EBOV(true);
    table.ESPID = "IDK";
    return table;
}

std::int32_t presetKey(RunContext& run, const QString& name) {
    clsDATEN presets = presetTable(run, "_VE1");
    // The key is what is sought here, so the row is selected by its name in "AKVK" instead.
    presets.ESPID.clear();
    presets.ESPK1 = "AKVK";
    presets.ESPK1W = name;
    Value key;
    if (!presets.DTVV("IDK", key) || key.isEmpty())
        throw Failure(Error::InvalidArgument, name);
    return key.toInt32();
}

// Only a stored text that is exactly one of the placeholders is translated. Anything else passes
// unchanged, also an empty one, on which `hasOneValuePerLine` and `hasAllCyclesInOneLine` rely.
QString separator(const QString& stored) {
    return stored == "<BLANK>" ? " " : stored == "<TAB>" ? "\t" : stored;
}

Channel readChannel(clsDATEN& channels, int number) {
    const Indexes row{{"MNR", number}};
    Channel channel;
    Value position, factor;
    const bool read = channels.DTVT("SPALTE", channel.columnKey, row) && channels.DTVV("POSITION", position, row) &&
                      channels.DTVT("PRAEFIX", channel.prefix, row) && channels.DTVT("SUFFIX", channel.suffix, row) &&
                      channels.DTVV("FAKTOR", factor, row);
    if (!read)
        throw Failure(Error::Database);
    // An empty field keeps the default: no position, which switches the channel off, or a factor
    // of 1.
    if (!position.toText().isEmpty())
        channel.position = position.toInt16();
    if (!factor.isEmpty())
        channel.factor = factor.toSingle();
    return channel;
}

std::vector<Channel> readChannels(RunContext& run, std::int32_t key) {
    clsDATEN table = presetTable(run, "_VE2");
    table.ESPIDW = key;
    std::int16_t first = 0, last = 0, count = 0;
    table.INDEX(first, last, count, {"MNR"});
    // The numbers must run from 0 without a gap, because the loop reads each one: 0, 1 and 3 give
    // a last of 3 but a count of 3, and are refused.
    if (first != 0 || last != count - 1)
        throw Failure(Error::OutOfRange);
    std::vector<Channel> channels;
    channels.reserve(count);
    for (int number = first; number <= last; ++number)
        channels.push_back(readChannel(table, number));
    return channels;
}

} // namespace

MeasuringPreset readMeasuringPreset(RunContext& run, const QString& name, const std::vector<QString>& columnKeys) {
    clsDATEN table = presetTable(run, "_VE1");
    table.ESPIDW = presetKey(run, name);

    MeasuringPreset preset;
    table.DTVI("ZL", preset.valuesPerCycle);
    table.DTVT("DATUM", preset.datePattern);
    table.DTVT("UHRZEIT", preset.timePattern);
    table.DTVT("KENZ1NR", preset.headerSize);
    table.DTVT("KENZ1KZ", preset.headerMarker);
    table.DTVT("TZS", preset.valueSeparator);
    table.DTVT("TZZ", preset.cycleSeparator);
    preset.valueSeparator = separator(preset.valueSeparator);
    preset.cycleSeparator = separator(preset.cycleSeparator);

    preset.channels = readChannels(run, table.ESPIDW);
    // Where two grid columns share a key, the later one gets the channel.
    for (Channel& channel : preset.channels)
        for (int column = 0; column < std::ssize(columnKeys); ++column)
            if (columnKeys[column] == channel.columnKey)
                channel.column = column;
    return preset;
}

} // namespace velmora
