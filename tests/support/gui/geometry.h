#pragma once

// Matchers for positions on a surface, to a hundredth of a millimetre unless told otherwise.

#include "platform/gui/surface.h"
#include "support/testing.h"

inline void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace velmora {

inline bool areClose(QPointF a, QPointF b, double tolerance = 0.01) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

MATCHER_P2(IsAt, x, y, "") {
    return areClose(arg, QPointF(x, y));
}

MATCHER_P4(RunsBetween, x1, y1, x2, y2, "") {
    *result_listener << "from " << testing::PrintToString(arg.p1()) << " to " << testing::PrintToString(arg.p2());
    return areClose(arg.p1(), QPointF(x1, y1)) && areClose(arg.p2(), QPointF(x2, y2));
}

MATCHER_P5(CoversWithin, left, top, width, height, tolerance, "") {
    const QRectF area = arg;
    *result_listener << area.width() << " x " << area.height() << " at " << testing::PrintToString(area.topLeft());
    return areClose(area.topLeft(), QPointF(left, top), tolerance) &&
           areClose(area.bottomRight(), QPointF(left + width, top + height), tolerance);
}

inline auto Covers(double left, double top, double width, double height, double tolerance = 0.01) {
    return CoversWithin(left, top, width, height, tolerance);
}

/// The line box of the first level text on the surface that reads `text`; a null box when there is none.
inline QRectF boxOfText(const Surface& surface, const QString& text) {
    for (const auto& piece : surface.drawn<shape::Text>())
        if (piece.text == text)
            return {piece.at, QSizeF(textWidth(piece.font, text), lineHeight(piece.font))};
    return {};
}

// Arial's published metrics, in thousandths of the font size, give expected measures independent of our own code.

constexpr double arialWidth(double thousandths, double points) {
    return thousandths / 1000 * points * 25.4 / 72;
}

constexpr double arialHeight(double points) {
    return arialWidth(905.3 + 211.9, points);
}

} // namespace velmora
