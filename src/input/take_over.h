#pragma once

#include "input/sheet.h"

namespace velmora::input {

/// Import of distributions from the databases of the suite's earth-pressure and water-pressure programs. Shows and
/// fills the import frames of those that the project folder has, and serves their buttons. A take-over replaces all
/// the grids that it fills, or none.
class TakeOver : public QObject {
public:
    TakeOver(RunContext& run, Sheet& sheet);

private:
    /// `place` names the grid in a box.
    void takeEarthPressure(const ImportFrame& frame, GridPanel& grid, const QString& place, Side side);
    void takeWaterPressure();

    Sheet& sheet_;
    clsDATEN earthRows_;
    clsDATEN waterRows_;
};

} // namespace velmora::input
