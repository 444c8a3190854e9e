#pragma once

#include "drawing/clsTABELLE.h"
#include "pages/canvas.h"
#include "platform/database/connection.h"

#include <span>

namespace velmora {

struct ListingColumn {
    const char* source; ///< the column of the database table
    const char* symbol; ///< first header row
    const char* unit;   ///< second header row
    float width;        ///< [mm]
    const char* format;
    CellAlignment alignment = CellAlignment::Decimal;
    ColumnRule ruleAfter = ColumnRule::Single;
};
using ListingColumns = std::span<const ListingColumn>;

/// The stored values of the columns, sorted by the columns named in `order`. Null gives an empty cell.
TABELLENMATRIX readListing(Connection& connection, const QString& table, ListingColumns columns, const Fields& where,
                           const std::vector<QString>& order);

/// Draws stored rows as a table with a title, as pages 2 and 5 show them. Without any, it shows a row of dashes.
void drawListing(const Canvas& canvas, User& user, const QString& title, ListingColumns columns,
                 const TABELLENMATRIX& body);

} // namespace velmora
