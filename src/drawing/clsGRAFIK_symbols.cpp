// The symbols of structural sketches: ground, level, distributed load and section force.

#include "drawing/clsGRAFIK.h"

#include "platform/numbers.h"

#include <algorithm>

namespace velmora {
namespace {

/// A level mark whose triangle is `height` high and has its tip at `tip`, on a bar at `angle`.
void drawLevelMark(const Plotter& pen, QPointF tip, double height, double angle, bool groundwater, TriangleFill fill) {
    // `right` runs along the bar and `down` at a right angle to it, both as long as the triangle
    // is high. With a height of 4 mm, angle 0 and the tip at (50, 30), the bar runs from (46, 30)
    // to (54, 30) and the base from (46, 26) to (54, 26).
    const QPointF right = height * direction(angle);
    const QPointF down = height * direction(angle + quarterTurn);
    pen.line(tip - right, tip + right);
    pen.path({tip, tip - down - right, tip - down + right, tip});
    if (groundwater) {
        pen.line(tip + 0.25 * down - 0.75 * right, tip + 0.25 * down + 0.75 * right);
        pen.line(tip + 0.5 * down - 0.25 * right, tip + 0.5 * down + 0.25 * right);
    }
    // The fill is a fan of lines from the tip to the base, which can be cut to the frame like any other.
    constexpr int gapsPerHalf = 35;
    // The fan leaves out ray 0, the middle line, and ray 35, whose tangent of 1 would put it on
    // the side that is already drawn.
    for (int ray = 1; ray < gapsPerHalf; ++ray) {
        const QPointF aside = std::tan(45 * degree * ray / gapsPerHalf) * right;
        if (fill == TriangleFill::Left || fill == TriangleFill::Both)
            pen.line(tip, tip - down - aside);
        if (fill == TriangleFill::Right || fill == TriangleFill::Both)
            pen.line(tip, tip - down + aside);
    }
}

/// Arrows from the line `tails` to the line `heads` at the ends of equal intervals, and the line of the tails.
void drawLoadSet(const Plotter& pen, const QLineF& heads, const QLineF& tails, int intervals) {
    // `intervals` is a divisor here and must be at least 1, which `LASTFLAECHEN` checks. 4
    // intervals give 5 arrows, at 0, 0.25, 0.5, 0.75 and 1.
    for (int arrow = 0; arrow <= intervals; ++arrow) {
        const double share = static_cast<double>(arrow) / intervals;
        pen.line(heads.pointAt(share), tails.pointAt(share));
        pen.arrowHead(tails.pointAt(share), heads.pointAt(share));
    }
    pen.line(tails.p1(), tails.p2());
}

// `half` is the vector from the middle to one end, so the arrow is twice as long. Swapping the two
// points puts the second head at the other end.
void drawDoubleArrow(const Plotter& pen, QPointF middle, QPointF half) {
    pen.line(middle - half, middle + half);
    pen.arrowHead(middle - half, middle + half);
    pen.arrowHead(middle + half, middle - half);
}

} // namespace

void clsGRAFIK::GELAENDESCHRAFFUR(float X1, float Y1, float H1, int ANS, float BE, Coordinates KO) {
    guarded(QStringLiteral("Geländeschraffur")).step([&] {
        const DiagramSettings& s = settings_;
        if (s.MY == 0)
            throw missingScale();
        const double angle = BE * degree * s.MX / s.MY;
        // `POLYGON` takes diagram units, so a length in mm is multiplied by the units per mm. The
        // sign turns y with the axis, which keeps the strokes on the same side of the line on the
        // page.
        const double unitX = KO == Coordinates::Area ? s.MX : 1;
        const double unitY = (KO == Coordinates::Area ? s.MY : 1) * (s.OY == Orientation::Normal ? 1 : -1);
        const auto stroke = [&](double turn) {
            return H1 * QPointF(std::cos(angle + turn) * unitX, std::sin(angle + turn) * unitY);
        };
        const QPointF down = stroke(-45 * degree);
        const QPointF up = stroke(45 * degree);

        // Each stroke by its ends, in steps down and up from the start of its repeat.
        constexpr int strokes[][4]{{0, 0, 1, 0}, {1, 0, 2, 0}, {1, 0, 1, 1}, {2, 0, 2, 1}, {2, 1, 3, 1}, {2, 1, 2, 2}};
        // The last stroke ends 2 steps down and 2 up from the start, exactly where the next repeat
        // begins. A count of 0 or less draws nothing.
        for (int repeat = 0; repeat < toInt16(ANS); ++repeat) {
            const QPointF start = QPointF(X1, Y1) + 2 * repeat * (down + up);
            for (const auto& [fromDown, fromUp, toDown, toUp] : strokes)
                POLYGON({start + fromDown * down + fromUp * up, start + toDown * down + toUp * up});
        }
    });
}

void clsGRAFIK::KOTENDREIECK(float X, float Y, float DH, float RIWI, bool GW, TriangleFill VOLL) {
    guarded(QStringLiteral("Kotendreieck")).step([&] {
        if (settings_.MY == 0)
            throw missingScale();
        requireFinite({DH, RIWI});
        // The height is converted by the y scale alone, whatever the angle of the bar: 0.5 units
        // at 0.125 units per mm give 4 mm.
        if (const auto tip = locate({X, Y}))
            drawLevelMark(plotter(), *tip, toSingle(DH / settings_.MY), RIWI * degree, GW, VOLL);
    });
}

void clsGRAFIK::LASTFLAECHEN(const std::array<float, 2>& X, const std::array<float, 2>& Y,
                             const std::array<EndLoad, 2>& P, int IT) {
    guarded(QStringLiteral("Lastflächen")).step([&] {
        // Without a stored scale, loads that add up to zero at both ends give a scale of 0, by
        // which `arrow` would divide.
        const float MSP = loadScale(P);
        if (MSP == 0 || toInt16(IT) < 1)
            throw Failure(Error::DivisionByZero, MSP == 0 ? "MSP" : "IT");
        const auto from = locate({X[0], Y[0]});
        const auto to = locate({X[1], Y[1]});
        if (!from || !to)
            return;
        // Page y grows downward, so a positive vertical load puts the tail above the line and the
        // arrow points down at it. At 2 load units per mm, a load of 10 gives a tail 5 mm above.
        const auto arrow = [MSP](float vertical, float horizontal) {
            return QPointF(toSingle(horizontal / MSP), -toSingle(vertical / MSP));
        };
        const QLineF base(*from, *to);
        const QLineF first(base.p1() + arrow(P[0].firstVertical, P[0].firstHorizontal),
                           base.p2() + arrow(P[1].firstVertical, P[1].firstHorizontal));
        // The second set stands on the tails of the first, so the two loads of an end add up like
        // vectors.
        const QLineF second(first.p1() + arrow(P[0].secondVertical, P[0].secondHorizontal),
                            first.p2() + arrow(P[1].secondVertical, P[1].secondHorizontal));

        LINIENEINSTELLUNGEN(LineStyle::Solid, 0, colour::lightRed);
        plotter().line(base.p1(), base.p2());
        drawLoadSet(plotter(), base, first, IT);
        LINIENEINSTELLUNGEN(LineStyle::Solid, 0, colour::red);
        drawLoadSet(plotter(), first, second, IT);
    });
}

float clsGRAFIK::loadScale(const std::array<EndLoad, 2>& P) {
    DiagramRow row(run_, EID, EIDOBJEKT);
    if (const float stored = row.read().MSP; stored != 0)
        return stored;
    constexpr double longestArrow = 15; // mm
    const auto total = [](const EndLoad& load) {
        return toSingle(
            std::hypot(load.firstVertical + load.secondVertical, load.firstHorizontal + load.secondHorizontal));
    };
    // The larger total of the two ends becomes 15 mm long: totals of 30 and 15 give 2 load units
    // per mm, hence 15 mm and 7.5 mm. Once stored, the scale also serves later loads of this
    // picture, and larger ones then exceed 15 mm.
    const float chosen = toSingle(std::max(total(P[0]), total(P[1])) / longestArrow);
    row.write({{"MSP", chosen}});
    return chosen;
}

void clsGRAFIK::SCHNITTKRAFT(float X1, float Y1, float X2, float Y2, float SHHH, ForceArrow TYP, bool SY) {
    guarded(QStringLiteral("Schnittkraft")).step([&] {
        LINIENEINSTELLUNGEN(LineStyle::Solid, 0.2F, colour::green);
        const auto from = locate({X1, Y1});
        const auto to = locate({X2, Y2});
        if (!from || !to)
            return;
        plotter().line(*from, *to);
        if (!SY)
            return;
        requireFinite({SHHH});
        const QPointF middle = (*from + *to) / 2;
        const double angle = RICHTUNGSWINKEL(*from, *to);
        const QPointF across = direction(angle + quarterTurn);
        // `SHHH` is the full length, so 10 reaches 5 mm to either side of the middle. An arrow
        // along the member is shifted by 1.25 mm, or it would lie on the member's own line.
        if (TYP == ForceArrow::Across)
            drawDoubleArrow(plotter(), middle, SHHH / 2 * across);
        else if (TYP == ForceArrow::Along || TYP == ForceArrow::Along2)
            drawDoubleArrow(plotter(), middle - 1.25 * across, SHHH / 2 * direction(angle));
    });
}

} // namespace velmora
