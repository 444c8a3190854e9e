#pragma once

#include "platform/locale.h"
#include "store/project_database.h"

#include <optional>
#include <span>

namespace velmora {

/// What a number of a record may be. The limits themselves belong to the range.
struct ValueLimits {
    const char* table;
    const char* column;
    const char* title; ///< names the value in the box that refuses it, in both languages
    float lowest;
    float highest;
};

/// The numbers of tables `E2`, `E3` and `E7` that the user enters, in the order of the input form's fields. The
/// upper limit of `H2` follows the value of `H0`, so it stands as 0 here.
std::span<const ValueLimits> recordLimits();
/// Those of one column of `recordLimits`.
const ValueLimits& limitsOf(const char* column);

/// The message that refuses a number outside `min` to `max`.
QString outOfRange(float min, float max, Language language);
QString outOfRange(const ValueLimits& limits, Language language);

/// The upper limit of the pivot height `H2` for the first embedment depth `H0`.
float highestPivotHeight(double H0);

/// The first number of a record that lies outside its limits, with the limits that it breaks. A blank number, and
/// one without a row, counts as the 0 that the calculation takes for it.
std::optional<ValueLimits> firstValueBeyondLimits(Connection& connection, RecordId id);

} // namespace velmora
