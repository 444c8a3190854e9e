#pragma once

#include "platform/gui/surface.h"
#include "support/testing.h"

#include <algorithm>

namespace velmora {

/// Reads a diagram back in its own units.
class DrawnFigure {
public:
    /// `origin` is where the diagram's 0/0 lies on the surface, and `unit` how far 1/1 is from there, both in mm.
    DrawnFigure(const Surface& surface, QPointF origin, QPointF unit)
        : surface_(surface), origin_(origin), unit_(unit) {}

    /// The straight pieces that `pen` drew, less those without a length.
    std::vector<QLineF> lines(const Pen& pen) const {
        std::vector<QLineF> found;
        for (const auto& line : surface_.lines())
            if (line.pen.style == pen.style && line.pen.colour == pen.colour &&
                std::abs(line.pen.width - pen.width) < 1e-6 && line.length() > 1e-3)
                found.emplace_back(inUnits(line.p1()), inUnits(line.p2()));
        return found;
    }

    QPointF inUnits(QPointF onPage) const {
        return {(onPage.x() - origin_.x()) / unit_.x(), (onPage.y() - origin_.y()) / unit_.y()};
    }

    /// The middle of the one text that reads `text`.
    QPointF middleOf(const QString& text) const {
        std::vector<QPointF> found;
        for (const auto& piece : surface_.drawn<shape::Text>())
            if (piece.text == text)
                found.push_back(piece.at + QPointF(textWidth(piece.font, text), lineHeight(piece.font)) / 2);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        return found.empty() ? QPointF() : inUnits(found.front());
    }

private:
    const Surface& surface_;
    QPointF origin_, unit_;
};

inline bool isNear(QPointF a, QPointF b, double tolerance = 2e-3) {
    return QLineF(a, b).length() <= tolerance;
}

MATCHER_P2(IsNear, point, tolerance, "") {
    return isNear(arg, point, tolerance);
}

/// In either direction.
MATCHER_P2(Joins, from, to, "") {
    return (isNear(arg.p1(), from) && isNear(arg.p2(), to)) || (isNear(arg.p1(), to) && isNear(arg.p2(), from));
}

using Paths = std::initializer_list<std::vector<QPointF>>;

inline std::vector<testing::Matcher<QLineF>> piecesOf(Paths paths) {
    std::vector<testing::Matcher<QLineF>> pieces;
    for (const auto& path : paths)
        for (std::size_t i = 1; i < path.size(); ++i)
            pieces.emplace_back(Joins(path[i - 1], path[i]));
    return pieces;
}

/// The lines are these paths and no more.
inline auto ArePaths(Paths paths) {
    return testing::UnorderedElementsAreArray(piecesOf(paths));
}

inline auto IncludePaths(Paths paths) {
    return testing::IsSupersetOf(piecesOf(paths));
}

} // namespace velmora

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << point.x() << '/' << point.y();
}

inline void PrintTo(const QLineF& line, std::ostream* out) {
    *out << line.x1() << '/' << line.y1() << " to " << line.x2() << '/' << line.y2();
}
