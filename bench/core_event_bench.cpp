// One input event's core work: the input rule for the control, then the recalculation.
#include "core/calculator_state.h"
#include "core/input_rules.h"
#include "core/recalculate.h"

#include <benchmark/benchmark.h>

namespace {

void BM_KnifeFieldTyping(benchmark::State& bench)
{
    CalculatorState state;
    initCalculatorState(state);
    const std::string texts[] = {"8", "80", "250", "7"};
    std::size_t i = 0;
    for (auto _ : bench) {
        // The mask 3 walks the four texts in turn, so it has to change along with their number.
        // The state carries over from one pass to the next.
        auto written = applyKnifeSpeedField(state, texts[i++ & 3], EventType::change);
        recalculate(state);
        benchmark::DoNotOptimize(written);
        benchmark::DoNotOptimize(state.capacityText);
    }
}
BENCHMARK(BM_KnifeFieldTyping);

void BM_SliceThicknessArrow(benchmark::State& bench)
{
    CalculatorState state;
    initCalculatorState(state);
    std::string text = state.sliceThicknessText;
    int step = 0;
    for (auto _ : bench) {
        const EventType type = (step++ & 1) ? EventType::up : EventType::down;
        // The returned text is the next pass's input. Down and up alternate, starting with down,
        // which keeps the value from running steadily towards one limit.
        text = applySliceThickness(state, text, 3, type);
        recalculate(state);
        benchmark::DoNotOptimize(state.capacityText);
    }
}
BENCHMARK(BM_SliceThicknessArrow);

void BM_KnifeButton(benchmark::State& bench)
{
    CalculatorState state;
    initCalculatorState(state);
    int step = 0;
    for (auto _ : bench) {
        // The first step is -1, the next +1, and so on, for the same reason as with the arrows
        // above.
        auto written = stepKnifeSpeed(state, (step++ & 1) ? 1 : -1);
        recalculate(state);
        benchmark::DoNotOptimize(written);
        benchmark::DoNotOptimize(state.capacityText);
    }
}
BENCHMARK(BM_KnifeButton);

} // namespace

BENCHMARK_MAIN();
