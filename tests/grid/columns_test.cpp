/*
 * Checks how a clsFLX table sets up and fills the columns of its grid: index numbers, number
 * formats, elapsed times, header texts, fonts and the row filter. The tests set lists such as
 * ELFORMAT or ELST2 on the fixture's table, run a command and compare what the grid then shows.
 * Cell contents are written as one string, with | between columns and ; between data rows, the
 * header row left out. Messages gather in user.boxes, while user.answers and user.inputs hold the
 * replies prepared for them, so a test empties or sets these before the step it looks at.
 */
#include "platform/gui/picture_widget.h"
#include "platform/gui/units.h"
#include "shown_grid.h"

#include <QApplication>
#include <QComboBox>

namespace velmora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using enum SPALTENTYP;
using GridColumns = ShownGrid;

TEST_F(GridColumns, BindingAndNewWidthsResetTheLists) {
    GridControl designed(0);
    designed.setColumns(3);
    designed.setRows(5);
    clsFLX fresh(run);
    fresh.EFLX(&designed);
    // Binding keeps the three columns but cuts the five rows down to the header and one empty data
    // row.
    EXPECT_EQ(cellsOf(designed), "||");
    EXPECT_EQ(designed.columnTwips(2), 850);
    EXPECT_EQ(designed.text(0, 2), "I3");
    EXPECT_TRUE(fresh.EBOH);
    EXPECT_EQ(fresh.EDET, -1);
    EXPECT_EQ(fresh.EFLXK().EFLX(), nullptr);

    table.ELST2 = {"a", "b"};
    table.ELA({ColumnAlignment::Left, ColumnAlignment::Centre, ColumnAlignment{7}});
    EXPECT_EQ(grid.alignment(1), Qt::AlignHCenter);
    EXPECT_EQ(grid.alignment(2), Qt::AlignRight);
    // Widths are given in millimetres: 12.5 / 25.4 * 1440 is 708.7, so 709 twips. Two widths also
    // make two columns, with new tooltips and formats and right alignment again, while ELST2 stays
    // as it was.
    table.ELSB({12.5, 20});
    EXPECT_EQ(grid.columnTwips(0), 709);
    EXPECT_EQ(grid.fixedColumns(), 0);
    EXPECT_EQ(grid.alignment(1), Qt::AlignRight);
    EXPECT_THAT(table.ELSTTT, ElementsAre("SpaltenNr.1", "SpaltenNr.2"));
    EXPECT_THAT(table.ELFORMAT, ElementsAre("", ""));
    EXPECT_THAT(table.ELST2, ElementsAre("a", "b"));
}

// starts has one entry for each index level, but ends begins with the second level, as the first
// has no end. With starts 1, 2 and end 4 the second level runs 2, 3, 4, a cycle of 3, and then the
// first goes up to 2. A level whose predecessor is missing is not numbered.
TEST_F(GridColumns, IndexLevelsRollOver) {
    const struct {
        std::vector<SPALTENTYP> types;
        std::vector<int> starts, ends;
        int fixedColumns, cycle;
        const char* numbers;
    } cases[]{
        {{Index1, Ordinary}, {3}, {}, 1, 1, "3|;4|;5|;6|;7|"},
        {{Index1, Index2, Ordinary}, {0, 0}, {1}, 2, 2, "0|0|;0|1|;1|0|;1|1|;2|0|"},
        {{Index1, Index2, Ordinary}, {1, 2}, {4}, 2, 3, "1|2|;1|3|;1|4|;2|2|;2|3|"},
        {{Index1, Index2, Index3, Ordinary}, {1, 0, 0}, {1, 1}, 3, 4, "1|0|0|;1|0|1|;1|1|0|;1|1|1|;2|0|0|"},
        {{Index1, Index3}, {}, {}, 1, 1, "0|;1|;2|;3|;4|"},
        {{Ordinary, Index2}, {}, {}, 0, 1, "|;|;|;|;|"},
    };
    for (const auto& [types, starts, ends, fixedColumns, cycle, numbers] : cases) {
        SCOPED_TRACE(numbers);
        setColumns(types);
        table.ELINDEXMIN(starts);
        table.ELINDEXMAX(ends);
        EXPECT_EQ(grid.fixedColumns(), fixedColumns);
        // Setting the limits leaves the header and one full cycle of rows.
        EXPECT_EQ(grid.rows(), 1 + cycle);
        // Five data rows are more than the longest cycle of 4, so each numbered case shows what
        // follows its first cycle.
        grid.setRows(6);
        table.NUMMERIEREN();
        EXPECT_EQ(cells(), numbers);
    }
}

TEST_F(GridColumns, ARefreshFormatsNumbersOnlyAndNoticesEveryChange) {
    // The typed index numbers are overwritten. Column 2 has no format yet, so its 2 and 0.5 stay
    // as they are, and abc stays in spite of the format of its column.
    fill("9|2|2;9||;9|abc|0.5");
    table.AKTUALISIEREN();
    EXPECT_EQ(cells(), "0|2,00|2;1||;2|abc|0.5");
    // The indexes of the matrix are those of the grid: 1.5 stands at [2][1] and lands in row 2,
    // column 1.
    table.EMATRIX(2, 1, {{}, {}, {0, 1.5F}});
    table.ELFORMAT[2] = "0.0";
    table.AKTUALISIEREN();
    EXPECT_EQ(cells(), "0|2,00|2,0;1|1,50|;2|abc|0,5");
    EXPECT_EQ(table.EMATRIX(3, 2), "0,5");
}

// With reference -1 each row counts from the one before: 09:15 to 09:00:30 is -14.5 minutes. With
// 0 all count from the first row, and a row without a time keeps its typed 7. With 2 the count
// starts again whenever the text in column 2 changes, even back to an earlier one. Dates alone
// count in days, over 29 February here. Date and time count in minutes, and an unreadable time
// leaves the whole day, 1440.
TEST_F(GridColumns, ElapsedTimeCountsFromItsReferenceRow) {
    const struct {
        SPALTENTYP second, third;
        int reference;
        const char *rows, *elapsed;
    } cases[]{
        {Time, Ordinary, -1, "|08:00;|08:30;|09:15;|09:00:30", "0 30,0 45,0 -14,5"},
        {Time, Ordinary, 0, "|08:00;|08:30;7|;|09:15", "0 30,0 7,0 75,0"},
        {Time, Ordinary, 2, "|8:00|A;|8:10|A;|8:30|B;|8:35|B;|9:00|B;|9:30|A", "0 10,0 0,0 5,0 30,0 0,0"},
        {Date, Ordinary, -1, "|27.02.2024;|01.03.2024", "0 3,0"},
        {Date, Time, -1, "|31.12.03|23:00;|01.01.04|01:00;|02.01.04|?", "0 120,0 1440,0"},
    };
    for (const auto& [second, third, reference, rows, elapsed] : cases) {
        setColumns({Elapsed, second, third});
        table.ELFORMAT[0] = "0.0";
        table.EDET = reference;
        fill(rows);
        table.AKTUALISIEREN();
        QStringList values;
        for (int row = 1; row < grid.rows(); ++row)
            values << grid.text(row, 0);
        EXPECT_EQ(values.join(' '), elapsed) << rows;
    }
}

TEST_F(GridColumns, FailuresAreReportedStepByStep) {
    const auto titles = [&] {
        std::vector<QString> found;
        // Taking the boxes out leaves the list empty, so each check sees only the messages since
        // the last one.
        for (const Box& box : std::exchange(user.boxes, {}))
            found.push_back(box.title);
        return found;
    };
    table.ELST1({"only"});
    // One title for three columns fails once for each of the two missing ones. Cancel at the first
    // message, below, ends the call there.
    EXPECT_THAT(titles(), ElementsAre("MSFlexGrid / LST1", "MSFlexGrid / LST1"));
    EXPECT_EQ(grid.text(0, 0), "only");
    user.answers = {Answer::Cancel};
    table.ELST1({"only"});
    EXPECT_THAT(titles(), SizeIs(1));

    table.ELINDEXMAX({200, 200});
    table.EMATRIX(9, 0);
    EXPECT_THAT(titles(), ElementsAre("MSFlexGrid / ELINDEXMAX", "MSFlexGrid / EMATRIX"));

    clsFLX unbound(run);
    unbound.ELSB({15});
    unbound.ELSTYP({Ordinary});
    unbound.AKTUALISIEREN();
    unbound.BEARBEITEN();
    unbound.ZEILEENTFERNEN();
    // Without a grid each of the five calls has to end in exactly one message under its own title.
    EXPECT_THAT(titles(), ElementsAre("MSFlexGrid / LSB", "LSTYP - FlexGrid", "MSFlexGrid / Aktulisieren",
                                      "MSFlexGrid / Bearbeiten", "MSFlexGrid / Zeile eintfernen"));
}

TEST_F(GridColumns, TheFontReachesOverlaysAndHeaderHeight) {
    EXPECT_EQ(grid.headerHeight(), grid.dataRowHeight());
    const int smallRow = grid.dataRowHeight();
    table.ELST2 = {"", "[°]", ""};
    table.SCHRIFTEINSTELLUNGEN("", 18, true, false, true, colour::red);
    EXPECT_GT(grid.dataRowHeight(), smallRow);
    // One filled entry in ELST2 is enough to give the whole header a second line.
    EXPECT_EQ(grid.headerHeight(), 2 * grid.dataRowHeight());
    for (const QWidget* control : std::initializer_list<QWidget*>{&grid, table.ETXT(), table.ECBO()}) {
        EXPECT_TRUE(control->font().bold() && control->font().italic() && !control->font().underline());
        EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::Text), toQColor(colour::red));
    }
    table.SCHRIFTEINSTELLUNGEN("", 0, false, false, false, -1);
    EXPECT_EQ(grid.textColour(), Qt::black);
}

TEST_F(GridColumns, HeadersAndTooltipsStayOverTheirColumnsWhileScrolling) {
    const PictureWidget& header = *table.EPIC();
    table.BESCHRIFTEN();
    EXPECT_EQ(header.width(), 3 * 57);
    // Three columns of 57 pixels end at 2565 twips, at 15 twips a pixel, so 2580 lies just beyond
    // the last one.
    table.TOOLTIP(3 * 860, 0);
    EXPECT_EQ(grid.toolTip(), "");

    setColumns({Index1, Ordinary, Ordinary, Ordinary, Ordinary, Ordinary, Ordinary, Ordinary});
    table.ELST1({"A", "B", "C", "D", "E", "F", "G", "{g,1}d"});
    table.BESCHRIFTEN();
    // The visible 296 pixels hold 5.2 columns of 57, so six titles are drawn, the last one cut
    // off.
    EXPECT_THAT(header.picture().texts(), ElementsAre("A", "B", "C", "D", "E", "F"));
    EXPECT_EQ(header.width(), 300 - 4);

    table.ELST2 = clsFLX::Texts(8, "m");
    table.SCHRIFTEINSTELLUNGEN();
    grid.setRows(50);
    QApplication::processEvents();
    EXPECT_EQ(header.width(), 300 - 21);
    press(Qt::Key_End);
    const auto texts = header.picture().drawn<shape::Text>();
    // Four visible columns with two header lines each: even entries are the titles, odd ones the m
    // below them. The fixed column A stays while the others scroll.
    ASSERT_THAT(texts, SizeIs(8));
    EXPECT_EQ(texts[0].text + texts[2].text + texts[4].text, "AFG");
    EXPECT_EQ(shownText(texts[6].font, texts[6].text), "δ");
    const double middleOfG = texts[4].at.x() + textWidth(texts[4].font, "G") / 2;
    EXPECT_NEAR(header.x() + middleOfG * pixelsPerMillimetre, grid.cellRect({1, 6}).center().x(), 3);
    EXPECT_NEAR(texts[5].at.y() * pixelsPerMillimetre, grid.headerHeight() / 2.0, 0.1);

    // This position is just right of the fixed column, where F, the sixth column, now stands.
    table.TOOLTIP(900, 0);
    EXPECT_THAT((std::array{grid.toolTip(), header.toolTip()}), Each("SpaltenNr.6"));
}

// The inputs are first row, last row and a divisor. The expected rows fit a step of (last - first)
// / divisor, rounded half to even, with rows of the range kept when the step divides their number.
// From 1 to 6 by 2 gives 2.5, so 2, and keeps b, d, f; from 1 to 8 gives 3.5, so 4, and keeps d
// and h. Rows outside the range stay.
TEST_F(GridColumns, TheRowFilterKeepsEveryNthRowOfItsRange) {
    const QString badLast = "Ungültige Angabe für die Nummer der letzten Zeile!";
    const struct {
        std::deque<QString> inputs;
        std::deque<Answer> answers;
        QString kept;
        std::vector<QString> warnings;
    } cases[]{
        {{"1", "6", "2"}, {}, "bdfghi"},
        {{"1", "8", "2"}, {}, "dhi"},
        {{"3,9", "9", "2"}, {}, "abcfi"},
        {{"1", "8.000", "3", "2"}, {}, "abcdefghi", {badLast}},
        {{"x", "1", "", "9", "9", "0", "4"},
         {},
         "bdfh",
         {"Ungültige Angabe für die Nummer der ersten Zeile!", badLast, badLast, badLast}},
        {{}, {Answer::Cancel}, "abcdefghi", {badLast}},
        {{"7", "11", "2"}, {}, "abcdefh", {"QX-Error: 9\nIndex außerhalb des Bereichs"}},
    };
    for (const auto& [inputs, answers, kept, warnings] : cases) {
        fill("||a;||b;||c;||d;||e;||f;||g;||h;||i");
        user.inputs = inputs;
        user.answers = answers;
        table.ZEILENFILTER();
        QString letters;
        for (int row = 1; row < grid.rows(); ++row)
            letters += grid.text(row, 2);
        EXPECT_EQ(letters, kept);
        std::vector<QString> shown;
        for (const Box& box : std::exchange(user.boxes, {}))
            if (box.title == "MSFlexGrid / Zeilenfilter")
                shown.push_back(box.text);
        EXPECT_EQ(shown, warnings) << kept.toStdString();
    }
    // The last case breaks off with an error beyond row 9, yet g and i stay removed and the seven
    // rows left are numbered from 0 again.
    EXPECT_EQ(grid.text(7, 0), "6");
}

} // namespace
} // namespace velmora
