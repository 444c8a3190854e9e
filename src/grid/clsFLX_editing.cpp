// Editing a cell, the clipboard and the fill handle.

#include "grid/clsFLX.h"

#include "grid/value_check.h"
#include "platform/gui/units.h"
#include "platform/numbers.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace velmora {
namespace {

// Lays a line edit or a combo box over the current cell, and writes its text back once the
// column's rule accepts it. BEARBEITEN opens the overlay, copies or arms the fill; EINFUEGEN
// commits, pastes or fills. Between the two calls, edited_ holds the cell being edited, while the
// grid's pointer shape tells whether a fill is armed. Paste and fill go through changeChecked,
// typed text through accepts.
constexpr Qt::CursorShape fillPointer = Qt::CrossCursor;

/// The line in which an overlay's text is typed.
QLineEdit& lineOf(QWidget& overlay) {
    auto* comboBox = qobject_cast<QComboBox*>(&overlay);
    return comboBox ? *comboBox->lineEdit() : static_cast<QLineEdit&>(overlay);
}

/// The list drops down wide enough for its items, however narrow the cell, and the arrow keys start from `current`.
void offer(QComboBox& comboBox, const clsFLX::Texts& items, const QString& current) {
    comboBox.clear();
    comboBox.addItems({items.begin(), items.end()});
    // findText gives -1 for a text that is not among the items, which leaves the list without a
    // current item.
    comboBox.setCurrentIndex(comboBox.findText(current));
    QAbstractItemView& list = *comboBox.view();
    list.setMinimumWidth(list.sizeHintForColumn(0) + list.verticalScrollBar()->sizeHint().width());
}

bool isIndex(SPALTENTYP type) {
    // Relies on the index types standing next to each other in the enumeration.
    return type >= SPALTENTYP::Index1 && type <= SPALTENTYP::Index3;
}

/// What the messages call a column of this type.
QString columnKind(SPALTENTYP type) {
    if (isIndex(type))
        return "Indexspalte ";
    return type == SPALTENTYP::Date ? "Datumsspalte " : type == SPALTENTYP::Time ? "Uhrzeitspalte " : "Spalte ";
}

} // namespace

void clsFLX::BEARBEITEN(int BOB, float X) {
    guardOf("Bearbeiten").step([&] {
        // Codes above space are taken as typed characters, and this test comes first, so such a
        // code never reaches the branches below.
        if (BOB == gridCode::click || BOB > gridCode::space)
            openEditor(BOB);
        else if (BOB == gridCode::enter)
            continueBelowLastCell();
        else if (BOB == gridCode::clipboard)
            QGuiApplication::clipboard()->setText(grid().clip());
        else if (BOB == gridCode::fill)
            armFill(X);
    });
}

void clsFLX::EINFUEGEN(int BOE) {
    guardOf("Einfügen").step([&] {
        if (BOE == gridCode::click || BOE == gridCode::enter)
            commitOverlay();
        else if (BOE == gridCode::clipboard)
            changeChecked([&] { grid().setClip(QGuiApplication::clipboard()->text()); });
        else if (BOE == gridCode::fill)
            fillSelection();
    });
}

QWidget* clsFLX::openOverlay() const {
    // isHidden asks about the overlay itself; isVisible would also be false while a parent window
    // is not shown, and an edit in progress would then be missed.
    if (editBox_ && !editBox_->isHidden())
        return editBox_;
    return comboBox_ && !comboBox_->isHidden() ? comboBox_ : nullptr;
}

void clsFLX::openEditor(int code) {
    const Cell cell = grid().current();
    const SPALTENTYP type = types_.at(cell.column);
    const bool isList = type == SPALTENTYP::List;
    QWidget* overlay = isList ? static_cast<QWidget*>(comboBox_) : editBox_;
    // Nothing opens while another overlay is open, so edited_ keeps its cell until that edit ends.
    // The last test depends on the order of the enumeration: types after List have no editor.
    if (!overlay || openOverlay() || type > SPALTENTYP::List)
        return;

    const QString text = grid().text(cell.row, cell.column);
    // Scrolling comes before cellRect, since it moves the cell. Adding the grid's position turns
    // grid coordinates into those of its parent, in which the overlay is placed.
    grid().scrollIntoView(cell);
    QRect place = grid().cellRect(cell).translated(grid().pos());
    if (isList) {
        offer(*comboBox_, items_.at(cell.column), text);
        place.setHeight(comboBox_->sizeHint().height());
    } else {
        editBox_->setAlignment(Qt::AlignVCenter | (parseNumber(text) ? Qt::AlignRight : Qt::AlignLeft));
    }
    // The commit writes to this cell and not to the current one, which may have moved on by then.
    edited_ = cell;
    overlay->setGeometry(place);
    overlay->show();
    overlay->raise();
    overlay->setFocus();

    QLineEdit& line = lineOf(*overlay);
    // A click offers the old text, selected for overtyping. Otherwise the code is the first
    // character typed: with "ab" in the cell and the code of c, the edit box starts with "c", the
    // list with "abc".
    if (code == gridCode::click) {
        line.setText(text);
        line.selectAll();
    } else {
        line.setText((isList ? text : QString()) + QChar(static_cast<char16_t>(code)));
    }
}

QString clsFLX::enteredText(int row, int column) const {
    // For the cell being edited this gives what a commit would store, without closing the overlay;
    // a refused text comes back as typed, and other cells give their stored text.
    QWidget* overlay = openOverlay();
    if (!overlay || edited_ != Cell{row, column})
        return grid().text(row, column);
    // As `accepts` decides, without its box.
    const QString text = lineOf(*overlay).text();
    return complaintAt(column, text, true) ? text : formatted(text, column);
}

bool clsFLX::commitEdit() {
    // The overlay stays open after a refusal, so a closed one means success, also when none was
    // open to begin with.
    EINFUEGEN(gridCode::click);
    return !openOverlay();
}

void clsFLX::commitOverlay() {
    QWidget* overlay = openOverlay();
    // Scrolling commits, and a refusal scrolls back to its cell.
    if (!overlay || committing_)
        return;
    // The flag is reset on leaving the scope, even by an exception; left set, it would block later
    // commits.
    const QScopedValueRollback committing(committing_, true);
    const QString text = lineOf(*overlay).text();
    if (accepts(edited_, text)) {
        grid().setText(edited_.row, edited_.column, formatted(text, edited_.column));
        discardEdit();
    } else {
        // The refused text stays in the overlay, which has to follow its cell after the scrolling.
        grid().setCurrent(edited_);
        grid().scrollIntoView(edited_);
        overlay->move(grid().cellRect(edited_).topLeft() + grid().pos());
        overlay->setFocus();
    }
}

void clsFLX::discardEdit() {
    if (QWidget* overlay = openOverlay()) {
        // The grid takes the focus first, or hiding the overlay would pass it on to the next field.
        grid().setFocus();
        lineOf(*overlay).clear();
        overlay->hide();
    }
}

std::optional<ValueRule> clsFLX::ruleOf(int column, bool typed) const {
    const SPALTENTYP type = types_.at(column);
    ValueRule rule{
        .wholeNumber = isIndex(type), .date = type == SPALTENTYP::Date || type == SPALTENTYP::Time, .typed = typed};
    // Both limits must be given to count. A minimum of 0 and a maximum of 10 are checked, whereas
    // 0 and 0 mean no check unless the column holds dates or times. Index columns likewise need a
    // real range before whole numbers are demanded.
    if (const auto min = ELMIN.at(column), max = ELMAX.at(column); min && max) {
        rule.min = toSingle(*min);
        rule.max = toSingle(*max);
    }
    const bool checked = rule.date || rule.min < rule.max;
    return checked ? std::optional(rule) : std::nullopt;
}

std::optional<QString> clsFLX::complaintAt(int column, const QString& text, bool typed) const {
    const std::optional<ValueRule> rule = ruleOf(column, typed);
    return rule ? complaintAbout(text, *rule, Language::German) : std::nullopt;
}

bool clsFLX::accepts(Cell cell, const QString& text, bool typed, const QString& place) {
    const int column = cell.column;
    const std::optional<QString> complaint = complaintAt(column, text, typed);
    if (complaint) {
        const QString caption =
            columnKind(types_.at(column)) + headers_.at(column) + (place.isEmpty() ? "" : " (" + place + ')');
        run_.user.warn(titleOf(caption), *complaint);
    }
    return !complaint;
}

void clsFLX::armFill(float x) {
    constexpr double handleStart = 0.85;
    const QRectF cell = grid().cellRect(grid().current());
    // x comes in twips and is turned into pixels first. In a cell from pixel 100 with a width of
    // 200, pixel 280 gives 0.9 and arms the fill; pixel 260 gives 0.8 and does not.
    const double part = (x / twipsPerPixel - cell.left()) / cell.width();
    if (part > handleStart && part < 1)
        grid().setCursor(fillPointer);
    else
        grid().unsetCursor();
}

void clsFLX::fillSelection() {
    // The pointer set by armFill is the sole sign that a fill is armed; it is taken back before
    // filling, so one arming serves one fill.
    if (grid().cursor().shape() != fillPointer)
        return;
    grid().unsetCursor();
    const Cell from = grid().current();
    const Cell to = grid().selectionEnd();
    const QString text = grid().text(from.row, from.column);
    changeChecked([&] {
        // From row 2, column 1 to row 4, column 2 this writes six cells, the source among them,
        // which gets its own text again.
        for (int row = from.row; row <= to.row; ++row)
            for (int column = from.column; column <= to.column; ++column)
                grid().setText(row, column, text);
    });
}

} // namespace velmora
