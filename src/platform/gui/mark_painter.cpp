#include "platform/gui/mark_painter.h"

#include "platform/gui/pixel_grid.h"
#include "platform/gui/simplify.h"
#include "platform/gui/units.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <optional>

namespace velmora {
namespace {

/// The finest line on paper, in mm. One dot of a printer would hardly be seen.
constexpr double finestPrintedLine = 0.13;

/// How far a curve may stray from its points without anyone seeing it: in pixels on a screen, in mm on paper.
constexpr double unseenPixels = 0.1;
constexpr double unseenOnPaper = 0.002;

/// Strokes and gaps in turn, in mm whatever the pen's width.
QList<double> dashesOf(LineStyle style) {
    switch (style) {
    case LineStyle::Dash:
        return {3, 1.2};
    case LineStyle::Dot:
        return {0.55, 0.8};
    case LineStyle::DashDot:
        return {3, 1, 0.55, 1};
    case LineStyle::DashDotDot:
        return {3, 0.8, 0.55, 0.8, 0.55, 0.8};
    default:
        return {};
    }
}

/// What only a device with visible pixels needs.
struct Raster {
    PixelGrid columns;
    PixelGrid rows;
    int finestLine;
};

/// Turns marks into calls of a QPainter that works in the device's own units.
class MarkPainter {
public:
    MarkPainter(QPainter& painter, double unitsPerMillimetre, std::optional<Raster> raster)
        : painter_(painter), scale_(unitsPerMillimetre), raster_(std::move(raster)) {
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }

    void paint(const Marks& marks) {
        for (auto mark = marks.begin(); mark != marks.end();) {
            if (pen_ != mark->pen)
                takePen(mark->pen);
            if (isStroke(*mark)) {
                mark = paintStrokes(mark, marks.end());
            } else {
                std::visit([this](const auto& shape) { paint(shape); }, mark->shape);
                ++mark;
            }
        }
    }

private:
    void takePen(const Pen& pen) {
        pen_ = pen;
        colour_ = toQColor(pen.colour);
        width_ = raster_ ? std::max<double>(raster_->finestLine, std::round(pen.width * scale_))
                         : std::max(finestPrintedLine, pen.width) * scale_;
        QPen stroke(colour_, width_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (QList<double> dashes = dashesOf(pen.style); !dashes.isEmpty()) {
            for (double& length : dashes)
                length *= scale_ / width_;
            stroke.setDashPattern(dashes);
            stroke.setCapStyle(Qt::FlatCap);
        }
        painter_.setPen(pen.style == LineStyle::Invisible ? QPen(Qt::NoPen) : stroke);
    }

    void takeFill(Fill fill) { painter_.setBrush(fill == Fill::Solid ? QBrush(colour_) : QBrush()); }

    /// The point on the device; `upright` and `level` tell which kinds of line end there.
    QPointF onDevice(QPointF point, bool upright, bool level) {
        point *= scale_;
        if (raster_ && upright)
            point.setX(raster_->columns.snap(point.x(), qRound(width_)));
        if (raster_ && level)
            point.setY(raster_->rows.snap(point.y(), qRound(width_)));
        return point;
    }

    QPolygonF onDevice(const std::vector<QPointF>& points) {
        const std::vector<QPointF> kept = simplified(points, raster_ ? unseenPixels / scale_ : unseenOnPaper);
        const auto same = [](double a, double b) { return std::abs(a - b) < 1e-4; };
        QPolygonF polygon;
        polygon.reserve(std::ssize(kept));
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const QPointF point = kept[i];
            const QPointF before = kept[i > 0 ? i - 1 : i + 1];
            const QPointF after = kept[i + 1 < kept.size() ? i + 1 : i - 1];
            polygon << onDevice(point, same(point.x(), before.x()) || same(point.x(), after.x()),
                                same(point.y(), before.y()) || same(point.y(), after.y()));
        }
        return polygon;
    }

    /// A single straight line in a solid pen, which looks the same whether it is painted alone or with others.
    static bool isStroke(const Mark& mark) {
        const auto* polyline = std::get_if<shape::Polyline>(&mark.shape);
        return polyline && polyline->points.size() == 2 && mark.pen.style == LineStyle::Solid;
    }

    /// Paints the strokes from `first` on that share its pen in one go: the painter's work on each call would
    /// otherwise cost far more than the line itself, and sketches draw thousands of them one by one.
    /// A fine level or upright stroke lies on whole pixels already; smoothing its edges would only cost time.
    Marks::const_iterator paintStrokes(Marks::const_iterator first, Marks::const_iterator end) {
        slanted_.clear();
        onPixels_.clear();
        const bool fine = raster_ && width_ <= raster_->finestLine;
        auto mark = first;
        for (; mark != end && mark->pen == first->pen && isStroke(*mark); ++mark) {
            const QPolygonF ends = onDevice(std::get<shape::Polyline>(mark->shape).points);
            const bool onGrid = ends.first().x() == ends.last().x() || ends.first().y() == ends.last().y();
            (fine && onGrid ? onPixels_ : slanted_).emplace_back(ends.first(), ends.last());
        }
        painter_.drawLines(slanted_.data(), static_cast<int>(slanted_.size()));
        if (!onPixels_.empty()) {
            painter_.setRenderHint(QPainter::Antialiasing, false);
            painter_.drawLines(onPixels_.data(), static_cast<int>(onPixels_.size()));
            painter_.setRenderHint(QPainter::Antialiasing);
        }
        return mark;
    }

    void paint(const shape::Polyline& polyline) {
        const QPolygonF points = onDevice(polyline.points);
        // Filling the outline of a wide line takes time with the square of its crossings. Single strokes with square
        // ends need no outline, and in a long curve their ends are not seen.
        constexpr qsizetype longCurve = 64;
        const QPen pen = painter_.pen();
        if (!raster_ || width_ <= 1 || pen.style() != Qt::SolidLine || points.size() < longCurve) {
            painter_.drawPolyline(points);
            return;
        }
        painter_.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::SquareCap));
        for (qsizetype i = 1; i < points.size(); ++i)
            painter_.drawLine(points[i - 1], points[i]);
        painter_.setPen(pen);
    }

    void paint(const shape::Rectangle& rectangle) {
        takeFill(rectangle.fill);
        painter_.drawRect(
            QRectF(onDevice(rectangle.area.topLeft(), true, true), onDevice(rectangle.area.bottomRight(), true, true)));
    }

    void paint(const shape::Circle& circle) {
        takeFill(circle.fill);
        painter_.drawEllipse(circle.centre * scale_, circle.radius * scale_, circle.radius * scale_);
    }

    void paint(const shape::Arc& arc) {
        const QPointF corner = QPointF(arc.radius, arc.radius) * scale_;
        const QRectF bounds(arc.centre * scale_ - corner, arc.centre * scale_ + corner);
        const double start = qRadiansToDegrees(arc.start);
        const double sweep = qRadiansToDegrees(arc.end - arc.start);
        QPainterPath path;
        path.arcMoveTo(bounds, start);
        path.arcTo(bounds, start, sweep < 0 ? std::fmod(sweep, 360) + 360 : sweep);
        takeFill(Fill::None);
        painter_.drawPath(path);
    }

    void paint(const shape::Dot& dot) {
        const QPointF corner(width_ / 2, width_ / 2);
        const QPointF centre = onDevice(dot.at, true, true);
        painter_.fillRect(QRectF(centre - corner, centre + corner), colour_);
    }

    void paint(const shape::Text& text) {
        QPointF base = (text.at + QTransform().rotate(-text.angle).map(QPointF(0, ascent(text.font)))) * scale_;
        if (raster_ && text.angle % 180 == 0)
            base.setY(std::round(base.y()));
        else if (raster_ && text.angle % 90 == 0)
            base.setX(std::round(base.x()));

        const OutlineFont font = outlineFont(text.font);
        painter_.save();
        painter_.translate(base);
        painter_.rotate(-text.angle);
        painter_.scale(font.scale * scale_, font.scale * scale_);
        painter_.setFont(font.face);
        painter_.setPen(colour_);
        painter_.drawText(QPointF(), text.text);
        painter_.restore();
    }

    QPainter& painter_;
    double scale_;
    std::optional<Raster> raster_;
    std::optional<Pen> pen_;
    QColor colour_;
    /// Of the pen, in the device's units.
    double width_ = 1;
    std::vector<QLineF> slanted_;
    std::vector<QLineF> onPixels_;
};

} // namespace

void paintOnImage(QImage& image, double scale, const Marks& marks) {
    QPainter painter(&image);
    Raster raster{PixelGrid(image.width()), PixelGrid(image.height()), std::max(1, qFloor(scale))};
    MarkPainter(painter, scale * pixelsPerMillimetre, std::move(raster)).paint(marks);
}

void paintOnPaper(QPainter& painter, const Marks& marks) {
    MarkPainter(painter, painter.device()->logicalDpiX() / millimetresPerInch, std::nullopt).paint(marks);
}

} // namespace velmora
