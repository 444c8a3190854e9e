// A change of many cells, checked value by value as typed ones are, and undone whole when one is refused.

#include "grid/clsFLX.h"

namespace velmora {

// Copies the data rows, the empty-table state and the selection, runs the change, then looks for
// the first altered cell whose text breaks its column's rule. A refused cell, or a change that
// returns false, has the copies written back to all the tables passed in. The single-table form
// wraps itself as a span of one and counts its change as complete.
bool clsFLX::changeChecked(const std::function<void()>& change, bool typed) {
    const Changed table{*this, {}};
    return changeChecked(
        {&table, 1},
        [&] {
            change();
            return true;
        },
        typed);
}

bool clsFLX::changeChecked(std::span<const Changed> tables, const std::function<bool()>& change, bool typed) {
    std::vector<Shown> before;
    for (const Changed& changed : tables)
        before.push_back(changed.table.shown());

    const bool complete = change();
    std::optional<std::pair<std::size_t, Cell>> refused;
    // The search ends at the first refused cell, so one message appears at most. An incomplete
    // change is not searched at all, but is still taken back below.
    for (std::size_t number = 0; complete && !refused && number < tables.size(); ++number)
        if (const std::optional<Cell> cell = tables[number].table.firstRefused(before[number], typed))
            refused.emplace(number, *cell);
    if (complete && !refused)
        return true;

    // The box speaks of the value when the tables show again what they were.
    QString text;
    // The refused text has to be read here, because show() overwrites the cell just below.
    if (refused)
        text = tables[refused->first].table.grid().text(refused->second.row, refused->second.column);
    for (std::size_t number = 0; number < tables.size(); ++number)
        tables[number].table.show(before[number]);
    if (refused) {
        const Changed& table = tables[refused->first];
        // Called for its warning alone: the text has already been refused, so the result is not
        // needed.
        table.table.accepts(refused->second, text, typed, table.place);
    }
    return false;
}

clsFLX::Shown clsFLX::shown() const {
    const GridControl& cells = grid();
    Shown shown{.emptyTable = cells.isEmptyTable(), .current = cells.current(), .selectionEnd = cells.selectionEnd()};
    for (int row = GridControl::fixedRows; row < cells.rows(); ++row) {
        Texts& texts = shown.rows.emplace_back();
        for (int column = 0; column < cells.columns(); ++column)
            texts.push_back(cells.text(row, column));
    }
    return shown;
}

void clsFLX::show(const Shown& before) {
    GridControl& cells = grid();
    // The row count comes first, so that the texts below meet existing rows and rows added by the
    // change are gone.
    cells.setRows(GridControl::fixedRows + static_cast<int>(before.rows.size()));
    for (int row = GridControl::fixedRows; const Texts& texts : before.rows) {
        for (int column = 0; column < std::ssize(texts); ++column)
            cells.setText(row, column, texts[column]);
        ++row;
    }
    cells.setEmptyTable(before.emptyTable);
    cells.select(before.current, before.selectionEnd);
}

std::optional<Cell> clsFLX::firstRefused(const Shown& before, bool typed) const {
    const GridControl& cells = grid();
    const int rowsBefore = GridControl::fixedRows + static_cast<int>(before.rows.size());
    for (int row = GridControl::fixedRows; row < cells.rows(); ++row) {
        for (int column = 0; column < cells.columns(); ++column) {
            const QString text = cells.text(row, column);
            // The row test must stand first, as it keeps the index within the copy. With three
            // rows copied, row fixedRows + 3 is the first new one and counts as changed even when
            // blank. Columns have no such test, so a change must not add any.
            const bool changed = row >= rowsBefore || text != before.rows[row - GridControl::fixedRows][column];
            if (changed && complaintAt(column, text, typed))
                return Cell{row, column};
        }
    }
    return std::nullopt;
}

} // namespace velmora
