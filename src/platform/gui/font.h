#pragma once

#include <QFont>
#include <QString>

namespace velmora {

/// The font whose Latin letters stand for Greek ones. They are drawn as Unicode Greek, so it need not be installed.
/// Its line is taller than that of other fonts: raised by a tenth of it, its letters stand on their base line.
inline constexpr const char* symbolFontName = "Symbol";

struct Font {
    QString name = QStringLiteral("Arial");
    /// In points.
    double size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const Font&) const = default;
};

/// The characters that appear for `text` in `font`: "j" in "Symbol" is "φ".
QString shownText(const Font& font, const QString& text);

// Measures in millimetres. They depend on no device, so a layout is the same on every surface.

/// How far the text moves the writing position.
double textWidth(const Font& font, const QString& text);
/// The height of one line.
double lineHeight(const Font& font);
/// The distance from the top of a line to its base line.
double ascent(const Font& font);

/// A font at a size so large that no device's pixels bend it. Drawn at `scale` mm per unit, it has the measures above.
struct OutlineFont {
    QFont face;
    double scale;
};
OutlineFont outlineFont(const Font& font);

/// The font for a control that should look like text on a picture.
QFont widgetFont(const Font& font);

} // namespace velmora
