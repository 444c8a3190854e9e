// Rows come and go: the row commands, the empty-table state and the row filter.

#include "grid/clsFLX.h"

#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace velmora {
namespace {

/// One question of the row filter.
struct Question {
    const char* prompt;
    const char* complaint;
    int preset;
    // Questions that name no limits take any number here.
    double lowest = std::numeric_limits<double>::lowest();
    double highest = std::numeric_limits<double>::max();
};

/// The whole part of the answer. Asks until it is a number within the limits, or the user gives up.
int answerTo(const Question& question, User& user, const QString& complaintTitle) {
    for (;;) {
        const auto number =
            parseTypedNumber(user.input("Zeilenfilter", question.prompt, QString::number(question.preset)));
        // The limits apply to the whole part, which is also what is returned: with a lowest of 1,
        // an answer of 1.9 passes as 1 and 0.5 is refused.
        if (number && std::floor(*number) >= question.lowest && std::floor(*number) <= question.highest)
            return toInt16(std::floor(*number));
        // Anything but Ok ends the loop by a failure that ZEILENFILTER leaves on silently.
        if (user.ask({.title = complaintTitle, .text = question.complaint, .buttons = Buttons::OkCancel}) != Answer::Ok)
            throw Failure(Error::DialogCancelled);
    }
}

} // namespace

void clsFLX::onBothTables(void (clsFLX::*command)()) {
    (this->*command)();
    // The coupled table comes second, so a failure in this one leaves it untouched. There the
    // command works on that table's own current row.
    if (coupled_ && coupled_->grid_)
        (coupled_->*command)();
}

void clsFLX::continueBelowLastCell() {
    if (EBOH && grid().current() == Cell{grid().rows() - 1, grid().columns() - 1})
        onBothTables(&clsFLX::appendRow);
}

void clsFLX::ZEILEEINFUEGEN() {
    guardOf("Zeile einfügen").step([&] { onBothTables(&clsFLX::insertRow); });
}

void clsFLX::ZEILEENTFERNEN() {
    guardOf("Zeile eintfernen").step([&] { onBothTables(&clsFLX::removeRow); });
}

void clsFLX::appendRow() {
    grid().setRows(grid().rows() + 1);
    grid().setCurrent({grid().rows() - 1, grid().fixedColumns()});
    grid().scrollIntoView(grid().current());
    NUMMERIEREN();
}

void clsFLX::insertRow() {
    // An empty table still holds one blank row, left by removeRow, so the first insertion just
    // ends the empty state.
    if (grid().isEmptyTable())
        grid().setEmptyTable(false);
    else
        grid().insertRow(grid().current().row);
    NUMMERIEREN();
}

void clsFLX::removeRow() {
    // The grid refuses to remove its last data row, so that row is blanked and the table marked
    // empty instead.
    if (grid().rows() > GridCells::fixedRows + 1) {
        grid().removeRow(grid().current().row);
        NUMMERIEREN();
    } else {
        grid().clearRows();
        grid().setEmptyTable(true);
    }
}

void clsFLX::ZEILENFILTER() {
    constexpr const char* badFirst = "Ungültige Angabe für die Nummer der ersten Zeile!";
    constexpr const char* badLast = "Ungültige Angabe für die Nummer der letzten Zeile!";
    const auto ask = [&](const Question& question) { return answerTo(question, run_.user, titleOf("Zeilenfilter")); };

    Guard guard = guardOf("Zeilenfilter");
    guard.leaveSilentlyOn(Error::DialogCancelled);
    int first = 0, last = 0, stride = 0;
    const bool answered = guard.step([&] {
        first = ask({"Erste Zeile: ", badFirst, 1});
        last = ask({"Letzte Zeile: ", badLast, grid().rows() - 1});
        const double span = last - first;
        // The limits 1 and span keep the divisor above zero and the stride at 1 or more. Rows 1 to
        // 101 have a span of 100; reduced to 10, the stride is 10, and rows 10, 20 and so on up to
        // 100 stay.
        stride = toInt16(span / ask({"Reduzierte Zeilenanzahl: ", badLast, last - first + 1, 1, span}));
    });
    if (!answered)
        return;
    // Going upwards from the last row keeps the numbers of the rows still to be tested unchanged.
    // The test uses the row's number in the grid, not its distance from the first row.
    for (int row = last; row >= first; --row)
        if (row % stride != 0)
            guard.step([&] { grid().removeRow(row); });
    guard.steps([&] { AKTUALISIEREN(); }, [&] { NUMMERIEREN(); });
}

} // namespace velmora
