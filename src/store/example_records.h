#pragma once

#include "store/record.h"

namespace velmora {

struct ExampleRecord {
    const char* name;
    const char* comment;
    RecordInput input;
};

// The records of the example project. Each calculates without a question.

/// A bored pile under a noise barrier, in sand over gravel with ground water.
ExampleRecord examplePile();
/// A wall that retains 3 m of sand without support; the excavation is on the left.
ExampleRecord exampleCantileverWall();
/// A wall that retains 5 m of sand with one row of anchors, and with water at different levels on its two sides.
ExampleRecord exampleAnchoredWall();

} // namespace velmora
