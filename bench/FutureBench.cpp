#include "bench/ScreenAtWork.h"
#include "screens/future/FutureScreen.h"

namespace tarvolix {
namespace {

// Spot 1000 at 6 % for a year.
ScreenAtWork futureAtWork() {
    return ScreenAtWork(futureLayout(), futureBehaviour(),
                        [](Securities& s) { s.currentFuture().maturityYear = 2028; });
}

// One click on the spot price: the stepping and the Refresh after it.
void futureClickOnField(benchmark::State& state) {
    auto at = futureAtWork();
    clickBackAndForth(state, at, 240, 137);
}
BENCHMARK(futureClickOnField)->Unit(benchmark::kMicrosecond);

// One GO in mode 2 at its worst: life 0 and a future above the spot, so the search runs to its
// limit. GO leaves mode 1 behind, so each round asks for mode 2 again.
void futureImpliedRateGoWorstCase(benchmark::State& state) {
    auto at = futureAtWork();
    FutureRecord& future = at.program->securities.currentFuture();
    future.maturityYear = 2027;
    future.futurePrice = 1060;
    for (auto _ : state) {
        future.computeMode = FutureComputeMode::impliedRate;
        at.screen->click(270, 382, +1);
        at.screen->showValues();
        benchmark::DoNotOptimize(future.priceTable.data());
    }
}
BENCHMARK(futureImpliedRateGoWorstCase)->Unit(benchmark::kMicrosecond);

// One scroll step on the table: the table moved by a row and its 21 rows drawn.
void futureScrollStep(benchmark::State& state) {
    auto at = futureAtWork();
    FutureRecord& future = at.program->securities.currentFuture();
    future.tableStart = 90;
    int direction = 1;
    for (auto _ : state) {
        future.tableStart = static_cast<int16_t>(future.tableStart + direction);
        showFutureTableRows(at.program->shell, future);
        direction = -direction;
        benchmark::DoNotOptimize(at.picture());
    }
}
BENCHMARK(futureScrollStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvolix
