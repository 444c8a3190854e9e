/*
 * Sets up a window with a grid and a text field and drives it with synthetic keys and mouse
 * events. Cells go in and out as one text, so a test can compare a whole grid at once. Mouse
 * points are in window coordinates, as at() yields them, because the events are sent to the window
 * and Qt finds the widget below.
 */
#include "shown_grid.h"

#include <QApplication>
#include <QTest>

namespace velmora {

QString cellsOf(const GridControl& grid) {
    QStringList rows;
    // Row 0 holds the headers and is left out, so a grid without data rows gives an empty text.
    for (int row = 1; row < grid.rows(); ++row) {
        QStringList texts;
        for (int column = 0; column < grid.columns(); ++column)
            texts << grid.text(row, column);
        rows << texts.join('|');
    }
    return rows.join(';');
}

void setCells(GridControl& grid, const QString& cells) {
    const QStringList rows = cells.split(';');
    grid.clearRows();
    grid.setRows(static_cast<int>(rows.size()) + 1);
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList texts = rows[row].split('|');
        for (int column = 0; column < texts.size(); ++column)
            grid.setText(row + 1, column, texts[column]);
    }
}

ShownGrid::ShownGrid() {
    window.resize(400, 260);
    input.setGeometry(20, 10, 300, 200);
    field.setGeometry(20, 220, 100, 25);
    setColumns({SPALTENTYP::Index1, SPALTENTYP::Ordinary, SPALTENTYP::Ordinary});
    table.ELST1({"Nr.", "{g,1}d", "Text"});
    table.ELFORMAT = {"#0", "#0.00", ""};
    table.ELMIN = {0, 0, std::nullopt};
    table.ELMAX = {100, 100, 5};
    window.show();
    // Keys are sent to the focus widget, and there is none until the window is active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    input.setFocus();
}

void ShownGrid::setColumns(const std::vector<SPALTENTYP>& types) {
    table.ELSB(std::vector(types.size(), 15.0));
    grid.clearRows();
    table.ELSTYP(types);
}

void ShownGrid::type(const QString& text) {
    // The focus widget is looked up anew for each key, as a key may move the focus. Characters
    // outside Latin-1 would arrive as 0.
    for (const QChar character : text) {
        if (character == '\n')
            press(Qt::Key_Return);
        else
            QTest::keyClick(QApplication::focusWidget(), character.toLatin1());
    }
}

void ShownGrid::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// For a cell 100 wide that starts at 20, across 0.25 gives 20 + 25 = 45; the height is always the
// middle.
QPoint ShownGrid::at(Cell cell, double across) const {
    const QRect area = grid.cellRect(cell);
    return grid.mapTo(&window, QPoint(area.left() + qRound(across * area.width()), area.center().y()));
}

void ShownGrid::click(QPoint point, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, modifiers, point);
}

void ShownGrid::doubleClick(Cell cell) {
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at(cell));
}

void ShownGrid::drag(QPoint from, QPoint to) {
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(window.windowHandle(), to);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, to);
}

} // namespace velmora
