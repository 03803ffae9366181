#include "model/warrant/OptionModel.h"

#include "tests/support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace tarvolix {
namespace {

// The grid of the option properties: underlying prices from the lowest table bound to the highest,
// strikes from below the field's floor of 1 to far out of the money, rates from 0.1 % to 99 %,
// dividends of none, 25.0 and the field's top of 3150.0, and lives from one day to sixteen and a
// half years from the worked example's today, 1 January 2024.
struct OptionInputs {
    double underlyingPrice;
    double strike;
    double interestRate;
    int32_t dividend;
    int16_t maturityDay, maturityMonth, maturityYear;
};

void forEachInputs(const std::function<void(const OptionInputs&)>& check) {
    const double spots[] = {50, 299.99, 1000, 2600, 7000};
    const double strikes[] = {0.5, 80, 1100, 5000, 9999};
    const double rates[] = {0.1, 7, 50, 99};
    const int32_t dividends[] = {0, 250, 31500};
    const int16_t maturities[][3] = {{2, 1, 2024}, {1, 4, 2024}, {1, 1, 2025}, {1, 1, 2029}, {1, 6, 2040}};
    for (double spot : spots)
        for (double strike : strikes)
            for (double rate : rates)
                for (int32_t dividend : dividends)
                    for (const auto& m : maturities)
                        check({spot, strike, rate, dividend, m[0], m[1], m[2]});
}

OptionRecord record(const OptionInputs& in, uint8_t type, double warrantPrice) {
    OptionRecord r = workedExampleOption(type, warrantPrice);
    r.underlyingPrice = in.underlyingPrice;
    r.strike = in.strike;
    r.interestRate = r.whatIfInterestRate = in.interestRate;
    r.dividend = in.dividend;
    r.maturityDay = in.maturityDay;
    r.maturityMonth = in.maturityMonth;
    r.maturityYear = in.maturityYear;
    return r;
}

testing::Message describe(const OptionInputs& in, uint8_t type) {
    return testing::Message() << "type " << int{type} << ", S " << in.underlyingPrice << ", X " << in.strike
                              << ", rate " << in.interestRate << " %, dividend " << in.dividend / 10.0
                              << ", maturity " << in.maturityDay << "." << in.maturityMonth << "."
                              << in.maturityYear;
}

const int16_t whatIfVolatilities[] = {0, 1, 5, 27, 80, 200};
const uint8_t optionTypes[] = {OptionType::call, OptionType::europeanPut, OptionType::americanPut};

// The steepest step of the normal table: N(d) read at the nearest thousandth moves by at most this
// between neighbouring arguments. The density is highest at d = 0, where one step of 0.001 is
// worth 0.001 / sqrt(2 pi) = 0.000399; the table's integer interpolation adds a few units of 10^-8.
double steepestStep() {
    static const double steepest = [] {
        int32_t step = 0;
        for (size_t n = 1; n < 4760; ++n)
            step = std::max(step, normalTable().entries[n] - normalTable().entries[n - 1]);
        return step / 1e8;
    }();
    return steepest;
}

TEST(NormalTableResolution, TheSteepestStepIsOneThousandthAtTheTopOfTheDensity) {
    EXPECT_NEAR(steepestStep(), 0.001 / std::sqrt(2 * std::acos(-1.0)), 1e-7);
}

// How far a model value read from the table may lie against a property that the exact formula has.
// A model value is S N(d1) -/+ K' N(d2), with K' = X' e^(-r' T). Each N is read at the nearest
// thousandth of its argument, so it lies within half a table step of a smooth, rising function
// through the table (at d = 0 too, where the lookup of 0 reads 1 - N(0.0005) and that of 0.0001
// reads N(0.0005)). Two model values compared with each other can therefore each be off by half a
// step in each term, together one step of N at its steepest times each term's coefficient: S for
// N(d1), K' for N(d2). The warrant's value is the model value divided by the calibration factor and
// times the ratio.
double lookupSlack(double S, const OptionRunResult& w) {
    const double discounted = w.strikeUsed * std::exp(-w.carryRate * w.lifeUsed);
    return steepestStep() * (S + discounted) / w.calibration;
}

// Entry by entry up to the table bound, the normal run's table and the what-if tables at every
// volatility of the grid. The exact value rises with the underlying for a call and falls for a put;
// between rows k - 1 and k the table may lie against it by the lookup slack at the price 10 k, in
// tenths for the ratio, and by one tenth more for the rounding of the two entries. At maturity the
// table holds the intrinsic values, which never run against the underlying.
TEST(OptionValueTable, RisesWithTheUnderlyingForCallsAndFallsForPuts) {
    const Today today = workedExampleToday();
    long rows = 0, rowsWithinSlack = 0;
    const auto monotone = [&](const OptionRecord& r, const OptionRunResult& w, bool call) {
        for (int k = 1; k <= r.tableBound; ++k) {
            const double before = r.valueTable[k - 1], after = r.valueTable[k];
            const double against = call ? before - after : after - before;
            const double slack = w.lifeUsed > 0 ? lookupSlack(10.0 * k, w) * r.ratio * 10 + 1 : 0;
            ++rows;
            rowsWithinSlack += against > 0;
            if (against > slack)
                return testing::AssertionFailure() << "rows " << k - 1 << ", " << k << ": " << before << ", "
                                                   << after << " run against it by more than " << slack;
        }
        return testing::AssertionSuccess();
    };
    forEachInputs([&](const OptionInputs& in) {
        for (uint8_t type : optionTypes) {
            SCOPED_TRACE(describe(in, type));
            OptionRecord r = record(in, type, 25);
            OptionRunParameters run;
            const OptionRunResult normal = runNormalValuation(r, run, normalTable(), today);
            EXPECT_TRUE(monotone(r, normal, type == OptionType::call)) << "normal run";
            for (int16_t volatility : whatIfVolatilities) {
                r.whatIfVolatility = volatility;
                const OptionRunResult whatIf = runWhatIfValuation(r, run, normalTable(), today);
                EXPECT_TRUE(monotone(r, whatIf, type == OptionType::call))
                    << "what-if volatility " << volatility;
            }
        }
    });
    // The grid meets rows that the lookup turns against the underlying, but few.
    EXPECT_GT(rowsWithinSlack, 0);
    EXPECT_LT(rowsWithinSlack, rows / 100);
}

// The what-if run values both uncalibrated at the same volatility, rate and life; a normal run would
// calibrate each to its own market price instead. The American put is the European one unless that
// lies at or below the intrinsic value, where it takes the intrinsic value plus one.
TEST(OptionValueTable, AmericanPutIsWorthAtLeastTheEuropeanRowByRow) {
    const Today today = workedExampleToday();
    forEachInputs([&](const OptionInputs& in) {
        OptionRecord american = record(in, OptionType::americanPut, 25);
        OptionRecord european = record(in, OptionType::europeanPut, 25);
        OptionRunParameters run;
        runNormalValuation(american, run, normalTable(), today);
        runNormalValuation(european, run, normalTable(), today);
        for (int16_t volatility : whatIfVolatilities) {
            american.whatIfVolatility = european.whatIfVolatility = volatility;
            runWhatIfValuation(american, run, normalTable(), today);
            runWhatIfValuation(european, run, normalTable(), today);
            SCOPED_TRACE(describe(in, OptionType::americanPut) << ", volatility " << volatility);
            ASSERT_EQ(american.tableBound, european.tableBound);
            for (int k = 0; k <= american.tableBound; ++k)
                ASSERT_GE(american.valueTable[k], european.valueTable[k]) << "row " << k;
        }
    });
}

// Normal runs over the grid at market prices from 1 to 5000, for each option type.
void forEachNormalRun(const std::function<void(const OptionRecord&, const OptionRunResult&)>& check) {
    const Today today = workedExampleToday();
    const double prices[] = {1, 5, 25, 120, 800, 5000};
    forEachInputs([&](const OptionInputs& in) {
        for (uint8_t type : optionTypes)
            for (double price : prices) {
                OptionRecord r = record(in, type, price);
                OptionRunParameters run;
                const OptionRunResult result = runNormalValuation(r, run, normalTable(), today);
                SCOPED_TRACE(describe(in, type)
                             << ", price " << price << ", implied " << r.impliedVolatility << " %");
                check(r, result);
            }
    });
}

// Vega is the value of one warrant at one volatility point more, less the price it was bought at.
// Calibrated, the value at the implied volatility is that price again, but for the rounding of
// dividing by the calibration factor: a few units in the last place of the price. The exact vega is
// never negative; the two model values it compares may lie against it by the lookup slack at the
// input price, times the ratio. Where an American put takes its floor X' - S + 1 at the implied
// volatility and the European value above X' - S one point higher, vega falls by less than the
// floor's one unit more.
TEST(OptionSensitivities, VegaIsNotNegativeWhereTheRunCalibrates) {
    int calibrated = 0, belowZero = 0;
    forEachNormalRun([&](const OptionRecord& r, const OptionRunResult& result) {
        if (!result.calibrated || result.lifeUsed == 0)
            return;
        ++calibrated;
        const double floorUnit = result.american ? 1 / result.calibration * r.ratio : 0;
        const double slack = lookupSlack(r.underlyingPrice, result) * r.ratio + floorUnit +
                             4 * std::numeric_limits<double>::epsilon() * r.warrantPrice;
        belowZero += r.vega < 0;
        EXPECT_GE(r.vega, -slack);
    });
    EXPECT_GT(calibrated, 0);
    EXPECT_GT(belowZero, 0);
}

// A model value of 0 at the implied volatility leaves nothing to calibrate to; vega is then the
// plain model value at one point more, which is never below 0, less what the model gives at the
// implied volatility.
TEST(OptionSensitivities, VegaIsNotNegativeWhereNothingCalibrates) {
    int uncalibrated = 0;
    forEachNormalRun([&](const OptionRecord& r, const OptionRunResult& result) {
        if (!result.calibrated) {
            ++uncalibrated;
            EXPECT_GE(r.vega, 0);
        }
    });
    // Puts far in the money over one day, calls far out of it: the grid has such runs.
    EXPECT_GT(uncalibrated, 0);
}

} // namespace
} // namespace tarvolix
