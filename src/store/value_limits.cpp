#include "store/value_limits.h"

#include "platform/failure.h"
#include "platform/numbers.h"
#include "store/record.h"

#include <algorithm>
#include <cstring>

namespace velmora {
namespace {

constexpr float mostForce = 1e7f; // kN, kNm

constexpr ValueLimits limits[]{
    {"E2", "PHI", "Reibungswinkel", -500, 500},
    {"E2", "B", "Pfahlbreite", 0.1f, 15},
    {"E2", "L", "Pfahllänge", 0.1f, 15},
    {"E2", "A", "Pfahlquerschnitt", 0.1f, 200},
    {"E2", "GA", "Wichte des Bodens", 5, 30},
    {"E7", "Z1", "Z1", -1000, 1000},
    {"E7", "Z2", "Z2", -1000, 1000},
    {"E3", "V", "Vertikallast", 0, mostForce},
    {"E3", "H", "Horizontallast", -mostForce, mostForce},
    {"E3", "M", "Moment", -mostForce, mostForce},
    {"E7", "H0", "H0", 0, 1000},
    {"E7", "H2", "H2", 0, 0},
    {"E7", "DELH", "Variation bei der Ermittlung der Gründungstiefe", 0, 100},
    {"E7", "DELH2", "Variation bei der Ermittlung des Drehpunktes", 0, 100},
    {"E7", "HD", "HD", 0, 100},
    {"E7", "DEZMAX", "Maximale Streifenhöhe", 0.001f, 10},
    {"E7", "DE", "Delta", 0, 100},
    {"E7", "ETAG", "Gleitsicherheit", 0, 10000},
    {"E7", "ZULEB", "zulässige bezogene Exzentrizität zul e/B", -1, 1},
    {"E7", "KAA1", "Faktor für räumliche Wirkung KAa1", 0, 100},
    {"E7", "KAA2", "Faktor für räumliche Wirkung KAa2", 0, 100},
    {"E7", "KAP1", "Faktor für räumliche Wirkung KAp1", 0, 100},
    {"E7", "KAP2", "Faktor für räumliche Wirkung KAp2", 0, 100},
};

constexpr Bilingual beyondLimits{"Zahlenwert außerhalb der vorgegeben Schranken:",
                                 "Numeric value out of preset limits:"};

bool isBlank(const Value& value) {
    return value.isNull() || value.toText().trimmed().isEmpty();
}

} // namespace

std::span<const ValueLimits> recordLimits() {
    return limits;
}

const ValueLimits& limitsOf(const char* column) {
    const auto* found = std::ranges::find_if(
        limits, [column](const ValueLimits& each) { return std::strcmp(each.column, column) == 0; });
    if (found == std::end(limits))
        throw Failure(Error::MissingObject, column);
    return *found;
}

QString outOfRange(float min, float max, Language language) {
    return beyondLimits.in(language) + "\nMinimum: " + numberText(min) + ", Maximum: " + numberText(max);
}

QString outOfRange(const ValueLimits& limits, Language language) {
    return outOfRange(limits.lowest, limits.highest, language);
}

float highestPivotHeight(double H0) {
    constexpr double highestShare = 0.9; // of the first embedment depth
    return toSingle(highestShare * H0);
}

std::optional<ValueLimits> firstValueBeyondLimits(Connection& connection, RecordId id) {
    // A search of the pivot starts from the toe and leaves the given H2 aside, which the form does not check again
    // when H0 changes.
    const std::vector<Row> iteration =
        connection.query("SELECT [KRIT] FROM [E7] WHERE [ID]=? ORDER BY rowid LIMIT 1", {id});
    std::int16_t KRIT = 0;
    if (!iteration.empty())
        succeeds([&] { KRIT = iteration[0][0].orEmpty().toInt16(); });
    const bool pivotGiven = KRIT <= static_cast<std::int16_t>(Iteration::None);
    float H0 = 0;
    for (ValueLimits checked : limits) {
        const bool isH2 = std::strcmp(checked.column, "H2") == 0;
        if (isH2 && !pivotGiven)
            continue;
        // As an expression, the number comes as it is stored, not yet in the column's precision, which it may exceed.
        const std::vector<Row> rows = connection.query(
            QString("SELECT +[%1] FROM [%2] WHERE [ID]=? ORDER BY rowid LIMIT 1").arg(checked.column, checked.table),
            {id});
        // The calculation reads a blank and a missing row as 0. A text that is no number is the reader's to refuse.
        double stored = 0;
        if (!rows.empty() && !isBlank(rows[0][0]) && !succeeds([&] { stored = rows[0][0].toDouble(); }))
            continue;
        const bool isH0 = std::strcmp(checked.column, "H0") == 0;
        if (isH2)
            checked.highest = highestPivotHeight(H0);
        float number = 0;
        if (!succeeds([&] { number = toSingle(stored); }) || number < checked.lowest || number > checked.highest)
            return checked;
        if (isH0)
            H0 = number;
    }
    return std::nullopt;
}

} // namespace velmora
