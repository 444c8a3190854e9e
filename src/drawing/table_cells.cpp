/*
 * Turns cell values into what a table shows: formatted text and its offset for decimal alignment,
 * a coloured marker, or the statistics of a column. cellText and SYMBOL read a cell through
 * numberIn, which accepts numbers and texts that parse as one. STATISTIK converts cells to single
 * precision itself.
 */
#include "drawing/table_cells.h"

#include "drawing/point_marker.h"
#include "platform/locale.h"
#include "platform/numbers.h"

#include <QScopedValueRollback>

#include <cmath>

namespace velmora {
namespace {

std::optional<double> numberIn(const Value& cell) {
    if (cell.is<QString>())
        return parseNumber(cell.toText());
    return cell.isNumber() ? std::optional(cell.toDouble()) : std::nullopt;
}

} // namespace

QString cellText(const Value& cell, const QString& pattern) {
    const auto number = pattern.isEmpty() ? std::nullopt : numberIn(cell);
    if (!number)
        return cell.orEmpty().toText();
    // A float is formatted as a float, because 0.1 widened to double would bring along digits such
    // as 0.100000001.
    return cell.is<float>() ? formatNumber(cell.toSingle(), pattern) : formatNumber(*number, pattern);
}

double decimalLead(const Surface& surface, const QString& text, const QString& pattern, double room) {
    const QString wholePart = text.first(text.indexOf(decimalSeparator()) + 1);
    // The pattern "0.00" gives 2 / 4 = 0.5, so the separator ends at the centre. "0.000" gives 2 /
    // 5 = 0.4, which moves it left by a tenth of `room`.
    const double pointPlace = divide(pattern.indexOf(u'.') + 1, pattern.size());
    return surface.textWidth(wholePart) + (0.5 - pointPlace) * room;
}

void SYMBOL(Surface& surface, QPointF centre, const Value& cell) {
    // One colour for each PointMarker, in the order of their numbers; a new marker needs an entry
    // here.
    constexpr std::array colours{colour::lightBlue,    colour::lightGreen, colour::lightCyan, colour::lightRed,
                                 colour::lightMagenta, rgb(0, 180, 0),     rgb(0, 0, 180)};
    constexpr double singlePoint = 7;
    // -1 is neither a marker nor the single point, so a cell without a number draws nothing.
    const double code = numberIn(cell).value_or(-1);
    const QScopedValueRollback restoreColour(surface.pen.colour);
    if (const auto marker = markerNumbered(code)) {
        surface.pen.colour = colours[static_cast<std::size_t>(*marker)];
        drawMarker(surface, centre, *marker);
    } else if (code == singlePoint) {
        surface.pen.colour = colour::black;
        surface.dot(centre);
    }
}

Statistics STATISTIK(const TABELLENMATRIX& cells, int column) {
    const Statistics none{"-", "-", "-"};
    std::vector<double> values;
    double sum = 0;
    for (int row = 0; row < cells.rows(); ++row) {
        const float value = cells(column, row).orEmpty().toSingle();
        if (value == 0)
            return none;
        sum += values.emplace_back(value);
    }
    if (values.empty())
        return none;

    // Summing the squared distances, not the squares, keeps the digits of values that lie close together.
    const double mean = sum / values.size();
    double squares = 0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    // Dividing by one less than the count needs two values; a single one has deviation 0. For 2, 4
    // and 6 the mean is 4, the squares add up to 8, the deviation is 2 and the coefficient 0.5.
    const double deviation = values.size() > 1 ? std::sqrt(squares / (values.size() - 1)) : 0;
    return {toSingle(mean), toSingle(deviation), toSingle(divide(deviation, mean))};
}

} // namespace velmora
