/*
 * Checks shapes and keeps them in `marks_` with the pen of the moment. Drawing calls test their
 * numbers first, so a throw there leaves the drawing as it was; then they add a mark or extend the
 * last one, and report through `changed`. `lines` and `texts` read the list back through `drawn`.
 */
#include "platform/gui/surface.h"

#include "platform/failure.h"
#include "platform/gui/units.h"

#include <QStringList>
#include <QTransform>

#include <cmath>

namespace velmora {
namespace {

/// Far larger numbers would be written into a PDF file as garbage that spoils the rest of the page.
void requireInRange(std::initializer_list<double> numbers) {
    constexpr double oneKilometre = 1e6;
    // NaN needs its own test, since it compares false with any limit; infinity fails the second
    // one.
    for (const double number : numbers)
        if (std::isnan(number) || std::abs(number) > oneKilometre)
            throw Failure(Error::Overflow);
}

void requireCircle(QPointF centre, double radius) {
    requireInRange({centre.x(), centre.y(), radius});
    if (radius < 0)
        throw Failure(Error::InvalidArgument);
}

// CR LF is replaced first, or one line break would count as two. The empty text still yields one
// empty line, which gives `textHeight` its minimum of one line.
QStringList linesOf(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n').split(u'\n');
}

} // namespace

double Surface::resolution() const {
    return pixelsPerMillimetre;
}

void Surface::line(QPointF from, QPointF to) {
    requireInRange({from.x(), from.y(), to.x(), to.y()});
    // Drawing (0,0) to (5,0) and then (5,0) to (5,5) with the same pen gives one polyline of three
    // points. A changed pen, another shape in between or `clear` starts a new one.
    auto* last = marks_.empty() ? nullptr : std::get_if<shape::Polyline>(&marks_.back().shape);
    if (last && marks_.back().pen == pen && last->points.back() == from) {
        last->points.push_back(to);
        changed();
    } else {
        add(shape::Polyline{{from, to}});
    }
}

void Surface::polyline(std::vector<QPointF> points) {
    for (const QPointF& point : points)
        requireInRange({point.x(), point.y()});
    // Fewer than two points draw nothing and raise no error.
    if (points.size() > 1)
        add(shape::Polyline{std::move(points)});
}

void Surface::rectangle(const QRectF& area, Fill fill) {
    requireInRange({area.left(), area.top(), area.right(), area.bottom()});
    add(shape::Rectangle{area.normalized(), fill});
}

void Surface::circle(QPointF centre, double radius, Fill fill) {
    requireCircle(centre, radius);
    add(shape::Circle{centre, radius, fill});
}

void Surface::arc(QPointF centre, double radius, double start, double end) {
    requireCircle(centre, radius);
    requireInRange({start, end});
    add(shape::Arc{centre, radius, start, end});
}

void Surface::dot(QPointF at) {
    requireInRange({at.x(), at.y()});
    add(shape::Dot{at});
}

void Surface::text(QPointF at, const QString& text, int angle) {
    requireInRange({at.x(), at.y()});
    // The step to the next line turns with the text: at 90 degrees it points right instead of
    // down. Empty lines add no mark but still take this step.
    const QPointF lineFeed = QTransform().rotate(-angle).map(QPointF(0, lineHeight(font)));
    for (const QString& line : linesOf(text)) {
        if (!line.isEmpty())
            add(shape::Text{at, shownText(font, line), font, angle});
        at += lineFeed;
    }
}

void Surface::clear() {
    marks_.clear();
    changed();
}

double Surface::textWidth(const QString& text) const {
    double widest = 0;
    for (const QString& line : linesOf(text))
        widest = std::max(widest, velmora::textWidth(font, line));
    return widest;
}

double Surface::textHeight(const QString& text) const {
    return linesOf(text).size() * lineHeight(font);
}

std::vector<Drawn<QLineF>> Surface::lines() const {
    std::vector<Drawn<QLineF>> found;
    // A polyline of four points yields three lines.
    for (const auto& polyline : drawn<shape::Polyline>())
        for (std::size_t i = 1; i < polyline.points.size(); ++i)
            found.push_back({{polyline.points[i - 1], polyline.points[i]}, polyline.pen});
    return found;
}

std::vector<QString> Surface::texts() const {
    std::vector<QString> found;
    for (const auto& piece : drawn<shape::Text>())
        found.push_back(piece.text);
    return found;
}

void Surface::add(Shape shape) {
    marks_.push_back({std::move(shape), pen});
    changed();
}

} // namespace velmora
