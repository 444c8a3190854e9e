/*
 * Shows the earth pressures, water pressures and anchors of a record as seven tables. `draw` finds
 * the table that belongs to the picture number and reads its rows from the database at each call,
 * so scrolling reads them again too. `earthRows` and `numberedRows` rearrange the rows and fill
 * blanks before `drawListing` puts them on the canvas.
 */
#include "pages/input/mdiESEITE2.h"

#include "pages/listing.h"
#include "store/body_units.h"

namespace velmora {
namespace {

using enum CellAlignment;
using enum ColumnRule;

// The widths add up to 15 + 20 + 15 + 20 + 20 = 90 mm, and the page plan gives these tables
// pictures of 100 mm. Widen a column only with that limit in mind.
constexpr std::array<ListingColumn, 5> earthColumns{{
    {"I1", "Nr.", "", 15, "0", Centre, Double},
    {"ZE", "z", "[m]", 20, "###0.00", Decimal, Single},
    {"OUE", "o/u", "", 15, "#0", Centre, Double},
    {"EH", "e{t,1}h", "[kN/m²]", 20, "####0.00", Decimal, Single},
    {"EV", "e{t,1}v", "[kN/m²]", 20, "####0.00"},
}};

constexpr std::array<ListingColumn, 4> waterColumns{{
    {"I1", "Nr.", "", 10, "0", Centre, Double},
    {"ZW", "z", "[m]", 20, "###0.00", Decimal, Double},
    {"WH", "w{t,1}h", "[kN/m²]", 20, "####0.00", Decimal, Single},
    {"WV", "w{t,1}v", "[kN/m²]", 20, "####0.00"},
}};

// A function rather than a constant, because the unit of the force depends on the method, which is
// known only after the page has read its record.
constexpr std::array<ListingColumn, 4> anchorColumns(Method method) {
    return {{
        {"ANKNR", "Nr.", "", 10, "#0", Centre, Double},
        {"ANKZ", "z", "[m]", 20, "###0.00", Decimal, Single},
        {"ANKL", "A", unitOf(Action::Force, method), 20, "####0.0", Decimal, Single},
        {"DEANK", "{g,1}d", "[°]", 20, "###0.0"},
    }};
}

template <typename Key>
struct PressureTable {
    int picture;
    Key key;
    const char* title;
};

constexpr std::array<PressureTable<Distribution>, 4> earthTables{{
    {121, Distribution::LeftActive, "Erddruck: Linke Seite, aktiv"},
    {122, Distribution::RightActive, "Erddruck: Rechte Seite, aktiv"},
    {123, Distribution::LeftPassive, "Erddruck: Linke Seite, passiv"},
    {124, Distribution::RightPassive, "Erddruck: Rechte Seite, passiv"},
}};

constexpr std::array<PressureTable<Side>, 2> waterTables{{
    {125, Side::Left, "Wasserdruck: Linke Seite"},
    {126, Side::Right, "Wasserdruck: Rechte Seite"},
}};

constexpr int anchorPicture = 127;

/// A blank number of a row that the calculation reads counts there as 0, so the signed page shows that 0.
void showZeroForBlank(Value& cell) {
    if (cell.isEmpty())
        cell = 0;
}

/// Two rows for each point: the pressure above it ("o") and below it ("u"). The calculation reads the point's depth
/// from the row below and passes over rows of a negative number or of neither side.
TABELLENMATRIX earthRows(Connection& connection, RecordId id, Distribution key) {
    // Positions in `earthColumns`, where 0 is the point's number. They have to follow any change
    // in the order of that list.
    constexpr int depth = 1, aboveOrBelow = 2, horizontal = 3, vertical = 4;
    // Sorting by `OUE` after the number puts the row above a point (0) directly before the row
    // below it (1).
    TABELLENMATRIX body = readListing(connection, "E5", earthColumns, {{"ID", id}, {"K", key}}, {"I1", "OUE"});
    for (int row = 0; row < body.rows(); ++row) {
        Value& cell = body(aboveOrBelow, row);
        if (!cell.isNumber() || (cell.toInt32() != 0 && cell.toInt32() != 1))
            continue;
        // `cell` refers into `body`, so the side must be kept before the letter replaces the
        // number it is read from.
        const bool below = cell.toInt32() == 1;
        cell = below ? "u" : "o";
        // Such a row gets its letter but keeps its blanks, since the calculation does not use it.
        if (!body(0, row).isNumber() || body(0, row).toDouble() < 0)
            continue;
        // With blank depths in both rows of point 3, the "o" row keeps its blank and the "u" row
        // shows 0.
        if (below)
            showZeroForBlank(body(depth, row));
        showZeroForBlank(body(horizontal, row));
        showZeroForBlank(body(vertical, row));
    }
    return body;
}

/// Row i is the stored row whose first column holds i, or stays empty where none is stored.
TABELLENMATRIX numberedRows(Connection& connection, const QString& table, ListingColumns columns, const Fields& where) {
    const TABELLENMATRIX stored = readListing(connection, table, columns, where, {columns.front().source});
    // As many rows as are stored, so only the numbers from 0 to that count less one find a place.
    TABELLENMATRIX body(stored.columns(), stored.rows());
    for (int row = 0; row < stored.rows(); ++row) {
        // A row without a usable number gets -1 and fails the range test below.
        const int number = stored(0, row).isNumber() ? stored(0, row).toInt32() : -1;
        // The first row with a number wins. Stored numbers 0, 1, 1, 5 make four rows: 0 and the
        // first 1 are copied, the second 1 finds its row taken, 5 lies outside, and rows 2 and 3
        // stay empty.
        if (number >= 0 && number < body.rows() && body(0, number).isEmpty())
            for (int column = 0; column < body.columns(); ++column) {
                body(column, number) = stored(column, row);
                showZeroForBlank(body(column, number));
            }
    }
    return body;
}

} // namespace

void mdiESEITE2::draw(int number, const Canvas& canvas) {
    Connection& connection = run_.cnnX;
    // The picture numbers differ throughout the tables, so at most one listing is drawn although
    // the loops run on after a match.
    for (const auto& [picture, key, title] : earthTables)
        if (picture == number)
            drawListing(canvas, run_.user, title, earthColumns, earthRows(connection, ID, key));
    for (const auto& [picture, side, title] : waterTables)
        if (picture == number)
            drawListing(canvas, run_.user, title, waterColumns,
                        numberedRows(connection, "E6", waterColumns, {{"ID", ID}, {"K", side}}));
    if (number == anchorPicture) {
        const std::array columns = anchorColumns(BVERF);
        drawListing(canvas, run_.user, "Anker", columns, numberedRows(connection, "E4", columns, {{"ID", ID}}));
    }
}

} // namespace velmora
