// The checks of what the user has typed. Values that the program fills in are not checked.

#include "input/mdiEINGABE.h"

#include "platform/numbers.h"
#include "store/value_limits.h"

namespace velmora {

using namespace input;

void mdiEINGABE::watchFields() {
    focus_.watch(sheet_.txtKEN, [this] { return acceptName(); });
    for (QLineEdit* box : sheet_.findChildren<QLineEdit*>())
        if (auto* field = dynamic_cast<NumberBox*>(box))
            focus_.watch(*field, [this, field] { return acceptNumber(*field); });
    // So no cell stays open on a tab that is out of sight, and the one in hand is the focused field.
    for (GridPanel* grid : sheet_.grids)
        focus_.watch(*grid->table.ETXT(), [grid] { return grid->commit(); });
}

bool mdiEINGABE::finishInput() {
    return focus_.acceptFocused() && focus_.accept(&sheet_.txtKEN) &&
           std::ranges::all_of(sheet_.grids, [this](GridPanel* grid) { return focus_.accept(grid->table.ETXT()); });
}

bool mdiEINGABE::PRUEFEN(const QString& text, const ValueRule& rule, const QString& title) {
    const std::optional<QString> complaint = complaintAbout(text, rule, run_.SPRACHE);
    if (complaint)
        run_.user.ask({title, *complaint, rule.date ? Icon::Warning : Icon::None});
    return !complaint;
}

bool mdiEINGABE::acceptNumber(NumberBox& field) {
    // A field that the user has emptied stands for 0 in the calculation; one that is still blank, because nothing
    // has been entered yet, may be passed on the way to another.
    ValueRule rule{.min = field.limits.lowest, .max = field.limits.highest, .blankIsZero = field.isModified()};
    if (&field == &sheet_.txtH2)
        rule.max = highestPivotHeight(parseTypedNumber(sheet_.txtH0.text()).value_or(0));
    if (!PRUEFEN(field.text(), rule, field.limits.title))
        return false;
    if (field.isModified()) {
        field.setModified(false);
        typedValueAccepted(field);
    }
    return true;
}

bool mdiEINGABE::acceptName() {
    const bool named = !sheet_.txtKEN.text().trimmed().isEmpty();
    if (!named)
        run_.user.warn("Datenfehler", "Datensatzkennzeichnung fehlt!");
    return named;
}

} // namespace velmora
