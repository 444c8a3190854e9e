/*
 * Cuts text with brace groups into coded pieces and turns such text into plain strings.
 * parseMarkup moves a view along the text, taking either the run up to the next opening brace or,
 * through takeGroup, a group with the characters it governs, and stops at the first fault.
 * plainText builds on these pieces and falls back on withoutMarkup, which looks at nothing but
 * braces and so copes with malformed groups.
 */
#include "drawing/markup.h"

#include "platform/gui/font.h"
#include "platform/numbers.h"

#include <array>
#include <cmath>

namespace velmora {
namespace {

MarkupCode codeOf(QStringView name) {
    constexpr std::array<std::pair<QStringView, MarkupCode>, 7> codes{{
        {u"c", MarkupCode::Character},
        {u"g", MarkupCode::Greek},
        {u"t", MarkupCode::Lowered},
        {u"h", MarkupCode::Raised},
        {u"gt", MarkupCode::GreekLowered},
        {u"gh", MarkupCode::GreekRaised},
        {u"s", MarkupCode::Marker},
    }};
    for (const auto& [known, code] : codes)
        if (name == known)
            return code;
    return MarkupCode::Unknown;
}

/// In the Western single-byte code page, which is Latin-1 but for the codes 128 to 159.
QChar characterOf(int code) {
    // The index is the code less 128, so every place must stay filled: dropping one would shift
    // all characters after it. Code 133 takes index 5, the ellipsis, while 65 bypasses the string
    // and gives "A".
    constexpr QStringView from128 = u"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";
    return code >= 128 && code < 128 + from128.size() ? from128[code - 128] : QChar(code);
}

/// Moves the group at the start of `rest`, with the characters it governs, to `pieces`.
MarkupFault takeGroup(QStringView& rest, std::vector<TextPiece>& pieces) {
    const qsizetype comma = rest.indexOf(u',');
    const qsizetype close = rest.indexOf(u'}');
    if (comma < 0)
        return MarkupFault::MissingComma;
    // A missing closing brace is -1 and so also counts as lying before the comma. In "{g}a,b" the
    // comma found belongs to the text after the group, which makes the group bad rather than short
    // of a comma.
    if (close < comma || comma == 1)
        return MarkupFault::BadGroup;

    const MarkupCode code = codeOf(rest.sliced(1, comma - 1));
    // A count that does not read as a number becomes -1 and fails the range check below.
    const double count = parseNumber(rest.sliced(comma + 1, close - comma - 1)).value_or(-1);
    if (count < 0 || count != std::floor(count) || (code == MarkupCode::Character && count > 255))
        return MarkupFault::BadGroup;

    rest = rest.sliced(close + 1);
    if (code == MarkupCode::Character) {
        pieces.push_back({code, characterOf(static_cast<int>(count))});
    } else {
        // The limit is applied while the count is still a double, so a huge count cannot overflow
        // the cast. "{t,9}ab" governs just the two characters left. Governed characters are taken
        // as they are, even braces.
        const auto governed = static_cast<qsizetype>(std::min<double>(count, rest.size()));
        pieces.push_back({code, rest.first(governed).toString()});
        rest = rest.sliced(governed);
    }
    return MarkupFault::None;
}

/// `text` with each character that `from` holds replaced by the one at the same place in `to`.
QString translated(QString text, QStringView from, QStringView to) {
    // The two strings run in parallel: a character added to `from` needs its counterpart at the
    // same place in `to`, or the index runs past the end or hits the wrong character.
    for (QChar& character : text)
        if (const qsizetype at = from.indexOf(character); at >= 0)
            character = to[at];
    return text;
}

QString lowered(const QString& text) {
    return translated(text, u"0123456789+-=()aehijklmnoprstuvxβγρφχ", u"₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎ₐₑₕᵢⱼₖₗₘₙₒₚᵣₛₜᵤᵥₓᵦᵧᵨᵩᵪ");
}

QString raised(const QString& text) {
    return translated(text, u"0123456789+-=()in", u"⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ⁱⁿ");
}

QString greek(const QString& text) {
    return shownText({.name = symbolFontName}, text);
}

QString plainPiece(const TextPiece& piece) {
    switch (piece.code) {
    case MarkupCode::Greek:
        return greek(piece.text);
    case MarkupCode::Lowered:
        return lowered(piece.text);
    case MarkupCode::Raised:
        return raised(piece.text);
    case MarkupCode::GreekLowered:
        // Greek comes first because the table of subscripts lists the Greek letters themselves.
        // The other way round, an "r" would already have become a Latin subscript.
        return lowered(greek(piece.text));
    case MarkupCode::GreekRaised:
        return raised(greek(piece.text));
    case MarkupCode::Marker:
        return {};
    default:
        return piece.text;
    }
}

} // namespace

Markup parseMarkup(QStringView text) {
    Markup markup;
    // Each pass shortens the view or sets a fault, so the loop ends. "az{t,2}bcd" gives plain
    // "az", lowered "bc" and plain "d".
    while (!text.isEmpty() && markup.fault == MarkupFault::None) {
        const qsizetype open = text.indexOf(u'{');
        if (open == 0) {
            markup.fault = takeGroup(text, markup.pieces);
        } else {
            const QStringView run = open < 0 ? text : text.first(open);
            markup.pieces.push_back({MarkupCode::Plain, run.toString()});
            text = text.sliced(run.size());
        }
    }
    return markup;
}

QString withoutMarkup(QStringView text) {
    QString bare;
    for (;;) {
        const qsizetype open = text.indexOf(u'{');
        // Searching from the opening brace keeps a stray closing brace before it as text. An
        // opening brace that is never closed stays too, with all that follows.
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open);
        if (close < 0)
            return bare.append(text);
        bare.append(text.first(open));
        text = text.sliced(close + 1);
    }
}

QString plainText(QStringView text) {
    const Markup markup = parseMarkup(text);
    if (markup.fault != MarkupFault::None)
        return withoutMarkup(text);
    QString plain;
    for (const TextPiece& piece : markup.pieces)
        plain += plainPiece(piece);
    return plain;
}

QString withRaisedExponent(const QString& text) {
    const qsizetype letter = text.indexOf(u'E', 0, Qt::CaseInsensitive);
    // The letter alone is not enough: "Tiefe" has an "e" as well, but is no number and comes back
    // unchanged.
    if (letter < 0 || !parseNumber(text))
        return text;
    const QString exponent = text.sliced(letter + 1);
    return text.first(letter) + QStringLiteral("*10{h,%1}").arg(exponent.size()) + exponent;
}

} // namespace velmora
