#pragma once

#include "grid/clsFLX.h"
#include "store/clsDATEN.h"
#include "store/record.h"

namespace velmora::input {

struct GridColumn {
    const char* stored; ///< the column of the grid's table
    const char* header;
    const char* unit;
    const char* tooltip;
    double width; ///< in mm
    SPALTENTYP type;
    std::optional<double> lowest;
    std::optional<double> highest;
};

/// The columns of a grid, and which rows of its table are its own.
struct GridModel {
    std::vector<GridColumn> columns;
    Indexes rowsOnSave;
    Indexes rowsOnLoad;
};

GridModel anchorModel();
GridModel earthPressureModel(Distribution key);
GridModel waterPressureModel(Side side);

/// Gives the table these columns and leaves it without rows.
void setUp(clsFLX& table, const std::vector<GridColumn>& columns);

} // namespace velmora::input
