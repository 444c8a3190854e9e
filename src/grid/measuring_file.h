#pragma once

#include "grid/measuring_preset.h"
#include "store/bindings/grid_cells.h"

#include <QStringList>

namespace velmora {

inline constexpr const char* importTitle = "MSFlexGrid / Importieren";

/// Writes the cycles of a measuring file into the grid as they stand, a row for each. At a damaged cycle the user
/// chooses whether to go on. Returns the first row of the import, or nothing when the file held no value.
/// Throws when the reading stops early; the rows written so far stay.
std::optional<int> readCycles(const QStringList& lines, const MeasuringPreset& preset, GridCells& grid, User& user);

/// The rows of a grid that came from a measuring file.
struct ImportedRows {
    GridCells& grid;
    int first;
    std::optional<int> dateColumn, timeColumn;
};

/// Turns the raw values into dates, times and numbers. Throws at a value that has a factor but is no number.
void convertValues(const ImportedRows& rows, const MeasuringPreset& preset, User& user);

} // namespace velmora
