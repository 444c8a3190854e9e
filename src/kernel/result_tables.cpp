/*
 * Writes a finished solution to the database in one transaction, after removing the rows of the
 * earlier one. `A6` receives every pass, while the other tables describe the last pass only. The
 * writers number their rows from 0 in the order of the vectors, and those that write per side
 * start again at 0 for each side. `Stage` moves the progress bar during the two tables that grow
 * with the strip grid.
 */
#include "kernel/result_tables.h"

namespace velmora {
namespace {

/// Moves the bar evenly between two values while a table is written.
class Stage {
public:
    Stage(Progress& progress, float from, float to, std::size_t steps)
        : progress_(progress), from_(from), span_(to - from), steps_(static_cast<float>(steps)) {
        progress.setValue(from);
    }
    // Must be called once for each step announced, so that the last call lands on `to`. From 50 to
    // 70 with 10 boundaries on two sides, each call adds 1. Without steps it is not called, and
    // nothing is divided by 0.
    void advance() { progress_.setValue(from_ + span_ * (++done_ / steps_)); }

private:
    Progress& progress_;
    float from_, span_, steps_;
    float done_ = 0;
};

/// `A2` has one water pressure for a boundary. Where a water line begins or ends, it is the one inside the line.
Pressure storedWater(const BoundaryPressure& water) {
    return water.above.horizontal == 0 && water.above.vertical == 0 ? water.below : water.above;
}

void writeHeader(Connection& connection, RecordId id, const Trial& trial) {
    // The row in `A1` is updated rather than replaced, which leaves its other columns alone. It is
    // inserted only if there was none to update.
    if (connection.update("A1", {{"HH", trial.HH}, {"H2", trial.H2}}, {{"ID", id}}) == 0)
        connection.insert("A1", {{"ID", id}, {"HH", trial.HH}, {"H2", trial.H2}});
}

void writeBoundaries(Connection& connection, RecordId id, const std::vector<Boundary>& boundaries, Progress& progress) {
    Stage stage(progress, 50, 70, sides.size() * boundaries.size());
    Inserter A2(connection, "A2", {"ID", "K", "I1", "OU", "EV", "EH", "WH", "WV", "ZPS"});
    for (const Side side : sides) {
        for (int i = 0; const Boundary& boundary : boundaries) {
            const Pressure water = storedWater(boundary.water[side]);
            // `OU` is 0 for the pressure above the boundary and 1 for the one below. The water
            // pressure is the same in both rows.
            for (int OU = 0; const Pressure& earth : {boundary.earth[side].above, boundary.earth[side].below})
                A2.add({id, side, i, OU++, earth.vertical, earth.horizontal, water.horizontal, water.vertical,
                        boundary.ZPS});
            ++i;
            stage.advance();
        }
    }
}

void writeStrips(Connection& connection, RecordId id, const std::vector<Strip>& strips, Progress& progress) {
    Stage stage(progress, 70, 90, sides.size() * strips.size());
    Inserter A3(connection, "A3", {"ID", "K", "I1", "PEH", "PEV", "PWH", "PWV", "ZP", "PRH", "PRV"});
    for (const Side side : sides) {
        for (int i = 0; const Strip& strip : strips) {
            const FaceForces& face = strip.face[side];
            // `PRH` and `PRV` already cover both faces and the anchors and are repeated for each
            // side, so adding them up over `K` would count them twice.
            A3.add({id, side, i++, face.PEH, face.PEV, face.PWH, face.PWV, strip.ZP, strip.PRH, strip.PRV});
            stage.advance();
        }
    }
}

void writeSections(Connection& connection, RecordId id, const SectionForces& sections) {
    Inserter A4(connection, "A4", {"ID", "I1", "Z", "V", "Q", "M"});
    // Row 0 is the head, and the last row is the toe. With n strips the toe has number n + 1.
    for (int i = 0; const Section& section : sections)
        A4.add({id, i++, section.ZS, section.NS, section.QS, section.MS});
}

void writePasses(Connection& connection, RecordId id, const std::vector<Pass>& passes) {
    Inserter A6(connection, "A6", {"ID", "I1", "I2", "H", "H2", "QV", "QH", "E", "ETAG"});
    // The column `ETAG` takes the safety reached in the pass, not the required one that bears this
    // name in the settings. The names in the binding follow the order of the members of `Pass`.
    for (const auto& [IH, IH2, trial, toe, relativeEccentricity, ETA] : passes)
        A6.add({id, IH, IH2, trial.HH, trial.H2, toe.NS, toe.QS, relativeEccentricity, ETA});
}

void writeWedges(Connection& connection, RecordId id, const PerSide<Wedge>& wedge) {
    Inserter A7(connection, "A7", {"ID", "K", "I1", "Z", "EH", "EV"});
    for (const Side side : sides)
        for (int i = 0; const WedgeCorner& corner : wedge[side])
            A7.add({id, side, i++, corner.depth, corner.pressure.horizontal, corner.pressure.vertical});
}

} // namespace

void storeSolution(Connection& connection, RecordId id, const Solution& solution, Progress& progress) {
    Transaction transaction(connection);
    for (const char* table : {"A2", "A3", "A4", "A6", "A7"})
        connection.remove(table, {{"ID", id}});
    // Needs at least one pass, which `iterate()` ensures: it returns a solution only after a pass
    // has been decided on.
    writeHeader(connection, id, solution.passes.back().trial);
    writePasses(connection, id, solution.passes);
    writeWedges(connection, id, solution.wedge);
    writeBoundaries(connection, id, solution.grid.boundaries, progress);
    writeStrips(connection, id, solution.grid.strips, progress);
    writeSections(connection, id, solution.sections);
    transaction.commit();
    progress.setValue(100);
}

} // namespace velmora
