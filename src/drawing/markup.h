#pragma once

#include <QString>

#include <vector>

// A text may hold groups "{code,n}" that govern the next n characters: "g" Greek, "t" lowered, "h" raised, "gt" and
// "gh" both, "s" the number of a point marker. The group "{c,n}" stands for the character with the code n.
// "{g,1}Dz{t,3}max" is a capital delta and a z with the subscript max.

namespace velmora {

enum class MarkupCode { Plain, Character, Greek, Lowered, Raised, GreekLowered, GreekRaised, Marker, Unknown };

struct TextPiece {
    MarkupCode code;
    QString text;
    bool operator==(const TextPiece&) const = default;
};

enum class MarkupFault {
    None,
    MissingComma,
    /// No code, no closing brace, a count that is no whole number from 0 up, or a character code above 255.
    BadGroup,
};

struct Markup {
    /// The pieces up to the first fault. Only a group can be empty.
    std::vector<TextPiece> pieces;
    MarkupFault fault = MarkupFault::None;
};

Markup parseMarkup(QStringView text);

/// The text less everything in braces. It is what alignment measures.
QString withoutMarkup(QStringView text);

/// The text as plain characters, for places that show no markup such as a window title: "e{t,1}h" gives "eₕ" and
/// "{g,1}d" gives "δ". Lowered and raised characters without a Unicode form of their own stay as they are; point
/// markers are dropped, and malformed markup is dropped as `withoutMarkup` drops it.
QString plainText(QStringView text);

/// A number with an exponent as a power of ten: "1.5E-03" gives "1.5*10{h,3}-03". Any other text stays as it is.
QString withRaisedExponent(const QString& text);

} // namespace velmora
