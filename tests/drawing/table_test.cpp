/*
 * Checks the table drawing through the shapes it leaves on a recording surface: frames, borders,
 * cell texts, markers, statistics, scrolling and reported faults. The fixture sets the margins and
 * the row height, and setColumns adds the columns, without which nothing is drawn. Blocks are
 * stacked by successive TABELLE calls, so their order matters: statistics need a body before them,
 * and title and footnote are placed around what has been drawn. The scroll bar's value and
 * visibility carry over from one drawing to the next, which several tests rely on.
 */
#include "drawing/clsTABELLE.h"
#include "support/gui/geometry.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TableBlock;

/// Rows are 4 mm high with 1 mm around a block, and the table's corner is at (12, 25).
class Table : public testing::Test {
protected:
    Table() {
        table.EOBJEKT(surface);
        table.EXDL = 10;
        table.EYDO = 20;
        table.ERL = 2;
        table.ERO = 5;
        table.ERZ = 1;
        table.EZH = 4;
    }

    // Gives each column a width of 20 mm, so with the corner at x = 12 the column centres are 22,
    // 42, 62 and so on. Borders and statistics flags are left as they are.
    void setColumns(int count, CellAlignment alignment, const QString& format = {}) {
        table.ELSB(std::vector<float>(count, 20));
        table.ELA.assign(count, alignment);
        table.ELFORMAT.assign(count, format);
    }

    QRectF box(const QString& text) const { return boxOfText(surface, text); }

    /// Draws a header of one row and a body that counts its rows; returns the body's texts.
    QString drawCounting(Surface& target, int rows) {
        setColumns(1, CellAlignment::Left);
        TABELLENMATRIX body(1);
        for (int row = 0; row < rows; ++row)
            body.addRow({row});
        target.clear();
        table.EOBJEKT(target);
        // The table keeps working with the fixture's bar, whose value chooses the rows and which
        // the drawing shows or hides.
        table.EYBALKEN = &bar;
        table.TABELLE({{""}});
        table.TABELLE(body, Body);
        const std::vector<QString> texts = target.texts();
        return QStringList(texts.begin(), texts.end()).join(' ');
    }

    ScriptedUser user;
    /// 5 above, a header of 6, 1 + 8 * 4 for eight rows, 2.5 below and 1 to spare.
    Recorder surface{{100, 47.5}};
    // Declared before bar so that the child is destroyed first; a Qt parent destroyed earlier
    // would delete a child that is a member of this fixture.
    QWidget parent;
    ScrollBar bar{Qt::Vertical, &parent};
    clsTABELLE table{user};
};

TEST_F(Table, BlocksStackInDoubleFramesBetweenTitleAndFootnote) {
    // One column more than the rows have cells: the frames are 60 mm wide and not 80, so the
    // unused column takes no space.
    setColumns(4, CellAlignment::Centre);
    table.ELGIT = {ColumnRule::Double, ColumnRule::None};
    // Spaces the rows by 1.5 * 4 = 6 mm. The body of two rows is therefore 1 + 4 + 6 + 1 = 12 mm
    // high, while the blocks of one row keep their 6 mm.
    table.EZA = 1.5;
    // A value outside the named blocks is drawn in the same way as a header.
    table.TABELLE({{"a", "b", "c"}}, static_cast<TableBlock>(5));
    table.TABELLE({{1, 2, 3}, {4, 5, 6}}, Body);
    table.TABELLE({{"s", "", ""}}, TableBlock::Statistics);
    table.TITEL("Titel");
    table.FUSSNOTE("Note");

    std::vector<QRectF> frames;
    for (const auto& rectangle : surface.drawn<shape::Rectangle>())
        frames.push_back(rectangle.area);
    // For each block the inner frame comes first and then one 0.5 mm outside it. The next block
    // starts on the outer frame of the one above: 25 + 6 + 0.5 = 31.5.
    EXPECT_THAT(frames, ElementsAre(Covers(12, 25, 60, 6), Covers(11.5, 24.5, 61, 7), Covers(12, 31.5, 60, 12),
                                    Covers(11.5, 31, 61, 13), Covers(12, 44, 60, 6), Covers(11.5, 43.5, 61, 7)));
    EXPECT_THAT(surface.lines(), ElementsAre(RunsBetween(32, 25, 32, 31), RunsBetween(32.5, 25, 32.5, 31),
                                             RunsBetween(32, 31.5, 32, 43.5), RunsBetween(32.5, 31.5, 32.5, 43.5),
                                             RunsBetween(32, 44, 32, 50), RunsBetween(32.5, 44, 32.5, 50)));
    EXPECT_EQ(table.HOEHE(), 18);
    EXPECT_THAT(box("c").center(), IsAt(62, 28.5));
    EXPECT_THAT(box("5").center(), IsAt(42, 41));
    EXPECT_THAT(box("s").center(), IsAt(22, 47));
    EXPECT_THAT(box("Titel").bottomLeft(), IsAt(12, 22.5));
    EXPECT_THAT(box("Note").topLeft(), IsAt(13.5, 51.5));
}

TEST_F(Table, HeaderCellsSpanTheBordersThatLeaveTheirRowOut) {
    setColumns(3, CellAlignment::Left);
    table.ELGIT.assign(2, ColumnRule::Single);
    // The first border is left out of both header rows and the second out of the first row. "all"
    // thus spans 60 mm around x = 42, and "two" spans 40 mm around x = 32.
    table.ELGITLEER = {2, 1};
    // The cells swallowed by a span, here "-", are not drawn, nor is the fourth cell, for which
    // there is no column.
    table.TABELLE({{"all", "-", "-", "extra"}, {"two", "-", "one", "extra"}});

    EXPECT_THAT(surface.texts(), ElementsAre("all", "two", "one"));
    EXPECT_THAT(box("all").center(), IsAt(42, 28.5));
    EXPECT_THAT(box("two").center(), IsAt(32, 32.5));
    EXPECT_THAT(box("one").center(), IsAt(62, 32.5));
    EXPECT_THAT(surface.lines(), ElementsAre(RunsBetween(52, 31, 52, 35)));
}

TEST_F(Table, NumbersLineUpOnTheLocalesSeparator) {
    setColumns(1, CellAlignment::Decimal, "#0.00");
    for (const auto& [name, wide, narrow] : {std::tuple{"de_DE", "-1234,50", "7,00"}, {"en_US", "-1234.50", "7.00"}}) {
        const ScopedLocale locale(name);
        // The surface is not cleared between the locales; the texts differ in their separator, so
        // box() still finds the right one.
        table.TABELLE({{-1234.5}, {7}}, Body);
        // The separator ends 0.85 mm right of the centre, and two digits follow.
        for (const char* number : {wide, narrow})
            EXPECT_NEAR(box(number).right(), 22.85 + 2 * arialWidth(556.2, 8), 0.01) << number;
    }
}

TEST_F(Table, CellsFollowTheirColumnsFormatAndAlignment) {
    setColumns(3, CellAlignment::Left, "#0.0");
    table.ELFORMAT[1] = "";
    // The last alignment is none of the known ones, and its column stays blank.
    table.ELA = {CellAlignment::Left, CellAlignment::Right, static_cast<CellAlignment>(4)};
    table.TABELLE({{-0.04F, 2.25F, 1}, {"-", "1.50", 1}, {Null(), Null(), 1}, {Value(), Value(), 1}, {"3", "", 1}},
                  Body);

    // -0.04 is rounded to zero without keeping a minus sign, and the text "3" is formatted like a
    // number, while "1.50" stays as typed. Null and empty values draw nothing.
    EXPECT_THAT(surface.texts(), ElementsAre("0,0", "2,25", "-", "1.50", "3,0"));
    EXPECT_NEAR(box("0,0").left(), 13.5, 0.01);
    EXPECT_NEAR(box("2,25").right(), 50.5, 0.01);
}

TEST_F(Table, MarkersHaveTheirOwnColoursAndLeaveThePenAlone) {
    setColumns(6, CellAlignment::Left, "SYMBOL");
    table.LINIENEINSTELLUNGEN(LineStyle::Solid, 0, colour::grey);
    table.TABELLE({{3, "5", 7, 8, 1.5, Value()}}, Body);

    // Two frames and three markers: 3, "5" and 7 have a marker, even when given as text, but 8,
    // 1.5 and the empty value have none.
    ASSERT_EQ(surface.marks().size(), 2 + 3);
    const auto circle = surface.drawn<shape::Circle>().at(0);
    EXPECT_THAT(circle.centre, IsAt(22, 28));
    EXPECT_EQ(circle.pen.colour, rgb(255, 0, 0));
    EXPECT_THAT(surface.lines().at(1), RunsBetween(42.7, 28.33, 42, 27.33));
    EXPECT_EQ(surface.lines().at(1).pen.colour, rgb(0, 180, 0));
    EXPECT_EQ(surface.drawn<shape::Dot>().at(0).pen.colour, colour::black);
    // The markers change the pen for themselves and put the caller's colour back.
    EXPECT_EQ(surface.pen.colour, colour::grey);
}

TEST_F(Table, StatisticsComeFromTheLastBodyAndReachTheCallersMatrix) {
    setColumns(4, CellAlignment::Left, "0.0");
    table.ELMW = {false, true, true, true};
    TABELLENMATRIX figures{{"m", "", "", ""}, {"s"}, {"v"}};
    // No body has been drawn yet, so there are no values to compute from.
    EXPECT_EQ(errorOf([&] { table.TABELLE(figures, TableBlock::Statistics); }), Error::OutOfRange);

    // Column 1 gives mean 4, deviation 2 (the squares 4 + 0 + 4 divided by 3 - 1) and ratio 0.5.
    // Column 2 contains a 0 and gets dashes. Column 3 has large values close together: their
    // squares exceed the precision of a float, so a sum of squares in float would lose the
    // deviation of 1.
    table.TABELLE({{"x", 2, 2, 100'001}, {"y", 4, 0, 100'002}, {"z", 6, 6, 100'003}}, Body);
    surface.clear();
    table.TABELLE(figures, TableBlock::Statistics);
    EXPECT_THAT(surface.texts(),
                ElementsAre("m", "4,0", "-", "100002,0", "s", "2,0", "-", "1,0", "v", "0,5", "-", "0,0"));
    // The first index is the column. The results are written into the matrix passed in, which also
    // widens the rows given as a label alone.
    EXPECT_EQ(figures(1, 2), Value(0.5F));

    // A single value has deviation 0 instead of a division by n - 1 = 0. The mean of 1 and -1 is
    // 0, and the ratio to it cannot be formed.
    EXPECT_THAT(STATISTIK({{3}}, 0), ElementsAre(3.0F, 0.0F, 0.0F));
    EXPECT_EQ(errorOf([] { STATISTIK({{1}, {-1}}, 0); }), Error::DivisionByZero);
    EXPECT_EQ(errorOf([] { STATISTIK({{1}, {"x"}}, 0); }), Error::TypeMismatch);
}

TEST_F(Table, ScrollBarAppearsForALongBodyAndChoosesItsRows) {
    EXPECT_EQ(drawCounting(surface, 20), "0 1 2 3 4 5 6 7");
    EXPECT_TRUE(bar.shown());
    // The height is what remains of the surface: 47.5 - 11.5 - 2.5 = 33.5.
    EXPECT_THAT(bar.area(), Covers(23.5, 11.5, 5, 33.5));
    EXPECT_EQ(table.HOEHE(), 6 + 34);

    // The bar runs from 0 to 10000 whatever the number of rows. Of 20 rows 12 are out of view, and
    // half of them gives 6 as the first row.
    bar.setValue(5000);
    EXPECT_EQ(drawCounting(surface, 20), "6 7 8 9 10 11 12 13");
    EXPECT_NEAR(box("6").center().y(), 35, 0.01);
    bar.setValue(10'000);
    drawCounting(surface, 40'000);
    EXPECT_EQ(std::pair(table.EEZ, table.ELZ), std::pair(39'992, 39'999));

    bar.setValue(0);
    EXPECT_EQ(drawCounting(surface, 7), "0 1 2 3 4 5 6");
    EXPECT_FALSE(bar.shown());

    // The bar would be 16 - 11.5 - 2.5 = 2 mm high, which leaves no room for a row; at 13 mm the
    // height becomes negative and is refused.
    Recorder low({100, 16});
    EXPECT_EQ(drawCounting(low, 20), "");
    Recorder tooLow({100, 13});
    EXPECT_EQ(errorOf([&] { drawCounting(tooLow, 20); }), Error::InvalidProperty);
}

TEST_F(Table, PaperShowsTheRowsInViewOnScreenAndAllRowsWithoutTheBar) {
    Recorder paper({297, 210}, Medium::Paper);
    EXPECT_EQ(drawCounting(paper, 10), "0 1 2 3 4 5 6 7 8 9");

    // On screen the rows stand on the lines 16, 20, ... 44, below which 45 mm are free: eight rows are in view,
    // and paper must not lose the last of them at the top of the bar, nor the first at its bottom.
    EXPECT_EQ(drawCounting(surface, 20), "0 1 2 3 4 5 6 7");
    // The paper could hold all 20 rows, but the bar is still shown from the drawing on screen just
    // before, so its selection applies.
    EXPECT_EQ(drawCounting(paper, 20), "0 1 2 3 4 5 6 7");
    bar.setValue(10'000);
    EXPECT_EQ(drawCounting(surface, 20), "12 13 14 15 16 17 18 19");
    EXPECT_EQ(drawCounting(paper, 20), "12 13 14 15 16 17 18 19");
}

TEST_F(Table, RowHeightIsTakenFromTheFontOnlyOnce) {
    setColumns(1, CellAlignment::Left);
    // Zero asks for the height of the current font. The first drawing stores it in EZH, so the
    // larger font of the second round no longer changes it.
    table.EZH = 0;
    for (const int size : {10, 20}) {
        table.SCHRIFTEINSTELLUNGEN("", size);
        table.TABELLE({{"a"}});
        EXPECT_NEAR(table.EZH, arialHeight(10), 0.01);
    }
}

TEST_F(Table, AFaultThatRepeatsFromCellToCellShowsOneBoxPerDrawing) {
    setColumns(2, CellAlignment::Left);
    // "a{g" occurs three times and "b{t,x}" twice, yet each fault is reported once. The text
    // before the faulty markup is still drawn.
    const TABELLENMATRIX body{{"a{g", "a{g"}, {"a{g", "b{t,x}"}, {"b{t,x}", "c"}};
    const QString title = "Sub TEXT, Klassenmodul clsGRAFIK: ";
    const std::vector<QString> once{title + "QX-Error: 0\n", title + "QX-Error: 5\nUngültiger Wert: b{t,x}"};
    table.TABELLE(body, Body);
    EXPECT_EQ(user.messages(), once);
    EXPECT_THAT(surface.texts(), ElementsAre("a", "a", "a", "b", "b", "c"));

    user.boxes.clear();
    // What has been reported is forgotten when a new drawing starts, so the same two boxes appear
    // again.
    table.TABELLE(body, Body);
    EXPECT_EQ(user.messages(), once);
}

TEST_F(Table, MissingSettingsAreReported) {
    surface.name = "picBILD31";
    table.TABELLE({{"a"}});
    EXPECT_THAT(surface.marks(), IsEmpty());
    // The unknown style is reported, but width and colour still take effect.
    table.LINIENEINSTELLUNGEN(static_cast<LineStyle>(9), 0.5, colour::red);
    EXPECT_EQ(surface.pen, (Pen{.width = 0.5, .colour = colour::red}));
    clsTABELLE(user).SCHRIFTEINSTELLUNGEN();
    EXPECT_THAT(user.messages(),
                ElementsAre("Tabelle: Angabe der Spaltenbreiten in Objekt picBILD31 fehlt !",
                            "Linieneinstellungen: QX-Error 380\n" + Failure(Error::InvalidProperty).description(),
                            "Schrifteinstellungen: QX-Error:91\n" + Failure(Error::MissingObject).description()));

    setColumns(2, CellAlignment::Decimal);
    EXPECT_EQ(errorOf([&] { table.TABELLE({{1, 2}}, Body); }), Error::DivisionByZero);
    // One alignment for two columns: the missing entry is an error and not replaced by a default.
    table.ELA = {CellAlignment::Left};
    EXPECT_EQ(errorOf([&] { table.TABELLE({{1, 2}}, Body); }), Error::OutOfRange);
}

} // namespace
} // namespace velmora
