/*
 * Checks the option pricing from the normal table up to the yearly figures, mostly on one worked
 * example with literal expected numbers. A test fills an OptionRecord, hands it to a valuation
 * together with the run parameters, the normal table and a date, and reads the results from the
 * record and from the returned OptionRunResult. Row k of the value table stands for an underlying
 * price of 10 * k, and its entry is the warrant's value in tenths, so row 100 is the example's own
 * price of 1000. The what-if tests run the normal valuation on the record first; the what-if run
 * then writes the table again but leaves the normal figures standing.
 */
#include "warrant/OptionModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvolix {
namespace {

// The table is built at the first call and shared by the tests of this program; being const, it
// cannot carry a change from one test into the next.
const NormalTable& normalTable() {
    static const NormalTable built = buildNormalTable();
    return built;
}

// Rounds to the number of decimals a figure is stated with.
double rounded(double value, int decimals) {
    // The rounded value is a whole number divided by a power of ten, which gives the same double
    // as the decimal literal. That is why the tests can compare it with EXPECT_EQ.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The worked example: S = 1000, X = 1100, n = 1, 7 %, today 1 January, maturity 1 April.
class WorkedExample : public ::testing::Test {
  protected:
    // GoogleTest makes a new fixture for each test, so run starts fresh there. Within one test,
    // successive valuations share it, and a normal valuation writes its volatility into it.
    Today today = makeToday(1, 1, 2024);
    OptionRunParameters run;

    // The what-if rate starts equal to the normal rate, so a what-if run differs only by what a
    // test changes afterwards. Fields not set here keep the record's defaults.
    OptionRecord option(uint8_t type, double price) const {
        OptionRecord r;
        r.underlyingPrice = 1000;
        r.warrantPrice = price;
        r.strike = 1100;
        r.ratio = 1;
        r.optionType = type;
        r.maturityDay = 1;
        r.maturityMonth = 4;
        r.maturityYear = 2024;
        r.interestRate = 7;
        r.whatIfInterestRate = 7;
        return r;
    }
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
    // Index 0 would give about one half, so a wrapped argument would show up clearly against the
    // limits 0 and 1.
    EXPECT_EQ(cumulativeNormal(normalTable(), -18446744073709551.616), 0.0);
}

// Each band includes its lower end: 299.99 still has 50 rows, reaching a price of 500, while 300
// already has 100 rows, reaching 1000. The last row stays above the price even at 9999, where row
// 1000 stands for 10000.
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
    // This is the condition under which the floor applies; without it the next check would not
    // show the floor at work.
    ASSERT_LE(800 + european, 1100);
    EXPECT_EQ(priceOption(t, 800, 1100, 0.07, 0.345, 0.25, true, true), 301);
    // At the money the European value stands.
    EXPECT_EQ(priceOption(t, 1100, 1100, 0.07, 0.345, 0.25, true, true),
              priceOption(t, 1100, 1100, 0.07, 0.345, 0.25, true, false));
}

TEST_F(WorkedExample, CallWithoutDividend) {
    OptionRecord r = option(OptionType::call, 25);
    const OptionRunResult w = runNormalValuation(r, run, normalTable(), today);

    EXPECT_EQ(rounded(r.remainingLife, 7), 0.2501096);
    // The search goes in steps of one per cent and reports the step before the hit; the valuation
    // then uses the middle between the two, here 27.5 %.
    EXPECT_EQ(r.impliedVolatility, 27);
    EXPECT_EQ(run.volatility, 27);
    // The calibration is the model value divided by the market price: at 27.5 % the model gives
    // about 25.27 for a warrant costing 25. Table entries are divided by it, which brings row 100
    // to exactly 250.
    EXPECT_EQ(rounded(w.calibration, 5), 1.01084);
    EXPECT_NEAR(w.sigma, 0.275, 1e-12);
    EXPECT_EQ(r.tableBound, 200);
    const int32_t expected[] = {127, 147, 172, 194, 224, 250, 282, 316, 357, 393, 440};
    for (int k = 95; k <= 105; ++k)
        EXPECT_EQ(r.valueTable[k], expected[k - 95]) << "entry " << k;

    // The strike lies above the price, so all of the 25 is time value. Spread over the life it is
    // -25 / 0.2501096 = -99.956 a year; the interest is 7 % of 1000 - 25, or 68.25. Their sum is
    // -31.706, and divided by the price of 1000 it is the yield.
    EXPECT_EQ(rounded(r.timeValueShortfall, 3), -25.0);
    EXPECT_EQ(rounded(r.lossPerYear, 3), -99.956);
    EXPECT_EQ(rounded(yearlyInterest(r), 2), 68.25);
    EXPECT_EQ(rounded(r.yearlyTotal, 3), -31.706);
    EXPECT_EQ(rounded(r.yearlyYield, 6), -0.031706);
    EXPECT_EQ(r.currentPriceIndex, 100);
    // Delta comes from the rows on either side: (282 - 224) / 200 = 0.29, where 200 is two rows of
    // 10 in the underlying times the ten of the tenths.
    EXPECT_EQ(rounded(r.delta, 2), 0.29);
    EXPECT_EQ(rounded(r.vega, 3), 1.752);
    EXPECT_EQ(rounded(r.theta, 4), -0.2996);
    EXPECT_EQ(rounded(premiumPercent(r), 1), 2.5);
    EXPECT_EQ(rounded(yearlyPremiumPercent(r), 3), 9.996);
    EXPECT_EQ(rounded(gearing(r), 1), 40.0);
}

TEST_F(WorkedExample, PutsWithAndWithoutTheAmericanFloor) {
    OptionRecord european = option(OptionType::europeanPut, 120);
    const OptionRunResult w = runNormalValuation(european, run, normalTable(), today);
    EXPECT_EQ(european.impliedVolatility, 34);
    EXPECT_EQ(rounded(w.calibration, 5), 0.99093);
    // Undoing the calibration, 286.2 * 0.99093 is about 283.6, less than the 300 of intrinsic
    // value. The American put below is therefore raised by its floor at this same row.
    EXPECT_EQ(european.valueTable[80], 2862);

    OptionRecord american = option(OptionType::americanPut, 120);
    runNormalValuation(american, run, normalTable(), today);
    EXPECT_EQ(american.impliedVolatility, 34);
    // The floor 1100 - 800 + 1 = 301, divided by c.
    EXPECT_EQ(american.valueTable[80], 3038);

    // The gearing of a put is negative: -1000 / 120.
    EXPECT_EQ(rounded(gearing(american), 2), -8.33);
    EXPECT_EQ(premiumPercent(american), 0);
    EXPECT_EQ(yearlyPremiumPercent(american), 0);
    EXPECT_EQ(yearlyInterest(american), 0);
}

TEST_F(WorkedExample, TableRowAtTheInputPriceEqualsTheMarketPrice) {
    for (double price : {18.0, 25.0, 40.5}) {
        OptionRecord r = option(OptionType::call, price);
        runNormalValuation(r, run, normalTable(), today);
        // The calibration makes this hold whatever the volatility step found: 40.5 must give 405
        // although the search knows only whole per cents.
        EXPECT_EQ(r.valueTable[100], std::lround(price * 10)) << "P = " << price;
        EXPECT_EQ(r.valueTable[0], r.valueTable[1]);
    }
}

TEST_F(WorkedExample, VolatilitySearchReportsTheStepBeforeTheFirstHit) {
    // Deep in the money the price is reached at the first step already.
    OptionRecord cheap = option(OptionType::call, 1);
    cheap.strike = 500;
    runNormalValuation(cheap, run, normalTable(), today);
    EXPECT_EQ(cheap.impliedVolatility, 0);

    // No volatility up to 2.0 reaches a price of nearly the underlying.
    OptionRecord dear = option(OptionType::call, 900);
    const OptionRunResult w = runNormalValuation(dear, run, normalTable(), today);
    EXPECT_EQ(dear.impliedVolatility, 199);
    // With no hit the search ends as if the last step had been one, so the middle is 1.995. The
    // model value there is not 0, and the table can still be calibrated.
    EXPECT_NEAR(w.sigma, 1.995, 1e-12);
    EXPECT_TRUE(w.calibrated);
}

TEST_F(WorkedExample, MaturityTodayGivesIntrinsicValues) {
    OptionRecord call = option(OptionType::call, 120);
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
    // Theta is the value at the end less the price paid: the intrinsic value is 1000 - 900 = 100.
    EXPECT_EQ(call.theta, 100 - 120);
    EXPECT_EQ(call.valueTable[0], 0);
    EXPECT_EQ(call.valueTable[90], 0);
    // Row 91 stands for 910, ten above the strike, hence 100 tenths.
    EXPECT_EQ(call.valueTable[91], 100);
    EXPECT_EQ(call.valueTable[100], 1000);
    EXPECT_EQ(call.valueTable[200], 11000);

    // Out of the money the intrinsic value is raised to 0: theta is -P.
    OptionRecord put = option(OptionType::europeanPut, 30);
    put.strike = 900;
    // A maturity already past counts like one today, with a life of 0.
    put.maturityYear = 2023;
    runNormalValuation(put, run, normalTable(), today);
    EXPECT_EQ(put.theta, -30);
    // At maturity row 0 is the payoff at a price of 0, 900 * 10. It does not repeat row 1 as in
    // the table of a living option.
    EXPECT_EQ(put.valueTable[0], 9000);
    EXPECT_EQ(put.valueTable[90], 0);
    EXPECT_EQ(put.valueTable[91], 0);
}

TEST_F(WorkedExample, ALifeOfLessThanOneDayIsRaisedToThreeThousandths) {
    OptionRecord r = option(OptionType::call, 25);
    r.maturityDay = 1;
    r.maturityMonth = 4;
    const Today lastOfMarch = makeToday(31, 3, 2024);
    runNormalValuation(r, run, normalTable(), lastOfMarch);
    EXPECT_EQ(r.remainingLife, 0.003);
    // Theta would be the first figure to suffer from a vanishing life.
    EXPECT_TRUE(std::isfinite(r.theta));
}

TEST_F(WorkedExample, DividendLowersTheCarryRateForEveryRow) {
    OptionRecord withDividend = option(OptionType::call, 25);
    withDividend.dividend = 250;
    runNormalValuation(withDividend, run, normalTable(), today);
    withDividend.whatIfVolatility = 30;
    const OptionRunResult w = runWhatIfValuation(withDividend, run, normalTable(), today);
    EXPECT_NEAR(w.dividendYield, 0.025, 1e-15);
    // The dividend yield is taken off the interest rate: 0.07 - 0.025 = 0.045.
    EXPECT_NEAR(w.carryRate, 0.045, 1e-15);

    // A 4.5 % rate without a dividend gives the same table at every price, up to the steps of the
    // normal table that a last-bit difference of the carry rate can cross.
    OptionRecord lowRate = option(OptionType::call, 25);
    lowRate.whatIfInterestRate = 4.5;
    runNormalValuation(lowRate, run, normalTable(), today);
    lowRate.whatIfVolatility = 30;
    runWhatIfValuation(lowRate, run, normalTable(), today);
    for (int k = 0; k <= 200; ++k)
        ASSERT_NEAR(withDividend.valueTable[k], lowRate.valueTable[k], 5) << "entry " << k;

    // Against 7 % without a dividend the difference is far larger than those steps.
    OptionRecord noDividend = option(OptionType::call, 25);
    runNormalValuation(noDividend, run, normalTable(), today);
    noDividend.whatIfVolatility = 30;
    runWhatIfValuation(noDividend, run, normalTable(), today);
    // In tenths, so more than 2.5 in price, five times the tolerance allowed above.
    EXPECT_GT(noDividend.valueTable[120] - withDividend.valueTable[120], 25);
}

TEST_F(WorkedExample, WhatIfRunIsUncalibratedAndKeepsTheNormalResults) {
    OptionRecord r = option(OptionType::call, 25);
    runNormalValuation(r, run, normalTable(), today);
    // A copy taken before the what-if run, which overwrites the table in r.
    const OptionRecord normal = r;

    r.whatIfVolatility = 27;
    r.whatIfShortening = 6;
    const OptionRunResult w = runWhatIfValuation(r, run, normalTable(), today);
    EXPECT_EQ(w.calibration, 1);
    // The what-if volatility is used as entered, without the half step that a normal run adds.
    EXPECT_NEAR(w.sigma, 0.27, 1e-15);
    // The shortening is in weeks, 52 to the year: 0.2501096 - 0.1153846 = 0.134725.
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
    // Row 110 is exactly at the strike of 1100 and pays nothing; row 120 pays 100.
    EXPECT_EQ(r.valueTable[110], 0);
    EXPECT_EQ(r.valueTable[120], 1000);
}

TEST_F(WorkedExample, ZeroModelValueLeavesTheTableUncalibratedButFinite) {
    // Far out of the money with a life of 0.003 years no volatility gives any model value.
    OptionRecord r = option(OptionType::call, 25);
    r.strike = 5000;
    const Today lastOfMarch = makeToday(31, 3, 2024);
    const OptionRunResult w = runNormalValuation(r, run, normalTable(), lastOfMarch);
    EXPECT_EQ(r.impliedVolatility, 199);
    EXPECT_FALSE(w.calibrated);
    // A model value of 0 cannot serve as a divisor, so the calibration stays at 1 and the flag
    // tells the caller.
    EXPECT_EQ(w.calibration, 1);
    for (int k = 0; k <= r.tableBound; ++k)
        ASSERT_EQ(r.valueTable[k], 0) << "entry " << k;
    // The values being 0, vega and theta come out as the loss of the whole price.
    EXPECT_EQ(r.vega, -25);
    EXPECT_EQ(r.theta, -25);
    EXPECT_EQ(r.delta, 0);
}

TEST_F(WorkedExample, HugeRatioHoldsTheEntriesAtTheLargestValue) {
    OptionRecord r = option(OptionType::call, 25);
    r.underlyingPrice = 9999;
    r.strike = 1;
    r.ratio = 99999;
    r.maturityMonth = 1;
    runNormalValuation(r, run, normalTable(), today);
    // The payoff (10000 - 1) * 99999 * 10 is about 10 thousand million, beyond the 2147483647 an
    // entry can hold. Row 1 still fits.
    EXPECT_EQ(r.valueTable[1000], std::numeric_limits<int32_t>::max());
    EXPECT_EQ(r.valueTable[1], 9 * 99999 * 10);
}

TEST_F(WorkedExample, TopRowDeltaUsesTheRowBelowOnly) {
    // Deep in the money at the top row the warrant moves one to one with the underlying.
    OptionRecord r = option(OptionType::call, 25);
    // If the top row read its upper neighbour, this entry would push its delta to nearly 5000
    // instead of 1.
    r.valueTable[201] = 999999; // left over from an earlier run with a larger bound
    runNormalValuation(r, run, normalTable(), today);
    ASSERT_EQ(r.tableBound, 200);
    EXPECT_NEAR(rowDelta(r, 200), 1.0, 0.02);
    // A row past the bound is treated as the top row.
    EXPECT_EQ(rowDelta(r, 200), rowDelta(r, 201));
    EXPECT_EQ(rowDelta(r, 0), 0); // row 0 repeats row 1
    EXPECT_EQ(rowDelta(r, 100), r.delta);
}

TEST(OptionFigures, ExpensesIndexAndNet) {
    OptionRecord r;
    r.underlyingPrice = 1009.9;
    r.warrantPrice = 25;
    r.expensePercent = 1;
    r.fixedExpenses = 10;
    // 1 % of 25 plus the fixed 10; the minimum of 50 then replaces the smaller sum.
    EXPECT_DOUBLE_EQ(optionExpenses(r), 10.25);
    r.minimumExpenses = 50;
    EXPECT_DOUBLE_EQ(optionExpenses(r), 50);
    // The index is cut off, not rounded: 100.99 gives 100. Below a price of 10 it is held at row
    // 1.
    EXPECT_EQ(currentPriceIndex(r), 100);
    r.underlyingPrice = 9.99;
    EXPECT_EQ(currentPriceIndex(r), 1);
    r.expenses = 50;
    r.valueTable[100] = 300;
    // The entry of 300 tenths is 30 in price, so the net is -45.
    EXPECT_DOUBLE_EQ(rowNet(r, 100), 30 - 25 - 50);
}

} // namespace
} // namespace tarvolix
