// Markup and numbers: texts that anybody can type into a header, a comment or a field.

#include "checks.h"
#include "drawing/marked_text.h"
#include "drawing/markup.h"
#include "fuzz_input.h"
#include "platform/numbers.h"
#include "platform/value.h"
#include "support/test_run.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace velmora::fuzz {
namespace {

/// Runs a conversion that may refuse its input the program's way, by throwing.
template <typename Action>
void mayRefuse(Action&& action) {
    // Only exceptions derived from std::exception count as a refusal. Anything else that is thrown
    // passes through to the caller.
    try {
        action();
    } catch (const std::exception&) {
    }
}

// Markup may take characters away but never add any, so both the pieces together and the bare text
// are bounded by the length of the input.
void checkMarkup(const QString& text) {
    const Markup markup = parseMarkup(text);
    qsizetype length = 0;
    for (const TextPiece& piece : markup.pieces)
        length += piece.text.size();
    require(length <= text.size(), "markup pieces longer than their text");
    require(withoutMarkup(text).size() <= text.size(), "bare text longer than the marked one");
    (void)withRaisedExponent(text);
}

void drawMarkup(const QString& text) {
    ScriptedUser user;
    const FontSet fonts;
    for (const Medium medium : {Medium::Screen, Medium::Paper}) {
        for (const TextRules* rules : {&gridText, &tableText, &pageText}) {
            Recorder surface({297, 210}, medium);
            // The limit below holds for one drawing, so the boxes of the previous rules must not
            // be counted with it.
            user.boxes.clear();
            drawLevelText(user, surface, fonts, *rules, {20, 20}, text, Align::Middle, Align::End);
            require(user.boxes.size() <= 1, "malformed markup shown in more than one box");
        }
        for (const int angle : {0, 90, 45}) {
            Recorder surface({297, 210}, medium);
            // This call is given no user to show a box to, so a refusal may come as an exception.
            mayRefuse([&] { drawDiagramText(surface, fonts, {0, 0, 297, 210}, {150, 100}, text, angle); });
        }
    }
}

/// A finite number written as text reads back as itself, to the digits written. Fifteen digits round the few
/// doubles above 1.79769313486231E+308 beyond the largest one, and they are no number to read.
void checkRoundTrip(double number) {
    constexpr double largestWritten = 1.79769313486231e308;
    // The negated comparison also skips NaN, for which every ordered comparison is false, and both
    // infinities.
    if (!(std::abs(number) <= largestWritten))
        return;
    std::vector<QString> texts{numberText(number)};
    // Converting a double beyond the range of float is undefined, so the single overload is tried
    // only within it.
    if (std::abs(number) <= std::numeric_limits<float>::max())
        texts.push_back(numberText(static_cast<float>(number)));
    for (const QString& text : texts) {
        const std::optional<double> read = parseNumber(text);
        require(read.has_value(), "a written number does not read back: " + text.toStdString());
        require(std::isfinite(*read), "a written number reads back as infinite: " + text.toStdString());
    }
    const std::optional<double> read = parseNumber(numberText(number));
    // Fifteen significant digits are off by at most half a unit in the last one, relatively 5e-15
    // for numbers near 1.0, so 1e-14 leaves room. Zero passes because both sides are 0.
    require(std::abs(*read - number) <= 1e-14 * std::abs(number), "a written number reads back as another");
    // Two decimals lose digits, so this text only has to be readable and is not compared with the
    // number.
    const QString fixed = formatNumber(number, u"#0.00");
    require(parseNumber(fixed).has_value(), "a number by pattern does not read back: " + fixed.toStdString());
}

void checkText(const QString& text, const QString& pattern) {
    const std::optional<double> number = parseNumber(text);
    if (number) {
        require(std::isfinite(*number), "a text read as a number that is not finite");
        checkRoundTrip(*number);
        // The pattern comes from the input and may be refused, unlike the fixed one in
        // checkRoundTrip, where an exception is not caught.
        mayRefuse([&] { (void)formatNumber(*number, pattern); });
        mayRefuse([&] { (void)formatNumber(static_cast<float>(*number), pattern); });
    }
    // The conversions are tried even when parseNumber found no number: each may refuse the text,
    // but the floating-point ones must not return infinity or NaN.
    const Value value(text);
    mayRefuse([&] { require(std::isfinite(value.toDouble()), "a text converted to a non-finite double"); });
    mayRefuse([&] { require(std::isfinite(value.toSingle()), "a text converted to a non-finite single"); });
    mayRefuse([&] { (void)value.toInt16(); });
    mayRefuse([&] { (void)value.toInt32(); });
    mayRefuse([&] { (void)value.toDateTime(); });
}

// Takes numbers from raw bytes and so reaches bit patterns that typed text hardly gives, NaN and
// infinity among them.
void checkBits(Bytes input, const QString& pattern) {
    if (input.size() < sizeof(double))
        return;
    double number = 0;
    float single = 0;
    std::memcpy(&number, input.data(), sizeof number);
    // The single is made of the first four of the same eight bytes. Copying avoids any demand on
    // the alignment of the input.
    std::memcpy(&single, input.data(), sizeof single);
    checkRoundTrip(number);
    checkRoundTrip(single);
    // The remainder keeps the sign of the byte, so decimals run from -20 to 20: byte 200 is -56 as
    // a signed one and gives -14.
    const int decimals = static_cast<std::int8_t>(input[0]) % 21;
    mayRefuse([&] { require(std::isfinite(roundHalfEven(number, decimals)), "rounding gave a non-finite number"); });
    mayRefuse([&] { (void)formatNumber(number, pattern); });
    mayRefuse([&] { (void)formatNumber(single, pattern); });
    mayRefuse([&] { (void)toInt16(number); });
    mayRefuse([&] { (void)toInt32(number); });
    mayRefuse([&] { require(std::isfinite(toSingle(number)), "a single that is not finite"); });
}

} // namespace

void markupEntry(Bytes input) {
    const QString text = textOf(input);
    checkMarkup(text);
    drawMarkup(text);
}

void numbersEntry(Bytes input) {
    // The first line is the number, the rest a digit pattern.
    const QString whole = textOf(input);
    // For "12", a line break and "#0.0" the text is "12" and the pattern "#0.0". Without a line
    // break the whole input serves as both.
    const qsizetype lineEnd = whole.indexOf('\n');
    const QString text = lineEnd < 0 ? whole : whole.first(lineEnd);
    const QString pattern = lineEnd < 0 ? whole : whole.sliced(lineEnd + 1);
    // The two locales swap the roles of comma and point, so the same text can be a number in one
    // and none in the other.
    for (const char* locale : {"de_DE", "en_US"}) {
        const ScopedLocale user(locale);
        checkText(text, pattern);
        checkBits(input, pattern);
    }
}

} // namespace velmora::fuzz
