#include "app/Program.h"
#include "app/StartUp.h"
#include "bond/BondScreen.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tarvolix {
namespace {

// The bond screen entered on 1 January 2027 with a five-year maturity and valued once. The
// scripted platform's pause returns at once, so the figures leave out the 165 ms pause after
// each click.
struct BondScreenAtWork {
    BondScreenAtWork() : program(std::make_unique<Program>(platform)) {
        startUp(*program);
        screen = std::make_unique<BondScreen>(program->context());
        screen->enter();
        screen->showValues();
        bond().maturityYear = 2032;
        screen->click(270, 382, +1);
        screen->showValues();
    }
    BondRecord& bond() { return program->securities.currentBond(); }

    ScriptedPlatform platform;
    std::unique_ptr<Program> program;
    std::unique_ptr<BondScreen> screen;
};

// One click on the coupon, alternately up and down: the stepping and the Refresh after it.
void bondClickOnField(benchmark::State& state) {
    BondScreenAtWork at;
    int direction = 1;
    for (auto _ : state) {
        at.screen->click(240, 172, direction);
        at.screen->showValues();
        direction = -direction;
        benchmark::DoNotOptimize(at.program->shell.canvas.image().constBits());
    }
}
BENCHMARK(bondClickOnField)->Unit(benchmark::kMicrosecond);

// One GO: computeBond and the results display.
void bondClickOnGo(benchmark::State& state) {
    BondScreenAtWork at;
    for (auto _ : state) {
        at.screen->click(270, 382, +1);
        at.screen->showValues();
        benchmark::DoNotOptimize(at.bond().priceTable.data());
    }
}
BENCHMARK(bondClickOnGo)->Unit(benchmark::kMicrosecond);

// Opening the table sheet and leaving it by RETURN: the sheet with its curve and rows, its copy,
// and the screen painted back.
void bondOpenTableSheet(benchmark::State& state) {
    BondScreenAtWork at;
    for (auto _ : state) {
        at.platform.click(200, 362);
        at.screen->click(300, 10, +1);
        benchmark::DoNotOptimize(at.program->shell.canvas.image().constBits());
    }
}
BENCHMARK(bondOpenTableSheet)->Unit(benchmark::kMicrosecond);

// One scroll step on the sheet: the table moved by a row and its 21 rows drawn.
void bondScrollStep(benchmark::State& state) {
    BondScreenAtWork at;
    int direction = 1;
    for (auto _ : state) {
        at.bond().tableStart = static_cast<int16_t>(at.bond().tableStart + direction);
        showBondTableRows(at.program->shell, at.bond());
        direction = -direction;
        benchmark::DoNotOptimize(at.program->shell.canvas.image().constBits());
    }
}
BENCHMARK(bondScrollStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvolix
