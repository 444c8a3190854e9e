// What the table computes by itself: row numbers, formats and elapsed times.

#include "grid/clsFLX.h"

#include "grid/value_check.h"
#include "platform/numbers.h"

namespace velmora {
namespace {

// Recomputes what follows from other cells: index numbers, number formats and elapsed times.
// AKTUALISIEREN runs them in that order, so formatting sees fresh numbers and the elapsed times
// read dates and times already formatted. NUMMERIEREN also runs alone after row commands.
// formatted_ remembers the last result per cell, which spares unchanged cells on the next run.
constexpr int firstRow = GridCells::fixedRows;

/// Time difference: seconds when both times are valid, else days when both dates are, else 0.
float ZEITDIFFERENZ(const QString& date1, const QString& time1, const QString& date2, const QString& time2) {
    constexpr qint64 secondsPerDay = 86'400;
    const auto moment = [](const QString& text) { return Value(text).toDateTime(); };
    const qint64 days = isDateOrTime(date1) && isDateOrTime(date2) ? moment(date1).daysTo(moment(date2)) : 0;
    if (!isDateOrTime(time1) || !isDateOrTime(time2))
        return static_cast<float>(days);
    // The difference of the clock times may be negative and is made good by the days: from 23:30
    // to 00:15 on the next day is 86400 - 83700 = 2700 seconds.
    return static_cast<float>(days * secondsPerDay + moment(time1).time().secsTo(moment(time2).time()));
}

/// With a time that cannot be read, only the whole days count.
float elapsedMinutes(const QString& date1, const QString& time1, const QString& date2, const QString& time2) {
    if (isDateOrTime(time1) && isDateOrTime(time2))
        return ZEITDIFFERENZ(date1, time1, date2, time2) / 60;
    // Without times ZEITDIFFERENZ answers in days, hence the factor: two days give 2880 minutes.
    return ZEITDIFFERENZ(date1, {}, date2, {}) * 24 * 60;
}

} // namespace

void clsFLX::NUMMERIEREN() {
    const std::vector<int> columns = indexColumns();
    if (columns.empty())
        return;
    const std::size_t innermost = columns.size() - 1;
    std::array counters = levelStart_;
    for (int row = firstRow; row < grid().rows(); ++row) {
        // The carry runs from the innermost level outwards before the row is written, so one row
        // can carry through several levels. With two levels that start at 1 and an inner end of 3,
        // the row after 1, 3 has the inner counter at 4 and becomes 2, 1. Level 0 has no upper end
        // here.
        for (std::size_t level = innermost; level > 0 && counters[level] > levelEnd_[level]; --level) {
            counters[level] = levelStart_[level];
            ++counters[level - 1];
        }
        for (std::size_t level = 0; level <= innermost; ++level)
            grid().setText(row, columns[level], QString::number(toInt16(counters[level])));
        ++counters[innermost];
    }
}

void clsFLX::AKTUALISIEREN() {
    Guard guard = guardOf("Aktulisieren");
    guard.step([&] { NUMMERIEREN(); });
    if (!grid_)
        return;
    for (int column = 0; column < grid_->columns(); ++column)
        guard.step([&] { formatColumn(column); });
    if (const std::optional<int> column = columnOf(SPALTENTYP::Elapsed))
        guard.step([&] { computeElapsedTimes(*column); });
}

QString clsFLX::formatted(const QString& text, int column) const {
    const QString& pattern = ELFORMAT.at(column);
    // An empty pattern, or a text that is not a number, leaves the text as it is.
    const std::optional<double> number = pattern.isEmpty() ? std::nullopt : parseNumber(text);
    return number ? formatNumber(*number, pattern) : text;
}

void clsFLX::formatColumn(int column) {
    // Resized before the reference below is taken, since growing may move the elements.
    formatted_.resize(grid().columns());
    FormattedColumn& known = formatted_[column];
    // A new pattern drops the remembered texts, so the whole column is formatted again.
    if (known.pattern != ELFORMAT.at(column))
        known = {.pattern = ELFORMAT[column]};
    known.cells.resize(grid().rows());
    for (int row = firstRow; row < grid().rows(); ++row) {
        // A text equal to the remembered one is already formatted. After rows have moved, the
        // texts no longer match their row and are formatted anew; blank cells in new rows match
        // the empty default.
        if (const QString text = grid().text(row, column); text != known.cells[row]) {
            known.cells[row] = formatted(text, column);
            grid().setText(row, column, known.cells[row]);
        }
    }
}

void clsFLX::computeElapsedTimes(int column) {
    const std::optional<int> dates = columnOf(SPALTENTYP::Date);
    const std::optional<int> times = columnOf(SPALTENTYP::Time);
    const auto date = [&](int row) { return dates ? grid().text(row, *dates) : QString(); };
    const auto time = [&](int row) { return times ? grid().text(row, *times) : QString(); };

    grid().setText(firstRow, column, "0");
    int reference = firstRow;
    for (int row = firstRow + 1; row < grid().rows(); ++row) {
        // A negative EDET measures from the row before, zero from the first row. A positive one
        // names a column whose change of text starts a new reference: with A, A, B, B the third
        // row is measured from itself and the fourth from the third.
        if (EDET < 0)
            reference = row - 1;
        else if (EDET > 0 && grid().text(row, EDET) != grid().text(row - 1, EDET))
            reference = row;
        // Rows with neither date nor time keep the text they have.
        if (date(row).isEmpty() && time(row).isEmpty())
            continue;
        // Minutes when the table has a time column, otherwise days.
        const float elapsed = times ? elapsedMinutes(date(reference), time(reference), date(row), time(row))
                                    : ZEITDIFFERENZ(date(reference), {}, date(row), {});
        grid().setText(row, column, formatNumber(elapsed, ELFORMAT.at(column)));
    }
}

} // namespace velmora
