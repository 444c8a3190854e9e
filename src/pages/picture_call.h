#pragma once

#include "pages/canvas.h"
#include "store/clsDATEN.h"

namespace velmora {

/// One call of a drawing member: which picture of which record is drawn, and on what.
struct PictureCall {
    RunContext& run;
    RecordId ID;
    int number;
    /// A diagram starts from its default settings and fits its window to the data.
    bool BONEU;
    const Canvas& canvas;

    /// A value from one of the record's one-row tables as it is stored now; empty when there is none.
    Value stored(const char* table, const char* column) const {
        clsDATEN data(run, table);
        data.ESPIDW = ID;
        Value value;
        data.DTVV(column, value);
        return value;
    }
};

} // namespace velmora
