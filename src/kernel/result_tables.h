#pragma once

#include "kernel/iteration.h"
#include "store/main_window_services.h"
#include "store/project_database.h"

namespace velmora {

/// Replaces the record's results by the solution, wholly or not at all. Moves the bar from 50 to 100.
void storeSolution(Connection& connection, RecordId id, const Solution& solution, Progress& progress);

} // namespace velmora
