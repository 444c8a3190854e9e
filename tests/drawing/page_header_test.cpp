/*
 * Checks where the header and footer texts of a page land, which words they use and what is
 * reported when something fails. The fixture describes a complete header on a 297 by 210 mm page;
 * a test changes a few properties, draws onto a recording surface and compares the text boxes in
 * millimetres. The default margins are 15 mm, hence the recurring 15, 282 = 297 - 15 and 195 = 210
 * - 15. Properties must be set before the drawing that is to show them.
 */
#include "drawing/clsKOPFFUSS.h"
#include "support/gui/geometry.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::UnorderedElementsAre;

class PageHeader : public testing::Test {
protected:
    PageHeader() {
        header.AUSGABEOBJEKT({297, 210}, surface);
        header.UEBERSCHRIFT = "Titel";
        header.KENNZEICHNUNG("P1");
        header.KOMMENTAR = "Sand";
        header.BEARBEITER = "Prüfer";
        header.PROGRAMMIERER = "N.";
        header.COPYRIGHT = "2025";
        header.DATUM = QDate(2025, 3, 4);
        header.UHRZEIT = QTime(15, 6, 7);
        header.SEITE = 2;
        header.SEITENANZAHL = 5;
    }

    // The recording is emptied first, so box() afterwards finds the texts of the latest drawing.
    std::vector<QString> draw() {
        surface.clear();
        header.KOPFFUSSZEILE();
        return surface.texts();
    }
    QRectF box(const QString& text) const { return boxOfText(surface, text); }

    // Must stand before header, whose initialiser takes it; members are initialised in the order
    // of their declaration.
    ScriptedUser user;
    Recorder surface;
    clsKOPFFUSS header{user};
};

TEST_F(PageHeader, TextsKeepToTheMarginsOfTheFrame) {
    // The capitalised name reaches more than the top: it also gives the left margin of 20 and the
    // bottom line at 210 - 20 = 190. The next two calls then set the top to 7.5 and the right edge
    // to 297 - 17 = 280.
    header.RANDABSTAND("Oben", 20);
    header.RANDABSTAND("oben", 7.5);
    header.RANDABSTAND("rechts", 17);
    draw();

    EXPECT_THAT(box("Titel").topLeft(), IsAt(20, 7.5));
    EXPECT_EQ(surface.drawn<shape::Text>().at(0).font, (Font{.size = 16, .bold = true}));
    EXPECT_THAT(box("Datensatz P1").topLeft(), IsAt(20, 16.5));
    EXPECT_THAT(box("Sand").topLeft(), IsAt(20, 16.5 + 1.5 * arialHeight(10)));
    const QRectF project = box("Projekt TE0000.00");
    EXPECT_THAT(project.bottomRight(), IsAt(280, 7.5 + arialHeight(16)));
    EXPECT_THAT(box("Seite 2/5").topRight(), IsAt(project.left() - arialWidth(15 * 277.8, 10), project.top()));

    // Date and time are centred between the left margin and 280 less the width of the legal
    // notice, here four digits.
    const double centre = (20 + 280 - arialWidth(4 * 556.2, 7)) / 2;
    EXPECT_THAT(box("Bearbeiter: Prüfer").bottomLeft(), IsAt(20, 190));
    EXPECT_THAT(box("04.03.2025").center(), IsAt(centre, 190 - arialHeight(7) / 2));
    EXPECT_THAT(box("15:06").center(), IsAt(centre, 190 + arialHeight(7) / 2));
    EXPECT_THAT(box("Programmentwicklung: N.").bottomRight(), IsAt(280, 190));
    EXPECT_THAT(box("2025").topLeft(), IsAt(box("Programmentwicklung: N.").left(), 190));
}

TEST_F(PageHeader, WiderLegalNoticeMovesTheWholeRightBlock) {
    // Forty digits are wider than the line about the programmer, so the notice now decides where
    // both lines begin.
    header.COPYRIGHT = QString(40, '0');
    draw();
    EXPECT_THAT(box("Programmentwicklung: N.").bottomLeft(), IsAt(282 - arialWidth(40 * 556.15, 7), 195));
    EXPECT_NEAR(box(header.COPYRIGHT).right(), 282, 0.01);
}

TEST_F(PageHeader, FixedWordsFollowTheLanguage) {
    header.SPRACHE = static_cast<Language>(2);
    EXPECT_THAT(draw(), UnorderedElementsAre("Titel", "Datensatz  P1", "Sand", "2025", "04.03.2025", "15:06"));

    // The words change with the language, but the date keeps its form.
    header.SPRACHE = Language::English;
    header.KENNZEICHNUNG(QStringList{"P1", "P2"});
    EXPECT_THAT(draw(), UnorderedElementsAre("Titel", "Files P1, P2", "Sand", "Project TE0000.00", "Page 2/5",
                                             "Program developed by N.", "2025", "04.03.2025", "15:06",
                                             "Project Manager: Prüfer"));
}

TEST_F(PageHeader, EmptyNameAndPageNumberLeaveNoTraceAndMoveNothing) {
    header.KENNZEICHNUNG("");
    header.EBOKFS = false;
    EXPECT_THAT(draw(), testing::Each(testing::Truly([](const QString& text) {
                    return !text.startsWith("Datensatz") && !text.startsWith("Seite");
                })));
    EXPECT_THAT(box("Sand").topLeft(), IsAt(15, 24 + 1.5 * arialHeight(10)));
}

TEST_F(PageHeader, NamesThatDoNotFitEndInDots) {
    // The label takes 18 mm of the 60, a name of eight digits 16.
    header.AUSGABEOBJEKT({90, 210}, surface);
    // Two names need 18 + 16 + 2 + 16 = 52 mm and leave room for the dots; a third would need 70.
    header.KENNZEICHNUNG(QStringList{"00000001", "00000002", "00000003", "4"});
    EXPECT_THAT(draw(), Contains("Datensätze 00000001, 00000002, ..."));

    // The first name is printed whole even if it alone exceeds the width.
    const QString tooLong(60, '0');
    header.KENNZEICHNUNG(QStringList{tooLong, "2"});
    EXPECT_THAT(draw(), Contains("Datensätze " + tooLong + ", ..."));
}

TEST_F(PageHeader, TypedBracesThatAreNoMarkupArePrintedAsTheyStand) {
    // One faulty brace is enough: "{g,1}d {,1}" is printed as typed although it begins with valid
    // markup.
    for (const QString typed : {"Variante {A}", "{A}, Nord", "{", "a{t,x}b", "{g,1}d {,1}", "{c,300}", "LF {1,2}"}) {
        header.KENNZEICHNUNG(typed);
        header.KOMMENTAR = header.PROJEKT = header.BEARBEITER = typed;
        draw();
        EXPECT_THAT(box("Datensatz " + typed).topLeft(), IsAt(15, 24));
        EXPECT_THAT(box(typed).topLeft(), IsAt(15, 24 + 1.5 * arialHeight(10)));
        EXPECT_THAT(box("Projekt " + typed).bottomRight(), IsAt(282, 15 + arialHeight(16)));
        EXPECT_THAT(box("Bearbeiter: " + typed).bottomLeft(), IsAt(15, 195));
    }
    header.KOMMENTAR = "{g,1}j = 30°";
    EXPECT_THAT(draw(), testing::IsSupersetOf({"φ", " = 30°"}));
    EXPECT_THAT(user.boxes, testing::IsEmpty());

    // The title has no such tolerance and reports its braces in a box.
    header.UEBERSCHRIFT = "Titel {A}";
    draw();
    EXPECT_EQ(user.boxes.size(), 1);
}

TEST_F(PageHeader, MissingSurfaceIsReportedOnce) {
    clsKOPFFUSS unbound(user);
    EXPECT_EQ(errorOf([&] { unbound.RANDABSTAND(10); }), Error::MissingObject);
    unbound.KOPFFUSSZEILE();
    EXPECT_THAT(user.messages(),
                testing::ElementsAre("Kopffuß-Zeile: QX-Error: 91\n" + Failure(Error::MissingObject).description()));
}

} // namespace
} // namespace velmora
