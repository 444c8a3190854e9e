#include "input/take_over.h"

#include "platform/numbers.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace velmora::input {
namespace {

/// The columns of another program's table `A2`, in the order of the grid's columns.
struct Source {
    std::vector<const char*> columns;
    int horizontalPressure; ///< its number among them
};

const Source earthSource{{"I1", "OUE", "ZE", "EH", "EV"}, 3};
const Source waterSource{{"I3", "Z", "WH", "WV"}, 2};

using Records = std::vector<std::pair<QString, RecordId>>;

constexpr Bilingual leftOut{"Datensätze ohne Namen oder Schlüssel in %1.mdb werden nicht angeboten: %2",
                            "Records without a name or key in %1.mdb are not offered: %2"};

/// A record that the user can choose by its name, and that brings its own rows.
std::optional<Records::value_type> choosable(const Value& name, const Value& key) {
    if (name.isNull() || name.toText().trimmed().isEmpty() || !key.isNumber())
        return std::nullopt;
    try {
        return std::pair(name.toText(), key.toInt32());
    } catch (const Failure&) {
        return std::nullopt;
    }
}

/// The choosable records of a database's table `E1`, sorted as a reader expects whatever the database's own order.
/// Counts the others in `unreadable`.
Records recordsOf(clsDATEN& database, int& unreadable) {
    // All records, and name and key read together, so that a flawed row leaves out only itself.
    const QScopedValueRollback allRecords(database.ESPID, QString());
    const RecordSet rows = database.DT("KEN", {{"ID"}});
    Records records;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (auto record = choosable(rows.value(row, 0), rows.value(row, 1)))
            records.push_back(*std::move(record));
        else
            ++unreadable;
    }
    std::ranges::stable_sort(
        records, [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    return records;
}

/// Opens a program's database for `rows` and offers its records in the frames, if there is such a database. The
/// database is written by another program: what cannot be read is left out, and one box at most says so.
void offer(RunContext& run, const char* program, clsDATEN& rows, std::initializer_list<ImportFrame*> frames) {
    bool present = false;
    rows.EMDB(program, present);
    if (!present)
        return;
    const QString title = QString("Datenzugriff - Datenbank ") + program;
    Guard guard(run.user, title, prefix::error);
    int unreadable = 0;
    Records records;
    if (!guard.step([&] { records = recordsOf(rows, unreadable); }))
        return;
    if (unreadable > 0)
        run.user.warn(title, run.text(leftOut).arg(program).arg(unreadable));
    rows.ETABELLE = "A2";
    for (ImportFrame* frame : frames) {
        for (const auto& [name, key] : records)
            frame->chooser.addItem(name, key);
        frame->chooser.setCurrentIndex(-1);
        frame->show();
    }
}

/// Makes the chosen record the key of `rows`. False when none is chosen.
bool choose(const ImportFrame& frame, clsDATEN& rows) {
    rows.ESPIDW = frame.chooser.currentData().toInt();
    return frame.chooser.currentIndex() >= 0;
}

/// Replaces the grid's rows. False when a column could not be read; its box has said why.
bool read(clsDATEN& rows, const Source& source, const Indexes& selection, GridPanel& grid) {
    grid.table.discardEdit();
    grid.msgFLX.clearRows();
    for (int column = 0; const char* name : source.columns)
        if (!rows.DTFFM(name, grid.msgFLX, column++, selection))
            return false;
    grid.table.AKTUALISIEREN();
    return true;
}

/// The other programs give every pressure as positive; here it is negative on the left side.
void negateHorizontalPressure(const Source& source, GridCells& cells) {
    for (int row = GridCells::fixedRows; row < cells.rows(); ++row)
        if (const auto pressure = parseNumber(cells.text(row, source.horizontalPressure)))
            cells.setText(row, source.horizontalPressure, numberText(0 - *pressure));
}

} // namespace

TakeOver::TakeOver(RunContext& run, Sheet& sheet) : sheet_(sheet), earthRows_(run), waterRows_(run) {
    const auto serve = [this](const EarthPressureTab& tab, const ImportFrame& frame, GridPanel& grid,
                              const Label& label, Side side) {
        const QString place = tab.title() + ", " + label.text();
        connect(&frame.takeOver, &Button::clicked, this,
                [&, this, place, side] { takeEarthPressure(frame, grid, place, side); });
    };
    EarthPressureTab& left = sheet.leftEarth;
    EarthPressureTab& right = sheet.rightEarth;
    offer(run, "TAV", earthRows_, {&left.activeImport, &left.passiveImport, &right.activeImport, &right.passiveImport});
    for (const auto& [tab, side] : {std::pair{&left, Side::Left}, {&right, Side::Right}}) {
        serve(*tab, tab->activeImport, tab->active, tab->lblActive, side);
        serve(*tab, tab->passiveImport, tab->passive, tab->lblPassive, side);
    }

    offer(run, "MIRLAN", waterRows_, {&sheet.fraWD});
    connect(&sheet.fraWD.takeOver, &Button::clicked, this, [this] { takeWaterPressure(); });
}

void TakeOver::takeEarthPressure(const ImportFrame& frame, GridPanel& grid, const QString& place, Side side) {
    if (!choose(frame, earthRows_))
        return;
    const clsFLX::Changed filled{grid.table, place};
    clsFLX::changeChecked(
        {&filled, 1},
        [&] {
            if (!read(earthRows_, earthSource, {{"I1"}, {"OUE"}}, grid))
                return false;
            if (side == Side::Left)
                negateHorizontalPressure(earthSource, grid.msgFLX);
            return true;
        },
        false);
}

void TakeOver::takeWaterPressure() {
    if (!choose(sheet_.fraWD, waterRows_))
        return;
    const auto readSide = [&](Side side, GridPanel& grid) {
        return read(waterRows_, waterSource, {{"OU", 0}, {"K", side}, {"I3"}}, grid);
    };
    GridPanel& left = sheet_.leftWater;
    GridPanel& right = sheet_.rightWater;
    const std::array<clsFLX::Changed, 2> grids{
        {{left.table, sheet_.lblLeftWater.text()}, {right.table, sheet_.lblRightWater.text()}}};
    clsFLX::changeChecked(
        grids,
        [&] {
            if (!readSide(Side::Left, left))
                return false;
            negateHorizontalPressure(waterSource, left.msgFLX);
            left.table.AKTUALISIEREN();
            return readSide(Side::Right, right);
        },
        false);
}

} // namespace velmora::input
