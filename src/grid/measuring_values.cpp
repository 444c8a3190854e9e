// From the raw values of a measuring file to dates, times and numbers.

#include "grid/measuring_file.h"

#include "platform/numbers.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

void rewrite(const ImportedRows& rows, int column, const std::function<QString(QString)>& change) {
    for (int row = rows.first; row < rows.grid.rows(); ++row)
        rows.grid.setText(row, column, change(rows.grid.text(row, column)));
}

QString withoutAffixes(QString text, const Channel& channel) {
    if (text.size() > channel.prefix.size())
        text.remove(0, channel.prefix.size());
    if (text.size() > channel.suffix.size())
        text.chop(channel.suffix.size());
    return text;
}

/// A date or a time: three parts of two digits each.
struct ThreeParts {
    const char* kind;
    /// Where they stand in the raw value; -1 for one that its pattern lacks.
    std::array<qsizetype, 3> places;
    char joint;
};

ThreeParts dateParts(const QString& pattern) {
    const qsizetype year = pattern.contains("JJJJ") ? pattern.indexOf("JJJJ") + 2 : pattern.indexOf("JJ");
    return {"Datumsformat", {pattern.indexOf("TT"), pattern.indexOf("MM"), year}, '.'};
}

ThreeParts timeParts(const QString& pattern) {
    return {"Zeitformat", {pattern.indexOf("hh"), pattern.indexOf("mm"), pattern.indexOf("ss")}, ':'};
}

void rearrange(const ImportedRows& rows, std::optional<int> column, const ThreeParts& parts, User& user) {
    if (std::count(parts.places.begin(), parts.places.end(), -1) > 0) {
        user.warn(importTitle, QString("Es wurde für diese Konfiguration ein ungültiges %1 im Menü "
                                       "Elektronikvorgaben eingegeben!")
                                   .arg(parts.kind));
    } else if (column) {
        rewrite(rows, *column, [&](const QString& text) {
            QStringList digits;
            for (const qsizetype place : parts.places)
                digits << text.mid(place, 2);
            return text.isEmpty() ? text : digits.join(parts.joint);
        });
    }
}

QString withLeadingZero(QString text) {
    const qsizetype start = text.startsWith('-') ? 1 : 0;
    const QString first = text.mid(start, 1);
    return first == "." || first == "," ? text.replace(start, 1, "0.") : text;
}

QString withDecimalPoint(const QString& text) {
    const QString pointed = QString(text).replace(',', '.');
    return parseNumber(pointed) ? pointed : text;
}

QString scaled(const QString& text, float factor) {
    return formatNumber(Value(text).toSingle() * factor, u"0.###");
}

} // namespace

void convertValues(const ImportedRows& rows, const MeasuringPreset& preset, User& user) {
    for (const Channel& channel : preset.channels)
        rewrite(rows, channel.column, [&](const QString& text) { return withoutAffixes(text, channel); });
    if (!preset.datePattern.isEmpty())
        rearrange(rows, rows.dateColumn, dateParts(preset.datePattern), user);
    if (!preset.timePattern.isEmpty())
        rearrange(rows, rows.timeColumn, timeParts(preset.timePattern), user);

    for (const Channel& channel : preset.channels) {
        rewrite(rows, channel.column, withLeadingZero);
        if (channel.column != rows.dateColumn && channel.column != rows.timeColumn)
            rewrite(rows, channel.column, withDecimalPoint);
    }
    for (const Channel& channel : preset.channels)
        if (channel.factor != 1)
            rewrite(rows, channel.column, [&](const QString& text) { return scaled(text, channel.factor); });
}

} // namespace velmora
