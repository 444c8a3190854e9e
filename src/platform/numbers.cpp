#include "platform/numbers.h"

#include "platform/failure.h"
#include "platform/locale.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace velmora {
namespace {

/// A number as decimal digits: 0.`digits` · 10^`point`. Rounding works on these, so that 2.675 is a half although its
/// binary neighbour lies just below it.
struct Decimal {
    bool negative = false;
    std::string digits; ///< without leading or trailing zeros; empty for 0
    int point = 0;

    /// The shortest digits that read back as `number`.
    template <typename Real>
    explicit Decimal(Real number) {
        if (!std::isfinite(number))
            throw Failure(Error::Overflow);
        if (number == 0)
            return;
        negative = number < 0;
        std::array<char, 32> buffer{};
        char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(number), std::chars_format::scientific).ptr;
        char* exponent = std::find(buffer.begin(), end, 'e');
        std::remove_copy(buffer.begin(), exponent, std::back_inserter(digits), '.');
        point = std::stoi(std::string(exponent + 1, end)) + 1;
    }

    int size() const { return static_cast<int>(digits.size()); }
    /// The digit at a position counted from the first one; zeros stand on both sides.
    char at(int position) const { return position >= 0 && position < size() ? digits[position] : '0'; }

    /// Rounds to the first `count` digits, halves to even.
    void keep(int count) {
        if (count >= size())
            return;
        const bool exactHalf = at(count) == '5' && count + 1 == size();
        const bool up = exactHalf ? (at(count - 1) - '0') % 2 == 1 : at(count) >= '5';
        digits.resize(std::max(count, 0));
        digits.erase(digits.find_last_not_of(up ? '9' : '0') + 1);
        if (!up) {
            if (digits.empty())
                *this = Decimal(0.0);
        } else if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    /// The digits without sign, padded with zeros to at least so many places before and behind the separator.
    QString text(int wholePlaces, int decimals) const {
        QString text;
        for (int i = std::min(0, point - wholePlaces); i < point; ++i)
            text += QLatin1Char(at(i));
        const int end = std::max(size(), point + decimals);
        if (end > point)
            text += decimalSeparator();
        for (int i = point; i < end; ++i)
            text += QLatin1Char(at(i));
        return text;
    }

    /// Moves the point behind the first `wholePlaces` digits and returns the power of ten taken out.
    int takeExponent(int wholePlaces) { return digits.empty() ? 0 : std::exchange(point, wholePlaces) - wholePlaces; }

    QString sign() const { return negative ? QStringLiteral("-") : QString(); }
};

QString exponentText(int exponent, bool withPlus, int places) {
    const char* lead = exponent < 0 ? "E-" : withPlus ? "E+" : "E";
    return lead + QString::number(std::abs(exponent)).rightJustified(places, '0');
}

QString generalText(Decimal number, int significant) {
    number.keep(significant);
    const bool fitsPlain = number.point <= significant && number.size() - number.point <= significant + 2;
    if (fitsPlain)
        return number.sign() + number.text(1, 0);
    const int exponent = number.takeExponent(1);
    return number.sign() + number.text(1, 0) + exponentText(exponent, true, 2);
}

/// A digit pattern, taken apart.
struct Pattern {
    QStringView before, whole, fraction, exponent, behind;

    explicit Pattern(QStringView rest) {
        const auto take = [&rest](QStringView characters, bool among) {
            qsizetype length = 0;
            while (length < rest.size() && characters.contains(rest[length]) == among)
                ++length;
            return std::exchange(rest, rest.mid(length)).left(length);
        };
        before = take(u"#0.", false);
        whole = take(u"#0", true);
        take(u".", true);
        fraction = take(u"#0", true);
        if (rest.startsWith(u"E+", Qt::CaseInsensitive) || rest.startsWith(u"E-", Qt::CaseInsensitive))
            exponent = take(u"Ee+-#0", true);
        behind = rest;
    }
};

QString patternText(Decimal number, const Pattern& pattern) {
    const auto decimals = static_cast<int>(pattern.fraction.size());
    QString exponent;
    if (pattern.exponent.isEmpty()) {
        number.keep(number.point + decimals);
    } else {
        const auto wholePlaces = static_cast<int>(pattern.whole.size());
        number.keep(wholePlaces + decimals);
        exponent = exponentText(number.takeExponent(wholePlaces), pattern.exponent.contains('+'),
                                static_cast<int>(pattern.exponent.count('0')));
    }
    const qsizetype firstZero = pattern.whole.indexOf('0');
    const auto leastWhole = static_cast<int>(firstZero < 0 ? 0 : pattern.whole.size() - firstZero);
    const auto leastDecimals = static_cast<int>(pattern.fraction.lastIndexOf('0') + 1);
    return number.sign() + pattern.before.toString() + number.text(leastWhole, leastDecimals) + exponent +
           pattern.behind.toString();
}

template <typename Integer>
Integer toInteger(double number) {
    const double rounded = std::nearbyint(number);
    if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max()))
        throw Failure(Error::Overflow);
    return static_cast<Integer>(rounded);
}

} // namespace

std::optional<double> parseNumber(QStringView text) {
    std::string plain = text.trimmed().toString().replace(decimalSeparator(), ".").toStdString();
    if (plain.starts_with('+') && !plain.starts_with("+-"))
        plain.erase(0, 1);
    double number = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<double> parseTypedNumber(QStringView text) {
    static const QRegularExpression groupedLook(R"(^[+-]?0*[1-9]\d*\.\d{3}$)");
    if (decimalSeparator() == "," && groupedLook.match(text.trimmed().toString()).hasMatch())
        return std::nullopt;
    return parseNumber(text);
}

QString numberText(float number) {
    return generalText(Decimal(number), 7);
}

QString numberText(double number) {
    return generalText(Decimal(number), 15);
}

QString formatNumber(float number, QStringView pattern) {
    return pattern.isEmpty() ? numberText(number) : patternText(Decimal(number), Pattern(pattern));
}

QString formatNumber(double number, QStringView pattern) {
    return pattern.isEmpty() ? numberText(number) : patternText(Decimal(number), Pattern(pattern));
}

double roundHalfEven(double number, int decimals) {
    Decimal decimal(number);
    decimal.keep(decimal.point + decimals);
    const std::string text = (decimal.negative ? "-0." : "0.") + decimal.digits + "0e" + std::to_string(decimal.point);
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::int16_t toInt16(double number) {
    return toInteger<std::int16_t>(number);
}

std::int32_t toInt32(double number) {
    return toInteger<std::int32_t>(number);
}

float toSingle(double number) {
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        throw Failure(Error::Overflow);
    return static_cast<float>(number);
}

void requireFinite(std::initializer_list<double> numbers) {
    for (const double number : numbers)
        if (!std::isfinite(number))
            throw Failure(Error::Overflow);
}

double divide(double dividend, double divisor) {
    if (divisor == 0)
        throw Failure(Error::DivisionByZero);
    return dividend / divisor;
}

} // namespace velmora
