#pragma once

#include "kernel/resulting_pressures.h"
#include "kernel/section_forces.h"
#include "store/project_database.h"

// Reads what a calculation has stored, with one query a table. A missing row or value is 0.

namespace velmora {

/// The result of a record as the pages keep it while they are loaded.
struct StoredResult {
    Trial position;
    /// From the head to the toe, and never empty. `ES` is not stored and stays 0.
    SectionForces sections = SectionForces(1);
};

StoredResult readResult(Connection& connection, RecordId id);

/// The line loads at the strip boundaries, and the wedges. Without a strip the lines are empty.
ResultingPressures readPressures(Connection& connection, RecordId id);

/// The toe in the last pass of the iteration. A value that is not stored is empty.
struct FinalPass {
    Value E;    ///< e/B
    Value ETAG; ///< sliding safety
    Value QH;   ///< shear force
    Value QV;   ///< normal force
};

FinalPass readFinalPass(Connection& connection, RecordId id);

/// The angle between a section force and the body's axis in degrees, for a normal force that is not 0.
double inclination(float shear, float normal);

} // namespace velmora
