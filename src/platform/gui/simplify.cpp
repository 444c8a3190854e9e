#include "platform/gui/simplify.h"

#include <algorithm>
#include <span>

namespace velmora {
namespace {

double squared(QPointF vector) {
    return QPointF::dotProduct(vector, vector);
}

/// Whether all points lie close to the segment from the first to the last.
bool isStraight(std::span<const QPointF> run, double tolerance) {
    const QPointF chord = run.back() - run.front();
    const double length = squared(chord);
    return std::all_of(run.begin() + 1, run.end() - 1, [&](QPointF point) {
        const QPointF offset = point - run.front();
        const double along = length > 0 ? std::clamp(QPointF::dotProduct(offset, chord) / length, 0.0, 1.0) : 0;
        return squared(offset - along * chord) <= tolerance * tolerance;
    });
}

/// Halving, unlike splitting at the furthest point, stays fast on a zigzag.
void appendAfterFirst(std::span<const QPointF> run, double tolerance, std::vector<QPointF>& kept) {
    if (isStraight(run, tolerance)) {
        kept.push_back(run.back());
        return;
    }
    const std::size_t middle = run.size() / 2;
    appendAfterFirst(run.first(middle + 1), tolerance, kept);
    appendAfterFirst(run.subspan(middle), tolerance, kept);
}

} // namespace

std::vector<QPointF> simplified(const std::vector<QPointF>& points, double tolerance) {
    if (points.size() < 3)
        return points;
    std::vector<QPointF> kept{points.front()};
    appendAfterFirst(points, tolerance, kept);
    return kept;
}

} // namespace velmora
