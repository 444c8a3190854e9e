/*
 * Provides the timing and the limits that the benchmarks share, and runs them. expectAtMost()
 * gathers its verdicts in `verdicts` and `anyMissed`; main() prints them below the library's own
 * table and turns a miss into exit code 1.
 */
#include "bench.h"

#include "support/test_run.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <sstream>

namespace velmora::bench {
namespace {

std::ostringstream verdicts;
bool anyMissed = false;

} // namespace

double bestTime(const std::function<void()>& work, const std::function<void()>& prepare, int repeats) {
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < repeats; ++i) {
        // An empty function must be skipped, since calling it would throw.
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
        best = std::min(best, time.count());
    }
    return best;
}

void expectAtMost(benchmark::State& state, const char* name, double figure, double limit) {
    state.counters[name] = figure;
    // A figure that is not a number fails this comparison and so counts as missed.
    const bool met = figure <= limit;
    anyMissed |= !met;
    verdicts << (met ? "met     " : "MISSED  ") << name << ": " << figure << " (at most " << limit << ")\n";
}

} // namespace velmora::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Must be set before the application is created, which picks its platform then; no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const velmora::ScopedLocale german("de_DE");

    // Three significant digits: 1.23456 is printed as 1.23.
    velmora::bench::verdicts.precision(3);
    benchmark::RunSpecifiedBenchmarks();
    std::cout << '\n' << velmora::bench::verdicts.str();
    return velmora::bench::anyMissed ? 1 : 0;
}
