#include "model/bond/BondModel.h"

#include "tests/support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvolix {
namespace {

TEST(BondPriceTable, PricesTheBondAtEveryTenthOfAPerCent) {
    BondRecord b = fiveYearBond();
    computeBond(b);
    const std::pair<int, int32_t> entries[] = {{70, 10205}, {75, 10000}, {80, 9800}, {82, 9721},
                                               {83, 9683},  {87, 9529},  {88, 9491}, {93, 9305}};
    for (const auto& [j, value] : entries)
        EXPECT_EQ(b.priceTable[j], value) << "entry " << j;
    // The grid starts at 0.1 %, so entry 0 is no price and must not be read as the value at the
    // yield 0.
    EXPECT_EQ(b.priceTable[0], 0);
    for (int j = 2; j <= 300; ++j)
        ASSERT_LT(b.priceTable[j], b.priceTable[j - 1]) << "entry " << j;
}

// The fractional life goes straight into the exponent: 7.5 / 0.05 * (1 - 1.05^-2.5) + 100 *
// 1.05^-2.5 = 105.7415. At the yield 0 that quotient is undefined, and the price is the plain sum
// 5 * 7.5 + 100 = 137.5.
TEST(BondPriceAtYield, DiscountsTheCouponsAndTheRedemption) {
    const struct {
        const char* why;
        double coupon, redemption, life, yield, price;
    } cases[] = {
        {"coupon equal to the yield: par", 7.5, 100, 5, 0.075, 100},
        {"zero bond: 100 / 1.075^5", 0, 100, 5, 0.075, 69.6559},
        {"a fractional life", 7.5, 100, 2.5, 0.05, 105.7415},
        {"the yield 0: coupons and redemption undiscounted", 7.5, 100, 5, 0, 137.5},
        {"no life left: the redemption", 7.5, 250, 0, 0.3, 250},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rounded(bondPriceAtYield(c.coupon, c.redemption, c.life, c.yield), 4), c.price) << c.why;
}

// Every whole life the maturity date can give, from 1 January 2024 to 1 January 2199.
TEST(BondPriceTable, ValuesACouponEqualToTheRateAtParForEveryWholeLife) {
    const Today today = workedExampleToday();
    for (int years = 1; years <= 175; ++years) {
        BondRecord b = fiveYearBond();
        b.maturityDay = 1;
        b.maturityMonth = 1;
        b.maturityYear = static_cast<int16_t>(2024 + years);
        bondRemainingLife(b, today);
        ASSERT_EQ(b.effectiveLife, years);
        computeBond(b);
        EXPECT_EQ(b.priceTable[75], 10000) << years << " years";
        EXPECT_EQ(b.bondPrice, 100) << years << " years";
        b.computeMode = BondComputeMode::yield;
        computeBond(b);
        EXPECT_NEAR(b.yieldToMaturity, 0.075, 1e-12) << years << " years";
    }
}

// A coupon of i / 10 on 100 (or i / 4 on 250) is at par at the grid yield i / 1000, whatever the life.
TEST(BondPriceTable, ValuesEveryCouponAtParAtItsOwnYield) {
    const struct { double redemption, couponPerStep; } bonds[] = {{100, 0.1}, {250, 0.25}};
    for (const auto& bond : bonds)
        for (double life : {0.003, 91.29 / 365, 1.0, 2.5, 12.0, 30.5, 171.0})
            for (int j = 1; j <= 300; ++j) {
                // Entry 75 of the second bond, for example, gets the coupon 75 * 0.25 = 18.75,
                // which is 7.5 % of 250.
                BondRecord b = fiveYearBond(j * bond.couponPerStep);
                b.redemption = bond.redemption;
                b.effectiveLife = b.remainingLife = life;
                computeBond(b);
                // Entries are cut to whole hundredths, so a value a hair below par would show up
                // here as one hundredth too little.
                ASSERT_EQ(b.priceTable[j], bond.redemption * 100)
                    << "redemption " << bond.redemption << ", " << life << " years, entry " << j;
            }
}

TEST(BondPriceTable, AtMaturityEveryEntryIsTheRedemption) {
    BondRecord b = fiveYearBond();
    b.redemption = 250;
    b.effectiveLife = b.remainingLife = 0;
    computeBond(b);
    for (int j = 1; j <= 300; ++j)
        ASSERT_EQ(b.priceTable[j], 25000) << "entry " << j;
    EXPECT_EQ(b.bondPrice, 250);

    // Redemptions in tenths from the field's lower limit of 1, most of which binary fractions
    // cannot hold exactly.
    for (int tenths = 10; tenths <= 20000; ++tenths) {
        // 2.3 * 100 is 229.99999999999997 in binary; cutting that off without care would give 229
        // instead of 230.
        b.redemption = tenths / 10.0;
        computeBond(b);
        for (int j = 1; j <= 300; ++j)
            ASSERT_EQ(b.priceTable[j], tenths * 10) << "redemption " << b.redemption << ", entry " << j;
        ASSERT_EQ(b.bondPrice, b.redemption);
    }
}

// At 8.25 % the price is the mean of entries 82 and 83, (97.21 + 96.83) / 2 = 97.02. The vola at
// 7.5 % comes from the entries five rows to either side: (10205 - 9800) / 10000 per one per cent
// of yield is 4.05, and times 1.075 gives the duration 4.35. A vola of -1 marks a case that checks
// the price alone.
TEST(BondFairValue, InterpolatesBetweenGridYields) {
    const struct {
        const char* why;
        double rate, price, vola, duration;
    } cases[] = {
        {"on a grid yield", 0.075, 100.00, 4.05, 4.35},
        {"half way between 8.2 % and 8.3 %", 0.0825, 97.02, -1, -1},
    };
    for (const auto& c : cases) {
        BondRecord b = fiveYearBond();
        b.marketRate = c.rate;
        computeBond(b);
        EXPECT_EQ(rounded(b.bondPrice, 2), c.price) << c.why;
        if (c.vola >= 0) {
            EXPECT_EQ(rounded(b.vola, 2), c.vola) << c.why;
            EXPECT_EQ(rounded(b.duration, 2), c.duration) << c.why;
        }
    }
}

// Row 300 has no row above it to interpolate towards, nor the five that vola and duration need.
TEST(BondFairValue, TakesTheLastEntryAtThirtyPerCent) {
    BondRecord b = fiveYearBond();
    b.marketRate = 0.3;
    computeBond(b);
    EXPECT_EQ(b.bondPrice, b.priceTable[300] / 100.0);
    EXPECT_EQ(b.vola, 0);
    EXPECT_EQ(b.duration, 0);
}

// A redemption of 1 without coupon, one year at 7.5 %, is worth 0.93: GO gives that figure, below
// the price field's lower limit of 1, as its own table row does. A GO in yield mode reads the price
// as the field can hold it, 1, the undiscounted value of the bond, whose yield is 0.
TEST(BondFairValue, IsTheFigureComputedBelowThePriceFieldsLimitToo) {
    BondRecord b = fiveYearBond(0);
    b.redemption = 1;
    b.remainingLife = 1;
    runBondGo(b);
    EXPECT_EQ(b.priceTable[75], 93);
    EXPECT_NEAR(b.bondPrice, 1 / 1.075, 0.005);
    EXPECT_TRUE(bondPriceOutsideItsField(b));
    b.computeMode = BondComputeMode::yield;
    runBondGo(b);
    EXPECT_EQ(b.bondPrice, 1);
    EXPECT_FALSE(bondPriceOutsideItsField(b));
    EXPECT_EQ(b.yieldToMaturity, 0);

    // Redemption 1, no coupon, 30 % over five years: 1 / 1.3^5 = 0.2693 in the table's hundredths,
    // 0.26 as its row at 30.0 % says, and no longer 1.00.
    b = fiveYearBond(0);
    b.redemption = 1;
    b.marketRate = 0.3;
    runBondGo(b);
    EXPECT_NEAR(b.bondPrice, 0.26, 1e-12);
    EXPECT_EQ(b.bondPrice, b.priceTable[300] / 100.0);

    // A bond worth more than 1 keeps its fair value.
    b = fiveYearBond(0);
    b.redemption = 2;
    b.remainingLife = 1;
    runBondGo(b);
    EXPECT_EQ(b.bondPrice, 1.86);
}

TEST(BondYield, FindsThePriceInTheTable) {
    BondRecord b = fiveYearBond();
    b.computeMode = BondComputeMode::yield;
    b.bondPrice = 95;
    computeBond(b);
    EXPECT_EQ(rounded(b.yieldToMaturity, 5), 0.08776);
    EXPECT_EQ(rounded(b.vola, 2), 3.98);
    EXPECT_EQ(rounded(b.duration, 2), 4.33);
    EXPECT_EQ(b.bondPrice, 95);
}

TEST(BondYield, PriceBelowTheValueAtThirtyPerCentGivesNoYield) {
    for (double coupon : {7.5, 0.0}) {
        BondRecord b = fiveYearBond(coupon);
        b.computeMode = BondComputeMode::yield;
        b.bondPrice = 10;
        b.yieldToMaturity = 0.05;
        computeBond(b);
        EXPECT_EQ(b.yieldToMaturity, 0) << "coupon " << coupon;
        EXPECT_EQ(b.vola, 0) << "coupon " << coupon;
        // A zero bond's duration is its remaining life whatever the yield.
        EXPECT_EQ(b.duration, coupon == 0 ? 5.0 : 0.0) << "coupon " << coupon;
    }
}

TEST(BondYield, BelowTheFirstGridYieldInterpolatesFromTheUndiscountedValue) {
    // Undiscounted, five coupons of 7.5 and the redemption are worth 137.5.
    BondRecord b = fiveYearBond();
    b.computeMode = BondComputeMode::yield;
    computeBond(b);
    const double atFirstGridYield = b.priceTable[1] / 100.0;
    const struct {
        const char* why;
        double price, low, high;
    } cases[] = {
        {"at the value of the first grid yield", atFirstGridYield, 0.001, 0.001},
        {"half way to the undiscounted value", (atFirstGridYield + 137.5) / 2, 0.00049, 0.00051},
        {"at the undiscounted value", 137.5, 0, 0},
        {"above the undiscounted value", 200, 0, 0},
    };
    for (const auto& c : cases) {
        b.bondPrice = c.price;
        computeBond(b);
        EXPECT_GE(b.yieldToMaturity, c.low - 1e-12) << c.why;
        EXPECT_LE(b.yieldToMaturity, c.high + 1e-12) << c.why;
        EXPECT_EQ(b.vola, 0) << c.why;
    }
}

TEST(BondYield, BelowTheFirstGridYieldKeepsAWholeUndiscountedValue) {
    // A zero bond of 2.3: undiscounted 230 hundredths, 228 at the yield 0.1 %. A price of 2.29 lies half
    // way between.
    BondRecord b = fiveYearBond(0);
    b.redemption = 2.3;
    b.computeMode = BondComputeMode::yield;
    b.bondPrice = 2.29;
    computeBond(b);
    ASSERT_EQ(b.priceTable[1], 228);
    EXPECT_NEAR(b.yieldToMaturity, 0.0005, 1e-12);
}

TEST(BondYield, AtMaturityStaysFinite) {
    for (double price : {100.0, 120.0, 90.0}) {
        BondRecord b = fiveYearBond();
        b.effectiveLife = b.remainingLife = 0;
        b.computeMode = BondComputeMode::yield;
        b.bondPrice = price;
        computeBond(b);
        EXPECT_EQ(b.yieldToMaturity, 0) << "price " << price;
    }
}

// The rate 0.005 would need row 0, which holds no price, while 0.006 reaches down to row 1. At the
// upper end 0.294 reaches row 299, and 0.295, which would reach row 300, already gives no figure.
TEST(BondVola, NeedsFiveGridYieldsOnEachSide) {
    const struct {
        double rate;
        bool computed;
    } cases[] = {{0.005, false}, {0.006, true}, {0.294, true}, {0.295, false}};
    for (const auto& c : cases) {
        BondRecord b = fiveYearBond();
        b.marketRate = c.rate;
        computeBond(b);
        EXPECT_EQ(b.vola > 0, c.computed) << "rate " << c.rate;
        EXPECT_EQ(b.duration > 0, c.computed) << "rate " << c.rate;
    }
}

TEST(ZeroBond, IsTheDiscountedRedemptionWithItsLifeAsDuration) {
    BondRecord b = fiveYearBond(0);
    computeBond(b);
    // 69.6559 is cut off, not rounded, to 6965 hundredths.
    EXPECT_EQ(b.priceTable[75], 6965);
    EXPECT_EQ(rounded(b.bondPrice, 2), 69.65);
    EXPECT_EQ(b.duration, 5);
}

TEST(BondWhatIf, ChangesOnlyTheTable) {
    BondRecord b = fiveYearBond();
    b.marketRate = 0.0825;
    computeBond(b);
    const BondRecord normal = b;
    b.whatIf = 1;
    b.effectiveLife = 2;
    // Life and rate both change, so a fair value computed again would differ from the normal one.
    b.marketRate = 0.05;
    computeBond(b);
    EXPECT_EQ(b.bondPrice, normal.bondPrice);
    EXPECT_EQ(b.vola, normal.vola);
    EXPECT_EQ(b.duration, normal.duration);
    EXPECT_EQ(b.yieldToMaturity, normal.yieldToMaturity);
    // At 8.2 % the bond is below par and its price depends on the life; entry 75 is at par for any
    // life and stays.
    EXPECT_NE(b.priceTable[82], normal.priceTable[82]);
    EXPECT_EQ(b.priceTable[75], 10000);
}

TEST(BondRemainingLife, FollowsTheMaturityDate) {
    BondRecord b;
    b.maturityDay = 15;
    b.maturityMonth = 6;
    b.maturityYear = 2029;
    bondRemainingLife(b, makeToday(15, 6, 2024));
    EXPECT_NEAR(b.remainingLife, 5.0, 1e-12);
    EXPECT_EQ(b.effectiveLife, b.remainingLife);
    // One day past maturity the life is held at 0 and does not turn negative.
    bondRemainingLife(b, makeToday(16, 6, 2029));
    EXPECT_EQ(b.remainingLife, 0);
}

// GO computes at the whole life and forgets the shortening unless a what-if GO waits for it; the
// what-if GO fills only the table, at the life shortened by whole months, never below 0.
TEST(BondGo, WhatIfRunsOnlyTheTableAtTheShortenedLife) {
    BondRecord b = fiveYearBond();
    // Leftovers of an earlier what-if run, which a plain GO must clear.
    b.effectiveLife = 1;
    b.whatIf = 1;
    b.shorteningMonths = 18;
    runBondGo(b);
    EXPECT_EQ(b.effectiveLife, 5);
    EXPECT_EQ(b.whatIf, 0);
    EXPECT_EQ(b.shorteningMonths, 0);
    EXPECT_NEAR(b.bondPrice, 100, 1e-9);

    b.shorteningMonths = 18;
    // The second argument keeps the shortening for the what-if GO that follows.
    runBondGo(b, true);
    EXPECT_EQ(b.shorteningMonths, 18);
    runBondWhatIfGo(b);
    EXPECT_EQ(b.whatIf, 1);
    // 18 months are 1.5 years off the 5.
    EXPECT_DOUBLE_EQ(b.effectiveLife, 3.5);
    EXPECT_NEAR(b.bondPrice, 100, 1e-9);
    EXPECT_EQ(b.priceTable[75], 10000); // at par at every life
    EXPECT_EQ(b.priceTable[100], 9290); // 3.5 years at 10 %: 92.909

    // 61 months exceed the 60 of the whole life, so the difference would be negative.
    b.shorteningMonths = 61;
    runBondWhatIfGo(b);
    EXPECT_EQ(b.effectiveLife, 0);
    EXPECT_EQ(b.priceTable[100], 10000); // the redemption alone
}

} // namespace
} // namespace tarvolix
