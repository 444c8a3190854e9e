/*
 * Reads a record's stored result back from the database into the structures that the pages draw
 * from. Position, sections, boundaries and wedges are filled row by row, and a later row
 * overwrites an earlier one with the same keys, which is why these queries sort downwards. The
 * final pass is a single row picked by the query itself.
 */
#include "pages/result/stored_result.h"

#include "kernel/arithmetic.h"
#include "platform/numbers.h"
#include "store/numbered_rows.h"

#include <cmath>

// The rows are read from the last to the first, along the table's index: of two rows with the same keys, the first
// one counts.

namespace velmora {
namespace {

void readBoundaries(Connection& connection, RecordId id, ResultingPressures& pressures) {
    std::vector<Boundary> boundaries;
    // The conditions let through only sides 1 and 2 and numbers from 0 up, which the cast and the
    // numbering below depend on.
    connection.forEachRow(
        "SELECT [I1],[K],[OU],[EH],[EV],[WH],[WV],[ZPS] FROM [A2] WHERE [ID]=? AND [K] BETWEEN 1 AND 2 "
        "AND [I1]>=0 AND [OU] BETWEEN 0 AND 1 ORDER BY [K] DESC,[I1] DESC,[OU] DESC,rowid DESC",
        {id}, [&](const Cursor& row) {
            const auto side = static_cast<Side>(row.integer(1));
            // Up to four rows, from two sides with two values of `OU` each, are gathered in one
            // boundary.
            Boundary& boundary = numbered(boundaries, row);
            const Pressure earth{row.single(3), row.single(4)};
            // A row with `OU` 0 supplies just the earth pressure above the boundary; water and
            // depth come from the row with `OU` 1.
            if (row.integer(2) == 0) {
                boundary.earth[side].above = earth;
                return;
            }
            boundary.earth[side].below = earth;
            boundary.water[side].below = {row.single(5), row.single(6)};
            // Both sides share one depth for each boundary, and it is taken from the right side.
            if (side == Side::Right)
                boundary.ZPS = row.single(7);
        });
    // A strip lies between two boundaries, so a single one gives no line.
    if (boundaries.size() < 2)
        return;
    for (const Side side : sides) {
        for (const auto& [ZPS, earth, water] : boundaries) {
            pressures.earth[side].push_back({ZPS, earth[side].above, earth[side].below});
            // Water has one value at a boundary, used above and below alike, so its line never
            // jumps.
            pressures.water[side].push_back({ZPS, water[side].below, water[side].below});
        }
    }
}

void readWedges(Connection& connection, RecordId id, PerSide<Wedge>& wedges) {
    connection.forEachRow("SELECT [K],[I1],[Z],[EH],[EV] FROM [A7] WHERE [ID]=? AND [K] BETWEEN 1 AND 2 "
                          "AND [I1] BETWEEN 0 AND 2 ORDER BY rowid DESC",
                          {id}, [&](const Cursor& row) {
                              Wedge& wedge = wedges[static_cast<Side>(row.integer(0))];
                              wedge.at(row.integer(1)) = {row.single(2), {row.single(3), row.single(4)}};
                          });
}

} // namespace

StoredResult readResult(Connection& connection, RecordId id) {
    StoredResult result;
    connection.forEachRow("SELECT [HH],[H2] FROM [A1] WHERE [ID]=? ORDER BY rowid DESC", {id}, [&](const Cursor& row) {
        result.position = {row.single(0), row.single(1)};
    });
    connection.forEachRow(
        "SELECT [I1],[Z],[V],[Q],[M] FROM [A4] WHERE [ID]=? AND [I1]>=0 ORDER BY [I1] DESC,rowid DESC", {id},
        [&](const Cursor& row) {
            // Starts from the one zero section that the result already holds, so the list is not
            // empty even without rows.
            numbered(result.sections,
                     row) = {.ZS = row.single(1), .NS = row.single(2), .QS = row.single(3), .MS = row.single(4)};
        });
    return result;
}

ResultingPressures readPressures(Connection& connection, RecordId id) {
    ResultingPressures pressures;
    readBoundaries(connection, id, pressures);
    readWedges(connection, id, pressures.wedge);
    return pressures;
}

FinalPass readFinalPass(Connection& connection, RecordId id) {
    // The last pass has the highest `I1` and, within it, the highest `I2`: of (1, 5), (2, 1) and
    // (2, 3) it is (2, 3). Here `rowid` sorts upwards, because the first row is taken and nothing
    // is overwritten.
    const std::vector<Row> rows = connection.query(
        "SELECT [E],[ETAG],[QH],[QV] FROM [A6] WHERE [ID]=? ORDER BY [I1] DESC,[I2] DESC,rowid LIMIT 1", {id});
    if (rows.empty())
        return {};
    const Row& last = rows.front();
    return {last[0].orEmpty(), last[1].orEmpty(), last[2].orEmpty(), last[3].orEmpty()};
}

double inclination(float shear, float normal) {
    // The arc tangent of the ratio stays between -90 and 90 degrees: 50 over 50 gives 45, and so
    // does -50 over -50.
    return std::atan(divide(shear, normal)) / radiansPerDegree;
}

} // namespace velmora
