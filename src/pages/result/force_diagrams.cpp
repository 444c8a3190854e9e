/*
 * Draws a section force over the depth, taking all that differs between the diagrams from a
 * constant table chosen by picture number. `drawForceDiagram` runs the set-up, the axes, the curve
 * and the body line as separate guard steps, and each builds on what the earlier ones left in the
 * plot. Diagram 21 has to be drawn first: it reads both grids from the record and leaves them in
 * the shared axes, together with the end of its depth axis, for the diagrams after it.
 */
#include "pages/result/force_diagrams.h"

#include "platform/numbers.h"
#include "store/body_units.h"

#include <optional>

namespace velmora {
namespace {

/// All that differs between the diagrams.
struct ForceDiagram {
    const char* title = "";
    /// With the unit, unless that follows from `action`.
    const char* axisTitle;
    // Chooses the unit that is joined to the axis title. When it is empty, `axisTitle` is shown as
    // it stands.
    std::optional<Action> action = {};
    const AxisCandidates* windows = &candidates::force;
    /// Null for a diagram that is only set up.
    float (*quantity)(const Section&) = nullptr;
    /// A value holds down to the next section and changes there at once.
    bool stepped = false;
    Orientation OX = Orientation::Reversed;
};

/// The diagram that chooses depth axis and grid for all. The others follow it in the order of their numbers.
constexpr int leadingDiagram = 21;

// The position is the picture number minus 21, so the order must not change: picture 23 takes the
// third entry. `at` throws for a number outside 21 to 25.
constexpr std::array diagrams{
    ForceDiagram{.title = "Normalkraft",
                 .axisTitle = "V",
                 .action = Action::Force,
                 .quantity = [](const Section& section) { return section.NS; },
                 .stepped = true},
    ForceDiagram{.title = "Querkraft",
                 .axisTitle = "H",
                 .action = Action::Force,
                 .quantity = [](const Section& section) { return section.QS; },
                 .stepped = true},
    ForceDiagram{.title = "Neigungswinkel der Schnittkraft",
                 .axisTitle = "{g,1}d [°]",
                 .windows = &candidates::angle,
                 .quantity = [](const Section& at) { return at.NS == 0 ? 0 : toSingle(inclination(at.QS, at.NS)); },
                 .OX = Orientation::Normal},
    ForceDiagram{.title = "Biegemoment",
                 .axisTitle = "M",
                 .action = Action::Moment,
                 .quantity = [](const Section& section) { return section.MS; }},
    ForceDiagram{.axisTitle = "[mm]"},
};

constexpr Pen curvePen{.colour = colour::lightRed};
constexpr Pen bodyPen{.width = 0.5};

Grid gridFor(const Value& option) {
    return option.toInt16() != 0 ? Grid::EveryTick : Grid::Frame;
}

/// One force diagram while it is drawn.
class ForcePlot : public Plot {
public:
    // Only a reference to the result is kept, so the result has to outlive the plot.
    ForcePlot(const PictureCall& call, const StoredResult& result, Method BVERF)
        : Plot(call), diagram_(diagrams.at(call.number - leadingDiagram)), result_(result), BVERF_(BVERF) {}

    bool showsAnything() const { return diagram_.quantity != nullptr; }

    void setUp(const SharedAxes& shared) {
        const QString title =
            diagram_.action ? labelOf(diagram_.axisTitle, *diagram_.action, BVERF_) : diagram_.axisTitle;
        xAxis = axisOver(*diagram_.windows, title, shared.GITX);
        yAxis = axisOver(candidates::depth, "z [m]", shared.GITZ);
        // Both ends of the force axis are fitted to the data only if the defaults were stored just
        // now. This has to come before the write below, because it can replace the whole row and
        // would undo the shared depth.
        EBOXMIN = EBOXMAX =
            startFrom({.OX = diagram_.OX, .OY = Orientation::Reversed, .RL = 10, .RR = 5, .RO = 6, .RU = 10});
        // Only diagram 21 may fit the end of its depth axis. The others take over its `YMAX`, so
        // that equal depths lie at equal heights in all of them.
        if (EIDOBJEKT == leadingDiagram)
            EBOYMAX = EBOXMAX;
        else
            row.write({{"MX", 0}, {"MY", 0}, {"YMAX", shared.YMAX}});
    }

    void drawAxes() {
        // `values_` and `depths_` grow together: the same index in both means the same section.
        for (const Section& section : result_.sections) {
            values_.push_back(diagram_.quantity(section));
            depths_.push_back(section.ZS);
        }
        SKALEN(Scaling::FitData, values_, depths_);
        SCHRIFTEINSTELLUNGEN({}, 9, true);
        caption({1, 0}, diagram_.title, Align::Start);
    }

    void drawCurve() {
        std::vector<QPointF> vertices;
        for (std::size_t i = 0; i < values_.size(); ++i) {
            // A stepped value is carried down to the next depth before it changes. Values 5 and 8
            // at depths 0 and 1 give the vertices (5, 0), (5, 1) and (8, 1).
            if (diagram_.stepped && i > 0)
                vertices.emplace_back(values_[i - 1], depths_[i]);
            vertices.emplace_back(values_[i], depths_[i]);
        }
        usePen(curvePen);
        curve(vertices);
    }

    /// Marks the length of the body on the left edge of the window.
    void drawBody() {
        const DiagramSettings window = row.read();
        // A reversed axis has its largest value on the left, so the left edge is `XMAX` there.
        const float leftEdge = diagram_.OX == Orientation::Normal ? window.XMIN : window.XMAX;
        usePen(bodyPen);
        line({leftEdge, result_.sections.front().ZS}, {leftEdge, result_.position.HH});
    }

private:
    const ForceDiagram& diagram_;
    const StoredResult& result_;
    const Method BVERF_;
    std::vector<float> values_, depths_;
};

} // namespace

void drawForceDiagram(const PictureCall& call, const StoredResult& result, Method BVERF, SharedAxes& shared) {
    const bool leads = call.number == leadingDiagram;
    ForcePlot plot(call, result, BVERF);
    Guard& guard = call.canvas.guard;
    if (leads) {
        // Both grids are settled before `setUp`, which already uses them for diagram 21 itself.
        guard.step([&] { shared.GITX = gridFor(call.stored("A1", "GITX")); });
        guard.step([&] { shared.GITZ = gridFor(call.stored("A1", "GITZ")); });
    }
    guard.step([&] { plot.setUp(shared); });
    // Diagram 25 has no quantity and ends here with its settings stored. Going on would call a
    // null function pointer in `drawAxes`.
    if (!plot.showsAnything())
        return;
    guard.step([&] { plot.drawAxes(); });
    // Read back only after the axes are drawn, so that a window fitted to the data there is the
    // one passed on.
    if (leads)
        guard.step([&] { shared.YMAX = plot.row.read().YMAX; });
    guard.step([&] { plot.drawCurve(); });
    guard.step([&] { plot.drawBody(); });
}

} // namespace velmora
