/*
 * Lays out the whole input form as data members, so that constructing a `Sheet` creates every
 * control with its parent, place and caption. Members are built in the order of their declaration:
 * a frame has to stand before the controls inside it, and a control before the label that refers
 * to it. The same order numbers the tab pages. The form itself holds hardly any behaviour; checks,
 * dependencies, storage and import reach its public members from outside.
 */
#pragma once

#include "input/grid_panel.h"

#include <array>

namespace velmora::input {

/// The tabs, by their numbers.
enum class Tab { General, Loads, Anchors, LeftEarth, RightEarth, Settings, Water };

/// The tab of one side's earth pressure: the active distribution above the passive one.
struct EarthPressureTab : TabFrame {
    EarthPressureTab(QTabWidget& tabs, RunContext& run, Side side);

    // Its text also names the grid in the boxes of `TakeOver`, after the title of the tab.
    Label lblActive;
    GridPanel active;
    ImportFrame activeImport;
    Label lblPassive;
    GridPanel passive;
    ImportFrame passiveImport;
};

/// The background of the controls. It has its font before any of them measures its caption.
struct BlankSheet : QWidget {
    explicit BlankSheet(RunContext& theRun);

    // Kept in the base so that it is set before the members of `Sheet`, whose initialisers already
    // call `run.text` and hand `run` to the grids.
    RunContext& run;
};

/// All controls of the input form, in tab order, with their places and captions.
struct Sheet : BlankSheet {
    explicit Sheet(RunContext& theRun);

    // clang-format off
    Area fraKEN{*this, "fraKEN", {120, 215, 11535, 615}};
    TextBox txtKEN{fraKEN, "txtKEN", {1620, 150, 1545, 400}, 8};
    Label lblKEN{txtKEN, "lblKEN", run.text({"Datensatz", "File"})};
    TextBox txtKOM{fraKEN, "txtKOM", {4920, 150, 4605, 400}, 50};
    Label lblKOM{txtKOM, "lblKOM", run.text({"Kommentar", "comment"})};

    // The pages below are added in the order of `Tab`, from `general` as 0 to `waterTab` as 6. A
    // page moved or inserted without the same change in `Tab` would make `currentTab` and `isOn`
    // answer for the wrong one.
    TabControl SSTab{*this, "SSTab", {120, 922, 11535, 7695}};

    TabFrame general{SSTab, run.text({"Allgemeine Angaben", "general data"})};
    Frame fraBVERF{general, "fraBVERF", {480, 480, 4215, 1305}, run.text({"Berechnungsverfahren", "calculation method"})};
    // The index is compared with `Method`, so the order of the entries carries meaning and is not
    // just a matter of display.
    DropDown cboBVERF{fraBVERF, "cboBVERF", {450, 510, 3075, 400}, {"Wand", "Pfahl"}};
    Frame fraEBER{general, "fraEBER", {5430, 480, 5025, 2955}, "Erddruckberechnung"};
    // Shared by the two lists below and therefore declared before them.
    const QStringList pressureRules{"korr. ebener Erdruck", "räumlicher Erdruck"};
    DropDown cboEBERA{fraEBER, "cboEBERA", {1290, 510, 3075, 400}, pressureRules};
    Label lblEBERA{cboEBERA, "lblEBERA", "Aktiv:"};
    DropDown cboEBERP{fraEBER, "cboEBERP", {1290, 1260, 3075, 400}, pressureRules};
    Label lblEBERP{cboEBERP, "lblEBERP", "Passiv:"};
    NumberBox txtPHI{fraEBER, wide(1290, 2160), {"PHI", "φ [°] =", "Reibungswinkel"}};
    Frame fraGEOM{general, "fraGEOM", {480, 2250, 4215, 2955}, "Geometrie von Wand/Pfahl"};
    NumberBox txtB{fraGEOM, wide(1800, 510), {"B", "B [m] =", "Breite"}};
    NumberBox txtL{fraGEOM, wide(1800, 1065), {"L", "L [m] =", "Länge"}};
    // For a wall this is overwritten with the text of `txtB`, both when the method is chosen and
    // when a newly typed width is accepted.
    NumberBox txtA{fraGEOM, wide(1800, 1620), {"A", "A [m²] =", "Querschnittsfläche "}};
    NumberBox txtGA{fraGEOM, wide(1800, 2175), {"GA", "γ [kN/m³] =", "Wichte des Betons"}};
    Frame fraZKOO{general, "fraZKOO", {5430, 3720, 3555, 1665}, "Geländeoberkante"};
    NumberBox txtZ1{fraZKOO, wide(1830, 450),
        {"Z1", "links [m] =", "Geländehöhe links des Pfahles in Bezug zur Pfahloberkante"}};
    NumberBox txtZ2{fraZKOO, wide(1830, 990),
        {"Z2", "rechts [m] =", "Geländehöhe rechts des Pfahles in Bezug zur Pfahloberkante"}};

    TabFrame loads{SSTab, "Lasten"};
    // The captions of these three loads are those of a pile; `methodChanged` switches them to
    // values per metre for a wall and back.
    NumberBox txtV{loads, wide(2190, 420), {"V", "V [kN] =", "Vertikallast "}};
    NumberBox txtH{loads, wide(2190, 960), {"H", "H [kN] =", "Horizontallast "}};
    NumberBox txtM{loads, wide(2190, 1500), {"M", "M [kNm] =", "Moment "}};

    TabFrame anchorTab{SSTab, "Anker"};
    // The number after `run` is the grid's position in `grids`, here 0.
    GridPanel anchors{anchorTab, run, 0, anchorModel(), {480, 570, 5850, 2955}, {{6480, 570}, {6480, 1620}}};

    EarthPressureTab leftEarth{SSTab, run, Side::Left};
    EarthPressureTab rightEarth{SSTab, run, Side::Right};

    TabFrame settings{SSTab, "Berechnungs- vorgaben"};
    Frame fraHOEHE{settings, "fraHOEHE", {150, 300, 3135, 4275}, "Längenangaben"};
    // Accepting `txtH2` reads this text to work out the highest value allowed there; unreadable
    // text counts as 0.
    NumberBox txtH0{fraHOEHE, narrow(1800, 570), {"H0", "h  [m] =", "Anfangstiefe bei der Variation"}};
    /// Its upper limit follows `txtH0`.
    NumberBox txtH2{fraHOEHE, narrow(1800, 1125),
        {"H2", "h<sub>2</sub> [m] =", "Anfangshöhe bei der Ermittlung des Drehpunktes"}};
    NumberBox txtDELH{fraHOEHE, narrow(1800, 1680),
        {"DELH", "Δh [m] =", "Variation bei der Ermittlung der Gründungstiefe"}};
    NumberBox txtDELH2{fraHOEHE, narrow(1800, 2235),
        {"DELH2", "Δh<sub>2</sub> [m] =", "Variation bei der Ermittlung des Drehpunktes"}};
    NumberBox txtHD{fraHOEHE, narrow(1800, 2790),
        {"HD", "h<sub>D</sub> [m] =", "Höhe des Übergangsbereiches oberhalb und unterhalb des Drehpunktes"}};
    NumberBox txtDEZMAX{fraHOEHE, narrow(1800, 3345),
        {"DEZMAX", "Δz<sub>max</sub> [m] =", "Maximale Streifenhöhe"}};

    Frame fraBKRIT{settings, "fraBKRIT", {3420, 300, 7755, 4275}, "Bemessungskriterien"};
    Frame fraKREG{fraBKRIT, "fraKREG", {165, 390, 7425, 2025}};
    // Declared before its options, which register with it by reference. The id of the checked
    // button is cast to `Criterion` and is also the code stored in `KREG`, so a changed id would
    // give stored records another meaning.
    OptionGroup optKREG{"optKREG"};
    Option horizontalOnly{optKREG, fraKREG, {120, 90}, "nur für H"};
    Option sliding{optKREG, fraKREG, {120, 570}, "auch für η<sub>g,erf</sub>"};
    Option eccentricity{optKREG, fraKREG, {120, 1050}, "auch für (e/B)<sub>zul</sub>"};
    Option bothCriteria{optKREG, fraKREG, {120, 1530}, "auch für η<sub>g,erf</sub> und (e/B)<sub>zul</sub>"};
    NumberBox txtDE{fraKREG, narrow(3900, 570), {"DE", "δ [°] =", "Sohlreibungswinkel"}};
    NumberBox txtETAG{fraKREG, narrow(6240, 570),
        {"ETAG", "η<sub>g,erf</sub> [1] =", "Gleitsicherheit für kurzen Gründungskörper"}};
    // `presetEccentricity` can fill this with a value that depends on the method, but only while
    // it is blank.
    NumberBox txtZULEB{fraKREG, narrow(3900, 1050),
        {"ZULEB", "(e/B)<sub>zul</sub> [1] =", "zulässige bezogene Exzentrizität zul e/B"}};
    Frame fraKRIT{fraBKRIT, "fraKRIT", {165, 2580, 2925, 1485}};
    OptionGroup optKRIT{"optKRIT"};
    Option noIteration{optKRIT, fraKRIT, {120, 90}, "keine Iteration"};
    Option pivotIteration{optKRIT, fraKRIT, {120, 540}, "Iteration von h<sub>2</sub>"};
    Option fullIteration{optKRIT, fraKRIT, {120, 990}, "Iteration von h und h<sub>2</sub>"};

    // Disabled as a whole for a wall, whose four factors are set to 1.0.
    Frame fraEERD{settings, "fraEERD", {150, 5070, 5355, 1665}, "Formbeiwerte f. räumlichen Erddruck"};
    NumberBox txtKAA1{fraEERD, narrow(1380, 450),
        {"KAA1", "κ<sub>a1</sub> [-] =", "Faktor für aktiven Erdrdruck Ea1"}};
    NumberBox txtKAA2{fraEERD, narrow(1380, 990),
        {"KAA2", "κ<sub>a2</sub> [-] =", "Faktor für aktiven Erdrdruck Ea2"}};
    NumberBox txtKAP1{fraEERD, narrow(3960, 450),
        {"KAP1", "κ<sub>p1</sub> [-] =", "Faktor für passiven Erdrdruck Ep1"}};
    NumberBox txtKAP2{fraEERD, narrow(3960, 990),
        {"KAP2", "κ<sub>p2</sub> [-] =", "Faktor für passiven Erdrdruck Ep2"}};

    TabFrame waterTab{SSTab, "Wasserdruck"};
    Label lblLeftWater{waterTab, "lblLeftWater", {300, 270, 3000, 300}, "Linke Seite"};
    GridPanel leftWater{waterTab, run, 5, waterPressureModel(Side::Left), {300, 570, 5505, 2805},
        {{6150, 570}, {6150, 1620}}};
    // One frame serves both sides: a take-over fills `leftWater` and `rightWater` from the same
    // chosen record.
    ImportFrame fraWD{waterTab, "WD", {8490, 435}};
    Label lblRightWater{waterTab, "lblRightWater", {300, 3690, 3000, 300}, "Rechte Seite"};
    GridPanel rightWater{waterTab, run, 6, waterPressureModel(Side::Right), {300, 3990, 5505, 2805},
        {{6150, 3990}, {6150, 5040}}};
    // clang-format on

    /// By their numbers.
    const std::array<GridPanel*, 7> grids{&anchors,           &leftEarth.active,   &leftEarth.passive,
                                          &rightEarth.active, &rightEarth.passive, &leftWater,
                                          &rightWater};

    // A plain cast, valid only while `Tab` lists the pages in the order in which they were added.
    Tab currentTab() const { return static_cast<Tab>(SSTab.currentIndex()); }
    bool isOn(Tab tab, const QWidget& control) const;

private:
    // These two set the size shared by most number boxes, so `wide(1290, 2160)` gives {1290, 2160,
    // 1400, 400}. Default member initialisers may use them although they are declared further
    // down.
    static constexpr Place wide(int left, int top) { return {left, top, 1400, 400}; }
    static constexpr Place narrow(int left, int top) { return {left, top, 975, 400}; }
};

} // namespace velmora::input
