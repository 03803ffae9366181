#include "combination/CombinationModel.h"

#include <benchmark/benchmark.h>

namespace tarvolix {
namespace {

const NormalTable& normalTable() {
    static const NormalTable built = buildNormalTable();
    return built;
}

const Today today = makeToday(1, 1, 2024);

OptionRecord call(double S) {
    OptionRecord r;
    r.underlyingPrice = S;
    r.warrantPrice = 25;
    r.strike = S * 1.1;
    r.ratio = 1;
    r.optionType = OptionType::call;
    r.maturityDay = 1;
    r.maturityMonth = 4;
    r.maturityYear = 2024;
    r.interestRate = 7;
    r.whatIfInterestRate = 7;
    r.whatIfVolatility = 30;
    r.whatIfShortening = 4;
    return r;
}

void normalRun(benchmark::State& state) {
    OptionRecord r = call(static_cast<double>(state.range(0)));
    OptionRunParameters run;
    for (auto _ : state)
        benchmark::DoNotOptimize(runNormalValuation(r, run, normalTable(), today));
}
BENCHMARK(normalRun)->Arg(1000)->Arg(9999)->Unit(benchmark::kMicrosecond);

void whatIfRun(benchmark::State& state) {
    OptionRecord r = call(9999);
    OptionRunParameters run;
    runNormalValuation(r, run, normalTable(), today);
    for (auto _ : state)
        benchmark::DoNotOptimize(runWhatIfValuation(r, run, normalTable(), today));
}
BENCHMARK(whatIfRun)->Unit(benchmark::kMicrosecond);

void bond(benchmark::State& state) {
    BondRecord b;
    b.redemption = 100;
    b.couponPerYear = 7.5;
    b.computeMode = 2;
    b.bondPrice = 95;
    b.remainingLife = b.effectiveLife = 5;
    for (auto _ : state) {
        computeBond(b);
        benchmark::DoNotOptimize(b.yieldToMaturity);
    }
}
BENCHMARK(bond)->Unit(benchmark::kMicrosecond);

// The longest implied-rate search: no life left and a future price above the spot price.
void futureWorstCase(benchmark::State& state) {
    FutureRecord f;
    f.spotPrice = 1000;
    f.computeMode = 2;
    f.interestRate = 0.06;
    for (auto _ : state) {
        f.futurePrice = 1100;
        FutureRun run{f.interestRate, 0, 0};
        computeFuture(f, run);
        benchmark::DoNotOptimize(run.rateInUse);
    }
}
BENCHMARK(futureWorstCase)->Unit(benchmark::kMicrosecond);

void combinationActual(benchmark::State& state) {
    std::array<OptionRecord, 3> options{call(1000), call(1000), call(1000)};
    options[1].strike = 1000;
    options[2].strike = 900;
    OptionRunParameters optionRun;
    FutureRecord future;
    future.spotPrice = 1000;
    future.computeMode = 1;
    future.interestRate = 0.06;
    future.remainingLife = future.effectiveLife = 1;
    FutureRun futureRun;
    BondRecord bondRecord;
    CombinationRecord combination;
    combination.combinationMode = 1;
    combination.optionCount = {10, -5, 3};
    combination.futureCount = 1;
    for (OptionRecord& r : options)
        runNormalValuation(r, optionRun, normalTable(), today);
    const CombinationLegs legs{options, optionRun, future, futureRun, bondRecord, normalTable(), today};
    validateCombinationLegs(combination, legs);
    computeCombinationCash(combination, legs);
    for (auto _ : state) {
        valueCombination(combination, legs);
        benchmark::DoNotOptimize(combination.valueGridMax);
    }
}
BENCHMARK(combinationActual)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tarvolix
