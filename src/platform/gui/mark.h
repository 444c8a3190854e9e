#pragma once

#include "platform/gui/colour.h"
#include "platform/gui/font.h"

#include <QRectF>

#include <variant>
#include <vector>

// What a surface keeps of its drawing. Lengths are millimetres, with y growing downward.

namespace velmora {

/// The values are the codes of `LINIENART`.
enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot, Invisible, InsideSolid };

struct Pen {
    LineStyle style = LineStyle::Solid;
    /// In mm. 0 is the finest line: one pixel on a screen, and still well visible on paper.
    double width = 0;
    /// The one drawing colour: of lines, fills and text.
    Colour colour = colour::black;

    bool operator==(const Pen&) const = default;
};

enum class Fill { None, Solid };

namespace shape {

struct Polyline {
    std::vector<QPointF> points;
    bool operator==(const Polyline&) const = default;
};

struct Rectangle {
    QRectF area;
    Fill fill;
    bool operator==(const Rectangle&) const = default;
};

struct Circle {
    QPointF centre;
    double radius;
    Fill fill;
    bool operator==(const Circle&) const = default;
};

/// Runs counter-clockwise on the page from `start` to `end`, in radians from the x axis.
struct Arc {
    QPointF centre;
    double radius;
    double start;
    double end;
    bool operator==(const Arc&) const = default;
};

struct Dot {
    QPointF at;
    bool operator==(const Dot&) const = default;
};

/// One line of text, turned counter-clockwise by `angle` degrees about its top-left corner `at`.
struct Text {
    QPointF at;
    /// As it appears: the letters of "Symbol" are Greek already.
    QString text;
    Font font;
    int angle;
    bool operator==(const Text&) const = default;
};

} // namespace shape

using Shape = std::variant<shape::Polyline, shape::Rectangle, shape::Circle, shape::Arc, shape::Dot, shape::Text>;

struct Mark {
    Shape shape;
    Pen pen;
    bool operator==(const Mark&) const = default;
};

using Marks = std::vector<Mark>;

} // namespace velmora
