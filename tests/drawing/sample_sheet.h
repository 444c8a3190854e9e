#pragma once

#include "platform/gui/surface.h"
#include "store/run_context.h"

namespace velmora {

/// Fills an A4 landscape page with every primitive, style and marker of the drawing classes.
void drawSampleSheet(RunContext& run, Surface& surface);

} // namespace velmora
