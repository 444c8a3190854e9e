// The grid's keys and mouse. Qt's own handling would move the current cell along with the end of the selection.

#include "grid/grid_control.h"

#include "platform/gui/units.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

/// The character that a key types, with Enter as 13; 0 for any other key.
char16_t typedCharacter(const QKeyEvent& key) {
    if (key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
        return 0;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return u'\r';
    return key.text().size() == 1 && key.text().front().isPrint() ? key.text().front().unicode() : u'\0';
}

} // namespace

std::optional<Cell> GridControl::destination(const QKeyEvent& key, Cell from) const {
    const bool toCorner = key.modifiers().testFlag(Qt::ControlModifier);
    const int page = std::max(1, viewport()->height() / dataRowHeight());
    switch (key.key()) {
    case Qt::Key_Left:
        return Cell{from.row, from.column - 1};
    case Qt::Key_Right:
        return Cell{from.row, from.column + 1};
    case Qt::Key_Up:
        return Cell{from.row - 1, from.column};
    case Qt::Key_Down:
        return Cell{from.row + 1, from.column};
    case Qt::Key_PageUp:
        return Cell{from.row - page, from.column};
    case Qt::Key_PageDown:
        return Cell{from.row + page, from.column};
    case Qt::Key_Home:
        return Cell{toCorner ? 0 : from.row, 0};
    case Qt::Key_End:
        return Cell{toCorner ? rows() : from.row, columns()};
    default:
        return std::nullopt;
    }
}

void GridControl::moveTo(Cell cell, bool extend) {
    const Cell before = current_;
    select(extend ? current_ : cell, cell);
    if (current_ != before)
        on.currentChanged();
}

void GridControl::keyPressEvent(QKeyEvent* event) {
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    if (const auto cell = destination(*event, extend ? end_ : current_)) {
        moveTo(*cell, extend);
        scrollIntoView(end_);
    } else if (event->matches(QKeySequence::Copy)) {
        on.copyKey();
    } else if (event->matches(QKeySequence::Paste)) {
        on.pasteKey();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (const char16_t character = typedCharacter(*event)) {
        on.characterTyped(character);
    } else {
        event->ignore();
    }
}

void GridControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex hit = indexAt(event->pos());
    pressed_ = true;
    dragging_ = hit.isValid();
    if (!dragging_)
        return;
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    moveTo({hit.row() + fixedRows, hit.column()}, extend);
    // Extending a selection must never be taken for a grip on the fill handle.
    if (!extend)
        on.mousePressed(static_cast<float>((viewport()->x() + event->position().x()) * twipsPerPixel));
}

void GridControl::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !event->buttons().testFlag(Qt::LeftButton))
        return;
    // Just beyond an edge of the viewport lies the next cell, so that dragging there scrolls.
    const int x = std::clamp(event->pos().x(), -1, viewport()->width());
    const int y = std::clamp(event->pos().y(), -1, viewport()->height());
    const int row = y < 0 ? rowAt(0) - 1 : rowAt(y) < 0 ? rows() : rowAt(y);
    const int column = x < 0 ? columnAt(0) - 1 : columnAt(x) < 0 ? columns() : columnAt(x);
    moveTo({row + fixedRows, column}, true);
    // Inside, nothing scrolls: another cell would slip under the pointer between the halves of a double click.
    if (!viewport()->rect().contains(event->pos()))
        scrollIntoView(end_);
}

void GridControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = false;
    // The release that ends a double click is no click: it would commit the edit that has just begun.
    if (std::exchange(pressed_, false))
        on.mouseReleased();
}

void GridControl::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex hit = indexAt(event->pos());
    if (event->button() != Qt::LeftButton || !hit.isValid())
        return;
    moveTo({hit.row() + fixedRows, hit.column()}, false);
    on.doubleClicked();
}

void GridControl::selectRowsByFixedCells() {
    QHeaderView* fixedCells = verticalHeader();
    fixedCells->setSectionsClickable(true);
    disconnect(fixedCells, &QHeaderView::sectionPressed, this, nullptr);
    disconnect(fixedCells, &QHeaderView::sectionEntered, this, nullptr);
    const auto extendTo = [this](int section) { select(current_, {section + fixedRows, columns()}); };
    connect(fixedCells, &QHeaderView::sectionPressed, this, [this, extendTo](int section) {
        moveTo({section + fixedRows, 0}, false);
        extendTo(section);
    });
    connect(fixedCells, &QHeaderView::sectionEntered, this, extendTo);
    connect(fixedCells, &QHeaderView::sectionClicked, this, [this] { on.mouseReleased(); });
}

} // namespace velmora
