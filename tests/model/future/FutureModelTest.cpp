#include "model/future/FutureModel.h"

#include "tests/support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvolix {
namespace {

TEST(FuturePrice, AddsTheCarryOnThePartOfTheSpotPriceNotDeducted) {
    // The carry of 6 % on 1000 is 60. With 50 % deducted it is charged on half the spot price,
    // which gives 1030. Entry j of the table stands for a spot price of 10 x j and holds tenths,
    // so entry 100 is 10300.
    const struct {
        int16_t premiumDiscountPercent;
        double futurePrice;
        int32_t entry100;
    } cases[] = {{0, 1060.0, 10600}, {50, 1030.0, 10300}};
    for (const auto& c : cases) {
        FutureRecord f = oneYearFuture(1);
        f.premiumDiscountPercent = c.premiumDiscountPercent;
        FutureRun run{0.06, 0, 0};
        computeFuture(f, run);
        EXPECT_NEAR(f.futurePrice, c.futurePrice, 1e-9) << "P = " << c.premiumDiscountPercent;
        EXPECT_NEAR(run.carryFactor, 0.06, 1e-12);
        EXPECT_DOUBLE_EQ(run.carryBase, (100 - c.premiumDiscountPercent) / 100.0);
        EXPECT_EQ(f.priceTable[100], c.entry100) << "P = " << c.premiumDiscountPercent;
        // Every spot price of the grid gives whole tenths, which the table keeps.
        for (int j = 1; j <= 1000; ++j)
            ASSERT_EQ(f.priceTable[j], j * (c.entry100 / 100))
                << "P = " << c.premiumDiscountPercent << ", entry " << j;
        EXPECT_EQ(f.priceTable[0], 0);
        EXPECT_EQ(run.rateInUse, 0.06);
    }
}

TEST(FuturePrice, AtMaturityEqualsTheSpotPrice) {
    FutureRecord f = oneYearFuture(1);
    // A life of 0 makes the growth factor 1 at any rate, so the carry is 0 and the table repeats
    // its spot prices: entry 1 is 10.0, stored as 100.
    f.effectiveLife = f.remainingLife = 0;
    FutureRun run{0.06, 0, 0};
    computeFuture(f, run);
    EXPECT_EQ(run.carryFactor, 0);
    EXPECT_EQ(f.futurePrice, 1000);
    EXPECT_EQ(f.priceTable[1], 100);
    EXPECT_EQ(f.priceTable[1000], 100000);
}

// A long life at a strongly negative rate carries the fair price towards 0: it is the figure as
// computed, below the price field's lower limit of 1 too, and the expenses are those of a trade at
// it.
TEST(FuturePrice, IsTheFigureComputedBelowTheFieldsLimitToo) {
    const struct {
        const char* why;
        double spotPrice;
        double rate;
        double life;
        double futurePrice;
    } cases[] = {
        {"spot 1 at -50 % for a year", 1, -0.5, 1, 0.5},
        {"spot 1000 at -50 % for 20 years", 1000, -0.5, 20, 1000 * std::pow(0.5, 20)},
        {"just above the limit: spot 1000 at -50 % for 9 years", 1000, -0.5, 9, 1000 * std::pow(0.5, 9)},
    };
    for (const auto& c : cases) {
        FutureRecord f = oneYearFuture(1);
        f.spotPrice = c.spotPrice;
        f.effectiveLife = f.remainingLife = c.life;
        f.expensePercent = 10;
        FutureRun run{c.rate, 0, 0};
        computeFuture(f, run);
        EXPECT_NEAR(f.futurePrice, c.futurePrice, 1e-9) << c.why;
        EXPECT_EQ(futurePriceOutsideItsField(f), c.futurePrice < 1) << c.why;
        EXPECT_NEAR(f.expenses, c.futurePrice / 10, 1e-9) << c.why;
    }
}

TEST(ImpliedRate, IsFoundToATenthOfAPoint) {
    // For one year from a spot price of 1000 the rate is price / 1000 - 1. The price 1064.5 would
    // need 6.45 %, and the search stops at 6.4 %, the last tenth of a point that does not pass it.
    const struct {
        const char* why;
        double futurePrice, rate;
    } cases[] = {
        {"premium of 6 %", 1060, 0.06},
        {"no premium", 1000, 0.0},
        {"discount of 2 %", 980, -0.02},
        {"between the fine steps", 1064.5, 0.064},
    };
    for (const auto& c : cases) {
        FutureRecord f = oneYearFuture(2, c.futurePrice);
        FutureRun run{0.06, 0, 0};
        computeFuture(f, run);
        EXPECT_NEAR(run.rateInUse, c.rate, 1e-9) << c.why;
        EXPECT_NEAR(run.carryFactor, c.rate, 1e-9) << c.why;
        EXPECT_EQ(f.futurePrice, c.futurePrice) << c.why;
    }
}

TEST(ImpliedRate, SearchesRunToTheirLimitsAtMaturity) {
    const struct {
        const char* why;
        double futurePrice, rate;
    } cases[] = {
        {"above the spot price: one step beyond 1000 %", 1100, 10.01},
        {"below the spot price: the last rate above -100 %", 900, -0.99},
    };
    for (const auto& c : cases) {
        FutureRecord f = oneYearFuture(2, c.futurePrice);
        // Without any life left no rate moves the price away from 1000, so neither search can
        // reach its target and only the limit ends it.
        f.effectiveLife = f.remainingLife = 0;
        FutureRun run{0.06, 0, 0};
        computeFuture(f, run);
        EXPECT_NEAR(run.rateInUse, c.rate, 1e-6) << c.why;
        EXPECT_EQ(run.carryFactor, 0) << c.why;
    }
}

TEST(ImpliedRate, StopsAboveMinusOneHundredPerCentWhenNoRateReachesThePrice) {
    // With half of the spot price deducted the future is worth at least 500 at any rate above -100 %.
    for (double life : {0.5, 1.0, 2.25}) {
        FutureRecord f = oneYearFuture(2, 300);
        f.premiumDiscountPercent = 50;
        f.effectiveLife = f.remainingLife = life;
        FutureRun run{0.06, 0, 0};
        computeFuture(f, run);
        EXPECT_NEAR(run.rateInUse, -0.99, 1e-9) << life << " years";
        // Below -100 % the growth factor would be negative, and its power for a life of 0.5 or
        // 2.25 is not a number.
        EXPECT_TRUE(std::isfinite(run.carryFactor)) << life << " years";
        for (int j = 1; j <= 1000; ++j)
            ASSERT_GT(f.priceTable[j], 0) << "entry " << j;
    }
}

TEST(FutureExpenses, AreRaisedToTheMinimum) {
    const struct {
        uint8_t mode;
        int16_t minimum;
        double expenses;
    } cases[] = {{1, 50, 50}, {1, 0, 20.6}, {2, 0, 20}, {2, 50, 50}};
    for (const auto& c : cases) {
        // Mode 1 charges on the computed 1060, mode 2 on the input 1000.
        FutureRecord f = oneYearFuture(c.mode, 1000);
        f.expensePercent = 1;
        f.expenseFixed = 10;
        f.expenseMinimum = c.minimum;
        FutureRun run{0.06, 0, 0};
        computeFuture(f, run);
        // The cast makes the mode print as a number, since a stream writes a uint8_t as a
        // character.
        EXPECT_NEAR(f.expenses, c.expenses, 1e-9) << "mode " << int(c.mode) << ", minimum " << c.minimum;
    }
}

TEST(FutureWhatIf, ChangesOnlyTheTable) {
    FutureRecord f = oneYearFuture(1);
    f.expensePercent = 1;
    FutureRun run{0.06, 0, 0};
    computeFuture(f, run);
    const FutureRecord normal = f;

    f.whatIf = 1;
    f.effectiveLife = 0.5;
    run.rateInUse = 0.1;
    computeFuture(f, run);
    EXPECT_EQ(f.futurePrice, normal.futurePrice);
    EXPECT_EQ(f.expenses, normal.expenses);
    EXPECT_EQ(run.rateInUse, 0.1);
    EXPECT_NEAR(run.carryFactor, std::sqrt(1.1) - 1, 1e-12);
    EXPECT_NE(f.priceTable[100], normal.priceTable[100]);

    // The what-if run leaves mode 2 alone too.
    f.computeMode = FutureComputeMode::impliedRate;
    f.futurePrice = 1200;
    computeFuture(f, run);
    EXPECT_EQ(run.rateInUse, 0.1);
    EXPECT_EQ(f.futurePrice, 1200);
}

// GO in mode 1 values the fair price at the rate; in mode 2 the rate the future price implies is
// the one figure everywhere: it becomes the input as found, even beyond the rate field's -50 % ...
// 50 %, the table is computed at it, and the future turns to mode 1.
TEST(FutureGo, MakesTheImpliedRateTheInputAsFound) {
    const struct {
        const char* why;
        uint8_t mode;
        double futurePrice;
        double life;
        double rate;
        double futurePriceAfter;
        double implied;
        bool outside;
    } cases[] = {
        {"the fair price at 6 %", 1, 1000, 1, 0.06, 1060, 0, false},
        {"1050 a year ahead implies 5 %", 2, 1050, 1, 0.05, 1050, 0.05, false},
        // 60 % reaches 1600 exactly: the search lands on it, not a tenth of a point short.
        {"1600 a year ahead implies 60 %", 2, 1600, 1, 0.6, 1600, 0.6, true},
        {"400 a year ahead implies -60 %", 2, 400, 1, -0.6, 400, -0.6, true},
        {"500 a year ahead implies -50 %", 2, 500, 1, -0.5, 500, -0.5, false},
        {"1061 a year ahead implies 6.1 %", 2, 1061, 1, 0.061, 1061, 0.061, false},
        {"at maturity no rate reaches 1010: the search ends at 1001 %", 2, 1010, 0, 10.01, 1010, 10.01, true},
        {"nor 990: it ends at -99 %", 2, 990, 0, -0.99, 990, -0.99, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        FutureRecord f = oneYearFuture(c.mode, c.futurePrice);
        f.remainingLife = c.life;
        f.effectiveLife = 0.25;
        f.whatIf = 1;
        f.shorteningWeeks = 13;
        FutureRun run;
        EXPECT_EQ(runFutureGo(f, run), c.mode == 2);
        EXPECT_EQ(f.computeMode, FutureComputeMode::fairPrice);
        EXPECT_NEAR(f.interestRate, c.rate, 1e-9);
        EXPECT_NEAR(f.impliedRate, c.implied, 1e-9);
        EXPECT_EQ(interestRateOutsideItsField(f), c.outside);
        EXPECT_NEAR(f.futurePrice, c.futurePriceAfter, 1e-9);
        EXPECT_EQ(f.effectiveLife, c.life);
        EXPECT_EQ(f.whatIf, 0);
        EXPECT_EQ(f.shorteningWeeks, 0);
        // With life left, the row of the spot price is the future price: the table stands at the
        // rate found.
        if (c.mode == 2 && c.life > 0) {
            EXPECT_NEAR(futureRowPrice(f, 100), c.futurePrice, 0.05);
        }
    }
}

// The spot 9999 and a future price of 1000 over three years imply -53.5 %: the rate field holds it
// and the table's rows stand at it (spot 9950: 1000.4); RESTORE's what-if rate starts from what its
// field can hold.
TEST(FutureGo, TheRateFoundIsTheOneFigure) {
    FutureRecord f = oneYearFuture(2, 1000);
    f.spotPrice = 9999;
    f.remainingLife = f.effectiveLife = 3;
    FutureRun run;
    runFutureGo(f, run);
    EXPECT_NEAR(f.interestRate, -0.535, 1e-9);
    EXPECT_TRUE(interestRateOutsideItsField(f));
    EXPECT_NEAR(futureRowPrice(f, 995), 1000.4, 0.05);
    EXPECT_EQ(whatIfRateToStartFrom(f), -0.5);
}

// A later GO values the fair price at the rate the field can hold: the found 60 % becomes 50 %.
TEST(FutureGo, TheNextGoHoldsAnImpliedRateToTheField) {
    FutureRecord f = oneYearFuture(2, 1600);
    FutureRun run;
    runFutureGo(f, run);
    EXPECT_TRUE(interestRateOutsideItsField(f));
    runFutureGo(f, run);
    EXPECT_EQ(f.interestRate, 0.5);
    EXPECT_NEAR(f.futurePrice, 1500, 1e-9);
    EXPECT_FALSE(interestRateOutsideItsField(f));
}

// The what-if GO that asked for a normal run first keeps its shortening; its own run shortens the
// life, never below 0, at the what-if rate.
TEST(FutureGo, WhatIfRunsAtTheShortenedLifeAndTheWhatIfRate) {
    FutureRecord f = oneYearFuture(1);
    f.shorteningWeeks = 26;
    f.whatIfRate = 0.1;
    FutureRun run;
    // The last argument keeps the 26 weeks, which a plain GO would clear. The answer is false
    // because no implied rate was computed.
    EXPECT_FALSE(runFutureGo(f, run, true));
    EXPECT_EQ(f.shorteningWeeks, 26);
    EXPECT_NEAR(f.futurePrice, 1060, 1e-9);

    runFutureWhatIfGo(f, run);
    EXPECT_EQ(f.whatIf, 1);
    EXPECT_DOUBLE_EQ(f.effectiveLife, 0.5);
    EXPECT_EQ(run.rateInUse, 0.1);
    EXPECT_NEAR(f.futurePrice, 1060, 1e-9);
    EXPECT_EQ(f.priceTable[100], 10488); // 1000 x 1.1^0.5 = 1048.81, in tenths

    // A year counts 52 weeks here, as 26 of them left 0.5. Sixty weeks would take the life below
    // 0, so it stops there and the table shows plain spot prices.
    f.shorteningWeeks = 60;
    runFutureWhatIfGo(f, run);
    EXPECT_EQ(f.effectiveLife, 0);
    EXPECT_EQ(f.priceTable[100], 10000);
}

// A long life at a high rate carries the prices beyond the 32-bit range of tenths: the rows keep
// the model's figures all the same. Spot 4960 at 50 % from 1 January 2027 to 1 May 2053: the fair
// price is 215068709.2, and each row's net is its price less that one (to the tenths both are
// shown in).
TEST(FuturePriceTable, KeepsPricesBeyondThe32BitRange) {
    FutureRecord f;
    f.spotPrice = 4960;
    f.interestRate = 0.5;
    f.computeMode = FutureComputeMode::fairPrice;
    f.maturityDay = 1;
    f.maturityMonth = 5;
    f.maturityYear = 2053;
    futureRemainingLife(f, makeToday(1, 1, 2027));
    FutureRun run;
    runFutureGo(f, run);
    EXPECT_NEAR(f.futurePrice, 215068709.2, 0.05);
    const struct {
        int j;
        double net;
    } rows[] = {{496, 0.0}, {497, 433606.3}, {500, 1734425.3}, {495, -433606.3}};
    for (const auto& row : rows)
        EXPECT_NEAR(futureRowNet(f, row.j), row.net, 0.2) << "row " << row.j;
    for (int j = 1; j <= 1000; ++j)
        ASSERT_NEAR(futureRowPrice(f, j), f.futurePrice * j / 496, 0.05 + 1e-12 * f.futurePrice * j) << "row " << j;
}

TEST(FutureRemainingLife, FollowsTheMaturityDate) {
    FutureRecord f;
    f.maturityDay = 15;
    f.maturityMonth = 6;
    f.maturityYear = 2025;
    // The leap day of 2024 has gone by in June, so 365 days remain, exactly one year. The
    // effective life is set along with it, so no earlier shortening carries over.
    futureRemainingLife(f, makeToday(15, 6, 2024));
    EXPECT_EQ(f.remainingLife, 1.0);
    EXPECT_EQ(f.effectiveLife, 1.0);
}

} // namespace
} // namespace tarvolix
