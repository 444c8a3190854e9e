/*
 * Works the input grid as a user does, with keys, mouse, clipboard and the row commands, and
 * compares the cells afterwards. A key or double click opens a text field or list over the cell,
 * and Enter, a click elsewhere, scrolling or a command commits its value. The commit checks the
 * value against the type and limits of the column, then formats it; a refused value keeps the
 * overlay open and shows a message. Order matters within each test, since the current cell, the
 * selection and an open overlay carry over from one step to the next.
 */
#include "shown_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using enum SPALTENTYP;
using GridEditing = ShownGrid;

TEST_F(GridEditing, ATableIsTypedInWithTheKeyboardAlone) {
    type(" ");
    press(Qt::Key_Delete);
    EXPECT_EQ(table.openOverlay(), nullptr);

    type("2,5");
    EXPECT_EQ(table.ETXT()->geometry(), grid.cellRect({1, 1}));
    // The first Enter commits the value and the second moves on. From the last column of the last
    // row it goes to column 1 of a new row, where 7,125 is typed below.
    type("\n\n");
    press(Qt::Key_Right);
    type("a b\n\n7,125\n");
    // 7,125 lies exactly between two values and is rounded to the even one, 7,12.
    EXPECT_EQ(cells(), "0|2,50|a b;1|7,12|");
    EXPECT_TRUE(grid.hasFocus());

    // With EBOH off, Enter on the last row no longer adds one.
    table.EBOH = false;
    press(Qt::Key_End);
    type("\n");
    EXPECT_EQ(grid.rows(), 3);
    press(Qt::Key_Tab);
    EXPECT_TRUE(field.hasFocus());
}

TEST_F(GridEditing, ADoubleClickOpensTheCellAndAClickElsewhereCommitsIntoIt) {
    fill("0|1,00|x;1|2,00|y");
    doubleClick({2, 1});
    ASSERT_TRUE(table.ETXT()->hasFocus());
    EXPECT_EQ(table.ETXT()->selectedText(), "2,00");
    EXPECT_TRUE(table.ETXT()->alignment().testFlag(Qt::AlignRight));
    type(" 12");
    // The value belongs to the cell where editing began, not to the one clicked: the click moves
    // the current cell to (1, 2), but 12 goes into (2, 1).
    click(at({1, 2}));
    EXPECT_EQ(cells(), "0|1,00|x;1|12,00|y");
    EXPECT_EQ(grid.current(), (Cell{1, 2}));
    EXPECT_EQ((Cell{table.EZNR(), table.ESNR()}), (Cell{2, 1}));

    doubleClick({1, 2});
    type(" 12\n");
    doubleClick({1, 1});
    press(Qt::Key_Backspace);
    type("\n");
    // The text column keeps the leading blank that the number column drops, and an emptied field
    // leaves an empty cell instead of 0,00.
    EXPECT_EQ(cells(), "0|| 12;1|12,00|y");
}

// The limits themselves are allowed, as -,5 shows. Without a minimum, or with minimum and maximum
// both 100, a plain column takes any text. An index outside the limits gets the range message even
// if it is no whole number either, as with -1,5.
TEST_F(GridEditing, ValuesAreCheckedByTheirColumn) {
    const QString range = "Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: -0,5, Maximum: 100";
    const QString noDate = "Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!";
    const struct {
        SPALTENTYP type;
        std::optional<double> min;
        QString typed, message;
    } cases[]{
        {Ordinary, -0.5, "100"},
        {Ordinary, -0.5, "-,5"},
        {Ordinary, -0.5, "100,5", "Spalte I1: " + range},
        {Ordinary, -0.5, "1e39", "Spalte I1: " + range},
        {Ordinary, -0.5, "1.000,5", "Spalte I1: Eingegeber Wert ist kein gültiges Zahlenformat!"},
        {Ordinary, std::nullopt, "text"},
        {Ordinary, 100, "text"},
        {Index2, -0.5, "2,5", "Indexspalte I1: Eingegeber Wert ist keine ganze Zahl!"},
        {Index2, -0.5, "-1,5", "Indexspalte I1: " + range},
        {Date, std::nullopt, "24.12.03"},
        {Date, std::nullopt, "31.02.03", "Datumsspalte I1: " + noDate},
        {Time, -0.5, "8:30"},
        {Time, -0.5, "25:00", "Uhrzeitspalte I1: " + noDate},
        {List, -0.5, "101", "Spalte I1: " + range},
    };
    for (const auto& [columnType, min, typed, message] : cases) {
        SCOPED_TRACE(typed.toStdString());
        // A refused value of the previous case is still open and would hold up the new columns.
        table.discardEdit();
        user.boxes.clear();
        setColumns({columnType});
        table.ELMIN = {min};
        table.ELMAX = {100};
        type(typed + '\n');
        const bool accepted = message.isEmpty();
        EXPECT_EQ(cells(), accepted ? typed : "");
        EXPECT_EQ(table.openOverlay() == nullptr, accepted);
        EXPECT_EQ(user.messages(), accepted ? std::vector<QString>() : std::vector<QString>{"MSFlexGrid / " + message});
    }
}

// The click and the three commands each try to commit 500 first, fail with one message each and
// then do nothing else.
TEST_F(GridEditing, ARefusedValueHoldsEveryCommandUntilItIsCorrected) {
    fill("0|1,00|x;1|2,00|y");
    QApplication::clipboard()->setText("9");
    type("500");
    click(at({2, 2}));
    input.insertRow();
    input.removeRow();
    input.paste();
    EXPECT_THAT(user.boxes, SizeIs(4));
    EXPECT_EQ(cells(), "0|1,00|x;1|2,00|y");
    ASSERT_TRUE(table.ETXT()->hasFocus());

    // Hiding the grid does not drop the refused value, so commit still returns false. Backspace
    // turns 500 into 50, which is accepted.
    input.hide();
    EXPECT_FALSE(input.commit());
    table.ETXT()->backspace();
    EXPECT_TRUE(input.commit());
    EXPECT_EQ(cells(), "0|50,00|x;1|2,00|y");
}

TEST_F(GridEditing, ScrollingCommitsAndARefusedValueKeepsItsCellInView) {
    grid.setRows(100);
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_Left);
    QScrollBar& bar = *grid.verticalScrollBar();
    type("5");
    bar.setValue(0);
    EXPECT_EQ(grid.text(99, 1), "5,00");

    // Typing first scrolls back to the current cell, which the bar had left out of view.
    type("x");
    EXPECT_EQ(bar.value(), bar.maximum());
    // Both ways to scroll, setting the bar and clicking on it, are refused with a message each,
    // and the view returns to the open cell.
    bar.setValue(3);
    click(bar.mapTo(&window, QPoint(5, 5)));
    EXPECT_THAT(user.boxes, SizeIs(2));
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(table.ETXT()->geometry(), grid.cellRect({99, 1}));
}

TEST_F(GridEditing, ADoubleClickOnAHalfShownRowOpensThatRow) {
    grid.setRows(100);
    // The height cuts row 5 short. If the first click scrolled it fully into view, the second
    // would hit a different row.
    input.resize(300, grid.headerHeight() + 5 * grid.dataRowHeight() - 2);
    doubleClick({5, 1});
    type("1\n");
    EXPECT_EQ(grid.text(5, 1), "1,00");
}

TEST_F(GridEditing, AListColumnOffersItsItems) {
    setColumns({List, List});
    table.ELCBO(0, {"Geschiebemergel", "Sand", "Ton"});
    table.ELCBO(1, {"1"});
    fill("Sand|1");
    doubleClick({1, 0});
    EXPECT_EQ(table.ECBO()->lineEdit()->selectedText(), "Sand");
    EXPECT_GT(table.ECBO()->view()->minimumWidth(), grid.fontMetrics().horizontalAdvance("Geschiebemergel"));
    press(Qt::Key_Down);
    type("\n");
    press(Qt::Key_Right);
    // Typing in a list column goes on after the text in the cell: 1, then 2 and 3, gives 123. The
    // typed text does not become an item of the list.
    type("2");
    EXPECT_EQ(table.ECBO()->count(), 1);
    type("3\n");
    EXPECT_EQ(cells(), "Ton|123");
    EXPECT_TRUE(grid.hasFocus());
}

TEST_F(GridEditing, TheSelectionIsCopiedFromWhicheverCornerItWasMade) {
    fill("0|1,00|x;1|2,00|y;2|3,00|z");
    const auto copied = [&] {
        press(Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    };
    // Dragged from the lower right to the upper left, the block is still copied from top to bottom
    // and left to right, with a tab between columns and a carriage return between rows but none at
    // the end.
    drag(at({3, 2}), at({2, 1}));
    EXPECT_EQ(copied(), "2,00\ty\r3,00\tz");
    // The corner where the drag began stays and the other moves from column 1 to 2, so only column
    // 2 is left.
    press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(copied(), "y\rz");
    // The point lies left of the cell, on the index column, and selects the whole row. The index
    // itself is not copied.
    click(at({1, 1}, -0.5));
    EXPECT_EQ(copied(), "1,00\tx");
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(copied(), "1,00\tx\r2,00\ty\r3,00\tz");
}

// Cells (1, 1) to (2, 2) are selected, so a third field or line is ignored. An empty line empties
// the first cell of its row and leaves y, for which it has no field. A value over the limit
// changes nothing. The 9 outside the selection still becomes 9,00, as the whole table is formatted
// afterwards.
TEST_F(GridEditing, APastedBlockFillsOnlyTheSelectionWhicheverLineEndsItHas) {
    const std::pair<const char*, const char*> cases[]{
        {"1\ta\r2.5\tb", "0|1,00|a;1|2,50|b;2|9,00|z"},
        {"1\ta\n2,5\tb\n", "0|1,00|a;1|2,50|b;2|9,00|z"},
        {"1\ta\r\n2,5\tb\r\n", "0|1,00|a;1|2,50|b;2|9,00|z"},
        {"1\t\textra\n\n3\tc\n", "0|1,00|;1||y;2|9,00|z"},
        {"500\r\n", "0|7,00|x;1|8,00|y;2|9,00|z"},
        {"", "0|7,00|x;1|8,00|y;2|9,00|z"},
    };
    for (const auto& [block, expected] : cases) {
        fill("0|7|x;1|8|y;2|9|z");
        click(at({1, 1}));
        click(at({2, 2}), Qt::ShiftModifier);
        QApplication::clipboard()->setText(block);
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(cells(), expected) << block;
    }
}

TEST_F(GridEditing, DraggingTheHandleFillsDownAndToTheRight) {
    const QString start = "0|1,00|x;1|2,00|y;2|3,00|z";
    fill(start);
    // Nothing here may fill: 0.8 falls short of the handle, the next drag starts on it but goes
    // upwards, and the last click holds Shift.
    drag(at({1, 1}, 0.8), at({3, 2}));
    drag(at({3, 1}, 0.9), at({1, 2}));
    click(at({1, 1}));
    click(at({3, 1}, 0.9), Qt::ShiftModifier);
    EXPECT_EQ(cells(), start);

    // The drag ends far outside the grid, and filling stops at the last row and column.
    drag(at({2, 1}, 0.9), at({3, 2}) + QPoint(100, 100));
    EXPECT_EQ(cells(), "0|1,00|x;1|2,00|2,00;2|2,00|2,00");
    EXPECT_EQ(grid.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(GridEditing, RowsComeAndGoDownToTheEmptyTableAndTheCoupledGridFollows) {
    InputGrid other(run, 5);
    other.table.ELSTYP({Index1, Ordinary});
    setCells(other.msgFLX, "0|p;1|q");
    table.EFLXK(&other.table);
    fill("0|1,00|x;1|2,00|y");
    click(at({2, 2}));
    type("w");
    // The open w is committed to its row first, and then the new row goes in above it.
    input.insertRow();
    EXPECT_EQ(cells(), "0|1,00|x;1||;2|2,00|w");
    press(Qt::Key_Down);
    type("\n");
    // The coupled grid inserts at its own position, so its first blank row comes before p, while
    // here it came second. The row added by Enter is the last in both.
    EXPECT_EQ(cellsOf(other.msgFLX), "0|;1|p;2|q;3|");

    click(at({1, 1}));
    for (int removed = 0; removed < 2; ++removed)
        input.removeRow();
    EXPECT_EQ(cells(), "0|2,00|w;1||");
    input.insertRow();
    for (int removed = 0; removed < 3; ++removed)
        input.removeRow();
    // The table is already empty here, so neither the surplus removal nor the paste may change it.
    // One blank row remains as its form, disabled and in the colour of the fixed cells.
    input.paste();
    EXPECT_EQ(cells(), "0||");
    EXPECT_FALSE(grid.isEnabled() || other.msgFLX.isEnabled());
    EXPECT_EQ(window.grab().toImage().pixelColor(at({1, 1})), grid.fixedColour());

    input.insertRow();
    // The first insertion only brings the remaining blank row back into use and does not add a
    // second one.
    EXPECT_EQ(cells(), "0||");
    EXPECT_TRUE(grid.isEnabled() && other.msgFLX.isEnabled());
    EXPECT_EQ(window.grab().toImage().pixelColor(at({1, 2})), Qt::white);
    EXPECT_THAT(user.boxes, ElementsAre());
}

} // namespace
} // namespace velmora
