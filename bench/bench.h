#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// Speed is judged by ratios of times taken in the same run, so that the verdict holds on any machine.

namespace velmora::bench {

/// The shortest of several timings of `work`, in milliseconds. `prepare` runs before each one and is not timed.
double bestTime(const std::function<void()>& work, const std::function<void()>& prepare = {}, int repeats = 5);

/// Shows a figure as a counter of the benchmark. One above its limit makes the whole run fail.
void expectAtMost(benchmark::State& state, const char* name, double figure, double limit);

} // namespace velmora::bench

/// Registers a benchmark that takes its own timings and reports them as counters.
#define VELMORA_BENCHMARK(function) BENCHMARK(function)->Iterations(1)->Unit(benchmark::kMillisecond)
