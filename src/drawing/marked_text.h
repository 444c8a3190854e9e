#pragma once

#include "drawing/font_set.h"
#include "platform/user.h"

// Draws text with markup (see markup.h). The surface's font measures the text for alignment and is left as it was.

namespace velmora {

/// Which part of a text lies on its anchor: left or top, middle, right or bottom. The codes of `ARX` and `ARY`.
enum class Align { Start, Middle, End };

/// The share of a text's width or height that lies before its anchor.
constexpr double shareBefore(Align align) {
    return align == Align::Middle ? 0.5 : align == Align::End ? 1 : 0;
}

/// What differs between the places that draw marked-up text.
struct TextRules {
    /// Title of the failure box.
    const char* title;
    /// Greek letters stand a tenth of a line higher.
    bool raisesGreek = false;
    /// On paper, a character given by its code moves itself and the rest of the text to the right.
    bool spacesCodesOnPaper = false;
    /// The code "s" draws a point marker.
    bool drawsMarkers = false;
};

inline constexpr TextRules gridText{.title = "MSFlexGrid / Text"};
inline constexpr TextRules tableText{.title = "Sub TEXT, Klassenmodul clsGRAFIK", .raisesGreek = true};
inline constexpr TextRules pageText{.title = tableText.title, .spacesCodesOnPaper = true};
inline constexpr TextRules diagramText{.title = "Text", .raisesGreek = true, .drawsMarkers = true};

/// The level text of grid headers, tables and the page header and footer. Malformed markup ends the text with one box.
/// The texts of one drawing may share `causes`, so that a fault that repeats from cell to cell shows one box.
void drawLevelText(User& user, Surface& surface, const FontSet& fonts, const TextRules& rules, QPointF anchor,
                   const QString& text, Align horizontal = Align::Start, Align vertical = Align::Start,
                   std::vector<QString>* causes = nullptr);

/// The text of a diagram, turned counter-clockwise by `angle` degrees. A number with an exponent is shown as a power
/// of ten. The text is drawn only when `anchor` lies inside `window`, widened by 1 mm and narrowed by the text.
/// A group without a comma ends the text silently; other malformed markup throws, for the caller's box.
void drawDiagramText(Surface& surface, const FontSet& fonts, const QRectF& window, QPointF anchor, const QString& text,
                     int angle = 0, Align horizontal = Align::Start, Align vertical = Align::Start);

} // namespace velmora
