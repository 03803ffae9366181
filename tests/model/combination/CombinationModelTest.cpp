#include "model/combination/CombinationModel.h"

#include "tests/support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvolix {
namespace {

// Three calls on the same underlying at 1000 (the warrant screen's worked example), a one-year future
// on it and a five-year bond, all valued as their own screens would value them.
class Combination : public ::testing::Test, protected CombinationBook {
  protected:
    void refresh(uint8_t mode) {
        combination.combinationMode = mode;
        validateCombinationLegs(combination, legs);
        computeCombinationCash(combination, legs);
    }
};

TEST_F(Combination, SharesAloneInFinalMode) {
    combination.shareCount = 100;
    combination.shareExpensePercent = 1;
    refresh(0);
    valueCombination(combination, legs);
    EXPECT_DOUBLE_EQ(combination.shareCash, -101000);
    EXPECT_DOUBLE_EQ(combination.totalCash, -101000);
    EXPECT_DOUBLE_EQ(combination.valueGrid[100], 100000);
    EXPECT_DOUBLE_EQ(combination.valueGrid[100] + combination.netBase, -1000);
    EXPECT_DOUBLE_EQ(combination.valueGridMax, 1000000);
}

TEST_F(Combination, OptionCashChargesExpensesOnlyForTakenLegs) {
    const struct {
        int32_t count;
        double cash;
    } cases[] = {{10, -300}, {-10, 200}, {0, 0}};
    for (const auto& c : cases) {
        combination.optionCount = {c.count, 0, 0};
        refresh(0);
        EXPECT_DOUBLE_EQ(combination.optionCash[0], c.cash) << "count " << c.count;
        EXPECT_DOUBLE_EQ(combination.totalCash, c.cash) << "count " << c.count;
    }
    EXPECT_DOUBLE_EQ(combination.optionExpenses[0], 50);
}

TEST_F(Combination, LegsKeepEveryFailedTest) {
    options[1].underlyingPrice = 1000.04;
    refresh(1);
    EXPECT_EQ(combination.legValid[1], 1) << "1000.04 rounds to 1000.0";

    options[1].underlyingPrice = 1000.06;
    options[2].dividend = 250;
    options[2].remainingLife = 0;
    future.spotPrice = 999.9;
    bond.effectiveLife = 0;
    refresh(1);
    EXPECT_EQ(combination.legValid[0], 1);
    EXPECT_EQ(combination.legValid[1], 0);
    EXPECT_TRUE(combination.legChecks[1].wrongUnderlying);
    EXPECT_FALSE(combination.legChecks[1].wrongDividend);
    EXPECT_EQ(combination.legValid[2], 0);
    EXPECT_FALSE(combination.legChecks[2].wrongUnderlying);
    EXPECT_TRUE(combination.legChecks[2].wrongDividend);
    EXPECT_TRUE(combination.legChecks[2].noRemainingLife);
    EXPECT_EQ(combination.legValid[futureLeg], 0);
    EXPECT_TRUE(combination.legChecks[futureLeg].wrongUnderlying);
    EXPECT_FALSE(combination.legChecks[futureLeg].noRemainingLife);
    EXPECT_EQ(combination.legValid[bondLeg], 0);
    EXPECT_TRUE(combination.legChecks[bondLeg].noRemainingLife);

    // Slot 0 is the reference and never fails on its underlying or dividend.
    options[0].dividend = 100;
    options[0].underlyingPrice = 1234;
    refresh(1);
    EXPECT_EQ(combination.legValid[0], 1);
    future.remainingLife = 0;
    future.spotPrice = 1234;
    refresh(1);
    EXPECT_TRUE(combination.legChecks[futureLeg].noRemainingLife);
    EXPECT_FALSE(combination.legChecks[futureLeg].wrongUnderlying);
}

TEST_F(Combination, FinalModeLeavesOutFutureBondAndAccount) {
    combination.futureCount = 2;
    combination.bondCount = 3;
    combination.accountAmount = 10000;
    refresh(0);
    EXPECT_EQ(combination.legValid[futureLeg], 0);
    EXPECT_EQ(combination.legValid[bondLeg], 0);
    EXPECT_EQ(combination.totalCash, 0);
    valueCombination(combination, legs);
    for (int k = 0; k <= 1000; ++k)
        ASSERT_EQ(combination.valueGrid[k], 0) << "point " << k;
    EXPECT_EQ(combination.valueGridMax, 0);
}

TEST_F(Combination, FutureCountsAsMarginInTheCashAndAtFullValueInTheNet) {
    future.futurePrice = 1000;
    combination.futureCount = 2;
    combination.futureMarginPercent = 10;
    refresh(1);
    EXPECT_DOUBLE_EQ(combination.futureMarginCash, -200);
    EXPECT_DOUBLE_EQ(combination.futureCash, -2000);
    EXPECT_DOUBLE_EQ(combination.totalCash, -200);
    EXPECT_DOUBLE_EQ(combination.netBase, combination.totalCash + 200 - 2000);

    // A sold future deposits the same margin.
    combination.futureCount = -2;
    refresh(1);
    EXPECT_DOUBLE_EQ(combination.futureMarginCash, -200);
    EXPECT_DOUBLE_EQ(combination.futureCash, 2000);
}

TEST_F(Combination, ActualGoValuesTodayAndAddsTheFutureTable) {
    combination.optionCount = {10, 0, 0};
    combination.futureCount = 1;
    refresh(1);
    valueCombination(combination, legs);
    // The calls are calibrated to their price at 1000; the future is worth 1060 there.
    EXPECT_NEAR(combination.valueGrid[100], 10 * 25.0 + 1060, 1e-9);
    EXPECT_EQ(combination.valueGrid[0], 10 * (options[0].valueTable[0] / 10.0)); // no future entry 0
    EXPECT_EQ(options[0].valuationMode, 0);
}

// The net of the grid is that of its GO: the future revalued by GO enters the cash at its new
// price, and a later count change or mode switch moves the total but not the grid's net.
TEST_F(Combination, TheGridsNetIsThatOfItsOwnValuation) {
    future.futurePrice = 1000; // the start value, not yet valued on the future screen
    combination.futureCount = 1;
    refresh(1);
    valueCombination(combination, legs);
    EXPECT_DOUBLE_EQ(future.futurePrice, 1060);
    EXPECT_DOUBLE_EQ(combination.futureCash, -1060);
    EXPECT_NEAR(combination.valueGrid[100] + combination.gridNetBase, 0, 1e-9);

    combination.futureCount = 5;
    refresh(1);
    EXPECT_NEAR(combination.valueGrid[100] + combination.gridNetBase, 0, 1e-9);
    refresh(0);
    EXPECT_DOUBLE_EQ(combination.netBase, 0);
    EXPECT_NEAR(combination.valueGrid[100] + combination.gridNetBase, 0, 1e-9);
}

// A what-if over the future's whole life leaves it no what-if life, but it keeps its remaining life
// and stays in the position, through a switch to Final and back and through RESTORE.
TEST_F(Combination, AWhatIfOverTheWholeLifeKeepsTheFutureInThePosition) {
    combination.futureCount = 1;
    refresh(1);
    combination.whatIfWeeks = combination.maxWhatIfWeeks;
    ASSERT_EQ(combination.whatIfWeeks, 52);
    valueCombinationWhatIf(combination, legs);
    ASSERT_EQ(future.effectiveLife, 0);
    refresh(0);
    refresh(1);
    EXPECT_EQ(combination.legValid[futureLeg], 1);
    EXPECT_FALSE(combination.legChecks[futureLeg].noRemainingLife);
    EXPECT_DOUBLE_EQ(combination.futureCash, -1060);
    restoreCombinationWhatIf(combination, legs);
    valueCombination(combination, legs);
    EXPECT_EQ(combination.legValid[futureLeg], 1);
    EXPECT_NEAR(combination.valueGrid[100], 1060, 1e-9);
}

TEST_F(Combination, FinalGoValuesThePayoffAtMaturity) {
    combination.optionCount = {-1, 0, 0};
    refresh(0);
    valueCombination(combination, legs);
    EXPECT_EQ(combination.valueGrid[110], 0);
    EXPECT_EQ(combination.valueGrid[120], -100);
    EXPECT_EQ(combination.valueGrid[200], -900);
    // Above the slot's bound of 200 the sold call contributes nothing.
    EXPECT_EQ(combination.valueGrid[201], 0);
    EXPECT_EQ(combination.valueGridMax, 900);
}

TEST_F(Combination, OptionLegsContributeNothingAboveTheirBound) {
    options[0].valueTable[500] = 123456; // left over from an earlier run with a higher price
    combination.shareCount = 1;
    combination.optionCount = {3, 0, 0};
    refresh(1);
    valueCombination(combination, legs);
    ASSERT_EQ(options[0].tableBound, 200);
    EXPECT_EQ(combination.valueGrid[500], 5000);
    EXPECT_EQ(combination.valueGrid[1000], 10000);
    EXPECT_GT(combination.valueGrid[200], 2000);
}

TEST_F(Combination, AccountEarnsTheAverageRateOverTheShortening) {
    options[0].maturityYear = 2025; // a life of 1.25 years allows a shortening of 52 weeks
    runNormalValuation(options[0], optionRun, normalTable(), today);
    combination.optionCount = {1, 0, 0};
    combination.accountAmount = 10000;
    combination.accountInterestPercent = 5;
    refresh(1);
    EXPECT_DOUBLE_EQ(combination.totalCash, combination.optionCash[0] - 10000);
    valueCombination(combination, legs);
    const double withoutAccount = options[0].valueTable[100] / 10.0;
    EXPECT_DOUBLE_EQ(combination.valueGrid[100], withoutAccount + 10000);

    combination.whatIfWeeks = 52;
    refresh(1);
    valueCombinationWhatIf(combination, legs);
    EXPECT_NEAR(combination.whatIfAccountValue, 10500, 1e-9);
    EXPECT_NEAR(combination.valueGrid[0], options[0].valueTable[0] / 10.0 + 10500, 1e-9);
}

TEST_F(Combination, LongestShorteningIsTheShortestLifeOfTheTakenLegs) {
    refresh(1);
    EXPECT_EQ(combination.maxWhatIfWeeks, 5200);

    options[0].remainingLife = 0.5;
    combination.optionCount = {1, 0, 0};
    combination.whatIfWeeks = 40;
    refresh(1);
    EXPECT_EQ(combination.maxWhatIfWeeks, 26);
    EXPECT_EQ(combination.whatIfWeeks, 26);

    // A leg with count 0 does not limit the shortening.
    combination.optionCount = {0, 0, 0};
    combination.futureCount = 1;
    refresh(1);
    EXPECT_EQ(combination.maxWhatIfWeeks, 52);

    // A life of whole weeks allows all of them, though weeks / 52 is not exact in binary.
    combination.optionCount = {1, 0, 0};
    combination.futureCount = 0;
    for (int weeks = 1; weeks <= 5200; ++weeks) {
        options[0].remainingLife = weeks / 52.0;
        refresh(1);
        ASSERT_EQ(combination.maxWhatIfWeeks, weeks) << weeks << " weeks";
    }
}

TEST_F(Combination, WhatIfBondValueAddsTheCoupons) {
    const struct {
        const char* why;
        double coupon;
        int16_t weeks;
        double value;
    } cases[] = {
        {"one year: four years left at par plus one coupon", 7.5, 52, 107.5},
        {"two years: three years left at par plus two coupons with interest", 7.5, 104, 115.5625},
        {"zero bond after one year", 0, 52, 74.88},
        {"no shortening", 7.5, 0, 100},
    };
    for (const auto& c : cases) {
        bond.couponPerYear = c.coupon;
        computeBond(bond);
        combination.bondCount = 2;
        combination.whatIfWeeks = c.weeks;
        valueCombinationWhatIf(combination, legs);
        EXPECT_NEAR(combination.whatIfBondValue, c.value, 0.005) << c.why;
    }
    combination.bondCount = 0;
    valueCombinationWhatIf(combination, legs);
    EXPECT_EQ(combination.whatIfBondValue, 0);
}

// The interest on the coupons as it was formed before its overflow was held.
double unheldCouponInterest(double R, double c, double years, double coupons, double average) {
    const double compounded = R * std::pow(1 + c, years) - R;
    return (compounded - coupons) * average / c;
}

// Coupons from 0.01 to 9999 on redemptions from 1 to 250000 over up to 630 years, and the yields
// of the fields: wherever the old form gave a figure, the what-if bond value is the same to the
// last bit; where it overflowed, the value is held at noUpperLimit.
TEST_F(Combination, WhatIfBondValueIsTheOldOneWhereverThatWasAFigure) {
    combination.combinationMode = 1;
    combination.bondCount = 1;
    int same = 0, held = 0;
    for (double redemption : {1.0, 100.0, 250000.0})
        for (double coupon : {0.01, 7.5, 9999.0})
            for (int16_t weeks : {int16_t{53}, int16_t{520}, int16_t{4160}, int16_t{32760}})
                for (double rateChange : {-30.0, 0.0, 30.0})
                    for (double rate : {0.001, 0.075, 0.3}) {
                        bond.redemption = redemption;
                        bond.couponPerYear = coupon;
                        bond.marketRate = rate;
                        bond.remainingLife = bond.effectiveLife = 630;
                        combination.whatIfWeeks = weeks;
                        combination.whatIfRateChange = rateChange;
                        valueCombinationWhatIf(combination, legs);
                        SCOPED_TRACE(testing::Message()
                                     << "redemption " << redemption << ", coupon " << coupon << ", weeks "
                                     << weeks << ", rate " << rate << " " << rateChange);
                        const double years = weeks / 52.0;
                        const double y = std::max(rate + rateChange / 100, 0.001);
                        const double old =
                            bondPriceAtYield(coupon, redemption, 630 - years, y) +
                            (years * coupon + unheldCouponInterest(redemption, coupon / redemption, years,
                                                                   years * coupon, (y + rate) / 2));
                        const double value = combination.whatIfBondValue;
                        ASSERT_TRUE(std::isfinite(value));
                        if (std::isfinite(old) && std::fabs(old) <= noUpperLimit) {
                            ASSERT_EQ(value, old);
                            ++same;
                        } else {
                            ASSERT_EQ(value, noUpperLimit);
                            ++held;
                        }
                        for (double v : combination.valueGrid)
                            ASSERT_TRUE(std::isfinite(v));
                        ASSERT_TRUE(std::isfinite(combination.valueGridMax));
                    }
    EXPECT_GT(same, 0);
    EXPECT_GT(held, 0);
}

// The report's case: coupon 9999 on a redemption of 1, 80 years shortened, Actual, what-if GO.
TEST_F(Combination, AHugeCouponOverEightyYearsKeepsTheGridFinite) {
    bond.redemption = 1;
    bond.couponPerYear = 9999;
    bond.remainingLife = bond.effectiveLife = 81;
    computeBond(bond);
    combination.bondCount = 10000;
    combination.shareCount = 1;
    refresh(1);
    combination.whatIfWeeks = 4160;
    valueCombinationWhatIf(combination, legs);
    EXPECT_EQ(combination.whatIfBondValue, noUpperLimit);
    EXPECT_TRUE(std::isfinite(combination.valueGridMax));
    EXPECT_GE(combination.valueGridMax, 10000 * noUpperLimit);
}

TEST_F(Combination, WhatIfOptionParametersStayInRange) {
    const struct {
        int16_t volatilityChange;
        double rateChange;
        int32_t volatility, rate;
    } cases[] = {{3, 1, 30, 80}, {-26, 0, 1, 70}, {-27, 0, 0, 70}, {-25, -6.9, 2, 1}, {0, -6.85, 27, 2}};
    options[1].underlyingPrice = options[2].underlyingPrice = 2000; // only slot 0 takes part
    for (const auto& c : cases) {
        combination.whatIfVolatilityChange = c.volatilityChange;
        combination.whatIfRateChange = c.rateChange;
        refresh(1);
        valueCombinationWhatIf(combination, legs);
        EXPECT_EQ(optionRun.volatility, c.volatility) << c.volatilityChange << " points";
        EXPECT_EQ(optionRun.rate, c.rate) << c.rateChange << " points";
        EXPECT_EQ(options[0].valuationMode, 1);
    }
}

TEST_F(Combination, RestoreAndReleaseBringTheLegsBackToTheirNormalState) {
    const OptionRecord normalOption = options[0];
    const FutureRecord normalFuture = future;
    combination.optionCount = {1, 0, 0};
    combination.futureCount = 1;
    combination.whatIfWeeks = 6;
    combination.whatIfVolatilityChange = 10;
    combination.whatIfRateChange = 2;
    refresh(1);
    valueCombinationWhatIf(combination, legs);
    ASSERT_EQ(future.whatIf, 1);
    ASSERT_NE(future.priceTable[100], normalFuture.priceTable[100]);

    restoreCombinationWhatIf(combination, legs);
    EXPECT_EQ(combination.whatIfWeeks, 0);
    EXPECT_EQ(combination.whatIfVolatilityChange, 0);
    EXPECT_EQ(combination.whatIfRateChange, 0);
    EXPECT_EQ(future.whatIf, 0);
    EXPECT_EQ(future.effectiveLife, future.remainingLife);

    releaseCombination(combination, legs);
    EXPECT_EQ(options[0].valuationMode, 0);
    EXPECT_EQ(options[0].valueTable, normalOption.valueTable);
    EXPECT_EQ(future.priceTable, normalFuture.priceTable);
    EXPECT_EQ(futureRun.rateInUse, 0.06);
}

// A what-if run in Actual mode and a switch to Final before leaving: the future is no leg of a Final
// combination, but the what-if run changed its table, so leaving must put it back.
TEST_F(Combination, ReleaseRestoresAFutureThatTheModeSwitchMadeInvalid) {
    const FutureRecord normalFuture = future;
    combination.futureCount = 1;
    combination.whatIfWeeks = 6;
    combination.whatIfRateChange = 2;
    refresh(1);
    valueCombinationWhatIf(combination, legs);
    ASSERT_EQ(future.whatIf, 1);
    refresh(0);
    ASSERT_EQ(combination.legValid[futureLeg], 0);

    releaseCombination(combination, legs);
    EXPECT_EQ(future.whatIf, 0);
    EXPECT_EQ(future.effectiveLife, future.remainingLife);
    EXPECT_EQ(future.priceTable, normalFuture.priceTable);
    EXPECT_FALSE(combination.futureRevalued);
}

} // namespace
} // namespace tarvolix
