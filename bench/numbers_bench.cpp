// Cost of the number rules on typical field texts and results.
#include "numbers.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

void bmParseDecimal(benchmark::State& state)
{
    constexpr std::array<std::string_view, 4> texts{"12,5", "0.05", "-3", "123456789.25"};
    std::size_t i = 0;
    // The texts are taken in turn, the fifth pass returning to "12,5", so the reported time
    // averages the four forms.
    for (auto _ : state)
        benchmark::DoNotOptimize(ekhometron::parseDecimal(texts[i++ % texts.size()]));
}
BENCHMARK(bmParseDecimal);

void bmRoundFixed(benchmark::State& state)
{
    double x = 1.0 / 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ekhometron::roundFixed(x, static_cast<int>(state.range(0))));
        // Moving x on, from about 0.3333 to 0.3343, keeps the timing from resting on one value.
        x += 0.001;
    }
}
BENCHMARK(bmRoundFixed)->Arg(2)->Arg(6)->Arg(20);

void bmFormatDouble(benchmark::State& state)
{
    // A third has no exact binary form, so formatting starts from a full mantissa.
    double x = 1.0 / 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ekhometron::formatDouble(x));
        x *= 1.0001;
    }
}
BENCHMARK(bmFormatDouble);

} // namespace
