#include "app/Program.h"
#include "app/StartUp.h"
#include "future/FutureScreen.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tarvolix {
namespace {

// The future screen entered on 1 January 2027 and valued once. The scripted platform's pause
// returns at once, so the figures leave out the 165 ms pause after each click.
struct FutureScreenAtWork {
    FutureScreenAtWork() : program(std::make_unique<Program>(platform)) {
        startUp(*program);
        screen = std::make_unique<FutureScreen>(program->context());
        screen->enter();
        screen->showValues();
        future().maturityYear = 2028;
        screen->click(270, 382, +1);
        screen->showValues();
    }
    FutureRecord& future() { return program->securities.currentFuture(); }

    ScriptedPlatform platform;
    std::unique_ptr<Program> program;
    std::unique_ptr<FutureScreen> screen;
};

// One click on the spot price, alternately up and down: the stepping and the Refresh after it.
void futureClickOnField(benchmark::State& state) {
    FutureScreenAtWork at;
    int direction = 1;
    for (auto _ : state) {
        at.screen->click(240, 137, direction);
        at.screen->showValues();
        direction = -direction;
        benchmark::DoNotOptimize(at.program->shell.canvas.image().constBits());
    }
}
BENCHMARK(futureClickOnField)->Unit(benchmark::kMicrosecond);

// One GO in mode 2 at its worst: life 0 and a future above the spot, so the search runs to its
// limit. GO leaves mode 1 behind, so each round asks for mode 2 again.
void futureImpliedRateGoWorstCase(benchmark::State& state) {
    FutureScreenAtWork at;
    at.future().maturityYear = 2027;
    at.future().futurePrice = 1060;
    for (auto _ : state) {
        at.future().computeMode = 2;
        at.screen->click(270, 382, +1);
        at.screen->showValues();
        benchmark::DoNotOptimize(at.future().priceTable.data());
    }
}
BENCHMARK(futureImpliedRateGoWorstCase)->Unit(benchmark::kMicrosecond);

// One scroll step on the table: the table moved by a row and its 21 rows drawn.
void futureScrollStep(benchmark::State& state) {
    FutureScreenAtWork at;
    at.future().tableStart = 90;
    int direction = 1;
    for (auto _ : state) {
        at.future().tableStart = static_cast<int16_t>(at.future().tableStart + direction);
        showFutureTableRows(at.program->shell, at.future());
        direction = -direction;
        benchmark::DoNotOptimize(at.program->shell.canvas.image().constBits());
    }
}
BENCHMARK(futureScrollStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvolix
