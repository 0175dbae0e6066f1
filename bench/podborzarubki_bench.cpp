// Cost of one notch-size calculation, the diagnostic lines included, where it
// is dearest: at the ceiling on the number of candidates, and for areas of
// any length that the area field lets through.
#include "every_candidate.h"
#include "notch_enumeration.h"
#include "podborzarubki.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

using ekhometron::PodborZarubkiPageState;
using ekhometron::ShagiLabel;

void calculate(benchmark::State& bench, const std::string& area, ShagiLabel step)
{
    std::ostringstream out;
    PodborZarubkiPageState state(out);
    state.angleController = "75"; // N = 1.0: the notch area is the area typed
    state.equivAreaController = area;
    state.selectStep(step);
    for (auto _ : bench) {
        out.str("");
        state.calculate();
        benchmark::DoNotOptimize(state.heights.data());
    }
    bench.counters["rows"] = static_cast<double>(state.heights.size());
    bench.counters["output_bytes"] = static_cast<double>(out.str().size());
}

// 100000 candidates, the most the screen walks, for each step; with the step
// 0.1 this is also the longest table (915 rows).
void bmAtTheCeiling(benchmark::State& bench)
{
    const auto step = static_cast<ShagiLabel>(bench.range(0));
    const char* const areas[] = {"9999.94", "19999.89", "29999.84", "39999.79", "49999.74"};
    calculate(bench, areas[bench.range(0)], step);
}
BENCHMARK(bmAtTheCeiling)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Just above the ceiling: the calculation stops before the walk.
void bmAboveTheCeiling(benchmark::State& bench)
{
    calculate(bench, "9999.95", ShagiLabel::one);
}
BENCHMARK(bmAboveTheCeiling)->Unit(benchmark::kMicrosecond);

// The area field takes any number of digits: a pasted run of nines, from a
// number too large for the ceiling to one too large for a double.
void bmLongArea(benchmark::State& bench)
{
    calculate(bench, std::string(static_cast<std::size_t>(bench.range(0)), '9') + ".99", ShagiLabel::one);
}
BENCHMARK(bmLongArea)->Arg(20)->Arg(400)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// For comparison: the walk through every one of the 100000 candidates.
void bmEveryCandidateAtTheCeiling(benchmark::State& bench)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(ekhometron::reference::enumerateEveryCandidate(9999.94, 0.1, 100'000));
}
BENCHMARK(bmEveryCandidateAtTheCeiling)->Unit(benchmark::kMillisecond);

} // namespace
