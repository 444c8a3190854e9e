#include "platform/value.h"

#include "platform/failure.h"
#include "platform/locale.h"
#include "platform/numbers.h"

#include <QLocale>
#include <QTimeZone>

#include <cmath>

namespace velmora {
namespace {

template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// As a number, a date-time counts days from this one.
const QDate dayZero(1899, 12, 30);
constexpr double millisecondsPerDay = 86'400'000;
constexpr double lastDay = 2'958'465; // 31 December 9999

constexpr Bilingual trueText{"Wahr", "True"};
constexpr Bilingual falseText{"Falsch", "False"};

bool spells(const QString& text, const Bilingual& word) {
    return text.compare(word.german, Qt::CaseInsensitive) == 0 || text.compare(word.english, Qt::CaseInsensitive) == 0;
}

/// The locale's short date, with the century.
QString datePattern() {
    const QString pattern = QLocale().dateFormat(QLocale::ShortFormat);
    return pattern.contains("yyyy") ? pattern : QString(pattern).replace("yy", "yyyy");
}

/// Day zero stands for "no date" and midnight for "no time"; neither is written.
QString dateTimeText(const QDateTime& moment) {
    const QString time = moment.time().toString("HH:mm:ss");
    if (moment.date() == dayZero)
        return time;
    const QString date = moment.date().toString(datePattern());
    return moment.time() == QTime(0, 0) ? date : date + ' ' + time;
}

/// In the locale's order, with points, or year first. A last field of two digits is a year from 1930 to 2029.
QDate parseDate(const QString& text) {
    const QString year = text.right(2);
    const QString withCentury = text.chopped(year.size()) + (year < "30" ? "20" : "19") + year;
    const QString local = datePattern().replace("dd", "d").replace("MM", "M");
    for (const QString& spelling : {text, withCentury})
        for (const QString& pattern : {local, QString("d.M.yyyy"), QString("yyyy-M-d")})
            if (const QDate date = QDate::fromString(spelling, pattern); date.isValid())
                return date;
    return {};
}

QTime parseTime(const QString& text) {
    for (const char* pattern : {"H:m:s", "H:m", "h:m:s AP", "h:m AP"})
        if (const QTime time = QTime::fromString(text, pattern); time.isValid())
            return time;
    return {};
}

/// A date, a time, or both with a blank between them.
QDateTime parseDateTime(const QString& text) {
    const QString plain = text.simplified();
    if (const QTime time = parseTime(plain); time.isValid())
        return {dayZero, time};
    const QString timePart = plain.section(' ', 1);
    const QDate date = parseDate(plain.section(' ', 0, 0));
    const QTime time = timePart.isEmpty() ? QTime(0, 0) : parseTime(timePart);
    if (!date.isValid() || !time.isValid())
        throw Failure(Error::TypeMismatch, text);
    return {date, time};
}

} // namespace

bool Value::isNumber() const {
    return is<float>() || is<std::int32_t>() || is<std::int16_t>() || is<double>();
}

bool Value::toBool() const {
    if (const auto* text = std::get_if<QString>(&variant_)) {
        if (spells(*text, trueText) || spells(*text, falseText))
            return spells(*text, trueText);
    }
    return toDouble() != 0;
}

std::int16_t Value::toInt16() const {
    return velmora::toInt16(toDouble());
}

std::int32_t Value::toInt32() const {
    return velmora::toInt32(toDouble());
}

float Value::toSingle() const {
    return velmora::toSingle(toDouble());
}

double Value::toDouble() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return 0.0; },
                          [](Null) -> double { throw Failure(Error::NullValue); },
                          [](const QString& text) {
                              if (const auto number = parseNumber(text))
                                  return *number;
                              throw Failure(Error::TypeMismatch, text);
                          },
                          [](const QDateTime& moment) {
                              return static_cast<double>(dayZero.daysTo(moment.date())) +
                                     moment.time().msecsSinceStartOfDay() / millisecondsPerDay;
                          },
                          [](auto number) { return static_cast<double>(number); },
                      },
                      variant_);
}

QString Value::toText() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return QString(); },
                          [](Null) -> QString { throw Failure(Error::NullValue); },
                          [](bool truth) { return (truth ? trueText : falseText).in(userLanguage()); },
                          [](float number) { return numberText(number); },
                          [](double number) { return numberText(number); },
                          [](const QString& text) { return text; },
                          [](const QDateTime& moment) { return dateTimeText(moment); },
                          [](auto integer) { return QString::number(integer); },
                      },
                      variant_);
}

QDateTime Value::toDateTime() const {
    if (const auto* moment = std::get_if<QDateTime>(&variant_))
        return *moment;
    if (const auto* text = std::get_if<QString>(&variant_))
        return parseDateTime(*text);
    const double days = toDouble();
    if (!(std::abs(days) <= lastDay))
        throw Failure(Error::Overflow);
    const QDateTime moment = dayZero.startOfDay(QTimeZone::utc()).addMSecs(std::llround(days * millisecondsPerDay));
    return {moment.date(), moment.time()};
}

} // namespace velmora
