/*
 * Binds a drawing object to one picture of a record and turns simple calls in points and texts
 * into the primitives of its base class. Construction places the object on the canvas and then
 * resets the line settings. `startFrom` settles whether stored or default settings apply, and
 * `axisOver` turns a table of candidate windows into the settings of one axis.
 */
#include "pages/plot.h"

#include "platform/numbers.h"

#include <algorithm>
#include <limits>

namespace velmora {

Plot::Plot(const PictureCall& call)
    : clsGRAFIK(call.run), row(call.run, call.ID, toInt16(call.number)), BONEU_(call.BONEU) {
    EID = call.ID;
    EIDOBJEKT = toInt16(call.number);
    call.canvas.place(*this);
    LINIENEINSTELLUNGEN();
}

bool Plot::startFrom(const DiagramSettings& defaults) {
    // An orientation that still has its initial value marks a picture for which nothing has been
    // stored yet.
    const bool anew = BONEU_ || row.read().OX == Orientation{};
    if (anew)
        row.replace(defaults);
    return anew;
}

void Plot::curve(std::span<const QPointF> vertices) {
    constexpr std::size_t mostVertices = std::numeric_limits<std::int16_t>::max();
    while (vertices.size() > 1) {
        // `POLYGON` gets at most 32767 vertices at a time. Each piece starts at the last vertex of
        // the piece before, so that the line has no gap: 40000 vertices go out as 32767 and then
        // 7234. A rest of one vertex ends the loop.
        const auto piece = vertices.first(std::min(vertices.size(), mostVertices));
        POLYGON(std::vector(piece.begin(), piece.end()));
        vertices = vertices.subspan(piece.size() - 1);
    }
}

void Plot::caption(QPointF at, const QString& text, Align vertical) {
    TEXT(toSingle(at.x()), toSingle(at.y()), text, {.KO = Coordinates::Area, .ARY = vertical});
}

AxisSettings axisOver(const AxisCandidates& windows, const QString& title, Grid grid) {
    const std::vector intervals(windows.intervals.begin(), windows.intervals.end());
    // One interval for each window puts grid lines at its two ends only; 0 is passed when no grid
    // is wanted.
    const std::vector<int> undivided(intervals.size(), grid == Grid::Frame ? 1 : 0);
    return {.candidates = {.limits{windows.minima.begin(), windows.minima.end()},
                           .ranges{windows.ranges.begin(), windows.ranges.end()},
                           .intervals = intervals,
                           .grid = grid == Grid::EveryTick ? intervals : undivided,
                           .numbers{windows.numbers.begin(), windows.numbers.end()}},
            .title = title,
            .format = "#0"};
}

} // namespace velmora
