/*
 * Draws a page's header and footer onto the surface that `AUSGABEOBJEKT` stored. `KOPFFUSSZEILE`
 * picks the record label, then runs the header and the footer as two steps under one guard. Both
 * take their positions from `textArea`, the frame less its margins. Fixed texts go straight to
 * `TEXT`; typed ones pass through `typedText`, which chooses between markup and plain output.
 * Widths and heights are measured in the surface's current font, so a font must be chosen before
 * anything is measured or drawn with it.
 */
#include "drawing/clsKOPFFUSS.h"

#include "drawing/markup.h"
#include "drawing/surface_settings.h"
#include "platform/guard.h"
#include "platform/value.h"

#include <QTimeZone>

#include <algorithm>

namespace velmora {
namespace {

constexpr Bilingual oneRecord{"Datensatz", "File"};
constexpr Bilingual severalRecords{"Datensätze", "Files"};
constexpr Bilingual pageLabel{"Seite ", "Page "};
constexpr Bilingual projectLabel{"Projekt ", "Project "};
constexpr Bilingual creditLabel{"Programmentwicklung: ", "Program developed by "};
constexpr Bilingual editorLabel{"Bearbeiter: ", "Project Manager: "};

bool isKnown(Language language) {
    return language == Language::German || language == Language::English;
}

} // namespace

void clsKOPFFUSS::AUSGABEOBJEKT(QSizeF RAHMENOBJEKT, Surface& EOBJEKT) {
    frame_ = RAHMENOBJEKT;
    surface_ = &EOBJEKT;
    // Has to follow the assignment of `surface_`, which `RANDABSTAND` requires.
    RANDABSTAND(15);
    SCHRIFTEINSTELLUNGEN(0);
}

void clsKOPFFUSS::RANDABSTAND(const QString& LAGE, float margin) {
    // A margin given before the surface would be lost without a word.
    required(surface_);
    // The comparison is case-sensitive, and an empty `LAGE`, as the one-argument overload passes
    // it, also ends in the last branch.
    if (LAGE == "oben")
        margins_.setTop(margin);
    else if (LAGE == "unten")
        margins_.setBottom(margin);
    else if (LAGE == "links")
        margins_.setLeft(margin);
    else if (LAGE == "rechts")
        margins_.setRight(margin);
    else
        margins_ = {margin, margin, margin, margin};
}

void clsKOPFFUSS::KOPFFUSSZEILE() {
    // Under an unknown language code the label keeps its previous value.
    if (isKnown(SPRACHE))
        recordLabel_ = (names_.size() > 1 ? severalRecords : oneRecord).in(SPRACHE);

    // Header and footer share this list through `TEXT`, so it is emptied once per drawing and not
    // once per part.
    reportedCauses_.clear();
    Guard guard(user_, "Kopffuß-Zeile", prefix::error);
    guard.reportEachCauseOnce();
    guard.steps([&] { drawHeader(); }, [&] { drawFooter(); });
}

Surface& clsKOPFFUSS::surface() const {
    return required(surface_);
}

QRectF clsKOPFFUSS::textArea() const {
    return QRectF({}, frame_).marginsRemoved(margins_);
}

// An unknown language drops the whole text, not just its label.
QString clsKOPFFUSS::labelled(const Bilingual& label, const QString& text) const {
    return isKnown(SPRACHE) ? label.in(SPRACHE) + text : QString();
}

QString clsKOPFFUSS::recordNames() const {
    // Measured in the current font, so `drawHeader` selects size 10 before it calls this.
    const double room = textArea().width() - surface().textWidth(recordLabel_);
    QString line = names_.value(0);
    // The first name is taken whatever its width. If B still fits after A but C does not, the
    // result is "A, B, ...".
    for (const QString& name : names_.mid(1)) {
        if (surface().textWidth(line + name + ',') > room)
            return line + ", ...";
        line += ", " + name;
    }
    return line;
}

void clsKOPFFUSS::drawHeader() {
    const Surface& page = surface();
    const QRectF area = textArea();

    SCHRIFTEINSTELLUNGEN(16, true);
    TEXT(area.left(), area.top(), UEBERSCHRIFT);
    // Must be measured while the title's font is still selected; the next font call changes the
    // heights.
    const double titleBottom = area.top() + page.textHeight(UEBERSCHRIFT);

    SCHRIFTEINSTELLUNGEN(10);
    const QString names = recordNames();
    const double namesTop = area.top() + 9;
    if (!names.isEmpty())
        typedText(area.left(), namesTop, recordLabel_ + ' ' + names);
    // Keeps its place even when there are no names to print above it.
    typedText(area.left(), namesTop + 1.5 * page.textHeight(names), KOMMENTAR);

    const QString project = labelled(projectLabel, PROJEKT);
    // `typedText` has no horizontal alignment, so the width is subtracted here. The project ends
    // level with the title: with the title's bottom at 21 mm and a line height of 4 mm it starts
    // at 17 mm.
    const QPointF start(area.right() - page.textWidth(project), titleBottom - page.textHeight(names));
    typedText(start.x(), start.y(), project);
    if (EBOKFS) {
        const QString number = QStringLiteral("%1/%2").arg(SEITE).arg(SEITENANZAHL);
        // The gap to the project is 15 spaces wide. The room for the label is that of the German
        // word in either language.
        const double width = page.textWidth(QString(15, ' ') + pageLabel.german + number);
        TEXT(start.x() - width, start.y(), labelled(pageLabel, number));
    }
}

void clsKOPFFUSS::drawFooter() {
    const Surface& page = surface();
    const QRectF area = textArea();

    SCHRIFTEINSTELLUNGEN(7);
    const double firstLine = area.bottom();
    // The first line ends on the lower margin, so the second one lies inside the margin.
    const double secondLine = firstLine + page.textHeight(PROGRAMMIERER);

    const QString credit = labelled(creditLabel, PROGRAMMIERER);
    // Both lines start at the same x, and the wider one reaches the right margin: with the margin
    // at 195 mm and widths of 40 and 60 mm, both start at 135 mm.
    const double rightBlock = area.right() - std::max(page.textWidth(credit), page.textWidth(COPYRIGHT));
    TEXT(rightBlock, firstLine, credit, Align::Start, Align::End);
    TEXT(rightBlock, secondLine, COPYRIGHT, Align::Start, Align::End);

    const double centre = area.center().x() - page.textWidth(COPYRIGHT) / 2;
    // Midnight exists on every date in UTC, whereas a clock change can skip it in a local time
    // zone.
    const QString date = DATUM.isValid() ? Value(DATUM.startOfDay(QTimeZone::utc())).toText() : QString();
    TEXT(centre, firstLine, date, Align::Middle, Align::End);
    TEXT(centre, secondLine, UHRZEIT.toString("HH:mm"), Align::Middle, Align::End);

    typedText(area.left(), firstLine, labelled(editorLabel, BEARBEITER), Align::End);
}

void clsKOPFFUSS::SCHRIFTEINSTELLUNGEN(int size, bool bold) {
    chooseFont(user_, prefix::errorTight, surface_, fonts_, chosenFont({}, size, bold, false, false), colour::black);
}

void clsKOPFFUSS::TEXT(double X, double Y, const QString& text, Align ARX, Align ARY) {
    drawLevelText(user_, surface(), fonts_, pageText, {X, Y}, text, ARX, ARY, &reportedCauses_);
}

void clsKOPFFUSS::typedText(double X, double Y, const QString& text, Align ARY) {
    const Markup markup = parseMarkup(text);
    const auto isUnknown = [](const TextPiece& piece) { return piece.code == MarkupCode::Unknown; };
    // A single fault or unknown code makes the whole string plain, including the label in front of
    // it. `Surface::text` takes no alignment, so the plain branch shifts Y itself.
    if (markup.fault == MarkupFault::None && std::ranges::none_of(markup.pieces, isUnknown))
        TEXT(X, Y, text, Align::Start, ARY);
    else
        surface().text({X, Y - shareBefore(ARY) * surface().textHeight(text)}, text);
}

} // namespace velmora
