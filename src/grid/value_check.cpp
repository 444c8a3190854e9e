#include "grid/value_check.h"

#include "platform/failure.h"
#include "platform/numbers.h"
#include "platform/value.h"
#include "store/value_limits.h"

#include <cmath>

namespace velmora {
namespace {

constexpr Bilingual noDate{"Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!",
                           "Type of value is neither date nor time!"};
constexpr Bilingual noNumber{"Eingegeber Wert ist kein gültiges Zahlenformat!", "Type of value is not numeric!"};
constexpr Bilingual notWhole{"Eingegeber Wert ist keine ganze Zahl!", "Type of value is not an integer!"};

} // namespace

std::optional<QString> complaintAbout(const QString& text, const ValueRule& rule, Language language) {
    if (text.trimmed().isEmpty()) {
        const bool zeroFits = rule.min <= 0 && 0 <= rule.max;
        return rule.blankIsZero && !zeroFits ? std::optional(outOfRange(rule.min, rule.max, language)) : std::nullopt;
    }
    if (rule.date)
        return isDateOrTime(text) ? std::nullopt : std::optional(noDate.in(language));

    const std::optional<double> number = rule.typed ? parseTypedNumber(text) : parseNumber(text);
    if (!number)
        return noNumber.in(language);
    float single = 0;
    if (!succeeds([&] { single = toSingle(*number); }) || single < rule.min || single > rule.max)
        return outOfRange(rule.min, rule.max, language);
    if (rule.wholeNumber && single != std::floor(single))
        return notWhole.in(language);
    return std::nullopt;
}

bool isDateOrTime(const QString& text) {
    return succeeds([&] { Value(text).toDateTime(); });
}

} // namespace velmora
