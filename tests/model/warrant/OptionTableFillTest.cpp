#include "model/warrant/OptionModel.h"

#include "tests/support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace tarvolix {
namespace {

// The value table's rule written out for one entry at a time, operation by operation as the model
// forms it, with nothing skipped: every entry takes its logarithm and both look-ups, and the
// rounding is the library's. The fill skips what it can tell without them; this states what it
// must give.
class TableRule {
  public:
    TableRule(const NormalTable& table, const OptionRunResult& w, double ratio)
        : table(table), w(w), ratio(ratio), v(w.sigma * std::sqrt(w.lifeUsed)),
          upDrift((w.carryRate + w.sigma * w.sigma / 2) * w.lifeUsed),
          downDrift((w.carryRate - w.sigma * w.sigma / 2) * w.lifeUsed) {
        const double exponent = -w.carryRate * w.lifeUsed;
        discounted = exponent < std::log(noUpperLimit / w.strikeUsed) ? w.strikeUsed * std::exp(exponent)
                                                                       : noUpperLimit;
    }

    // Entry 0 holds the intrinsic value at 0 at maturity, and repeats entry 1 before.
    double entry(int k) const {
        if (k == 0 && w.lifeUsed != 0)
            return entry(1);
        const double S = 10.0 * k;
        const double X = w.strikeUsed;
        if (w.lifeUsed == 0) {
            double intrinsic = 0;
            if (!w.put && S > X)
                intrinsic = S - X;
            if (w.put && S <= X)
                intrinsic = X - S;
            return rounded(intrinsic * ratio * 10);
        }
        const double h = std::log(S / X);
        const double d1 = (h + upDrift) / v;
        const double d2 = (h + downDrift) / v;
        double value = 0;
        if (!w.put) {
            value = S * N(d1) - discounted * N(d2);
        } else {
            value = discounted * N(-d2) - S * N(-d1);
            if (w.american && S + value <= X)
                value = X - S + 1;
        }
        const double c = w.calibration;
        return rounded((value < c * (noUpperLimit / ratio) ? value / c * ratio : noUpperLimit) * 10);
    }

  private:
    double N(double d) const {
        const double x = std::fabs(d) * 1000;
        if (!(x < 4759.5))
            return d > 0 ? 1.0 : 0.0;
        const double t = table.entries[static_cast<size_t>(std::nearbyint(x))] / 1e8;
        return d > 0 ? t : 1 - t;
    }

    // Half to even, never below 0, and however large.
    static double rounded(double tenths) {
        const double r = std::nearbyint(tenths);
        return r > 0 ? r : 0;
    }

    const NormalTable& table;
    const OptionRunResult& w;
    double ratio, v, upDrift, downDrift, discounted = 0;
};

// A record anywhere within the fields' limits: prices spread evenly over their orders of magnitude,
// so that every table bound, deep out of and deep in the money, tiny and huge calibrations, huge
// strikes and dividends that turn the carry rate far negative all come up; maturities from before
// today to 2200.
OptionRecord randomRecord(std::mt19937_64& draw) {
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(draw);
    };
    const auto spread = [&](double low, double high) { return std::exp(uniform(std::log(low), std::log(high))); };
    const auto pick = [&](int count) { return static_cast<int>(draw() % static_cast<uint64_t>(count)); };
    OptionRecord r = workedExampleOption(static_cast<uint8_t>(1 + pick(3)));
    // Now and then a price on the table's grid, where an entry's price is the input price itself.
    r.underlyingPrice = pick(8) == 0 ? 10.0 * (1 + pick(999)) : spread(1, 9999);
    r.strike = pick(10) == 0 ? spread(1e4, 1e300) : spread(0.5, 2e4);
    r.warrantPrice = pick(10) == 0 ? spread(1, 1e300) : spread(1, 2e4);
    r.ratio = spread(0.01, 99999);
    r.dividend = pick(3) == 0 ? pick(31501) : 0;
    r.interestRate = r.whatIfInterestRate = uniform(0.1, 99);
    r.maturityYear = static_cast<int16_t>(2023 + (pick(4) == 0 ? pick(178) : pick(8)));
    r.maturityMonth = static_cast<int16_t>(1 + pick(12));
    r.maturityDay = static_cast<int16_t>(1 + pick(28));
    r.whatIfVolatility = static_cast<int16_t>(pick(201));
    r.whatIfShortening = static_cast<int16_t>(pick(4) == 0 ? pick(9000) : pick(60));
    return r;
}

// A million records in four quarters of their own seeds, so that they run side by side; each record
// valued by a normal run and then by a what-if run, and every entry of both tables held against the
// rule.
class AQuarterMillionRecords : public testing::TestWithParam<uint64_t> {};

TEST_P(AQuarterMillionRecords, EveryEntryFollowsTheRuleToTheBit) {
    std::mt19937_64 draw(GetParam());
    const Today today = workedExampleToday();
    int64_t entries = 0;
    for (int i = 0; i < 250'000; ++i) {
        OptionRecord r = randomRecord(draw);
        OptionRunParameters run;
        for (int whatIf = 0; whatIf < 2; ++whatIf) {
            const OptionRunResult w = whatIf ? runWhatIfValuation(r, run, normalTable(), today)
                                             : runNormalValuation(r, run, normalTable(), today);
            const TableRule rule(normalTable(), w, r.ratio);
            for (int k = 0; k <= r.tableBound; ++k)
                ASSERT_EQ(r.valueTable[k], rule.entry(k))
                    << "record " << i << (whatIf ? ", what-if" : ", normal") << ", entry " << k << ": type "
                    << int{r.optionType} << ", S " << r.underlyingPrice << ", X " << r.strike << ", P "
                    << r.warrantPrice << ", n " << r.ratio << ", sigma " << w.sigma << ", T " << w.lifeUsed;
            entries += r.tableBound;
        }
    }
    EXPECT_GT(entries, 125'000'000);
}
INSTANTIATE_TEST_SUITE_P(OptionValueTable, AQuarterMillionRecords, testing::Values(20231, 20232, 20233, 20234));

// The stretches the fill skips, each at its edge: a call whose low prices lie far out of the
// money and whose high ones lie deep in it, and the puts' mirror, with the American floor.
TEST(OptionValueTable, TheStretchesBeyondTheNormalTableMeetTheRuleAtTheirEdges) {
    const Today today = workedExampleToday();
    for (uint8_t type : {OptionType::call, OptionType::europeanPut, OptionType::americanPut}) {
        OptionRecord r = workedExampleOption(type, type == OptionType::call ? 150 : 100);
        r.underlyingPrice = 4000;
        r.strike = 4000;
        OptionRunParameters run;
        const OptionRunResult w = runNormalValuation(r, run, normalTable(), today);
        const TableRule rule(normalTable(), w, r.ratio);
        int changes = 0;
        for (int k = 1; k <= r.tableBound; ++k) {
            ASSERT_EQ(r.valueTable[k], rule.entry(k)) << "type " << int{type} << ", entry " << k;
            const double d = std::log(10.0 * k / w.strikeUsed) / (w.sigma * std::sqrt(w.lifeUsed));
            const double previous = std::log(10.0 * (k - 1) / w.strikeUsed) / (w.sigma * std::sqrt(w.lifeUsed));
            changes += (std::fabs(d) < 4.7595) != (std::fabs(previous) < 4.7595);
        }
        EXPECT_EQ(changes, 2) << "type " << int{type} << ": the table runs from beyond the reach through it and out";
    }
}

} // namespace
} // namespace tarvolix
