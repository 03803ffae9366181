#include "bench/ScreenAtWork.h"
#include "screens/warrant/WarrantScreen.h"

namespace tarvolix {
namespace {

// The worked call example: maturity 1 April 2027.
ScreenAtWork warrantAtWork() {
    return ScreenAtWork(warrantLayout(), warrantBehaviour(),
                        [](Securities& s) { s.currentOption().maturityMonth = 4; });
}

// One click on the integer part of the underlying price.
void clickOnField(benchmark::State& state) {
    auto at = warrantAtWork();
    clickBackAndForth(state, at, 110, 137);
}
BENCHMARK(clickOnField)->Unit(benchmark::kMicrosecond);

// One click on GO: the normal valuation and the display of its figures.
void clickOnGo(benchmark::State& state) {
    auto at = warrantAtWork();
    for (auto _ : state) {
        at.screen->click(270, 382, +1);
        at.screen->showValues();
        benchmark::DoNotOptimize(at.program->securities.currentOption().valueTable.data());
    }
}
BENCHMARK(clickOnGo)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvolix
