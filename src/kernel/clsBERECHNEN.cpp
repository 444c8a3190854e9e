#include "kernel/clsBERECHNEN.h"

#include "kernel/result_tables.h"
#include "kernel/scaling.h"
#include "platform/guard.h"
#include "platform/refusal.h"
#include "store/record_io.h"
#include "store/value_limits.h"

namespace velmora {

bool clsBERECHNEN::BERECHNUNG() {
    // Every stage needs the one before it, so the whole calculation is a single step.
    bool stored = false;
    Guard(run_.user, "Auswerten/Neuberechnen", prefix::fehlerTight).step([&] {
        PGB.setValue(5);
        const RecordId id = markedRecord(run_.cnnX).value_or(0);
        // An older version or another program may have stored what the input form refuses: the same words refuse
        // it here, before any pass.
        if (const std::optional<ValueLimits> beyond = firstValueBeyondLimits(run_.cnnX, id))
            throw Refusal({.title = beyond->title, .text = outOfRange(*beyond, run_.SPRACHE), .icon = Icon::None});
        RecordInput input = readRecordInput(run_.cnnX, id);
        PGB.setValue(10);
        completeDistributions(input);
        PGB.setValue(20);
        scaleEarthPressures(input);
        PGB.setValue(30);
        if (const std::optional<Solution> solution = iterate(input, run_.user)) {
            storeSolution(run_.cnnX, id, *solution, PGB);
            stored = true;
        }
    });
    return stored;
}

} // namespace velmora
