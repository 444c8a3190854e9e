// Window, scales, scroll bars and axes.

#include "drawing/clsGRAFIK.h"

#include "platform/locale.h"
#include "platform/numbers.h"

namespace velmora {
namespace {

// In mm; the distances are from the axis line outward.
constexpr double tickLength = 1.5;
constexpr double numberDistance = 2;
constexpr double titleDistance = 6;
constexpr double scrollBarThickness = 5;

constexpr int scrollRange = 10000;

/// The values, if all of them are single-precision numbers.
std::optional<std::vector<float>> singles(const std::vector<Value>& values) {
    // One value of another type rejects the whole list. An empty list gives an empty result, not a
    // missing one, so an omitted `Y` passes.
    std::vector<float> numbers;
    for (const Value& value : values) {
        if (!value.is<float>())
            return std::nullopt;
        numbers.push_back(std::get<float>(value.variant()));
    }
    return numbers;
}

/// An axis without candidate limits keeps its limits and its last division.
void divideAxis(AxisDivision& division, Scaling NR, const AxisSettings& axis, std::span<const float> data, float& low,
                float& high) {
    if (axis.candidates.limits.empty())
        return;
    division = {}; // after a failure the axis has no marks, rather than those of another window
    division = SKALENTEILUNG(NR, axis, data, low, high);
}

// Changes a copy, since `storeLimits` must still see the axis's own flags after `equaliseScales`.
AxisSettings withFixedLimits(AxisSettings axis) {
    axis.minFromData = axis.maxFromData = false;
    return axis;
}

/// Lays the bar along the bottom or right edge of the surface. `share` is the part of the diagram that is in view.
void showScrollBar(ScrollBar& bar, Qt::Orientation direction, QSizeF surface, double share) {
    // Both bars stop 5 mm short of the corner, so they do not overlap: on a surface of 200 x 100
    // mm one ends at x = 195, the other at y = 95.
    const double right = surface.width() - scrollBarThickness;
    const double bottom = surface.height() - scrollBarThickness;
    bar.place(direction == Qt::Horizontal ? QRectF(0, bottom, right, scrollBarThickness)
                                          : QRectF(right, 0, scrollBarThickness, bottom));
    bar.setRange(0, scrollRange);
    bar.setPageStep(toInt16(scrollRange * share));
    bar.setSingleStep(toInt16(bar.pageStep() / 50.0));
    bar.show();
}

QString axisNumber(float mark, const AxisSettings& axis) {
    if (axis.scale != ScaleType::Logarithmic)
        return formatNumber(mark, axis.format);
    // Marks of a logarithmic axis are decades, so mark 2 is labelled as 100. A decimal separator
    // left bare at the end of the text is cut off.
    const QString text = formatNumber(toSingle(std::pow(10.0, mark)), axis.format);
    return text.endsWith(decimalSeparator()) ? text.chopped(decimalSeparator().size()) : text;
}

} // namespace

void clsGRAFIK::SKALEN(Scaling NR, std::span<const float> X, std::span<const float> Y) {
    reportedCauses_.clear();
    Guard guard = guarded("Skalen", prefix::fehlerTight);
    DiagramRow row(run_, EID, EIDOBJEKT);
    if (!guard.step([&] { settings_ = row.read(); }))
        return;

    // The order matters. Both windows must be known before a limit is derived from the other axis,
    // and the limits must be stored before `fixScales` replaces them with decades, or the record
    // would hold logarithms.
    guard.step([&] { divideAxis(xDivision_, NR, xAxis, X, settings_.XMIN, settings_.XMAX); });
    guard.step([&] { divideAxis(yDivision_, NR, yAxis, Y, settings_.YMIN, settings_.YMAX); });
    guard.step([&] { equaliseScales(); });
    guard.step([&] { storeLimits(row); });
    if (findsLimitsOnly(NR))
        return;

    // `scroll` needs the scales, and `drawAxis` needs the scroll offsets, which reach it through
    // `viewport()`.
    guard.step([&] { fixScales(row); });
    guard.step([&] { scroll(Qt::Horizontal); });
    guard.step([&] { scroll(Qt::Vertical); });
    if ((EXBALKEN && EXBALKEN->shown()) || (EYBALKEN && EYBALKEN->shown()))
        return;

    guard.step([&] { drawAxis(Qt::Horizontal); });
    guard.step([&] { drawAxis(Qt::Vertical); });
}

void clsGRAFIK::SKALEN(Scaling NR, const std::vector<Value>& X, const std::vector<Value>& Y) {
    const auto x = singles(X);
    const auto y = singles(Y);
    if (!x)
        run_.user.warn("Skalen", "Datenfehler: Sie Müssen ein Single-Feld für X übergeben!");
    else if (!y)
        run_.user.warn("Skalen", "Datenfehler: Sie Müssen ein Single-Feld für Y übergeben!");
    else
        SKALEN(NR, *x, *y);
}

void clsGRAFIK::equaliseScales() {
    if (equalScales_ != EqualScales::DeriveYMax && equalScales_ != EqualScales::DeriveXMax)
        return;
    DiagramSettings& s = settings_;
    const QSizeF free = viewport().freeSize();
    // Gives both axes the same units per mm. With 160 x 80 mm free, x from 0 to 20 and `YMIN` = 0,
    // `YMAX` becomes 20 * 80 / 160 = 10, which is 0.125 units per mm both ways. The axis is then
    // divided again to suit its new limit.
    if (equalScales_ == EqualScales::DeriveYMax) {
        s.YMAX = toSingle(s.YMIN + (s.XMAX - s.XMIN) * free.height() / free.width());
        divideAxis(yDivision_, Scaling::WidenStored, withFixedLimits(yAxis), {}, s.YMIN, s.YMAX);
    } else {
        s.XMAX = toSingle(s.XMIN + (s.YMAX - s.YMIN) * free.width() / free.height());
        divideAxis(xDivision_, Scaling::WidenStored, withFixedLimits(xAxis), {}, s.XMIN, s.XMAX);
    }
}

void clsGRAFIK::storeLimits(DiagramRow& row) const {
    // A limit that is not taken from the data is left alone in the record, even a `YMAX` that
    // `equaliseScales` has just derived.
    std::vector<DiagramRow::Column> found;
    if (EBOXMIN)
        found.push_back({"XMIN", settings_.XMIN});
    if (EBOXMAX)
        found.push_back({"XMAX", settings_.XMAX});
    if (EBOYMIN)
        found.push_back({"YMIN", settings_.YMIN});
    if (EBOYMAX)
        found.push_back({"YMAX", settings_.YMAX});
    if (!found.empty())
        row.write(found);
}

void clsGRAFIK::fixScales(DiagramRow& row) {
    DiagramSettings& s = settings_;
    // From here on a logarithmic axis counts in decades: limits of 1 and 1000 become 0 and 3. This
    // may happen once per `row.read()`, as a second pass would take logarithms of decades.
    if (ESKTX == ScaleType::Logarithmic) {
        s.XMIN = LOG10(s.XMIN);
        s.XMAX = LOG10(s.XMAX);
    }
    if (ESKTY == ScaleType::Logarithmic) {
        s.YMIN = LOG10(s.YMIN);
        s.YMAX = LOG10(s.YMAX);
    }
    if (s.MX != 0 && s.MY != 0)
        return;
    MASSSTAB(s, viewport().freeSize());
    row.write({{"MX", s.MX}, {"MY", s.MY}});
}

void clsGRAFIK::scroll(Qt::Orientation direction) {
    const bool across = direction == Qt::Horizontal;
    ScrollBar* bar = across ? EXBALKEN : EYBALKEN;
    if (!bar)
        return;
    const DiagramSettings& s = settings_;
    const float scale = across ? s.MX : s.MY;
    if (scale == 0)
        throw missingScale();
    // Scales are in units per mm, so 20 units at a scale of 0.125 take 160 mm.
    const float drawn = (across ? s.XMAX - s.XMIN : s.YMAX - s.YMIN) / scale;
    const float length = across ? width_ : height_;
    const float margins = across ? s.RL + s.RR : s.RO + s.RU;

    if (surface().medium() == Medium::Screen) {
        // Changing the bar here must not send its signals, or a redraw tied to them would start in
        // the middle of this one.
        const QSignalBlocker noRedraw(bar);
        // Tolerates an excess of 1 % of the length: with 200 mm and margins of 20 mm, a diagram of
        // less than 182 mm hides the bar, although 180 mm are free.
        if (const float tolerated = 1.01F * length - margins; tolerated > drawn) {
            bar->setValue(0);
            bar->hide();
        } else {
            showScrollBar(*bar, direction, surface().size(), divide(tolerated, drawn));
        }
    }
    // Other media leave the bar as it is but still follow its position. A value of 5004 gives 0.5;
    // with 180 mm free and 380 mm drawn, the offset is 0.5 * -200 = -100 mm.
    const double position = roundHalfEven(bar->value() / 10.0) * 10 / scrollRange; // to three decimals
    (across ? VERSATZX : VERSATZY) = toSingle(position * (length - margins - drawn));
}

void clsGRAFIK::drawAxis(Qt::Orientation direction) {
    const bool level = direction == Qt::Horizontal;
    const AxisSettings& axis = level ? xAxis : yAxis;
    const AxisDivision& division = level ? xDivision_ : yDivision_;
    if (axis.placement == 0)
        return;
    const auto minimum = locate({settings_.XMIN, settings_.YMIN});
    const auto maximum = locate({settings_.XMAX, settings_.YMAX});
    if (!minimum || !maximum)
        return;

    // Both axes are worked out as level ones, with x along the axis and y across it.
    const auto turned = [level](QPointF point) { return level ? point : point.transposed(); };
    const QRectF window = QRectF(turned(*minimum), turned(*maximum)).normalized();
    // Page y grows downward, so a positive placement puts the x axis below the window and the y
    // axis to its left; a negative one takes the opposite side. A size above 1 is also the gap in
    // mm: -5 puts the x axis 5 mm above the window.
    const double outward = (axis.placement > 0) == level ? 1 : -1;
    const double gap = std::abs(axis.placement) > 1 ? std::abs(axis.placement) : 0;
    const double y = (outward > 0 ? window.bottom() : window.top()) + outward * gap;

    // Ticks, numbers and a detached axis line lie outside the window, where the default clip to
    // the inner frame would cut the lines off.
    const Plotter pen = plotter(Clip::WholeArea);
    const auto along = [&](float mark) { return turned(viewport().toPage({mark, mark})).x(); };
    // Transposing twice gives the point back, so `turned` also leads back to the page.
    const auto line = [&](QPointF from, QPointF to) { pen.line(turned(from), turned(to)); };
    const auto write = [&](double x, double distance, const QString& text) {
        const QPointF anchor = turned({x, y + outward * distance});
        TEXT(anchor.x(), anchor.y(), text,
             {.AL = level ? 0 : 90, .ARX = Align::Middle, .ARY = outward > 0 ? Align::Start : Align::End});
    };

    line({window.left(), y}, {window.right(), y});
    for (const float tick : division.TEILUNG)
        line({along(tick), y}, {along(tick), y + outward * tickLength});
    // Grid lines span the window itself and do not bridge the gap to a detached axis line.
    for (const float mark : division.GITTER)
        line({along(mark), window.top()}, {along(mark), window.bottom()});
    for (const float mark : division.numbers)
        write(along(mark), numberDistance, axisNumber(mark, axis));
    // With one interval at most, the numbers leave the middle of the axis free, so the title can
    // move into their row.
    const bool roomBetweenNumbers = axis.scale == ScaleType::Linear && division.NZL <= 1;
    write(window.center().x(), roomBetweenNumbers ? numberDistance : titleDistance, axis.title);
}

} // namespace velmora
