#pragma once

// The optional arguments of the drawing operations of `clsGRAFIK`. Enumerators with a value have a fixed code.

#include "drawing/marked_text.h"
#include "drawing/point_marker.h"

#include <optional>
#include <span>

namespace velmora {

/// What a position is measured in.
enum class Coordinates {
    Page = 0,    ///< mm from the surface's top left corner
    Diagram = 1, ///< diagram units
    Area = 2,    ///< mm from the top left corner of the diagram's area; scrolls with the diagram
};

struct TextOptions {
    Coordinates KO = Coordinates::Page; ///< the unit of the anchor
    int AL = 0;                         ///< angle in degrees, counter-clockwise
    Align ARX = Align::Start;           ///< the anchor is the text's left end, middle or right end
    Align ARY = Align::Start;           ///< the anchor is the text's top, middle or bottom
};

/// What a line is cut to.
enum class Clip { InnerFrame = 0, WholeArea = 1 };

/// Which upper limit is derived from the other axis, so that both get the same scale.
enum class EqualScales { Off = 0, DeriveYMax = 1, DeriveXMax = 2 };

/// How a curve joins its vertices. The step styles start and end on the lines through a base point.
enum class CurveStyle {
    Polyline = 0,
    CentredSteps = 1,         ///< level treads that reach halfway to the neighbours, closed down to the base
    CentredUprightSteps = 2,  ///< the same with upright treads, closed sideways
    Dots = 3,                 ///< the vertices alone
    RisingSteps = 4,          ///< each step rises first and then runs; closed at both ends
    RunningSteps = 5,         ///< each step runs first and then rises; closed at both ends
    OpenRisingSteps = 6,      ///< as `RisingSteps`, straight from the base point and open at the end
    CentredUprightSteps2 = 7, ///< a second code for `CentredUprightSteps`
    TrimmedUprightSteps = 8,  ///< as `CentredUprightSteps`, but no longer than from first to last vertex
};

/// A choice among the vertices of a curve.
enum class Vertices { All = -2, First = -1, None = 0, Last = 1, FirstAndLast = 2 };
/// About `count` (3 or more) vertices at even steps from the first.
constexpr Vertices evenlySpaced(int count) {
    return static_cast<Vertices>(count);
}

/// Where a curve's label stands: along a segment or beside a vertex.
enum class LabelPosition {
    AlongLast = 0,
    AboveLast = 1,
    BelowLast = 2,
    RightOfLast = 3,
    LeftOfLast = 4,
    AlongFirst = 5,
    AboveFirst = 6,
    BelowFirst = 7,
    RightOfFirst = 8,
    LeftOfFirst = 9,
    AlongMiddle = 10,
    BelowLeftOfLast = 11,
    AboveLeftOfLast = 12,
    BelowRightOfLast = 13,
    AboveRightOfLast = 14,
};

enum class ArrowHeads {
    None = 0,
    AtLast = 1,
    AtFirst = 2,
    AtBothEnds = 3,
    EveryForward = 4,  ///< at the end of every segment
    EveryBackward = 5, ///< at the start of every segment
    EveryBothWays = 6,
};

struct CurveOptions {
    Vertices PSIT = Vertices::None;                    ///< the vertices that get a marker
    PointMarker PSTYP = PointMarker::Cross;            ///< the marker
    Vertices PNR = Vertices::None;                     ///< the vertices that get their number
    QString TEXT;                                      ///< the label, with markup
    LabelPosition LAGETEXT = LabelPosition::AlongLast; ///< the label's position
    ArrowHeads LAGEPFEIL = ArrowHeads::None;           ///< the arrow heads
    bool FARBEN = false;                               ///< draw everything in the colour that goes with the marker
    std::optional<std::span<const int>> BOL;           ///< for each segment of a polyline: 1 draws it
    std::optional<QPointF> base;                       ///< base point of the step styles; else (`XMIN`, `YMIN`)
};

enum class ArcEnds { None = 0, HeadAtEnd = 1, HeadAtStart = 2, BothHeads = 3, DotToHead = 4, HeadToDot = 5 };

struct ArcOptions {
    float AL1 = 0;                         ///< start angle in radians
    float AL2 = 0;                         ///< end angle; 0 stands for a full turn
    ArcEnds LAGEPFEIL = ArcEnds::None;     ///< how the ends are finished
    bool BOKREISP = false;                 ///< draw chords of 10 degrees in place of a true arc
    Coordinates KO = Coordinates::Diagram; ///< the unit of centre and radius; an unknown one draws nothing
};

/// Which half of a level mark's triangle is filled.
enum class TriangleFill { None = 0, Right = 1, Left = 2, Both = 3 };

/// A distributed load at one end of its line, in load units. The second set stands on the outline of the first.
struct EndLoad {
    float firstVertical = 0, firstHorizontal = 0;
    float secondVertical = 0, secondHorizontal = 0;
};

/// How the arrow of a section force lies to its member.
enum class ForceArrow { Across = 1, Along = 2, Along2 = 3 };

} // namespace velmora
