#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Infinity and NaN are no numbers: whatever is given one throws `Error::Overflow`.

namespace velmora {

/// Reads a decimal number with optional blanks around it, sign and exponent. Both the locale's separator and the
/// point are decimal separators. Grouped digits, infinity and NaN are no numbers.
std::optional<double> parseNumber(QStringView text);
/// Reads a number as a user has typed it. Under a locale whose decimal separator is a comma, a point followed by
/// exactly three digits behind a whole part other than 0 ("1.000", "-2.750") may as well group thousands, so such a
/// text is no number. Everything else reads as by `parseNumber`.
std::optional<double> parseTypedNumber(QStringView text);

/// The number as a user would write it, with the locale's separator and without trailing zeros: at most 7
/// significant digits for a float, 15 for a double. Very large and very small numbers get an exponent ("1E-20").
QString numberText(float number);
QString numberText(double number);

/// The number by a digit pattern such as "#0.00" or "0.0E+00": "0" is a digit that is always shown, "#" one that is
/// shown when significant, "." the locale's separator; any other text before or behind the digits is kept.
/// Halves round to even, and what rounds to zero has no minus sign. An empty pattern gives `numberText`.
QString formatNumber(float number, QStringView pattern);
QString formatNumber(double number, QStringView pattern);

/// Rounds to `decimals` places, halves to the even neighbour.
double roundHalfEven(double number, int decimals = 0);

/// Checked conversions. The integers round halves to even. A number beyond the type throws `Error::Overflow`.
std::int16_t toInt16(double number);
std::int32_t toInt32(double number);
float toSingle(double number);

/// Throws `Error::Overflow` unless all are finite.
void requireFinite(std::initializer_list<double> numbers);

/// The quotient. Throws `Error::DivisionByZero`.
double divide(double dividend, double divisor);

} // namespace velmora
