#include "model/warrant/OptionModel.h"

#include "tests/support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvolix {
namespace {

// The worked example: S = 1000, X = 1100, n = 1, 7 %, today 1 January, maturity 1 April.
class WorkedExample : public ::testing::Test {
  protected:
    Today today = workedExampleToday();
    OptionRunParameters run;
};

TEST(CumulativeNormal, ReadsTheNearestTableRowAndGivesTheLimitsFarOut) {
    const struct {
        double d, expected;
    } cases[] = {
        {0, 0.50019901},
        {0.0001, 0.49980099},
        {1, 0.84122429},
        {-1, 0.15877571},
        {5, 1},
        {-5, 0},
        {4.759, 0.99999998},
        {-4.759, 0.00000002},
        {4.76, 1},
        {-4.76, 0},
        {1e300, 1},
        {-1e300, 0},
        {std::numeric_limits<double>::infinity(), 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(cumulativeNormal(normalTable(), c.d), c.expected, 1e-15) << "d = " << c.d;
}

TEST(CumulativeNormal, NeverWrapsAHugeArgumentIntoTheTable) {
    // 2^32 / 1000 would wrap to index 0 in a 32-bit conversion, 2^64 / 1000 in a 64-bit one.
    EXPECT_EQ(cumulativeNormal(normalTable(), 4294967.296), 1.0);
    EXPECT_EQ(cumulativeNormal(normalTable(), -18446744073709551.616), 0.0);
}

TEST(OptionTableBound, FollowsThePriceBands) {
    const struct {
        double S;
        int K;
    } cases[] = {{1, 50},     {299.99, 50},   {300, 100},   {549.99, 100},  {550, 200},  {1099.99, 200},
                 {1100, 300}, {1699.99, 300}, {1700, 400},  {2499.99, 400}, {2500, 600}, {3999.99, 600},
                 {4000, 800}, {5999.99, 800}, {6000, 1000}, {9999, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(optionTableBound(c.S), c.K) << "S = " << c.S;
}

TEST(PriceOption, FloorsTheAmericanPutAtIntrinsicValuePlusOne) {
    const NormalTable& t = normalTable();
    // Deep in the money the European value plus S stays below the strike.
    const double european = priceOption(t, 800, 1100, 0.07, 0.345, 0.25, true, false);
    ASSERT_LE(800 + european, 1100);
    EXPECT_EQ(priceOption(t, 800, 1100, 0.07, 0.345, 0.25, true, true), 301);
    // At the money the European value stands.
    EXPECT_EQ(priceOption(t, 1100, 1100, 0.07, 0.345, 0.25, true, true),
              priceOption(t, 1100, 1100, 0.07, 0.345, 0.25, true, false));
}

TEST_F(WorkedExample, CallWithoutDividend) {
    OptionRecord r = workedExampleOption(OptionType::call, 25);
    const OptionRunResult w = runNormalValuation(r, run, normalTable(), today);

    EXPECT_EQ(rounded(r.remainingLife, 7), 0.2501096);
    EXPECT_EQ(r.impliedVolatility, 27);
    EXPECT_EQ(run.volatility, 27);
    EXPECT_EQ(rounded(w.calibration, 5), 1.01084);
    EXPECT_NEAR(w.sigma, 0.275, 1e-12);
    EXPECT_EQ(r.tableBound, 200);
    const int32_t expected[] = {127, 147, 172, 194, 224, 250, 282, 316, 357, 393, 440};
    for (int k = 95; k <= 105; ++k)
        EXPECT_EQ(r.valueTable[k], expected[k - 95]) << "entry " << k;

    EXPECT_EQ(rounded(r.timeValueShortfall, 3), -25.0);
    EXPECT_EQ(rounded(r.lossPerYear, 3), -99.956);
    EXPECT_EQ(rounded(yearlyInterest(r), 2), 68.25);
    EXPECT_EQ(rounded(r.yearlyTotal, 3), -31.706);
    EXPECT_EQ(rounded(r.yearlyYield, 6), -0.031706);
    EXPECT_EQ(r.currentPriceIndex, 100);
    EXPECT_EQ(rounded(r.delta, 2), 0.29);
    EXPECT_EQ(rounded(r.vega, 3), 1.752);
    EXPECT_EQ(rounded(r.theta, 4), -0.2996);
    EXPECT_EQ(rounded(premiumPercent(r), 1), 2.5);
    EXPECT_EQ(rounded(yearlyPremiumPercent(r), 3), 9.996);
    EXPECT_EQ(rounded(gearing(r), 1), 40.0);
}

TEST_F(WorkedExample, PutsWithAndWithoutTheAmericanFloor) {
    OptionRecord european = workedExampleOption(OptionType::europeanPut, 120);
    const OptionRunResult w = runNormalValuation(european, run, normalTable(), today);
    EXPECT_EQ(european.impliedVolatility, 34);
    EXPECT_EQ(rounded(w.calibration, 5), 0.99093);
    EXPECT_EQ(european.valueTable[80], 2862);

    OptionRecord american = workedExampleOption(OptionType::americanPut, 120);
    runNormalValuation(american, run, normalTable(), today);
    EXPECT_EQ(american.impliedVolatility, 34);
    // The floor 1100 - 800 + 1 = 301, divided by c.
    EXPECT_EQ(american.valueTable[80], 3038);

    EXPECT_EQ(rounded(gearing(american), 2), -8.33);
    EXPECT_EQ(premiumPercent(american), 0);
    EXPECT_EQ(yearlyPremiumPercent(american), 0);
    EXPECT_EQ(yearlyInterest(american), 0);
}

TEST_F(WorkedExample, TableRowAtTheInputPriceEqualsTheMarketPrice) {
    for (double price : {18.0, 25.0, 40.5}) {
        OptionRecord r = workedExampleOption(OptionType::call, price);
        runNormalValuation(r, run, normalTable(), today);
        EXPECT_EQ(r.valueTable[100], std::lround(price * 10)) << "P = " << price;
        EXPECT_EQ(r.valueTable[0], r.valueTable[1]);
    }
}

TEST_F(WorkedExample, VolatilitySearchReportsTheStepBeforeTheFirstHit) {
    // Deep in the money the price is reached at the first step already.
    OptionRecord cheap = workedExampleOption(OptionType::call, 1);
    cheap.strike = 500;
    runNormalValuation(cheap, run, normalTable(), today);
    EXPECT_EQ(cheap.impliedVolatility, 0);

    // No volatility up to 2.0 reaches a price of nearly the underlying.
    OptionRecord dear = workedExampleOption(OptionType::call, 900);
    const OptionRunResult w = runNormalValuation(dear, run, normalTable(), today);
    EXPECT_EQ(dear.impliedVolatility, 199);
    EXPECT_NEAR(w.sigma, 1.995, 1e-12);
    EXPECT_TRUE(w.calibrated);
}

TEST_F(WorkedExample, MaturityTodayGivesIntrinsicValues) {
    OptionRecord call = workedExampleOption(OptionType::call, 120);
    call.strike = 900;
    call.maturityMonth = 1;
    runNormalValuation(call, run, normalTable(), today);
    EXPECT_EQ(call.remainingLife, 0);
    EXPECT_EQ(call.impliedVolatility, 0);
    EXPECT_EQ(call.timeValueShortfall, 0);
    EXPECT_EQ(call.lossPerYear, 0);
    EXPECT_EQ(call.yearlyTotal, 0);
    EXPECT_EQ(call.yearlyYield, 0);
    EXPECT_EQ(call.vega, 0);
    EXPECT_EQ(call.theta, 100 - 120);
    EXPECT_EQ(call.valueTable[0], 0);
    EXPECT_EQ(call.valueTable[90], 0);
    EXPECT_EQ(call.valueTable[91], 100);
    EXPECT_EQ(call.valueTable[100], 1000);
    EXPECT_EQ(call.valueTable[200], 11000);

    // Out of the money the intrinsic value is raised to 0: theta is -P.
    OptionRecord put = workedExampleOption(OptionType::europeanPut, 30);
    put.strike = 900;
    put.maturityYear = 2023;
    runNormalValuation(put, run, normalTable(), today);
    EXPECT_EQ(put.theta, -30);
    EXPECT_EQ(put.valueTable[0], 9000);
    EXPECT_EQ(put.valueTable[90], 0);
    EXPECT_EQ(put.valueTable[91], 0);
}

TEST_F(WorkedExample, ALifeOfLessThanOneDayIsRaisedToThreeThousandths) {
    OptionRecord r = workedExampleOption(OptionType::call, 25);
    r.maturityDay = 1;
    r.maturityMonth = 4;
    const Today lastOfMarch = makeToday(31, 3, 2024);
    runNormalValuation(r, run, normalTable(), lastOfMarch);
    EXPECT_EQ(r.remainingLife, 0.003);
    EXPECT_TRUE(std::isfinite(r.theta));
}

TEST_F(WorkedExample, DividendLowersTheCarryRateForEveryRow) {
    OptionRecord withDividend = workedExampleOption(OptionType::call, 25);
    withDividend.dividend = 250;
    runNormalValuation(withDividend, run, normalTable(), today);
    withDividend.whatIfVolatility = 30;
    const OptionRunResult w = runWhatIfValuation(withDividend, run, normalTable(), today);
    EXPECT_NEAR(w.dividendYield, 0.025, 1e-15);
    EXPECT_NEAR(w.carryRate, 0.045, 1e-15);

    // A 4.5 % rate without a dividend gives the same table at every price, up to the steps of the
    // normal table that a last-bit difference of the carry rate can cross.
    OptionRecord lowRate = workedExampleOption(OptionType::call, 25);
    lowRate.whatIfInterestRate = 4.5;
    runNormalValuation(lowRate, run, normalTable(), today);
    lowRate.whatIfVolatility = 30;
    runWhatIfValuation(lowRate, run, normalTable(), today);
    for (int k = 0; k <= 200; ++k)
        ASSERT_NEAR(withDividend.valueTable[k], lowRate.valueTable[k], 5) << "entry " << k;

    // Against 7 % without a dividend the difference is far larger than those steps.
    OptionRecord noDividend = workedExampleOption(OptionType::call, 25);
    runNormalValuation(noDividend, run, normalTable(), today);
    noDividend.whatIfVolatility = 30;
    runWhatIfValuation(noDividend, run, normalTable(), today);
    EXPECT_GT(noDividend.valueTable[120] - withDividend.valueTable[120], 25);
}

TEST_F(WorkedExample, WhatIfRunIsUncalibratedAndKeepsTheNormalResults) {
    OptionRecord r = workedExampleOption(OptionType::call, 25);
    runNormalValuation(r, run, normalTable(), today);
    const OptionRecord normal = r;

    r.whatIfVolatility = 27;
    r.whatIfShortening = 6;
    const OptionRunResult w = runWhatIfValuation(r, run, normalTable(), today);
    EXPECT_EQ(w.calibration, 1);
    EXPECT_NEAR(w.sigma, 0.27, 1e-15);
    EXPECT_NEAR(r.shortenedLife, 0.2501096 - 6 / 52.0, 1e-7);
    EXPECT_EQ(r.valuationMode, 1);
    EXPECT_EQ(r.remainingLife, normal.remainingLife);
    EXPECT_EQ(r.impliedVolatility, normal.impliedVolatility);
    EXPECT_EQ(r.vega, normal.vega);
    EXPECT_EQ(r.theta, normal.theta);
    // Six weeks less life make the out-of-the-money call cheaper.
    EXPECT_LT(r.valueTable[100], normal.valueTable[100]);

    // A volatility of 0 is valued at 0.1 %.
    r.whatIfVolatility = 0;
    EXPECT_NEAR(runWhatIfValuation(r, run, normalTable(), today).sigma, 0.001, 1e-15);

    // A shortening past maturity gives the payoff.
    r.whatIfShortening = 10000;
    runWhatIfValuation(r, run, normalTable(), today);
    EXPECT_EQ(r.shortenedLife, 0);
    EXPECT_EQ(r.valueTable[110], 0);
    EXPECT_EQ(r.valueTable[120], 1000);
}

TEST_F(WorkedExample, ZeroModelValueLeavesTheTableUncalibratedButFinite) {
    // Far out of the money with a life of 0.003 years no volatility gives any model value.
    OptionRecord r = workedExampleOption(OptionType::call, 25);
    r.strike = 5000;
    const Today lastOfMarch = makeToday(31, 3, 2024);
    const OptionRunResult w = runNormalValuation(r, run, normalTable(), lastOfMarch);
    EXPECT_EQ(r.impliedVolatility, 199);
    EXPECT_FALSE(w.calibrated);
    EXPECT_EQ(w.calibration, 1);
    for (int k = 0; k <= r.tableBound; ++k)
        ASSERT_EQ(r.valueTable[k], 0) << "entry " << k;
    // Vega and theta are measured from the model's own value 0, not from the price it cannot reach.
    EXPECT_EQ(r.vega, 0);
    EXPECT_EQ(r.theta, 0);
    EXPECT_EQ(r.delta, 0);
}

// A huge ratio carries the top rows beyond the 32-bit range: the entries are the model's values
// all the same, deep in the money the intrinsic value of 99999 options.
TEST_F(WorkedExample, HugeRatioKeepsEntriesBeyondThe32BitRange) {
    OptionRecord r = workedExampleOption(OptionType::call, 25);
    r.underlyingPrice = 9999;
    r.strike = 1;
    r.ratio = 99999;
    r.maturityMonth = 1;
    runNormalValuation(r, run, normalTable(), today);
    EXPECT_GT(r.valueTable[1000], 0x1p31);
    EXPECT_NEAR(r.valueTable[1000], (10000.0 - 1) * 99999 * 10, 99999 * 10.0);
    EXPECT_EQ(r.valueTable[1], 9 * 99999 * 10);
}

TEST_F(WorkedExample, TopRowDeltaUsesTheRowBelowOnly) {
    // Deep in the money at the top row the warrant moves one to one with the underlying.
    OptionRecord r = workedExampleOption(OptionType::call, 25);
    r.valueTable[201] = 999999; // left over from an earlier run with a larger bound
    runNormalValuation(r, run, normalTable(), today);
    ASSERT_EQ(r.tableBound, 200);
    EXPECT_NEAR(rowDelta(r, 200), 1.0, 0.02);
    EXPECT_EQ(rowDelta(r, 200), rowDelta(r, 201));
    EXPECT_EQ(rowDelta(r, 0), 0); // row 0 repeats row 1
    EXPECT_EQ(rowDelta(r, 100), r.delta);
}

// The put-call relation of the European values. The dividend enters this model only through the
// carry rate r', which discounts the strike; the underlying price itself is not discounted. So
// call - put = S (N(d1) + N(-d1)) - X e^(-r'T) (N(d2) + N(-d2)) = S - X e^(-r'T): the lookup reads
// the same table row for d and -d and gives t and 1 - t, so both sums are 1 for every d other than
// exactly 0, whatever the table's step of 0.001 in d. What is left is the rounding of the products,
// well inside one unit of the table's 10^-8 on each term.
TEST(PriceOption, EuropeanCallLessPutIsTheUnderlyingLessTheDiscountedStrike) {
    const NormalTable& t = normalTable();
    for (double S : {10.0, 500.0, 1000.0, 1100.0, 5000.0, 9999.0})
        for (double X : {1.0, 800.0, 1100.0, 3000.0})
            for (double r : {-0.02, 0.0, 0.045, 0.07, 0.3})
                for (double sigma : {0.001, 0.1, 0.275, 1.995})
                    for (double T : {0.003, 0.25, 1.0, 10.0}) {
                        const double call = priceOption(t, S, X, r, sigma, T, false, false);
                        const double put = priceOption(t, S, X, r, sigma, T, true, false);
                        const double discountedStrike = X * std::exp(-r * T);
                        ASSERT_NEAR(call - put, S - discountedStrike, 1e-8 * (S + discountedStrike))
                            << "S " << S << ", X " << X << ", r' " << r << ", sigma " << sigma << ", T " << T;
                    }
}

// The steps of a run, each on its own, with the worked example's life of 91.29 days.
constexpr double workedLife = 91.29 / 365;

TEST(OptionTerms, RaiseTheStrikeToOneAndTakeTheDividendYieldAtTheInputPrice) {
    const struct {
        const char* why;
        uint8_t type;
        double strike;
        int32_t dividend;
        double strikeUsed, dividendYield, carryRate;
        bool put, american;
    } cases[] = {
        {"call", OptionType::call, 1100, 0, 1100, 0, 0.07, false, false},
        {"American put", OptionType::americanPut, 1100, 0, 1100, 0, 0.07, true, true},
        {"European put", OptionType::europeanPut, 1100, 0, 1100, 0, 0.07, true, false},
        {"strike below 1", OptionType::call, 0.5, 0, 1, 0, 0.07, false, false},
        {"dividend of 25.0 at 1000", OptionType::call, 1100, 250, 1100, 0.025, 0.045, false, false},
    };
    for (const auto& c : cases) {
        OptionRecord r = workedExampleOption(c.type);
        r.strike = c.strike;
        r.dividend = c.dividend;
        const OptionTerms terms = optionTerms(r, 70, normalTable());
        EXPECT_EQ(terms.strike, c.strikeUsed) << c.why;
        EXPECT_NEAR(terms.dividendYield, c.dividendYield, 1e-15) << c.why;
        EXPECT_NEAR(terms.carryRate, c.carryRate, 1e-15) << c.why;
        EXPECT_EQ(terms.put, c.put) << c.why;
        EXPECT_EQ(terms.american, c.american) << c.why;
    }
}

TEST(TimeValueFigures, SpreadTheTimeValueOverTheLifeAndCreditCallsWithTheInterest) {
    const struct {
        const char* why;
        uint8_t type;
        double price, strike, ratio;
        double shortfall, lossPerYear, yearlyTotal, yearlyYield;
    } cases[] = {
        {"worked example call", OptionType::call, 25, 1100, 1, -25, -99.956, -31.706, -0.031706},
        {"call in the money", OptionType::call, 120, 900, 1, -20, -79.965, -18.365, -0.018365},
        {"call on two assets: per asset", OptionType::call, 25, 1100, 2, -12.5, -49.978, 19.147, 0.019147},
        {"put in the money earns no interest", OptionType::europeanPut, 120, 1100, 1, -20, -79.965, -79.965,
         -0.079965},
        {"put out of the money", OptionType::americanPut, 30, 900, 1, -30, -119.947, -119.947, -0.119947},
    };
    for (const auto& c : cases) {
        OptionRecord r = workedExampleOption(c.type, c.price);
        r.strike = c.strike;
        r.ratio = c.ratio;
        const TimeValueFigures f = timeValueFigures(r, 70, workedLife);
        EXPECT_EQ(rounded(f.shortfall, 3), c.shortfall) << c.why;
        EXPECT_EQ(rounded(f.lossPerYear, 3), c.lossPerYear) << c.why;
        EXPECT_EQ(rounded(f.yearlyTotal, 3), c.yearlyTotal) << c.why;
        EXPECT_EQ(rounded(f.yearlyYield, 6), c.yearlyYield) << c.why;
    }
}

TEST(SearchVolatility, GivesTheMiddleOfTheFirstStepThatReachesThePrice) {
    const struct {
        const char* why;
        uint8_t type;
        double price, strike;
        double sigma;
        int32_t percent;
    } cases[] = {
        {"worked example call: first reached at 0.28", OptionType::call, 25, 1100, 0.275, 27},
        {"worked example put: first reached at 0.35", OptionType::europeanPut, 120, 1100, 0.345, 34},
        {"reached at the first step", OptionType::call, 1, 500, 0.005, 0},
        {"not reached up to 2.0", OptionType::call, 900, 1100, 1.995, 199},
    };
    for (const auto& c : cases) {
        OptionRecord r = workedExampleOption(c.type, c.price);
        r.strike = c.strike;
        const double sigma = searchVolatility(optionTerms(r, 70, normalTable()), 1000, workedLife, c.price);
        EXPECT_NEAR(sigma, c.sigma, 1e-12) << c.why;
        EXPECT_EQ(volatilityPercent(sigma), c.percent) << c.why;
    }
}

TEST(SearchVolatility, NoEarlierStepReachesThePrice) {
    const OptionTerms terms = optionTerms(workedExampleOption(), 70, normalTable());
    for (double price = 1; price <= 100; price += 0.5) {
        const double sigma = searchVolatility(terms, 1000, workedLife, price);
        ASSERT_LT(sigma, 2) << "price " << price;
        EXPECT_GE(terms.value(1000, sigma + 0.005, workedLife), price) << "price " << price;
        if (sigma > 0.01) {
            EXPECT_LT(terms.value(1000, sigma - 0.005, workedLife), price) << "price " << price;
        }
    }
}

TEST(Calibrate, DividesTheModelValueAtTheInputPriceByThePricePerAsset) {
    const struct {
        const char* why;
        uint8_t type;
        double price, strike, sigma, life;
        double factor;
        bool calibrated;
    } cases[] = {
        {"worked example call", OptionType::call, 25, 1100, 0.275, workedLife, 1.01084, true},
        {"worked example put", OptionType::europeanPut, 120, 1100, 0.345, workedLife, 0.99093, true},
        {"no model value far out of the money", OptionType::call, 25, 5000, 1.995, 0.003, 1, false},
    };
    for (const auto& c : cases) {
        OptionRecord r = workedExampleOption(c.type, c.price);
        r.strike = c.strike;
        const Calibration calibration =
            calibrate(optionTerms(r, 70, normalTable()), 1000, c.sigma, c.life, c.price);
        EXPECT_EQ(rounded(calibration.factor, 5), c.factor) << c.why;
        EXPECT_EQ(calibration.calibrated, c.calibrated) << c.why;
    }
}

TEST(FillValueTable, DividesTheModelValuesByTheCalibrationUpToTheBound) {
    const OptionTerms terms = optionTerms(workedExampleOption(), 70, normalTable());
    const double c = calibrate(terms, 1000, 0.275, workedLife, 25).factor;
    OptionValueTable entries{};
    entries[201] = 777;
    fillValueTable(entries, 200, terms, 1, 0.275, workedLife, c);
    const int32_t expected[] = {127, 147, 172, 194, 224, 250, 282, 316, 357, 393, 440};
    for (int k = 95; k <= 105; ++k)
        EXPECT_EQ(entries[k], expected[k - 95]) << "entry " << k;
    EXPECT_EQ(entries[0], entries[1]);
    EXPECT_EQ(entries[201], 777);
}

TEST(FillValueTable, HoldsWholeTenthsOfTheIntrinsicValuesAtMaturity) {
    // A ratio of 0.3 is not exact in binary; the intrinsic values at the grid prices are whole tenths
    // all the same: (p - X) x 0.3 x 10 = 3 (p - X).
    for (uint8_t type : {OptionType::call, OptionType::europeanPut}) {
        OptionRecord r = workedExampleOption(type);
        OptionValueTable entries{};
        fillValueTable(entries, 200, optionTerms(r, 70, normalTable()), 0.3, 0.275, 0, 1);
        for (int k = 0; k <= 200; ++k) {
            const int p = 10 * k;
            const int32_t expected =
                type == OptionType::call ? (p > 1100 ? 3 * (p - 1100) : 0) : (p <= 1100 ? 3 * (1100 - p) : 0);
            ASSERT_EQ(entries[k], expected) << "type " << int(type) << ", entry " << k;
        }
    }
}

TEST(Sensitivities, WorkedExampleAndMaturity) {
    const OptionTerms call = optionTerms(workedExampleOption(), 70, normalTable());
    const Calibration c = calibrate(call, 1000, 0.275, workedLife, 25);
    const Sensitivities worked = sensitivities(call, 1000, 1, 25, 0.275, workedLife, c);
    EXPECT_EQ(rounded(worked.vega, 3), 1.752);
    EXPECT_EQ(rounded(worked.theta, 4), -0.2996);

    // At maturity the whole time value is lost at once; an intrinsic value below 0 counts as 0.
    const struct {
        const char* why;
        uint8_t type;
        double strike, ratio, price;
        double theta;
    } atMaturity[] = {
        {"call in the money", OptionType::call, 900, 1, 120, -20},
        {"call on two assets", OptionType::call, 900, 2, 120, 80},
        {"put out of the money", OptionType::europeanPut, 900, 1, 30, -30},
    };
    for (const auto& m : atMaturity) {
        OptionRecord r = workedExampleOption(m.type, m.price);
        r.strike = m.strike;
        const Sensitivities s =
            sensitivities(optionTerms(r, 70, normalTable()), 1000, m.ratio, m.price, 0.275, 0, Calibration{});
        EXPECT_EQ(s.vega, 0) << m.why;
        EXPECT_DOUBLE_EQ(s.theta, m.theta) << m.why;
    }
}

// Vega and theta are differences of the model's own values at the input price. The value table,
// filled at the raised volatility or at the shortened life, holds the same values in tenths, so the
// figures must agree with it to half a tenth.
TEST_F(WorkedExample, VegaAndThetaAgreeWithTheTableAtTheRaisedVolatilityAndTheShortenedLife) {
    const struct {
        const char* why;
        uint8_t type;
        double price, strike, ratio;
        int32_t dividend;
        int16_t maturityMonth, maturityDay;
    } cases[] = {
        {"worked example call", OptionType::call, 25, 1100, 1, 0, 4, 1},
        {"call in the money on ten assets", OptionType::call, 1200, 900, 10, 0, 4, 1},
        {"European put", OptionType::europeanPut, 120, 1100, 1, 0, 4, 1},
        {"American put", OptionType::americanPut, 120, 1100, 1, 0, 4, 1},
        {"call with a dividend", OptionType::call, 25, 1100, 1, 250, 4, 1},
        {"less than a week to run: theta over one day", OptionType::call, 5, 1020, 1, 0, 1, 5},
    };
    for (const auto& c : cases) {
        OptionRecord r = workedExampleOption(c.type, c.price);
        r.strike = c.strike;
        r.ratio = c.ratio;
        r.dividend = c.dividend;
        r.maturityMonth = c.maturityMonth;
        r.maturityDay = c.maturityDay;
        const OptionRunResult w = runNormalValuation(r, run, normalTable(), today);
        ASSERT_TRUE(w.calibrated) << c.why;
        const OptionTerms terms = optionTerms(r, run.rate, normalTable());
        auto valueAt = [&](double sigma, double life) {
            OptionValueTable entries{};
            fillValueTable(entries, r.tableBound, terms, r.ratio, sigma, life, w.calibration);
            return entries[100] / 10.0; // the row of S = 1000
        };
        EXPECT_NEAR(r.vega, valueAt(w.sigma + 0.01, w.lifeUsed) - c.price, 0.05 + 1e-9) << c.why;
        if (w.lifeUsed > 7.0 / 365) {
            const double weekLater = valueAt(w.sigma, w.lifeUsed - 7.0 / 365);
            EXPECT_NEAR(r.theta, (weekLater - c.price) / 7, 0.05 / 7 + 1e-9) << c.why;
        } else {
            const double dayLater = valueAt(w.sigma, w.lifeUsed - 1.0 / 365);
            EXPECT_NEAR(r.theta, dayLater - c.price, 0.05 + 1e-9) << c.why;
        }
    }
}

TEST(OptionFigures, ExpensesIndexAndNet) {
    OptionRecord r;
    r.underlyingPrice = 1009.9;
    r.warrantPrice = 25;
    r.expensePercent = 1;
    r.fixedExpenses = 10;
    EXPECT_DOUBLE_EQ(optionExpenses(r), 10.25);
    r.minimumExpenses = 50;
    EXPECT_DOUBLE_EQ(optionExpenses(r), 50);
    EXPECT_EQ(currentPriceIndex(r), 100);
    r.underlyingPrice = 9.99;
    EXPECT_EQ(currentPriceIndex(r), 1);
    r.expenses = 50;
    r.valueTable[100] = 300;
    EXPECT_DOUBLE_EQ(rowNet(r, 100), 30 - 25 - 50);
}

TEST(OptionFigures, PriceIndexKeepsAWholePriceReachedByClicks) {
    // Clicks of 0.1 leave the price a little off in binary: ten down from 991 give 989.99999999999977.
    const struct {
        double start;
        int clicks;
        double step;
        int16_t index;
    } cases[] = {{21, 10, -0.1, 2}, {60, 100, 0.1, 7}, {991, 10, -0.1, 99}};
    for (const auto& c : cases) {
        OptionRecord r;
        r.underlyingPrice = c.start;
        for (int i = 0; i < c.clicks; ++i)
            r.underlyingPrice += c.step;
        EXPECT_EQ(currentPriceIndex(r), c.index) << c.start << " and " << c.clicks << " clicks";
    }
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

// The model value as it was formed before the discounted strike was held: X' e^(-r' T) at once,
// which a large dividend over a long life carries beyond every double.
double valueWithUnheldStrike(double S, double X, double r, double sigma, double T, bool put, bool american) {
    const double v = sigma * std::sqrt(T);
    const double h = std::log(S / X);
    double d1 = (h + (r + sigma * sigma / 2) * T) / v;
    double d2 = (h + (r - sigma * sigma / 2) * T) / v;
    const double discounted = X * std::exp(-r * T);
    if (put) {
        d1 = -d1;
        d2 = -d2;
    }
    const double n1 = cumulativeNormal(normalTable(), d1);
    const double n2 = cumulativeNormal(normalTable(), d2);
    if (!put)
        return S * n1 - discounted * n2;
    double value = discounted * n2 - S * n1;
    if (american && S + value <= X)
        value = X - S + 1;
    return value;
}

// The carry rate runs from the top rate of 99 % down to a dividend of 3150 on a price of 1, the
// life up to the 301 years from 1900 to 2200 and the strike up to the field's top: wherever the old
// form was finite the value is the same to the last bit, and it is finite everywhere.
TEST(PriceOption, EqualsTheUnheldFormWhereverThatWasFinite) {
    const double spots[] = {1, 10, 1000, 9999};
    const double strikes[] = {1, 1100, 1e6, 1e300};
    const double carries[] = {0.99, 0.07, 0, -0.05, -4.43, -31.5, -3150};
    const double sigmas[] = {0.001, 0.005, 0.275, 2.005};
    const double lives[] = {0.003, 0.25, 5, 179, 301};
    int same = 0, held = 0;
    for (double S : spots)
        for (double X : strikes)
            for (double r : carries)
                for (double sigma : sigmas)
                    for (double T : lives)
                        for (const auto& [put, american] :
                             {std::pair{false, false}, {true, false}, {true, true}}) {
                            const double old = valueWithUnheldStrike(S, X, r, sigma, T, put, american);
                            const double now = priceOption(normalTable(), S, X, r, sigma, T, put, american);
                            SCOPED_TRACE(testing::Message()
                                         << "S " << S << ", X " << X << ", r' " << r << ", sigma " << sigma
                                         << ", T " << T << ", put " << put << ", american " << american);
                            ASSERT_TRUE(std::isfinite(now)) << now;
                            ASSERT_LE(std::fabs(now), noUpperLimit);
                            if (std::isfinite(old) && std::fabs(old) <= noUpperLimit) {
                                ASSERT_EQ(now, old);
                                ++same;
                            } else {
                                // A call is S N(d1) again; a put stands beyond every figure.
                                if (put)
                                    ASSERT_EQ(now, noUpperLimit);
                                else
                                    ASSERT_EQ(now, S * cumulativeNormal(
                                                           normalTable(),
                                                           (std::log(S / X) + (r + sigma * sigma / 2) * T) /
                                                               (sigma * std::sqrt(T))));
                                ++held;
                            }
                        }
    EXPECT_GT(same, 0);
    EXPECT_GT(held, 0);
}

// Every figure a run writes is finite for every input the fields allow; a put with a dividend of 450
// a year on a price of 100 until 2200 gave an infinite vega and theta.
TEST(ValueOption, EveryFigureIsFiniteAtTheFieldsLimits) {
    const Today today = makeToday(1, 1, 1900);
    int runs = 0;
    for (uint8_t type : {OptionType::call, OptionType::europeanPut, OptionType::americanPut})
        for (double S : {1.0, 100.0, 9999.0})
            for (double X : {1.0, 100.0, 1e300})
                for (double P : {1.0, 25.0, 1e300})
                    for (double ratio : {0.01, 1.0, 99999.0})
                        for (int32_t dividend : {0, 4500, 31500})
                            for (int16_t year : {1900, 1901, 2200}) {
                                OptionRecord r = workedExampleOption(type, P);
                                r.underlyingPrice = S;
                                r.strike = X;
                                r.ratio = ratio;
                                r.dividend = dividend;
                                r.maturityYear = year;
                                r.interestRate = r.whatIfInterestRate = 99;
                                r.whatIfVolatility = 200;
                                r.whatIfShortening = 52;
                                OptionRunParameters run;
                                runNormalValuation(r, run, normalTable(), today);
                                const double figures[] = {r.vega,
                                                          r.theta,
                                                          r.delta,
                                                          r.expenses,
                                                          r.timeValueShortfall,
                                                          r.lossPerYear,
                                                          r.yearlyTotal,
                                                          r.yearlyYield,
                                                          gearing(r),
                                                          premiumPercent(r),
                                                          yearlyPremiumPercent(r),
                                                          rowNet(r, 1)};
                                runWhatIfValuation(r, run, normalTable(), today);
                                ++runs;
                                for (double x : figures)
                                    ASSERT_TRUE(std::isfinite(x))
                                        << "type " << int{type} << ", S " << S << ", X " << X << ", P " << P
                                        << ", n " << ratio << ", dividend " << dividend << ", " << year;
                            }
    EXPECT_EQ(runs, 3 * 3 * 3 * 3 * 3 * 3 * 3);

    // The put of the report: the figures stand where they belong, not at 0 after an overflow.
    OptionRecord put = workedExampleOption(OptionType::europeanPut, 120);
    put.underlyingPrice = 100;
    put.dividend = 4500;
    put.maturityYear = 2200;
    OptionRunParameters run;
    const OptionRunResult w = runNormalValuation(put, run, normalTable(), makeToday(1, 1, 2024));
    EXPECT_TRUE(w.calibrated);
    EXPECT_EQ(put.impliedVolatility, 0);
    // The model value of a put whose discounted strike is beyond every figure changes with neither
    // one point more nor a week less: both are the market price again.
    EXPECT_NEAR(put.vega, 0, 1e-12);
    EXPECT_NEAR(put.theta, 0, 1e-12);
}

} // namespace
} // namespace tarvolix
