#include "app/Program.h"
#include "app/StartUp.h"
#include "support/ScriptedPlatform.h"
#include "warrant/WarrantScreen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tarvolix {
namespace {

// The warrant screen entered on 1 January 2027 with maturity 1 April 2027 and valued once, as
// the user sees it after the worked example. The scripted platform's pause returns at once, so
// the figures leave out the 165 ms pause after each click.
struct WarrantScreenAtWork {
    WarrantScreenAtWork() : program(std::make_unique<Program>(platform)) {
        startUp(*program);
        screen = std::make_unique<WarrantScreen>(program->context());
        screen->enter();
        screen->showValues();
        option().maturityMonth = 4;
        screen->click(270, 382, +1);
        screen->showValues();
    }
    OptionRecord& option() { return program->securities.currentOption(); }

    ScriptedPlatform platform;
    std::unique_ptr<Program> program;
    std::unique_ptr<WarrantScreen> screen;
};

// One click on the integer part of the underlying price, alternately up and down: the stepping
// and the full value display that follows every click.
void clickOnField(benchmark::State& state) {
    WarrantScreenAtWork at;
    int direction = 1;
    for (auto _ : state) {
        at.screen->click(110, 137, direction);
        direction = -direction;
        at.screen->showValues();
        benchmark::DoNotOptimize(at.program->shell.canvas.image().constBits());
    }
}
BENCHMARK(clickOnField)->Unit(benchmark::kMicrosecond);

// One click on GO: the normal valuation and the display of its figures.
void clickOnGo(benchmark::State& state) {
    WarrantScreenAtWork at;
    for (auto _ : state) {
        at.screen->click(270, 382, +1);
        at.screen->showValues();
        benchmark::DoNotOptimize(at.option().valueTable.data());
    }
}
BENCHMARK(clickOnGo)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvolix
