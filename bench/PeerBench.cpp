// Our option model beside QuantLib's Black formula on the same inputs, in one program run so that
// the machine's load falls on both sides alike; prints the ratios after the benchmarks. Each side
// values two mixes of prices, and does the whole task of a normal run its own way.
#include "tests/support/ModelFixtures.h"

#include <ql/pricingengines/blackformula.hpp>

#include <benchmark/benchmark.h>

#include <array>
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
    std::vector<double> prices; // the underlying prices valued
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

// The two mixes of prices: the table's 10 ... 10 K, where most prices lie so deep out of the money
// that our model reads no table row, and 1000 prices from 0.8 to 1.2 times the strike, where every
// evaluation is a full one on both sides.
enum Mix { tablePrices = 0, atTheMoney = 1 };

// The record's normal run gives the volatility and life.
const PeerInputs& peerInputs(int mix) {
    static const std::array<PeerInputs, 2> inputs = [] {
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
        p.marketPrice = w.pricePerAsset;
        p.marketForward = r.underlyingPrice / p.discount;
        PeerInputs money = p;
        for (int k = 1; k <= r.tableBound; ++k) {
            p.prices.push_back(10.0 * k);
            money.prices.push_back(p.strike * (0.8 + 0.4 * (k - 1) / (r.tableBound - 1)));
        }
        for (PeerInputs* q : {&p, &money})
            for (double S : q->prices)
                q->forwards.push_back(S / q->discount);
        return std::array<PeerInputs, 2>{p, money};
    }();
    return inputs[static_cast<size_t>(mix)];
}

const char* mixName(int mix) {
    return mix == tablePrices ? "table" : "at the money";
}

// One iteration values every price of the mix once.
void ourPriceOption(benchmark::State& state) {
    const PeerInputs& p = peerInputs(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (double S : p.prices)
            benchmark::DoNotOptimize(
                priceOption(normalTable(), S, p.strike, p.carryRate, p.sigma, p.T, false, false));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(p.prices.size()));
    state.SetLabel(mixName(static_cast<int>(state.range(0))));
}
BENCHMARK(ourPriceOption)->Arg(tablePrices)->Arg(atTheMoney)->Unit(benchmark::kMicrosecond);

void quantLibBlackFormula(benchmark::State& state) {
    const PeerInputs& p = peerInputs(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (double forward : p.forwards)
            benchmark::DoNotOptimize(
                QuantLib::blackFormula(QuantLib::Option::Call, p.strike, forward, p.stdDev, p.discount));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(p.forwards.size()));
    state.SetLabel(mixName(static_cast<int>(state.range(0))));
}
BENCHMARK(quantLibBlackFormula)->Arg(tablePrices)->Arg(atTheMoney)->Unit(benchmark::kMicrosecond);

// The whole task, our way: a normal run with the volatility search, the calibration, the table of
// K = 1000 values, vega and theta.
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
    const PeerInputs& p = peerInputs(tablePrices);
    for (auto _ : state)
        benchmark::DoNotOptimize(QuantLib::blackFormulaImpliedStdDev(
            QuantLib::Option::Call, p.strike, p.marketForward, p.marketPrice, p.discount));
}
BENCHMARK(quantLibImpliedStdDev)->Unit(benchmark::kMicrosecond);

// The whole task, QuantLib's way: the implied standard deviation of the market price and the Black
// formula at that deviation for every price of the same table.
void quantLibWholeTask(benchmark::State& state) {
    const PeerInputs& p = peerInputs(tablePrices);
    for (auto _ : state) {
        const double stdDev = QuantLib::blackFormulaImpliedStdDev(QuantLib::Option::Call, p.strike,
                                                                  p.marketForward, p.marketPrice, p.discount);
        for (double forward : p.forwards)
            benchmark::DoNotOptimize(
                QuantLib::blackFormula(QuantLib::Option::Call, p.strike, forward, stdDev, p.discount));
    }
}
BENCHMARK(quantLibWholeTask)->Unit(benchmark::kMicrosecond);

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
            // "ourPriceOption/1", the name with its mix; a median's aggregate name is not part of it.
            const std::string name = run.run_name.function_name +
                                     (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (median || !medians.count(name))
                seconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median)
                medians[name] = true;
        }
    }

    // A / B per evaluation, each side's iteration time divided by its evaluations per iteration.
    void printRatio(const char* what, const std::string& a, double perA, const std::string& b, double perB,
                    const char* target) const {
        if (!seconds.count(a) || !seconds.count(b))
            return;
        const double ratio = seconds.at(a) / perA / (seconds.at(b) / perB);
        if (*target)
            std::printf("%-74s %8.2f x   (target %s)\n", what, ratio, target);
        else
            std::printf("%-74s %8.2f x\n", what, ratio);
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
    const double values = static_cast<double>(tarvolix::peerInputs(tarvolix::tablePrices).prices.size());
    std::printf("\nRatios (median real time when repeated):\n");
    reporter.printRatio("priceOption per evaluation / blackFormula, table prices", "ourPriceOption/0", values,
                        "quantLibBlackFormula/0", values, "<= 0.6");
    reporter.printRatio("priceOption per evaluation / blackFormula, at the money", "ourPriceOption/1", values,
                        "quantLibBlackFormula/1", values, "");
    reporter.printRatio("normal valueOption, K = 1000 / one blackFormula at the money", "ourNormalValueOption",
                        1, "quantLibBlackFormula/1", values, "<= 35");
    reporter.printRatio("normal valueOption, K = 1000 / one blackFormula, table prices", "ourNormalValueOption",
                        1, "quantLibBlackFormula/0", values, "");
    reporter.printRatio("normal valueOption, K = 1000 / blackFormulaImpliedStdDev", "ourNormalValueOption", 1,
                        "quantLibImpliedStdDev", 1, "");
    reporter.printRatio("normal valueOption, K = 1000 / implied deviation and 1000 blackFormula",
                        "ourNormalValueOption", 1, "quantLibWholeTask", 1, "");
    return 0;
}
