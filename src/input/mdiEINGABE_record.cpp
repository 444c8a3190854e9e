// The record from the form to the tables, and back.

#include "input/mdiEINGABE.h"

#include "platform/numbers.h"

#include <QScopedValueRollback>

namespace velmora {

using namespace input;

namespace {

/// One stored column with the control that shows it.
struct Binding {
    std::function<bool()> save;
    std::function<bool()> load;
    /// What the save would store of the control, as it compares with what it would have stored before.
    std::function<mdiEINGABE::Entry()> entered;
};

/// A text as the save would store it into the column: a number as the column holds it, in its precision. A text that
/// the save refuses, or that a user may have meant otherwise, such as "1.000" under a decimal comma, stands for itself.
Value storable(clsDATEN& table, const char* column, const QString& text) {
    // Blanks alone are an empty value, as in the save.
    const QString given = text.trimmed().isEmpty() ? QString() : text;
    Value stored;
    if (succeeds([&] { stored = table.asStored(column, given); }) && (!stored.isNumber() || parseTypedNumber(given)))
        return stored;
    return given.trimmed();
}

Binding text(clsDATEN& table, const char* column, QLineEdit& box) {
    return {[&, column] { return table.DFTT(column, box); }, [&, column] { return table.DTFT(column, box); },
            [&, column] { return mdiEINGABE::Entry{storable(table, column, box.text())}; }};
}

/// The record is usable without its comment, so the load goes on when that cannot be read.
Binding comment(clsDATEN& table, const char* column, QLineEdit& box) {
    Binding binding = text(table, column, box);
    binding.load = [&, column] {
        table.DTFT(column, box);
        return true;
    };
    return binding;
}

Binding mark(clsDATEN& table, const char* column) {
    return {[&, column] { return table.DVTB(column, true); }, [] { return true; }, [] { return mdiEINGABE::Entry(); }};
}

Binding list(clsDATEN& table, const char* column, QComboBox& box) {
    return {[&, column] { return table.DFTML(column, box); }, [&, column] { return table.DTFML(column, box); },
            [&] { return mdiEINGABE::Entry{box.currentIndex()}; }};
}

/// With none of its buttons on, a group has no code to store, and the stored one stays.
Binding options(clsDATEN& table, const char* column, OptionGroup& group) {
    return {[&, column] {
                return group.checkedId() < 0 || table.DVTI(column, static_cast<std::int16_t>(group.checkedId()));
            },
            [&, column] {
                std::int16_t code = 0;
                const bool read = table.DTVI(column, code);
                if (read)
                    group.choose(code);
                return read;
            },
            [&] { return mdiEINGABE::Entry{group.checkedId()}; }};
}

/// A cell that is still being edited counts with the text in its overlay, which a save writes first.
Binding gridColumn(clsDATEN& table, GridPanel& grid, int number) {
    const char* column = grid.model.columns.at(number).stored;
    return {[&, column, number] { return table.DFTF(column, grid.msgFLX, number, grid.model.rowsOnSave); },
            [&, column, number] { return table.DTFF(column, grid.msgFLX, number, grid.model.rowsOnLoad); },
            [&, column, number] {
                // The empty-table state has no rows to store.
                mdiEINGABE::Entry cells;
                if (!grid.msgFLX.isEmptyTable())
                    for (int row = GridControl::fixedRows; row < grid.msgFLX.rows(); ++row)
                        cells.push_back(storable(table, column, grid.table.enteredText(row, number).trimmed()));
                return cells;
            }};
}

/// The steps of saving and of loading. A list or option comes before the fields that its change presets or empties,
/// `B` before `A`, and a grid's index columns before its values.
std::vector<Binding> bindingsOf(Sheet& s, std::array<clsDATEN, 7>& tables) {
    auto& [E1, E2, E3, E4, E5, E6, E7] = tables;

    std::vector<Binding> steps;
    const auto add = [&](std::initializer_list<Binding> more) { steps.insert(steps.end(), more); };
    const auto addNumbers = [&](clsDATEN& table, std::initializer_list<NumberBox*> fields) {
        for (NumberBox* field : fields)
            steps.push_back(text(table, field->quantity.column, *field));
    };
    const auto addGrids = [&](clsDATEN& table, std::initializer_list<GridPanel*> grids) {
        for (GridPanel* grid : grids)
            for (int column = 0; column < std::ssize(grid->model.columns); ++column)
                steps.push_back(gridColumn(table, *grid, column));
    };

    add({text(E1, "KEN", s.txtKEN), comment(E1, "KOM", s.txtKOM), mark(E1, "AKT")});
    add({list(E2, "BVERF", s.cboBVERF), list(E2, "EBERA", s.cboEBERA), list(E2, "EBERP", s.cboEBERP)});
    addNumbers(E2, {&s.txtPHI, &s.txtB, &s.txtL, &s.txtA, &s.txtGA});
    addNumbers(E3, {&s.txtV, &s.txtH, &s.txtM});
    addGrids(E4, {&s.anchors});
    addGrids(E5, {&s.leftEarth.active, &s.leftEarth.passive, &s.rightEarth.active, &s.rightEarth.passive});
    addGrids(E6, {&s.leftWater, &s.rightWater});
    add({options(E7, "KREG", s.optKREG), options(E7, "KRIT", s.optKRIT)});
    addNumbers(E7, {&s.txtDE, &s.txtETAG, &s.txtZULEB, &s.txtH0, &s.txtHD, &s.txtDELH, &s.txtH2, &s.txtDELH2,
                    &s.txtKAA1, &s.txtKAA2, &s.txtKAP1, &s.txtKAP2, &s.txtDEZMAX, &s.txtZ1, &s.txtZ2});
    return steps;
}

/// Runs one direction of the steps for the record `key`, up to the first that fails. True when none did.
bool transfer(Sheet& sheet, std::array<clsDATEN, 7>& tables, RecordId key, std::function<bool()> Binding::*direction) {
    for (clsDATEN& table : tables)
        table.ESPIDW = key;
    return std::ranges::all_of(bindingsOf(sheet, tables), [&](const Binding& step) { return (step.*direction)(); });
}

} // namespace

bool mdiEINGABE::OK(RecordId AKTID) {
    if (busy_ || !finishInput())
        return false;
    const QScopedValueRollback saving(busy_, true);
    bool saved = false;
    Guard(run_.user, "OK", prefix::fehler).step([&] {
        Transaction transaction(run_.cnnX);
        if (!transfer(sheet_, tables_, AKTID, &Binding::save))
            return;
        transaction.commit();
        saved = true;
    });
    if (saved)
        stored_ = entered();
    return saved;
}

void mdiEINGABE::OEFFNEN(RecordId AKTID) {
    const QScopedValueRollback loading(busy_, true);
    BOBVERF = false;
    partlyRead_ = AKTID;
    Guard(run_.user, "Datei/Öffnen", prefix::fehler).step([&] {
        if (!transfer(sheet_, tables_, AKTID, &Binding::load))
            return;
        partlyRead_.reset();
        for (GridPanel* grid : sheet_.grids)
            grid->table.AKTUALISIEREN();
        AKTUALISIEREN(Tab::General);
    });
    // What was read, whole or in part, is what the user has not changed.
    stored_ = entered();
}

std::vector<mdiEINGABE::Entry> mdiEINGABE::entered() {
    std::vector<Entry> values;
    for (const Binding& binding : bindingsOf(sheet_, tables_))
        values.push_back(binding.entered());
    return values;
}

} // namespace velmora
