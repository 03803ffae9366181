// Our option model beside QuantLib's Black formula on the same inputs, in one program run so that
// the machine's load falls on both sides alike; prints the ratios after the benchmarks.
#include "tests/support/ModelFixtures.h"

#include <ql/pricingengines/blackformula.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

const Today today = workedExampleToday();

// The worked-example call moved to S = 9999 (table bound K = 1000), the strike 10 % above it.
OptionRecord bigCall() {
    OptionRecord r = workedExampleOption();
    r.underlyingPrice = 9999;
    r.strike = 9999 * 1.1;
    return r;
}

// The inputs of one model value as both sides take them: ours the carry rate, volatility and life,
// QuantLib's the forward, standard deviation and discount factor computed from them beforehand.
struct PeerInputs {
    std::vector<double> prices; // the underlying prices of the value table, 10 ... 10 K
    double strike = 0;
    double carryRate = 0;
    double sigma = 0;
    double T = 0;
    std::vector<double> forwards;
    double stdDev = 0;
    double discount = 0;
    double marketPrice = 0; // the record's warrant price per underlying asset, at its S
    double marketForward = 0;
};

// The record's normal run gives the volatility and life; the prices are those of its table.
const PeerInputs& peerInputs() {
    static const PeerInputs inputs = [] {
        OptionRecord r = bigCall();
        OptionRunParameters run;
        const OptionRunResult w = runNormalValuation(r, run, normalTable(), today);
        PeerInputs p;
        p.strike = w.strikeUsed;
        p.carryRate = w.carryRate;
        p.sigma = w.sigma;
        p.T = w.lifeUsed;
        p.stdDev = p.sigma * std::sqrt(p.T);
        p.discount = std::exp(-p.carryRate * p.T);
        for (int k = 1; k <= r.tableBound; ++k) {
            p.prices.push_back(10.0 * k);
            p.forwards.push_back(10.0 * k / p.discount);
        }
        p.marketPrice = w.pricePerAsset;
        p.marketForward = r.underlyingPrice / p.discount;
        return p;
    }();
    return inputs;
}

// One iteration values every price of the table once, so both sides see the same mix of deep out
// of, at and deep in the money.
void ourPriceOption(benchmark::State& state) {
    const PeerInputs& p = peerInputs();
    for (auto _ : state)
        for (double S : p.prices)
            benchmark::DoNotOptimize(
                priceOption(normalTable(), S, p.strike, p.carryRate, p.sigma, p.T, false, false));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(p.prices.size()));
}
BENCHMARK(ourPriceOption)->Unit(benchmark::kMicrosecond);

void quantLibBlackFormula(benchmark::State& state) {
    const PeerInputs& p = peerInputs();
    for (auto _ : state)
        for (double forward : p.forwards)
            benchmark::DoNotOptimize(
                QuantLib::blackFormula(QuantLib::Option::Call, p.strike, forward, p.stdDev, p.discount));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(p.forwards.size()));
}
BENCHMARK(quantLibBlackFormula)->Unit(benchmark::kMicrosecond);

// A whole normal run: the volatility search, the calibration, the table of K = 1000 values, vega
// and theta.
void ourNormalValueOption(benchmark::State& state) {
    OptionRecord r = bigCall();
    OptionRunParameters run;
    run.rate = 70;
    for (auto _ : state) {
        r.valuationMode = 0;
        benchmark::DoNotOptimize(valueOption(r, run, normalTable(), today));
    }
}
BENCHMARK(ourNormalValueOption)->Unit(benchmark::kMicrosecond);

// QuantLib's implied volatility of the record's market price, the counterpart of our search.
void quantLibImpliedStdDev(benchmark::State& state) {
    const PeerInputs& p = peerInputs();
    for (auto _ : state)
        benchmark::DoNotOptimize(QuantLib::blackFormulaImpliedStdDev(
            QuantLib::Option::Call, p.strike, p.marketForward, p.marketPrice, p.discount));
}
BENCHMARK(quantLibImpliedStdDev)->Unit(benchmark::kMicrosecond);

// Keeps the time per iteration in seconds of each benchmark: the median when the run repeats, else
// the one measurement.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median"))
                continue;
            const bool median = run.run_type == Run::RT_Aggregate;
            if (median || !medians.count(run.run_name.function_name))
                seconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median)
                medians[run.run_name.function_name] = true;
        }
    }

    // A / B per evaluation, each side's iteration time divided by its evaluations per iteration.
    void printRatio(const char* what, const std::string& a, double perA, const std::string& b, double perB,
                    const char* target) const {
        if (!seconds.count(a) || !seconds.count(b))
            return;
        const double ratio = seconds.at(a) / perA / (seconds.at(b) / perB);
        if (*target)
            std::printf("%-62s %8.2f x   (target %s)\n", what, ratio, target);
        else
            std::printf("%-62s %8.2f x\n", what, ratio);
    }

  private:
    std::map<std::string, double> seconds;
    std::map<std::string, bool> medians;
};

} // namespace
} // namespace tarvolix

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    tarvolix::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double values = static_cast<double>(tarvolix::peerInputs().prices.size());
    std::printf("\nRatios (median real time when repeated):\n");
    reporter.printRatio("priceOption per evaluation / blackFormula", "ourPriceOption", values,
                        "quantLibBlackFormula", values, "<= 0.6");
    reporter.printRatio("normal valueOption, K = 1000 / one blackFormula", "ourNormalValueOption", 1,
                        "quantLibBlackFormula", values, "<= 350");
    reporter.printRatio("normal valueOption, K = 1000 / one blackFormulaImpliedStdDev",
                        "ourNormalValueOption", 1, "quantLibImpliedStdDev", 1, "");
    return 0;
}
