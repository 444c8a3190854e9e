#pragma once

#include "drawing/clsGRAFIK.h"
#include "support/testing.h"

#include <QStringList>

#include <limits>

namespace velmora {

inline constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
inline constexpr float infinity = std::numeric_limits<float>::infinity();

/// "x,y", to a hundredth.
inline QString spelled(QPointF point) {
    const auto number = [](double value) { return QString::number(std::round(value * 100) / 100 + 0.0); };
    return number(point.x()) + ',' + number(point.y());
}

/// A diagram of 120 x 80 mm whose inner frame reaches from 10,10 to 110,70.
class Diagram : public testing::Test, public TestRun {
protected:
    Diagram() { diagram.EOBJEKT(surface); }

    /// Diagram units are page millimetres: 10 to 110 to the right, 10 to 70 downward.
    static DiagramSettings likeThePage(Orientation OX = Orientation::Normal, Orientation OY = Orientation::Reversed) {
        return {.OX = OX,
                .OY = OY,
                .RL = 10,
                .RR = 10,
                .RO = 10,
                .RU = 10,
                .XMIN = 10,
                .XMAX = 110,
                .YMIN = 10,
                .YMAX = 70};
    }

    /// Starts afresh with exactly this window and no axes.
    void show(const DiagramSettings& settings = likeThePage()) {
        row.replace(settings);
        diagram.xAxis = diagram.yAxis = {.placement = 0};
        diagram.SKALEN();
        surface.clear();
        user.boxes.clear();
    }

    /// The lines drawn since the last call: the corners of each run, with " | " between runs.
    QString takeLines() {
        QStringList runs;
        for (const auto& run : surface.drawn<shape::Polyline>()) {
            QStringList corners;
            for (const QPointF corner : run.points)
                corners << spelled(corner);
            runs << corners.join(' ');
        }
        surface.clear();
        return runs.join(" | ");
    }

    /// The point of a text that lies at these shares of its width and height.
    QString pointOf(const shape::Text& text, double alongShare, double downShare) const {
        const QPointF within(alongShare * surface.textWidth(text.text), downShare * surface.textHeight());
        return spelled(text.at + QTransform().rotate(-text.angle).map(within));
    }

    QStringList boxTitles() const {
        QStringList titles;
        for (const Box& box : user.boxes)
            titles << box.title;
        return titles;
    }

    Recorder surface{{120, 80}};
    clsGRAFIK diagram{run};
    DiagramRow row{run, 0, 11};
};

} // namespace velmora
