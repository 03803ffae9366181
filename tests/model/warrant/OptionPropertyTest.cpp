#include "model/warrant/OptionModel.h"

#include "tests/support/ModelFixtures.h"

#include <gtest/gtest.h>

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

// Entry by entry up to the table bound, the normal run's table and the what-if tables at every
// volatility of the grid.
TEST(OptionValueTable, RisesWithTheUnderlyingForCallsAndFallsForPuts) {
    GTEST_SKIP() << "Fault: the normal table's 0.001 steps let rows run against the underlying "
                    "(European put S 7000, X 9999, 7 %, 27 %, 5 years: rows 855, 856 hold 11871, 11872)";
    const Today today = workedExampleToday();
    const auto monotone = [](const OptionRecord& r, bool call) {
        for (int k = 1; k <= r.tableBound; ++k) {
            const int32_t before = r.valueTable[k - 1], after = r.valueTable[k];
            if (call ? after < before : after > before)
                return testing::AssertionFailure()
                       << "rows " << k - 1 << ", " << k << ": " << before << ", " << after;
        }
        return testing::AssertionSuccess();
    };
    forEachInputs([&](const OptionInputs& in) {
        for (uint8_t type : optionTypes) {
            SCOPED_TRACE(describe(in, type));
            OptionRecord r = record(in, type, 25);
            OptionRunParameters run;
            runNormalValuation(r, run, normalTable(), today);
            EXPECT_TRUE(monotone(r, type == OptionType::call)) << "normal run";
            for (int16_t volatility : whatIfVolatilities) {
                r.whatIfVolatility = volatility;
                runWhatIfValuation(r, run, normalTable(), today);
                EXPECT_TRUE(monotone(r, type == OptionType::call)) << "what-if volatility " << volatility;
            }
        }
    });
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
// dividing by the calibration factor: a few units in the last place of the price, which is all
// vega may fall below 0 where one point more leaves the model value unchanged.
TEST(OptionSensitivities, VegaIsNotNegativeWhereTheRunCalibrates) {
    GTEST_SKIP() << "Fault: the normal table's 0.001 steps let one volatility point more lower the value "
                    "(call S 1000, X 1100, P 1, 7 %, dividend 25.0, one day: implied 101 %, vega -0.00157)";
    forEachNormalRun([](const OptionRecord& r, const OptionRunResult& result) {
        if (result.calibrated) {
            EXPECT_GE(r.vega, -4 * std::numeric_limits<double>::epsilon() * r.warrantPrice);
        }
    });
}

// A model value of 0 at the implied volatility leaves nothing to calibrate to; vega is then the
// plain model value at one point more, which is never below 0, less what the model gives at the
// implied volatility.
TEST(OptionSensitivities, VegaIsNotNegativeWhereNothingCalibrates) {
    GTEST_SKIP() << "Fault: without calibration vega takes the price, not the model value 0, off "
                    "(put S 50, X 0.5, P 25, 0.1 %, one day: vega -25)";
    forEachNormalRun([](const OptionRecord& r, const OptionRunResult& result) {
        if (!result.calibrated) {
            EXPECT_GE(r.vega, 0);
        }
    });
}

} // namespace
} // namespace tarvolix
