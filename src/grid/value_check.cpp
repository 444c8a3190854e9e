#include "grid/value_check.h"

#include "platform/failure.h"
#include "platform/numbers.h"
#include "platform/value.h"

#include <cmath>

namespace velmora {
namespace {

constexpr Bilingual noDate{"Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!",
                           "Type of value is neither date nor time!"};
constexpr Bilingual noNumber{"Eingegeber Wert ist kein gültiges Zahlenformat!", "Type of value is not numeric!"};
constexpr Bilingual outOfRange{"Zahlenwert außerhalb der vorgegeben Schranken:", "Numeric value out of preset limits:"};
constexpr Bilingual notWhole{"Eingegeber Wert ist keine ganze Zahl!", "Type of value is not an integer!"};

} // namespace

std::optional<QString> complaintAbout(const QString& text, const ValueRule& rule, Language language) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    if (rule.date)
        return isDateOrTime(text) ? std::nullopt : std::optional(noDate.in(language));

    const std::optional<double> number = rule.typed ? parseTypedNumber(text) : parseNumber(text);
    if (!number)
        return noNumber.in(language);
    float single = 0;
    if (!succeeds([&] { single = toSingle(*number); }) || single < rule.min || single > rule.max)
        return outOfRange.in(language) + "\nMinimum: " + numberText(rule.min) + ", Maximum: " + numberText(rule.max);
    if (rule.wholeNumber && single != std::floor(single))
        return notWhole.in(language);
    return std::nullopt;
}

bool isDateOrTime(const QString& text) {
    return succeeds([&] { Value(text).toDateTime(); });
}

} // namespace velmora
