#pragma once

#include "store/main_window_services.h"
#include "store/run_context.h"

namespace velmora {

/// The calculation: finds embedment depth and pivot of the marked record and stores the results.
class clsBERECHNEN {
public:
    clsBERECHNEN(RunContext& run, Progress& progress) : run_(run), PGB(progress) {}

    /// True when a complete set of results has replaced the record's earlier one. On false the user has been told
    /// why, or has cancelled, and the database is as before. `A1.BONEU` is left to the caller.
    bool BERECHNUNG();

private:
    RunContext& run_;
    Progress& PGB; ///< the progress bar
};

} // namespace velmora
