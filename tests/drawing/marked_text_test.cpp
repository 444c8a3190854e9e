/*
 * Covers marked text from parsing to placing. A group such as {t,3} gives a code and a count or
 * number; parseMarkup cuts the text into pieces, and the drawing functions set them one after
 * another with their own font and shift. The tests place the expected pieces with Arial's measures
 * and compare them with what the Recorder holds. Faulty markup ends the text early, and the kind
 * of text decides whether the user sees a box, an error is raised or nothing is reported.
 */
#include "drawing/clsROTATOR.h"
#include "drawing/marked_text.h"
#include "drawing/markup.h"
#include "platform/gui/printer.h"
#include "support/gui/geometry.h"

#include <QFontDatabase>
#include <QRawFont>

#include <algorithm>
#include <random>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Expected places are sums of these two lengths, the width of a digit and the height of a line at
// size 8.
constexpr double digit = arialWidth(556.2, 8);
constexpr double line = arialHeight(8);

TEST(Markup, CutsTextIntoPiecesUpToTheFirstFault) {
    using enum MarkupCode;
    const struct {
        const char* text;
        std::vector<TextPiece> pieces;
        MarkupFault fault = MarkupFault::None;
    } cases[] = {
        {"", {}},
        {"a}, b", {{Plain, "a}, b"}}},
        {"{g,1}Dz{t,3}max [m]", {{Greek, "D"}, {Plain, "z"}, {Lowered, "max"}, {Plain, " [m]"}}},
        {"{gt,1}a{gh,1}b{s,1}3{G,1}d", {{GreekLowered, "a"}, {GreekRaised, "b"}, {Marker, "3"}, {Unknown, "d"}}},
        {"{c,176}C{c,128}{c,159}", {{Character, "°"}, {Plain, "C"}, {Character, "€"}, {Character, "Ÿ"}}},
        {"{h,2}{xy", {{Raised, "{x"}, {Plain, "y"}}},
        {"{t,0}a{h,1E30}bc", {{Lowered, ""}, {Plain, "a"}, {Raised, "bc"}}},
        {"ab{g", {{Plain, "ab"}}, MarkupFault::MissingComma},
        {"a{g,1", {{Plain, "a"}}, MarkupFault::BadGroup},
        {"{g}a,b", {}, MarkupFault::BadGroup},
        {"{,1}a", {}, MarkupFault::BadGroup},
        {"{t,-1}a", {}, MarkupFault::BadGroup},
        {"{t,1.5}ab", {}, MarkupFault::BadGroup},
        {"{t,x}a", {}, MarkupFault::BadGroup},
        {"{c,256}", {}, MarkupFault::BadGroup},
    };
    for (const auto& [text, pieces, fault] : cases) {
        const Markup markup = parseMarkup(QString(text));
        EXPECT_EQ(markup.pieces, pieces) << text;
        EXPECT_EQ(markup.fault, fault) << text;
    }
    // The coded character vanishes together with its group, and the unfinished {t at the end stays
    // as it is.
    EXPECT_EQ(withoutMarkup(u"{g,1}Dz{c,176}}{t"), "Dz}{t");
}

// Where no markup can show, as in a window title, each piece becomes the characters it stands for.
TEST(Markup, PlainTextSpellsThePiecesInUnicode) {
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"e{t,1}h", "eₕ"},
        {"{g,1}d", "δ"},
        {"{g,1}Dz{t,3}max [m]", "Δzₘₐₓ [m]"},
        {"m{h,2}-1 {c,176}C", "m⁻¹ °C"},
        {"{gt,2}bj{gh,1}p", "ᵦᵩπ"},
        {"x{t,2}bq", "xbq"},
        {"P{s,1}3", "P"},
        {"{G,1}d", "d"},
        {"e{t,1}h{g", "eh{g"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(plainText(QString(text)), QString(plain)) << text;
}

// Window titles, which the desktop draws in fonts of its own choice, spell the markup so.
TEST(Markup, EveryCharacterOfThePlainSpellingIsInAnInstalledFont) {
    QString printable;
    for (char16_t code = u'!'; code <= u'~'; ++code)
        printable += QChar(code);
    QString plain;
    for (const char* markup : {"t", "h", "g", "gt", "gh"})
        plain += plainText(QString("{%1,%2}").arg(markup).arg(printable.size()) + printable);

    std::vector<QRawFont> installed;
    for (const QString& family : QFontDatabase::families())
        installed.push_back(QRawFont::fromFont(QFont(family)));
    // With no font at all, none_of would report every character as missing and hide the real
    // cause.
    ASSERT_FALSE(installed.empty());
    QString missing;
    for (const QChar character : plain)
        if (std::ranges::none_of(installed, [&](const QRawFont& font) { return font.supportsCharacter(character); }))
            missing += character;
    EXPECT_EQ(missing, "");
}

class MarkedText : public testing::Test {
protected:
    // Clears the surface but not user.boxes, so messages add up when a test calls this more than
    // once.
    void level(const TextRules& rules, const QString& text, Align x = Align::Start, Align y = Align::Start) {
        surface.clear();
        drawLevelText(user, surface, fonts, rules, {50, 20}, text, x, y);
    }
    void diagram(QPointF anchor, const QString& text, int angle = 0, Align x = Align::Start, Align y = Align::Start) {
        surface.clear();
        drawDiagramText(surface, fonts, {10, 10, 100, 50}, anchor, text, angle, x, y);
    }
    Drawn<shape::Text> piece(int index) const { return surface.drawn<shape::Text>().at(index); }

    ScriptedUser user;
    Recorder surface;
    FontSet fonts;
};

TEST_F(MarkedText, ShiftedPiecesAreSmallerAndMoveOnlyThemselves) {
    level(gridText, "1{t,1}2{h,1}34");
    const double smallDigit = arialWidth(556.2, 7);
    ASSERT_THAT(surface.texts(), ElementsAre("1", "2", "3", "4"));
    // Shifts are shares of the small font's line height, 0.35 down and 0.25 up. The 4 that follows
    // is back at 20, so a shift does not carry over.
    EXPECT_THAT(piece(1).at, IsAt(50 + digit, 20 + 0.35 * arialHeight(7)));
    EXPECT_THAT(piece(2).at, IsAt(50 + digit + smallDigit, 20 - 0.25 * arialHeight(7)));
    EXPECT_THAT(piece(3).at, IsAt(50 + digit + 2 * smallDigit, 20));
    EXPECT_EQ(piece(1).font.size, 7);
}

TEST_F(MarkedText, GreekLettersShareTheBaseLineWhetherRaisedOrNot) {
    for (const TextRules& rules : {gridText, tableText, pageText}) {
        level(rules, "{g,3}jhDz{gt,1}a");
        ASSERT_THAT(surface.texts(), ElementsAre("φηΔ", "z", "α"));
        EXPECT_NEAR(piece(0).at.y(), rules.raisesGreek ? 20 - 0.1 * lineHeight(fonts.greek) : 20, 1e-6);
        // Raising moves the top of the letters, yet top plus ascent has to meet the same base line
        // under all three rules.
        EXPECT_NEAR(piece(0).at.y() + ascent(piece(0).font), 20 + arialWidth(905.3, 8), 0.01);
    }
}

TEST_F(MarkedText, AlignmentMeasuresTheBareTextInTheSurfacesOwnFont) {
    surface.font.size = 16;
    level(gridText, "1{t,1}2{c,176}", Align::Middle, Align::End);
    // The bare text is 12, without the coded character. At size 16 it is 4 digits of size 8 wide
    // and 2 lines high, so the middle lies 2 digits in and the end 2 lines down.
    EXPECT_THAT(piece(0).at, IsAt(50 - 2 * digit, 20 - 2 * line));
    level(gridText, "{?,1}1{s,1}2", Align::End, Align::Middle);
    EXPECT_THAT(piece(0).at, IsAt(50 - 4 * digit, 20 - line));

    // A code without a font of its own takes the surface's font only at the very start.
    EXPECT_EQ(piece(0).font.size, 16);
    EXPECT_EQ(piece(1).font.size, 8);
    EXPECT_EQ(surface.font.size, 16);
}

TEST_F(MarkedText, OnlyThePageHeaderOnPaperSpacesCodedCharacters) {
    for (const auto& [rules, medium, shift] : {std::tuple{pageText, Medium::Paper, 0.35 * line},
                                               {pageText, Medium::Screen, 0},
                                               {tableText, Medium::Paper, 0}}) {
        Recorder sheet({297, 210}, medium);
        drawLevelText(user, sheet, fonts, rules, {0, 0}, "1{c,50}3");
        // The gap comes before the coded character and carries on to the 3, which is shifted by
        // the same amount and not by twice as much.
        EXPECT_NEAR(boxOfText(sheet, "2").left(), digit + shift, 0.01);
        EXPECT_NEAR(boxOfText(sheet, "3").left(), 2 * digit + shift, 0.01);
    }
}

TEST_F(MarkedText, MalformedMarkupKeepsWhatCameBeforeAndIsReportedOnce) {
    level(gridText, "a{t,1}b{g}c{h}d");
    EXPECT_THAT(surface.texts(), ElementsAre("a", "b"));
    EXPECT_THAT(user.messages(), ElementsAre("MSFlexGrid / Text: QX-Error: 0\n"));

    level(tableText, "a{t,1}b{h,x}c{h,y}d");
    EXPECT_THAT(surface.texts(), ElementsAre("a", "b"));
    // The box from the grid text above is still counted, so this call added just one despite its
    // two bad groups.
    ASSERT_EQ(user.boxes.size(), 2);
    EXPECT_THAT(user.messages()[1].toStdString(), StartsWith("Sub TEXT, Klassenmodul clsGRAFIK: QX-Error: 5\n"));
    // The font is put back even though drawing stopped at a fault.
    EXPECT_EQ(surface.font, Font());

    diagram({20, 20}, "ab{g");
    EXPECT_THAT(surface.texts(), ElementsAre("ab"));
    // In a diagram a missing comma just ends the text, whereas a bad group raises an error that
    // the caller has to handle.
    EXPECT_EQ(errorOf([&] { diagram({20, 20}, "ab{g,1"); }), Error::InvalidArgument);
}

TEST_F(MarkedText, AnyJumbleOfMarkupEndsWithOneBoxAtMost) {
    // The parts include half-open groups, signs and exponents, so they can join into negative,
    // huge or unreadable counts.
    const QStringList parts{"{", "}", ",", "{g,", "{c,", "{s,", "{t,", "1}", "9", "-", "E", "a", "\n"};
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        while (random() % 8 != 0)
            text += parts[random() % parts.size()];
        user.boxes.clear();
        level(diagramText, text);
        ASSERT_LE(user.boxes.size(), 1) << text.toStdString();
    }
}

TEST_F(MarkedText, TurnedTextRunsAndShiftsInItsOwnDirections) {
    diagram({50, 30}, "1{t,1}2", 90, Align::Middle, Align::End);
    // At 90 degrees text runs up the page: half its width moves the start down by one digit, and
    // its height moves it left by a line. A lowered piece therefore shifts to the right.
    EXPECT_THAT(piece(0).at, IsAt(50 - line, 30 + digit));
    EXPECT_THAT(piece(1).at, IsAt(50 - line + 0.35 * arialHeight(7), 30));
    EXPECT_EQ(piece(1).angle, 90);

    diagram({50, 30}, "12", -30, Align::End);
    // At -30 degrees the text runs down to the right. Its 2 digits reach 2 * cos 30 across and 2 *
    // sin 30 = 1 digit down, and the start is set back by that much.
    EXPECT_THAT(piece(0).at, IsAt(50 - 2 * digit * std::sqrt(3) / 2, 30 - digit));
}

TEST(Rotator, CountsInThePixelsOfItsDevice) {
    Recorder screen;
    QPrinter device;
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setResolution(600);
    Printer paper(device);
    // One inch, 25.4 mm, is 96 pixels on the recorder. At 600 dots per inch, 10 mm are 236.2 and
    // round to 236.
    EXPECT_EQ(clsROTATOR{.Device = &screen}.PixelX(25.4), 96);
    EXPECT_EQ(clsROTATOR{.Device = &paper}.PixelY(10), 236);
    EXPECT_EQ(errorOf([] { clsROTATOR().Label("x", {}); }), Error::MissingObject);
}

TEST_F(MarkedText, DiagramTextNeedsItsAnchorInsideTheNarrowedWindow) {
    using enum Align;
    const struct {
        QPointF anchor;
        int angle;
        Align x;
        Align y;
        bool drawn;
    } cases[] = {
        {{9.1, 9.1}, 0, Start, Start, true},
        {{9, 20}, 0, Start, Start, false},
        {{110.9 - 2 * digit, 60.9 - line}, 0, Start, Start, true},
        {{111.1 - 2 * digit, 20}, 0, Start, Start, false},
        {{20, 61.1 - line}, 0, Start, Start, false},
        {{9.1 + digit, 60.9 - line / 2}, 0, Middle, Middle, true},
        {{8.9 + digit, 20}, 0, Middle, Middle, false},
        {{110.9, 60.9}, 0, End, End, true},
        {{20, 8.9 + line}, 0, End, End, false},
        {{110.9, 60.9}, 90, Start, Start, true},
        {{qQNaN(), 20}, 0, Start, Start, false},
    };
    for (const auto& [anchor, angle, x, y, drawn] : cases) {
        diagram(anchor, "12", angle, x, y);
        EXPECT_EQ(!surface.marks().empty(), drawn) << anchor.x() << ' ' << anchor.y();
    }
}

TEST_F(MarkedText, ExponentsBecomePowersOfTen) {
    diagram({20, 20}, "2,5E+04");
    EXPECT_THAT(surface.texts(), ElementsAre("2,5*10", "+04"));
    // The count in {h,2} covers the sign and the digit. An E that does not belong to a number, as
    // in Ebene, is left alone.
    EXPECT_EQ(withRaisedExponent("1e-3"), "1*10{h,2}-3");
    EXPECT_EQ(withRaisedExponent("Ebene 1"), "Ebene 1");
}

TEST_F(MarkedText, MarkersReplaceTheirNumberButKeepItsWidth) {
    diagram({20, 20}, "{s,1}3{s,1}9{s,3}1.5a");
    EXPECT_THAT(surface.texts(), ElementsAre("a"));
    // The widths of 3, 9 and 1.5 add up to 1 + 1 + 2.5 = 4.5 digits, as the point is half as wide
    // as a digit.
    EXPECT_NEAR(piece(0).at.x(), 20 + 4.5 * digit, 0.01);
    // The two marks are the circle for 3 and the letter a; 9 and 1.5 take up room but draw
    // nothing.
    ASSERT_EQ(surface.marks().size(), 2);
    const auto circle = surface.drawn<shape::Circle>().at(0);
    EXPECT_THAT(circle.centre, IsAt(20.5, 20 + line / 2));
    EXPECT_EQ(circle.fill, Fill::Solid);
}

} // namespace
} // namespace velmora
