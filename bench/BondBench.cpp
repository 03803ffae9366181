#include "bench/ScreenAtWork.h"
#include "screens/bond/BondScreen.h"

namespace tarvolix {
namespace {

// The five-year bond of the worked example.
ScreenAtWork bondAtWork() {
    return ScreenAtWork(bondLayout(), bondBehaviour(),
                        [](Securities& s) { s.currentBond().maturityYear = 2032; });
}

// One click on the coupon: the stepping and the Refresh after it.
void bondClickOnField(benchmark::State& state) {
    auto at = bondAtWork();
    clickBackAndForth(state, at, 240, 172);
}
BENCHMARK(bondClickOnField)->Unit(benchmark::kMicrosecond);

// One GO: computeBond and the results display.
void bondClickOnGo(benchmark::State& state) {
    auto at = bondAtWork();
    for (auto _ : state) {
        at.screen->click(270, 382, +1);
        at.screen->showValues();
        benchmark::DoNotOptimize(at.program->securities.currentBond().priceTable.data());
    }
}
BENCHMARK(bondClickOnGo)->Unit(benchmark::kMicrosecond);

// Opening the table sheet and leaving it by RETURN: the sheet with its curve and rows, its copy,
// and the screen painted back.
void bondOpenTableSheet(benchmark::State& state) {
    auto at = bondAtWork();
    for (auto _ : state) {
        at.platform.click(200, 362);
        at.screen->click(300, 10, +1);
        benchmark::DoNotOptimize(at.picture());
    }
}
BENCHMARK(bondOpenTableSheet)->Unit(benchmark::kMicrosecond);

// One scroll step on the sheet: the table moved by a row and its 21 rows drawn.
void bondScrollStep(benchmark::State& state) {
    auto at = bondAtWork();
    BondRecord& bond = at.program->securities.currentBond();
    int direction = 1;
    for (auto _ : state) {
        bond.tableStart = static_cast<int16_t>(bond.tableStart + direction);
        showBondTableRows(at.program->shell, bond);
        direction = -direction;
        benchmark::DoNotOptimize(at.picture());
    }
}
BENCHMARK(bondScrollStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvolix
