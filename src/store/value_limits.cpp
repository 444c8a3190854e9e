#include "store/value_limits.h"

#include "platform/failure.h"
#include "platform/numbers.h"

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

std::optional<ValueLimits> firstMissingValue(Connection& connection, RecordId id) {
    for (const ValueLimits& needed : limits) {
        if (needed.mayBeBlank())
            continue;
        const std::vector<Row> rows = connection.query(
            QString("SELECT [%1] FROM [%2] WHERE [ID]=? ORDER BY rowid LIMIT 1").arg(needed.column, needed.table),
            {id});
        if (rows.empty() || isBlank(rows[0][0]))
            return needed;
    }
    return std::nullopt;
}

} // namespace velmora
