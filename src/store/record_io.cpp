/*
 * Moves a record's input between the project tables and the plain structs, in both directions. The
 * one-row tables E2, E3 and E7 go through the visit functions: reading passes them a visitor that
 * fills members, writing one that collects column and value pairs. The lists in E4, E5 and E6 have
 * their own queries and inserters, where a row's number is the element's index. Adding a record
 * does all its work in one transaction, from choosing the key to the last list row.
 */
#include "store/record_io.h"

#include "platform/database/record_set.h"
#include "store/numbered_rows.h"

namespace velmora {
namespace {

// Each of these calls `visit(column, member)` for the members of one row, so reading and writing share one list.

void visitBody(auto& body, auto visit) {
    visit("BVERF", body.BVERF);
    visit("EBERA", body.EBERA);
    visit("EBERP", body.EBERP);
    visit("PHI", body.PHI);
    visit("B", body.B);
    visit("L", body.L);
    visit("A", body.A);
    visit("GA", body.GA);
}

void visitLoads(auto& loads, auto visit) {
    visit("V", loads.V);
    visit("H", loads.H);
    visit("M", loads.M);
}

void visitSettings(auto& settings, auto visit) {
    using S = CalculationSettings;
    // Pointers to members let one loop serve the float settings. KREG and KRIT have enum types of
    // their own, so they can't stand in this array and are visited apart.
    static constexpr std::pair<const char*, float S::*> numbers[]{
        {"DE", &S::DE},     {"ETAG", &S::ETAG}, {"ZULEB", &S::ZULEB},   {"H0", &S::H0},     {"HD", &S::HD},
        {"DELH", &S::DELH}, {"H2", &S::H2},     {"DELH2", &S::DELH2},   {"KAA1", &S::KAA1}, {"KAA2", &S::KAA2},
        {"KAP1", &S::KAP1}, {"KAP2", &S::KAP2}, {"DEZMAX", &S::DEZMAX}, {"Z1", &S::Z1},     {"Z2", &S::Z2},
    };
    visit("KREG", settings.KREG);
    visit("KRIT", settings.KRIT);
    for (const auto& [column, member] : numbers)
        visit(column, settings.*member);
}

/// A visitor that fills members from the record's row of a one-row table.
auto readerOf(Connection& connection, const QString& table, RecordId id) {
    const RecordSet rows(connection, {table, connection.columns(table), {{"ID", id}}});
    // The visitor outlives this function, so it holds its own `rows`. `T` follows from the member,
    // which makes the same visitor convert to float or to an enum. Without a row the member keeps
    // its initial 0.
    return [rows]<typename T>(const char* column, T& member) {
        if (!rows.empty())
            member = rows.value(0, column).orEmpty().to<T>();
    };
}

auto collectorInto(Fields& fields) {
    // The visitor keeps a reference to `fields`, which must therefore outlive it. Each visit
    // appends, so what the list already holds, such as the ID, stays in front.
    return [&fields](const char* column, auto member) { fields.push_back({column, member}); };
}

// The lists are read from the last row to the first: of two rows with the same keys, the first one counts.

std::vector<Anchor> readAnchors(Connection& connection, RecordId id) {
    std::vector<Anchor> anchors;
    connection.forEachRow("SELECT [ANKNR],[ANKZ],[ANKL],[DEANK] FROM [E4] WHERE [ID]=? AND [ANKNR]>=0 "
                          "ORDER BY rowid DESC",
                          {id}, [&](const Cursor& row) {
                              // Rows numbered 0 and 2 give three anchors, the middle one all
                              // zeros.
                              numbered(anchors, row) = {row.single(1), row.single(2), row.single(3)};
                          });
    return anchors;
}

PressureLine readEarth(Connection& connection, RecordId id, Distribution key) {
    PressureLine line;
    connection.forEachRow("SELECT [I1],[OUE],[ZE],[EH],[EV] FROM [E5] WHERE [ID]=? AND [K]=? AND [I1]>=0 "
                          "AND [OUE] IN (0,1) ORDER BY rowid DESC",
                          {id, key}, [&](const Cursor& row) {
                              PressurePoint& point = numbered(line, row);
                              const Pressure pressure{row.single(3), row.single(4)};
                              // The two rows of a point can come in either order, since each keeps
                              // what the other has set. The row with OUE 0 changes only the
                              // pressure above; the other sets depth and pressure below and puts
                              // the present `above` back. With OUE 0 alone, the depth stays 0.
                              if (row.integer(1) == 0)
                                  point.above = pressure;
                              else
                                  point = {row.single(2), point.above, pressure};
                          });
    return line;
}

PressureLine readWater(Connection& connection, RecordId id, Side side) {
    PressureLine line;
    connection.forEachRow("SELECT [I1],[ZW],[WH],[WV] FROM [E6] WHERE [ID]=? AND [K]=? AND [I1]>=0 "
                          "ORDER BY rowid DESC",
                          {id, side}, [&](const Cursor& row) {
                              const Pressure pressure{row.single(2), row.single(3)};
                              // Water has one pressure at a depth, so it fills both sides of the
                              // point.
                              numbered(line, row) = {row.single(1), pressure, pressure};
                          });
    return line;
}

void writeLists(Connection& connection, RecordId id, const RecordInput& input) {
    Inserter anchors(connection, "E4", {"ID", "ANKNR", "ANKZ", "ANKL", "DEANK"});
    for (int number = 0; const Anchor& anchor : input.anchors)
        anchors.add({id, number++, anchor.ANKZ, anchor.ANKL, anchor.DEANK});

    Inserter earth(connection, "E5", {"ID", "K", "I1", "OUE", "ZE", "EH", "EV"});
    for (const Distribution key : distributions) {
        for (int number = 0; const auto& [depth, above, below] : input.earth[key]) {
            // Both rows of a point must carry the same I1, so only the second insert counts up:
            // the first point gives I1 0 with OUE 0 and I1 0 with OUE 1, the next one I1 1 twice.
            earth.add({id, key, number, 0, depth, above.horizontal, above.vertical});
            earth.add({id, key, number++, 1, depth, below.horizontal, below.vertical});
        }
    }

    Inserter water(connection, "E6", {"ID", "K", "I1", "ZW", "WH", "WV"});
    for (const Side side : sides)
        for (int number = 0; const PressurePoint& point : input.water[side])
            water.add({id, side, number++, point.depth, point.below.horizontal, point.below.vertical});
}

} // namespace

RecordInput readRecordInput(Connection& connection, RecordId id) {
    RecordInput input;
    visitBody(input.body, readerOf(connection, "E2", id));
    visitLoads(input.loads, readerOf(connection, "E3", id));
    visitSettings(input.settings, readerOf(connection, "E7", id));
    input.anchors = readAnchors(connection, id);
    for (const Distribution key : distributions)
        input.earth[key] = readEarth(connection, id, key);
    for (const Side side : sides)
        input.water[side] = readWater(connection, id, side);
    return input;
}

RecordId addRecord(Connection& connection, const QString& name, const QString& comment, const RecordInput& input) {
    Transaction transaction(connection);
    const RecordId id = nextRecordId(connection);
    deleteRecord(connection, id); // leftovers of an earlier record with this key
    // The empty condition reaches all rows of E1. This has to run before the insert, or it would
    // clear the new record's mark too.
    connection.update("E1", {{"AKT", false}}, {});
    connection.insert("E1", {{"ID", id}, {"KEN", name}, {"KOM", comment}, {"AKT", true}});

    // `loads` and `settings` copy `body` while it holds nothing but the ID, so this line must stay
    // ahead of the first visit.
    Fields body{{"ID", id}}, loads = body, settings = body;
    visitBody(input.body, collectorInto(body));
    visitLoads(input.loads, collectorInto(loads));
    visitSettings(input.settings, collectorInto(settings));
    connection.insert("E2", body);
    connection.insert("E3", loads);
    connection.insert("E7", settings);
    writeLists(connection, id, input);
    transaction.commit();
    return id;
}

} // namespace velmora
