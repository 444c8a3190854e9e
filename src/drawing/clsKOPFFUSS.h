#pragma once

#include "drawing/marked_text.h"
#include "platform/locale.h"

#include <QDateTime>
#include <QMarginsF>
#include <QStringList>

namespace velmora {

/// Writes the header and the footer of one page. Call `AUSGABEOBJEKT` first. All texts may hold markup.
/// In those that a user types (record name, comment, project, editor), braces that are no markup are just braces.
class clsKOPFFUSS {
public:
    explicit clsKOPFFUSS(User& user) : user_(user) {}

    /// The output: the extent of the page in mm and the surface. Resets the margins to 15 mm and the surface's font.
    void AUSGABEOBJEKT(QSizeF RAHMENOBJEKT, Surface& EOBJEKT);

    /// The editor, left in the footer.
    QString BEARBEITER;
    /// The legal notice, right in the footer.
    QString COPYRIGHT;
    /// Whether the page number is shown.
    bool EBOKFS = true;
    /// The name of the record, or the names of several.
    void KENNZEICHNUNG(const QString& name) { names_ = QStringList{name}; }
    void KENNZEICHNUNG(const QStringList& names) { names_ = names; }
    /// The date, in the middle of the footer.
    QDate DATUM;
    /// The record's comment, below its name.
    QString KOMMENTAR;
    /// The title.
    QString UEBERSCHRIFT;
    /// The developer, right in the footer.
    QString PROGRAMMIERER;
    /// The project, right in the header.
    QString PROJEKT = QStringLiteral("TE0000.00");
    /// The margin in mm at "oben", "unten", "links" or "rechts"; any other `LAGE` sets all four.
    void RANDABSTAND(const QString& LAGE, float margin);
    void RANDABSTAND(float margin) { RANDABSTAND({}, margin); }
    /// Page number and page count.
    int SEITE = 1;
    int SEITENANZAHL = 1;
    /// Language of the fixed words. Under a code that is no language, the texts with fixed words are left out.
    Language SPRACHE = Language::German;
    /// The time, below the date.
    QTime UHRZEIT;

    /// Draws header and footer.
    void KOPFFUSSZEILE();

private:
    Surface& surface() const;
    /// The page less its margins.
    QRectF textArea() const;
    QString labelled(const Bilingual& label, const QString& text) const;
    QString recordNames() const;
    void drawHeader();
    void drawFooter();
    void SCHRIFTEINSTELLUNGEN(int size, bool bold = false);
    void TEXT(double X, double Y, const QString& text, Align ARX = Align::Start, Align ARY = Align::Start);
    /// `TEXT` from the left for what a user typed. Unless it is well-formed markup, it is printed as it stands.
    void typedText(double X, double Y, const QString& text, Align ARY = Align::Start);

    User& user_;
    Surface* surface_ = nullptr;
    FontSet fonts_;
    QSizeF frame_;
    QMarginsF margins_;
    QStringList names_{QString()};
    QString recordLabel_ = QStringLiteral("Datensatz ");
    /// What the texts of the current drawing have reported.
    std::vector<QString> reportedCauses_;
};

} // namespace velmora
