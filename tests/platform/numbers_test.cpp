/*
 * Checks how texts become numbers and dates and how these are rounded, converted and written. The
 * tests count on a German locale, and a `ScopedLocale` replaces it up to the end of its block. A
 * text that is no number gives an empty optional, while failed conversions throw, which `errorOf`
 * turns into a code to compare.
 */
#include "platform/numbers.h"

#include "support/testing.h"

#include <cmath>

namespace velmora {
namespace {

TEST(Numbers, CommaAndPointBothReadAsSeparatorInGerman) {
    const std::pair<const char*, double> numbers[]{
        {"1,5", 1.5}, {"1.0", 1}, {" -0.167 ", -0.167}, {"+3", 3},
        {",5", 0.5},  {"2,", 2},  {"1,5E3", 1500},      {"1e-2", 0.01},
    };
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(parseNumber(QString(text)), number) << text;
    // Refused are both separators in one text, blanks within, units, an exponent without digits
    // and a value beyond the range of a double.
    for (const char* text : {"", " ", "-", "+-1", "1.000,5", "1 000", "1,5m", "inf", "nan", "1e999", "0x10", "1e"})
        EXPECT_EQ(parseNumber(QString(text)), std::nullopt) << text;
}

TEST(Numbers, CommaIsNoSeparatorInEnglish) {
    const ScopedLocale english("en_US");
    EXPECT_EQ(parseNumber(u"1.5"), 1.5);
    // The comma isn't skipped as a mark between thousands either.
    EXPECT_EQ(parseNumber(u"1,500"), std::nullopt);
    EXPECT_EQ(formatNumber(1234.5, u"#0.00"), "1234.50");
}

TEST(Numbers, ATypedPointBeforeThreeDigitsIsNoNumberWhereTheCommaIsTheSeparator) {
    // In German a point with exactly three digits behind it could mark thousands, so it is
    // refused. It is accepted where that reading fails: after a leading zero or no digit, with
    // four digits, or before an exponent.
    const struct {
        const char* text;
        std::optional<double> german, english;
    } cases[]{
        {"1.000", std::nullopt, 1},
        {" 12.500 ", std::nullopt, 12.5},
        {"-2.750", std::nullopt, -2.75},
        {"+1.000", std::nullopt, 1},
        {"0.167", 0.167, 0.167},
        {"-00.125", -0.125, -0.125},
        {".500", 0.5, 0.5},
        {"1.0", 1, 1},
        {"1.0000", 1, 1},
        {"12.50", 12.5, 12.5},
        {"1.000E3", 1000, 1000},
        {"1,000", 1, std::nullopt},
        {"1,5", 1.5, std::nullopt},
    };
    for (const auto& [text, german, english] : cases) {
        // Has to come before the English locale takes over for the rest of the round.
        EXPECT_EQ(parseTypedNumber(QString(text)), german) << text;
        const ScopedLocale inEnglish("en_US");
        EXPECT_EQ(parseTypedNumber(QString(text)), english) << text;
        EXPECT_EQ(parseTypedNumber(QString(text)), parseNumber(QString(text))) << text;
    }
    EXPECT_EQ(parseNumber(u"1.000"), 1);
}

TEST(Numbers, PatternsRoundHalvesToEvenAndNeverShowMinusZero) {
    // 2.675f is stored as about 2.67499995 but rounds as the decimal 2.675 would, to 2,68. 0.0996
    // rounds up to 0.10, which moves the exponent to -01. A minus stays only if a digit other than
    // zero is left.
    const std::tuple<float, const char*, const char*> cases[]{
        {0.125f, "#0.00", "0,12"},
        {2.675f, "#0.00", "2,68"},
        {2.5f, "#0", "2"},
        {3.5f, "#0", "4"},
        {0.5f, "0", "0"},
        {0.51f, "0", "1"},
        {9.999f, "#0.00", "10,00"},
        {-0.004f, "#0.00", "0,00"},
        {-0.006f, "#0.00", "-0,01"},
        {-1e-20f, "#0.0", "0,0"},
        {0, "###0.00", "0,00"},
        {1.5f, "#0.0#", "1,5"},
        {1.256f, "#0.0#", "1,26"},
        {0.25f, "#.00", ",25"},
        {7, "000", "007"},
        {1e10f, "#0", "10000000000"},
        {12345, "0.0E+00", "1,2E+04"},
        {0.0996f, "0.0E+00", "1,0E-01"},
        {3, "0.0 m", "3,0 m"},
    };
    for (const auto& [number, pattern, text] : cases)
        EXPECT_EQ(formatNumber(number, QString(pattern)), text) << number << " as " << pattern;
}

TEST(Numbers, PlainTextHidesBinaryNoise) {
    const std::pair<float, const char*> cases[]{
        {0.167f, "0,167"}, {0.70000005f, "0,7"},  {-0.0f, "0"},    {100, "100"},
        {0.001f, "0,001"}, {1.5e-20f, "1,5E-20"}, {1e9f, "1E+09"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberText(number), text);
    EXPECT_EQ(numberText(0.1 + 0.2), "0,3");
}

TEST(Numbers, ConversionsRoundToEvenAndRefuseWhatDoesNotFit) {
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt16(-3.5), -4);
    // 10.05 counts as a tie and goes to the even tenth, while -10.050001 lies beyond the tie.
    EXPECT_EQ(roundHalfEven(10.05, 1), 10.0);
    EXPECT_EQ(roundHalfEven(-10.050001, 1), -10.1);
    // The tie rounds to 32768, one more than 16 bits with a sign can hold.
    EXPECT_EQ(errorOf([] { toInt16(32767.5); }), Error::Overflow);
    EXPECT_EQ(errorOf([] { toInt32(NAN); }), Error::Overflow);
    EXPECT_EQ(errorOf([] { toSingle(1e39); }), Error::Overflow);
    EXPECT_EQ(errorOf([] { divide(1, 0); }), Error::DivisionByZero);
}

TEST(Values, DatesReadAndWriteInTheLocale) {
    const QDateTime moment(QDate(2002, 8, 1), QTime(18, 0));
    for (const char* text : {"01.08.2002 18:00:00", "1.8.02 18:00", "2002-08-01 18:00"})
        EXPECT_EQ(Value(text).toDateTime(), moment) << text;
    EXPECT_EQ(Value(moment).toText(), "01.08.2002 18:00:00");
    // Day 0 is 30 December 1899, so 2 is 1 January 1900 and .75 is 18:00.
    EXPECT_EQ(Value(2.75).toDateTime(), QDateTime(QDate(1900, 1, 1), QTime(18, 0)));
    EXPECT_EQ(Value("6:00").toDateTime(), Value(0.25).toDateTime());
    // A day or hour that doesn't exist is refused, not carried over into the next month or day.
    for (const char* text : {"31.02.2002", "", "x", "1.8.2002 25:00"})
        EXPECT_EQ(errorOf([&] { Value(text).toDateTime(); }), Error::TypeMismatch) << text;

    const ScopedLocale english("en_US");
    EXPECT_EQ(Value("8/1/02 6:00 PM").toDateTime(), moment);
}

} // namespace
} // namespace velmora
