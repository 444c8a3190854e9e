#include "platform/gui/font.h"

#include "platform/gui/units.h"

#include <QFontMetricsF>

namespace velmora {
namespace {

/// At one pixel per design unit of the usual outline fonts, no measure is rounded.
constexpr int outlinePixels = 2048;

/// The share of a "Symbol" line that lies above the line of an ordinary font.
constexpr double symbolHeadroom = 0.1;

bool isSymbol(const Font& font) {
    return font.name == QLatin1String(symbolFontName);
}

QFont faceOf(const Font& font) {
    QFont face(isSymbol(font) ? Font().name : font.name);
    face.setStyleHint(QFont::SansSerif);
    face.setBold(font.bold);
    face.setItalic(font.italic);
    face.setUnderline(font.underline);
    face.setStrikeOut(font.strikethrough);
    return face;
}

} // namespace

QString shownText(const Font& font, const QString& text) {
    if (!isSymbol(font))
        return text;
    constexpr QStringView capitals = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    constexpr QStringView minuscules = u"αβχδεϕγηιφκλμνοπθρστυϖωξψζ";
    QString greek = text;
    for (QChar& letter : greek) {
        if (letter >= u'A' && letter <= u'Z')
            letter = capitals[letter.unicode() - u'A'];
        else if (letter >= u'a' && letter <= u'z')
            letter = minuscules[letter.unicode() - u'a'];
    }
    return greek;
}

OutlineFont outlineFont(const Font& font) {
    QFont face = faceOf(font);
    face.setPixelSize(outlinePixels);
    face.setHintingPreference(QFont::PreferNoHinting);
    // The colour fringes that suit one screen would show in a saved or pasted image.
    face.setStyleStrategy(QFont::NoSubpixelAntialias);
    // Pairs are not kerned, so a text is as wide as its parts together.
    face.setKerning(false);
    return {face, font.size * millimetresPerPoint / outlinePixels};
}

double textWidth(const Font& font, const QString& text) {
    const auto [face, scale] = outlineFont(font);
    return QFontMetricsF(face).horizontalAdvance(shownText(font, text)) * scale;
}

double lineHeight(const Font& font) {
    const auto [face, scale] = outlineFont(font);
    const double height = QFontMetricsF(face).height() * scale;
    return isSymbol(font) ? height / (1 - symbolHeadroom) : height;
}

double ascent(const Font& font) {
    const auto [face, scale] = outlineFont(font);
    return lineHeight(font) - QFontMetricsF(face).descent() * scale;
}

QFont widgetFont(const Font& font) {
    QFont face = faceOf(font);
    face.setPixelSize(std::max(1, qRound(font.size * millimetresPerPoint * pixelsPerMillimetre)));
    return face;
}

} // namespace velmora
