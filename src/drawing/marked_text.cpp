#include "drawing/marked_text.h"

#include "drawing/clsROTATOR.h"
#include "drawing/markup.h"
#include "drawing/point_marker.h"
#include "platform/guard.h"
#include "platform/numbers.h"

#include <QScopedValueRollback>
#include <QTransform>

#include <algorithm>

namespace velmora {
namespace {

/// How a piece is set: its font, and how far it is raised as a share of that font's line height.
struct Setting {
    const Font& font;
    double raise = 0;
};

/// `otherwise` serves the codes that have no font of their own.
Setting settingOf(MarkupCode code, const FontSet& fonts, const TextRules& rules, const Font& otherwise) {
    constexpr double lowered = -0.35;
    constexpr double raised = 0.25;
    switch (code) {
    case MarkupCode::Plain:
    case MarkupCode::Character:
        return {fonts.plain};
    case MarkupCode::Greek:
        // Unraised, the taller line of the Greek font would put its letters below the base line.
        return rules.raisesGreek ? Setting{fonts.greek, 0.1} : Setting{fonts.plain};
    case MarkupCode::Lowered:
        return {fonts.small, lowered};
    case MarkupCode::Raised:
        return {fonts.small, raised};
    case MarkupCode::GreekLowered:
        return {fonts.smallGreek, lowered};
    case MarkupCode::GreekRaised:
        return {fonts.smallGreek, raised};
    case MarkupCode::Marker:
        return {otherwise, rules.drawsMarkers ? -0.5 : 0};
    case MarkupCode::Unknown:
        break;
    }
    return {otherwise};
}

/// Where a text goes on the surface.
struct Placement {
    QPointF anchor;
    Align horizontal;
    Align vertical;
    int angle = 0;
};

QSizeF measure(const Surface& surface, const QString& text) {
    const QString bare = withoutMarkup(text);
    return {surface.textWidth(bare), surface.textHeight(bare)};
}

/// Turned text: writes one piece in the surface's font, turned about its top-left corner.
void DREHTEXT(Surface& surface, const QString& piece, int angle, QPointF at) {
    clsROTATOR{.Device = &surface, .Angle = angle}.Label(piece, at);
}

/// Draws the pieces one after the other, aligned as a whole of the given size. Returns a missing comma; any other fault
/// throws. The pieces before the fault are drawn either way.
MarkupFault drawPieces(Surface& surface, const FontSet& fonts, const TextRules& rules, const Placement& place,
                       QSizeF size, const QString& text) {
    const QTransform turn = QTransform().rotate(-place.angle);
    const Font own = surface.font;
    const QScopedValueRollback restoreFont(surface.font);

    // In the text's own directions, from the anchor.
    QPointF pen(-size.width() * shareBefore(place.horizontal), -size.height() * shareBefore(place.vertical));
    const Markup markup = parseMarkup(text);
    for (const TextPiece& piece : markup.pieces) {
        const Setting setting = settingOf(piece.code, fonts, rules, &piece == &markup.pieces[0] ? own : fonts.plain);
        const QString shown = piece.code == MarkupCode::Greek ? shownText(fonts.greek, piece.text) : piece.text;
        surface.font = setting.font;
        if (piece.code == MarkupCode::Character && rules.spacesCodesOnPaper && surface.medium() == Medium::Paper)
            pen.rx() += 0.35 * surface.textHeight();

        const QPointF at = place.anchor + turn.map(pen - QPointF(0, setting.raise * surface.textHeight()));
        if (piece.code != MarkupCode::Marker || !rules.drawsMarkers)
            DREHTEXT(surface, shown, place.angle, at);
        else if (const auto marker = markerNumbered(parseNumber(shown).value_or(-1)))
            drawMarker(surface, at + QPointF(0.5 * turn.m11(), 0), *marker);
        pen.rx() += surface.textWidth(shown);
    }
    if (markup.fault == MarkupFault::BadGroup)
        throw Failure(Error::InvalidArgument, text);
    return markup.fault;
}

/// Whether the anchor lies strictly inside the window, once that is widened by 1 mm and narrowed by the text.
bool fits(const QRectF& window, const Placement& place, QSizeF size) {
    const double cosine = QTransform().rotate(place.angle).m11();
    const auto within = [cosine](double position, double low, double high, double extent, Align align) {
        const double before = shareBefore(align) * extent * cosine;
        return position > low - 1 + before && position < high + 1 - (extent * cosine - before);
    };
    return within(place.anchor.x(), window.left(), window.right(), size.width(), place.horizontal) &&
           within(place.anchor.y(), window.top(), window.bottom(), size.height(), place.vertical);
}

/// Whether no text that shares `causes` has reported this one; it counts as reported from now on. Every group without
/// a comma gives the same box, so one box stands for all of them.
bool isNewCause(std::vector<QString>* causes, const QString& cause) {
    if (!causes)
        return true;
    if (std::ranges::find(*causes, cause) != causes->end())
        return false;
    causes->push_back(cause);
    return true;
}

} // namespace

void drawLevelText(User& user, Surface& surface, const FontSet& fonts, const TextRules& rules, QPointF anchor,
                   const QString& text, Align horizontal, Align vertical, std::vector<QString>* causes) {
    Guard guard(user, rules.title, prefix::error);
    if (causes)
        guard.reportEachCauseOnce(*causes);
    guard.step([&] {
        const Placement place{anchor, horizontal, vertical};
        if (drawPieces(surface, fonts, rules, place, measure(surface, text), text) == MarkupFault::MissingComma &&
            isNewCause(causes, QStringLiteral("{,}")))
            user.ask({.title = rules.title, .text = prefix::error + QString("0\n"), .buttons = Buttons::OkCancel});
    });
}

void drawDiagramText(Surface& surface, const FontSet& fonts, const QRectF& window, QPointF anchor, const QString& text,
                     int angle, Align horizontal, Align vertical) {
    const Placement place{anchor, horizontal, vertical, angle};
    const QSizeF size = measure(surface, text);
    if (fits(window, place, size))
        drawPieces(surface, fonts, diagramText, place, size, withRaisedExponent(text));
}

} // namespace velmora
