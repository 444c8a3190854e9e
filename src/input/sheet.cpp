/*
 * Builds the earth-pressure tabs from one table of their differences, fixes the form's font and
 * size, and tells whether a control lies on a given tab. `earth` is indexed by side and supplies
 * the captions, grid numbers and distributions that the `EarthPressureTab` constructor passes on.
 */
#include "input/sheet.h"

namespace velmora::input {
namespace {

/// What tells the two earth-pressure tabs apart.
struct EarthPressureSide {
    const char* tabCaption;
    const char* frameCaption;
    const char* importSuffix;
    // Number of the active grid; the passive one takes the next. That gives 1 and 2 on the left, 3
    // and 4 on the right, the positions of these grids in `Sheet::grids`.
    int firstGrid;
    Distribution active;
    Distribution passive;
};

constexpr PerSide<EarthPressureSide> earth{
    {"Erddruck l. S.", "Linke Seite", "LS", 1, Distribution::LeftActive, Distribution::LeftPassive},
    {"Erddruck r. S.", "Rechte Seite", "RS", 3, Distribution::RightActive, Distribution::RightPassive},
};

} // namespace

EarthPressureTab::EarthPressureTab(QTabWidget& tabs, RunContext& run, Side side)
    : TabFrame(tabs, earth[side].tabCaption, earth[side].frameCaption),
      lblActive(*this, "lblActive", {300, 300, 3000, 270}, "Aktiv"),
      active(*this, run, earth[side].firstGrid, earthPressureModel(earth[side].active), {300, 570, 6585, 2880},
             {{7260, 570}, {9150, 570}}),
      activeImport(*this, indexed(earth[side].importSuffix, 0), {7260, 1650}),
      lblPassive(*this, "lblPassive", {300, 3570, 3000, 270}, "Passiv"),
      passive(*this, run, earth[side].firstGrid + 1, earthPressureModel(earth[side].passive), {300, 3840, 6585, 2880},
              {{7260, 3840}, {9150, 3840}}),
      passiveImport(*this, indexed(earth[side].importSuffix, 1), {7260, 4920}) {}

BlankSheet::BlankSheet(RunContext& theRun) : run(theRun) {
    setFont(arial(11.25));
}

Sheet::Sheet(RunContext& theRun) : BlankSheet(theRun) {
    // Runs after all members are built, so the controls already have their places. The gap at the
    // left is repeated at the right and below.
    const QRect controls = childrenRect();
    setFixedSize(controls.width() + 2 * controls.left(), controls.bottom() + controls.left());
}

bool Sheet::isOn(Tab tab, const QWidget& control) const {
    // `widget` returns null for an index without a page. `isAncestorOf` also finds controls nested
    // in the page's frames.
    const QWidget* page = SSTab.widget(static_cast<int>(tab));
    return page && page->isAncestorOf(&control);
}

} // namespace velmora::input
