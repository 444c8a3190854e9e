// How one control's value changes the others. A value set by the program counts as the user's.

#include "input/mdiEINGABE.h"

#include "platform/numbers.h"

namespace velmora {

using namespace input;

namespace {

// The drop-down index of each rule, so the order of the entries in `pressureRules` has to match
// `PressureRule`.
constexpr int plane = static_cast<int>(PressureRule::CorrectedPlane);
constexpr int spatial = static_cast<int>(PressureRule::Spatial);

} // namespace

void mdiEINGABE::connectDependencies() {
    // `receiver_` is the context object of each connection here, so Qt drops them when it is
    // destroyed.
    connect(&sheet_.cboBVERF, &QComboBox::currentIndexChanged, &receiver_, [this] { methodChanged(); });
    for (const QComboBox* rule : {&sheet_.cboEBERA, &sheet_.cboEBERP})
        connect(rule, &QComboBox::currentIndexChanged, &receiver_, [this] { pressureRuleChanged(); });
    // A change of option toggles two buttons, the old one off and the new one on. Only the second
    // runs the handler, when `checkedId` already names the new choice.
    connect(&sheet_.optKREG, &QButtonGroup::idToggled, &receiver_, [this](int, bool on) {
        if (on)
            criterionChanged();
    });
    connect(&sheet_.SSTab, &QTabWidget::currentChanged, &receiver_, [this] {
        if (sheet_.currentTab() == Tab::Settings)
            AKTUALISIEREN(Tab::Settings);
    });
}

bool mdiEINGABE::isWall() const {
    return sheet_.cboBVERF.currentIndex() == static_cast<int>(Method::Wall);
}

bool mdiEINGABE::isSpatial() const {
    return sheet_.cboEBERA.currentIndex() == spatial || sheet_.cboEBERP.currentIndex() == spatial;
}

void mdiEINGABE::methodChanged() {
    // A wall is calculated as a strip of 1 m.
    const bool wall = isWall();
    if (wall) {
        // If the index really changes, this runs `pressureRuleChanged` at once, which enables
        // `fraEERD`. The disabling below therefore has to come after it.
        sheet_.cboEBERA.setCurrentIndex(plane);
        sheet_.cboEBERP.setCurrentIndex(plane);
        sheet_.txtA.setText(sheet_.txtB.text());
        for (NumberBox* field : {&sheet_.txtL, &sheet_.txtKAA1, &sheet_.txtKAA2, &sheet_.txtKAP1, &sheet_.txtKAP2})
            field->setText("1.0");
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{&sheet_.cboEBERA, &sheet_.cboEBERP, &sheet_.txtL, &sheet_.fraEERD})
        control->setEnabled(!wall);
    sheet_.txtPHI.setEnabled(isSpatial());

    sheet_.txtV.label->setCaption(wall ? "V [kN/m] =" : "V [kN] =");
    sheet_.txtH.label->setCaption(wall ? "H [kN/m] =" : "H [kN] =");
    sheet_.txtM.label->setCaption(wall ? "M [kNm/m] =" : "M [kNm] =");
}

void mdiEINGABE::typedValueAccepted(const NumberBox& field) {
    // A wall is calculated per metre, so its cross-section is its width.
    if (&field == &sheet_.txtB && isWall())
        sheet_.txtA.setText(field.text());
}

// Puts both lists back to the plane rule as soon as one is set to the spatial rule. The reset
// fires the same signal, so this method runs again inside itself; with both lists on plane, that
// inner run skips the warning and only repeats the steps at the end.
void mdiEINGABE::pressureRuleChanged() {
    if (isSpatial()) {
        run_.user.warn("räumlicher Erdruck", "Diese Option ist noch nicht implementiert.");
        sheet_.cboEBERA.setCurrentIndex(plane);
        sheet_.cboEBERP.setCurrentIndex(plane);
    }
    sheet_.fraEERD.setEnabled(true);
    sheet_.txtPHI.clear();
    sheet_.txtPHI.setEnabled(false);
}

// `Both` makes all three fields needed, `Sliding` only `txtDE` and `txtETAG`, `Eccentricity` only
// `txtZULEB`; any other id, such as -1 for no button, makes none needed.
void mdiEINGABE::criterionChanged() {
    const auto criterion = static_cast<Criterion>(sheet_.optKREG.checkedId());
    const bool sliding = criterion == Criterion::Sliding || criterion == Criterion::Both;
    sheet_.txtDE.setNeeded(sliding);
    sheet_.txtETAG.setNeeded(sliding);
    sheet_.txtZULEB.setNeeded(criterion == Criterion::Eccentricity || criterion == Criterion::Both);
}

// Fills the field only while it is blank and the width is a readable number, so a value already
// there is kept even if the method changes later.
void mdiEINGABE::presetEccentricity() {
    if (sheet_.txtZULEB.text().trimmed().isEmpty() && parseTypedNumber(sheet_.txtB.text()))
        sheet_.txtZULEB.setText(isWall() ? "0.167" : "0.295");
}

} // namespace velmora
