#include "app/Program.h"
#include "app/StartUp.h"
#include "screens/combination/CombinationScreen.h"
#include "support/ScriptedPlatform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tarvolix {
namespace {

// The combination screen in Actual mode on 1 January 2027 with three calls (one sold), the future
// and the bond, each valued as its own screen would and all taken into the position.
struct CombinationAtWork {
    CombinationAtWork() : program(std::make_unique<Program>(platform)) {
        startUp(*program);
        Securities& s = program->securities;
        for (OptionRecord& option : s.options) {
            option.maturityMonth = 7;
            runNormalValuation(option, s.optionRun, *s.normalTable, s.today);
        }
        FutureRecord& future = s.futures[0];
        future.maturityYear = 2028;
        futureRemainingLife(future, s.today);
        s.futureRun.rateInUse = future.interestRate;
        computeFuture(future, s.futureRun);
        BondRecord& bond = s.bonds[0];
        bond.maturityYear = 2032;
        bondRemainingLife(bond, s.today);
        computeBond(bond);
        CombinationRecord& c = s.combination;
        c.combinationMode = 1;
        c.shareCount = 100;
        c.optionCount = {10, -10, 5};
        c.futureCount = 1;
        c.bondCount = 10;
        parts = std::make_unique<CombinationParts>(program->profitDisplay);
        screen = std::make_unique<AnalysisScreen>(program->context(), combinationLayout(), combinationBehaviour(),
                                                  parts.get());
        screen->enter();
    }
    CombinationAtWork(const CombinationAtWork&) = delete;
    CombinationAtWork& operator=(const CombinationAtWork&) = delete;
    const void* picture() const { return program->shell.canvas.image().data(); }

    ScriptedPlatform platform;
    std::unique_ptr<Program> program;
    std::unique_ptr<CombinationParts> parts;
    std::unique_ptr<AnalysisScreen> screen;
};

// One click on the share count, alternately up and down, with the figures redrawn.
void combinationClickOnCount(benchmark::State& state) {
    CombinationAtWork at;
    int direction = 1;
    for (auto _ : state) {
        at.screen->click(290, 20, direction);
        at.screen->showValues();
        direction = -direction;
        benchmark::DoNotOptimize(at.picture());
    }
}
BENCHMARK(combinationClickOnCount)->Unit(benchmark::kMicrosecond);

// GO in Actual mode: the three options, the future and the bond revalued, the grid and the table.
void combinationGoActual(benchmark::State& state) {
    CombinationAtWork at;
    for (auto _ : state) {
        at.screen->click(270, 382, +1);
        at.screen->showValues();
        benchmark::DoNotOptimize(at.program->securities.combination.valueGrid.data());
    }
}
BENCHMARK(combinationGoActual)->Unit(benchmark::kMicrosecond);

// Switching between the table and the graph: the click and the figures that draw the new mode.
void combinationSwitchTableGraph(benchmark::State& state) {
    CombinationAtWork at;
    at.screen->click(270, 382, +1);
    bool graph = true;
    for (auto _ : state) {
        at.screen->click(graph ? 580 : 470, 235, +1);
        at.screen->showValues();
        graph = !graph;
        benchmark::DoNotOptimize(at.picture());
    }
}
BENCHMARK(combinationSwitchTableGraph)->Unit(benchmark::kMicrosecond);

// One scroll step of the profit table.
void combinationTableScroll(benchmark::State& state) {
    CombinationAtWork at;
    at.screen->click(270, 382, +1);
    int direction = 1;
    for (auto _ : state) {
        at.screen->click(500, 100, direction);
        direction = -direction;
        benchmark::DoNotOptimize(at.picture());
    }
}
BENCHMARK(combinationTableScroll)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvolix
