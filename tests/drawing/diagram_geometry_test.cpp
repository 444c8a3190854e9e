/*
 * Checks the clipping of lines and arcs against a rectangular window, and the direction angle
 * between two points. Random segments and arcs from a fixed seed are clipped, then sampled point
 * by point and compared with depthOf, which measures independently how far inside a point lies.
 * Hand-picked cases add corners, huge coordinates and values that are not finite. The counters
 * drawn and cutInSeveral keep the random tests from passing with too few clipped shapes.
 */
#include "diagram_fixture.h"

#include <random>

namespace velmora {
namespace {

const QRectF window(10, 10, 100, 50);

/// How far inside the window a point lies; negative outside.
double depthOf(QPointF p) {
    // The numbers repeat the edges of window, 10 to 110 across and 10 to 60 down, so both must
    // change together.
    return std::min({p.x() - 10, 110 - p.x(), p.y() - 10, 60 - p.y()});
}

/// Half of the points lie on a coarse grid, so that edges and corners are hit exactly.
QPointF randomPoint(std::mt19937& random) {
    std::uniform_real_distribution<double> anywhere(-40, 150);
    const QPointF point{anywhere(random), anywhere(random) / 2};
    // Rounding to tens turns 47,13 into 50,10, a point on the upper edge.
    return random() % 2 ? point : QPointF((point / 10).toPoint() * 10);
}

TEST(LineClipping, KeepsExactlyThePointsInTheWindow) {
    std::mt19937 random(1);
    int drawn = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const QLineF segment{randomPoint(random), randomPoint(random)};
        const auto piece = clipped(segment, window);
        const auto distance = [&](QPointF point) { return QLineF(segment.p1(), point).length(); };
        if (piece) {
            ++drawn;
            for (const QPointF end : {piece->p1(), piece->p2()}) {
                ASSERT_GE(depthOf(end), 0) << trial;
                // The two distances add up to the segment's length only if the end lies on the
                // segment itself.
                ASSERT_NEAR(distance(end) + QLineF(end, segment.p2()).length(), segment.length(), 3e-3) << trial;
            }
        }
        for (int sample = 0; sample <= 50; ++sample) {
            const QPointF point = segment.pointAt(sample / 50.0);
            // Distances count from p1, so the piece must keep the segment's direction: swapped
            // ends would put the lower bound above the upper one.
            const bool kept = piece && distance(piece->p1()) - 3e-3 <= distance(point) &&
                              distance(point) <= distance(piece->p2()) + 3e-3;
            // Points up to 0.01 outside are skipped, because the tolerance of 3e-3 along the
            // segment may count them as kept.
            if (depthOf(point) >= 0 || depthOf(point) < -0.01) {
                ASSERT_EQ(kept, depthOf(point) >= 0) << trial;
            }
        }
    }
    EXPECT_GT(drawn, 5000);
}

TEST(LineClipping, HandlesCornersAndDistantEnds) {
    const std::pair<QLineF, const char*> cases[]{
        {{0, 50, 20, 70}, "10,60 10,60"},       // touches a corner
        {{0, 51, 20, 71}, ""},                  // passes outside it
        {{0, 70, 70, 0}, "10,60 60,10"},        // enters through it
        {{100, 50, 120, 70}, "100,50 110,60"},  // leaves through one
        {{20, 20, 2e30, 1e30}, "20,20 100,60"}, // a thrust line where the normal force all but vanishes
        {{2e30, 1e30, 0, 10}, "100,60 10,15"},
        {{20, 20, infinity, 20}, ""},
        {{20, notANumber, 30, 20}, ""},
    };
    for (const auto& [segment, expected] : cases) {
        const auto piece = clipped(segment, window);
        // No piece spells as an empty string, which is how the table marks a miss and ends that
        // are infinite or not a number.
        EXPECT_EQ(piece ? spelled(piece->p1()) + ' ' + spelled(piece->p2()) : "", QString(expected));
    }
}

TEST(ArcClipping, KeepsExactlyThePointsInTheWindow) {
    std::mt19937 random(2);
    std::uniform_real_distribution<double> turn(-fullTurn, fullTurn);
    const auto covers = [](const Arc& arc, double angle) {
        // The cosine is even and periodic, so one comparison serves negative sweeps and angles a
        // full turn apart. A full circle compares with the cosine of half a turn, -1, and so
        // covers every angle.
        return std::cos(angle - (arc.start + arc.sweep / 2)) >= std::cos(arc.sweep / 2);
    };
    int cutInSeveral = 0;
    for (int trial = 0; trial < 5000; ++trial) {
        const QPointF centre = randomPoint(random);
        const Arc arc{centre, QLineF(centre, randomPoint(random)).length(), turn(random),
                      trial % 3 ? turn(random) : fullTurn};
        const std::vector<Arc> pieces = clipped(arc, window);
        cutInSeveral += pieces.size() > 1;
        for (double angle = 0.01; angle < fullTurn; angle += 0.05) {
            const double depth = depthOf(arc.at(angle));
            const auto times = std::ranges::count_if(pieces, [&](const Arc& piece) { return covers(piece, angle); });
            if (std::abs(depth) > 1e-3) {
                // A count of exactly 1 rules out overlaps between pieces as well as gaps.
                ASSERT_EQ(times, depth > 0 && covers(arc, angle) ? 1 : 0) << trial << " at " << angle;
            }
        }
    }
    EXPECT_GT(cutInSeveral, 100);
}

TEST(Geometry, DirectionsGrowClockwiseOnThePage) {
    // As y grows downward, 0,1 lies below the origin and gives 90. Two equal points have no
    // direction and give 0.
    const std::pair<QPointF, double> cases[]{{{0, 0}, 0},    {{1, 0}, 0},    {{0, 1}, 90},
                                             {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1}, 315}};
    for (const auto& [to, degrees] : cases)
        EXPECT_NEAR(RICHTUNGSWINKEL({0, 0}, to) / degree, degrees, 1e-9);
}

} // namespace
} // namespace velmora
