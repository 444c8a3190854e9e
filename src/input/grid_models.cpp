#include "input/grid_models.h"

#include <algorithm>

namespace velmora::input {
namespace {

using enum SPALTENTYP;

constexpr std::nullopt_t none = std::nullopt;
constexpr double largestPressure = 1e6;

// Horizontal pressure is negative on the left side and positive on the right.
constexpr PerSide<double> lowestHorizontal{-largestPressure, 0};
constexpr PerSide<double> highestHorizontal{0, largestPressure};

/// One entry for each column.
template <typename Entry, typename Of>
std::vector<Entry> listOf(const std::vector<GridColumn>& columns, Of of) {
    std::vector<Entry> list;
    std::ranges::transform(columns, std::back_inserter(list), [&](const GridColumn& c) { return std::invoke(of, c); });
    return list;
}

const char* patternOf(const GridColumn& column) {
    return column.type == Ordinary ? "#0.00" : "#0";
}

ColumnAlignment alignmentOf(const GridColumn& column) {
    return column.type == Ordinary ? ColumnAlignment::Right : ColumnAlignment::Centre;
}

} // namespace

GridModel anchorModel() {
    return {.columns = {{"ANKNR", "Lfd.", "Nr.", "Laufende Nummer", 12.5, Index1, 0, 100},
                        {"ANKZ", "z", "[m]", "Höhe des Angriffpuntes", 15, Ordinary, 0, 100},
                        {"ANKL", "A", "[kN], [kN/m]", "Ankerlast", 22, Ordinary, 0, 10000},
                        {"DEANK", "{g,1}d", "[°]", "Neigung  der Ankerlast", 15, Ordinary, -70, 70}},
            .rowsOnLoad = {{"ANKNR"}}};
}

GridModel earthPressureModel(Distribution key) {
    const Side side = sideOf(key);
    const Indexes rows{{"K", key}, {"I1"}, {"OUE"}};
    return {
        {{"I1", "Nr.", "", "lfd.Nr. der Schichte", 12.5, Index1, 0, none},
         {"OUE", "o/u", "[-]", "0: knapp oberhalb der Tiefe z; 1: knapp unterhalb der Tiefe z [m]", 12.5, Index2, 0, 1},
         {"ZE", "z", "[m]", "z-Koordinate [m]", 15, Ordinary, -5, 50},
         {"EH", "e{t,1}h", "[kN/m²]", "horizontaler Erddruck i. Eigengewicht und Gleichlast [kN/m²]", 15, Ordinary,
          lowestHorizontal[side], highestHorizontal[side]},
         {"EV", "e{t,1}v", "[kN/m²]", "vertikaler Erddruck i. Eigengewicht und Gleichlast [kN/m²]", 15, Ordinary,
          -largestPressure, largestPressure}},
        rows,
        rows};
}

GridModel waterPressureModel(Side side) {
    const Indexes rows{{"K", side}, {"I1"}};
    return {{{"I1", "Lfd.", "Nr.", "Nummer", 15, Index1, 0, none},
             {"ZW", "z", "[m]", "Tiefe", 15, Ordinary, -5, 50},
             {"WH", "w{t,1}h", "[kN/m²]", "Wasserdruck horizontal", 15, Ordinary, lowestHorizontal[side],
              highestHorizontal[side]},
             {"WV", "w{t,1}v", "[kN/m²]", "Wasserdruck vertikal", 15, Ordinary, -largestPressure, largestPressure}},
            rows,
            rows};
}

void setUp(clsFLX& table, const std::vector<GridColumn>& columns) {
    constexpr int fontSize = 10;

    table.ELSB(listOf<double>(columns, &GridColumn::width));
    table.ELST1(listOf<QString>(columns, &GridColumn::header));
    table.ELST2 = listOf<QString>(columns, &GridColumn::unit);
    table.ELSTTT = listOf<QString>(columns, &GridColumn::tooltip);
    table.ELSTYP(listOf<SPALTENTYP>(columns, &GridColumn::type));
    table.ELFORMAT = listOf<QString>(columns, patternOf);
    table.ELA(listOf<ColumnAlignment>(columns, alignmentOf));
    table.ELMIN = listOf<std::optional<double>>(columns, &GridColumn::lowest);
    table.ELMAX = listOf<std::optional<double>>(columns, &GridColumn::highest);
    if (std::ranges::count(columns, Index2, &GridColumn::type) > 0) {
        // Each depth has two rows: 0 just above it, 1 just below.
        table.ELINDEXMIN({0, 0});
        table.ELINDEXMAX({1});
    }
    table.SCHRIFTEINSTELLUNGEN({}, fontSize);
    table.BESCHRIFTEN();
    while (!table.EFLX()->isEmptyTable())
        table.ZEILEENTFERNEN();
}

} // namespace velmora::input
