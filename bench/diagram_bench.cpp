/*
 * Draws polylines through clsGRAFIK into a Picture and compares the time with a bare QPainter. The
 * benchmarks choose the number of waves, the pen width and the way of calling POLYGON;
 * compareWithPainter does the rest. It times the diagram first, because the painter's segments are
 * read back from what the picture then holds.
 */
#include "bench.h"

#include "drawing/clsGRAFIK.h"
#include "platform/gui/units.h"
#include "support/test_run.h"

#include <QPainter>

namespace velmora::bench {
namespace {

constexpr int pointCount = 20000;
constexpr QSizeF pictureSize{155, 130};

/// Times `draw` from the diagram's units to the finished pixels, against QPainter on the same segments.
void compareWithPainter(benchmark::State& state, const char* name, double waves, float penWidth,
                        const std::function<void(clsGRAFIK&, std::span<const float>, std::span<const float>)>& draw) {
    std::vector<float> X, Y;
    for (int i = 0; i < pointCount; ++i) {
        const double share = static_cast<double>(i) / pointCount;
        // x swings between 5 and 145 and y runs from 5 to just under 125, so the curve stays
        // inside the picture of 155 by 130. With 200 waves there are 100 points to a wave, with 2
        // there are 10,000.
        X.push_back(static_cast<float>(75 + 70 * std::sin(waves * fullTurn * share)));
        Y.push_back(static_cast<float>(5 + 120 * share));
    }

    TestRun test;
    Picture picture(pictureSize);
    clsGRAFIK diagram(test.run);
    // The surface comes first: the axes take their lengths from it and the pen is chosen for it.
    diagram.EOBJEKT(picture);
    diagram.SKALEN();
    diagram.LINIENEINSTELLUNGEN(LineStyle::Solid, penWidth);

    for (auto _ : state) {
        const double ours = bestTime([&] {
            picture.clear();
            draw(diagram, X, Y);
            // Asking for the image inside the timed work makes the pixels part of the figure.
            benchmark::DoNotOptimize(picture.image());
        });

        // Taken from the picture, not from X and Y, so that both sides draw the same segments.
        // Scaling them to pixels is not timed.
        std::vector<QLineF> segments;
        for (const QLineF& line : picture.lines())
            segments.emplace_back(line.p1() * pixelsPerMillimetre, line.p2() * pixelsPerMillimetre);
        const QSize pixels = picture.image().size();
        const double bare = bestTime([&] {
            QImage image(pixels, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // A width of 0 gives a pen of one pixel; wider pens are rounded to whole pixels.
            painter.setPen(QPen(Qt::black, std::max(1.0, std::round(penWidth * pixelsPerMillimetre))));
            painter.drawLines(segments.data(), static_cast<int>(segments.size()));
        });

        state.counters["ms"] = ours;
        // 30 ms against 20 ms gives 1.5 and passes; 50 ms gives 2.5 and fails the run.
        expectAtMost(state, name, ours / bare, 2);
    }
}

void wholeCurve(clsGRAFIK& diagram, std::span<const float> X, std::span<const float> Y) {
    diagram.POLYGON(X, Y);
}

void SmoothPolyline(benchmark::State& state) {
    compareWithPainter(state, "smooth_polyline_vs_QPainter", 2, 0, wholeCurve);
}
VELMORA_BENCHMARK(SmoothPolyline);

/// Segments several pixels long, none of which can be left out.
void JaggedPolyline(benchmark::State& state) {
    compareWithPainter(state, "jagged_polyline_vs_QPainter", 200, 0, wholeCurve);
}
VELMORA_BENCHMARK(JaggedPolyline);

void WideJaggedPolyline(benchmark::State& state) {
    compareWithPainter(state, "wide_polyline_vs_QPainter", 200, 0.5F, wholeCurve);
}
VELMORA_BENCHMARK(WideJaggedPolyline);

/// One call for each point, as a sketch draws its strip lines.
void StripLines(benchmark::State& state) {
    compareWithPainter(state, "strip_lines_vs_QPainter", 2, 0,
                       [](clsGRAFIK& diagram, std::span<const float> X, std::span<const float> Y) {
                           // Makes 20,000 calls of one segment, from the curve to its middle line
                           // at x = 75, so the fixed cost of a call weighs most here.
                           for (std::size_t i = 0; i < X.size(); ++i)
                               diagram.POLYGON({{X[i], Y[i]}, {75, Y[i]}});
                       });
}
VELMORA_BENCHMARK(StripLines);

} // namespace
} // namespace velmora::bench
