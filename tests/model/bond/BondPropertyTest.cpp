#include "model/bond/BondModel.h"

#include "tests/support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tarvolix {
namespace {

// The market rates of the round trip: every 11th hundredth of a per cent from 0.1 % to 30 %, which
// also meets every 11th row of the table, and the top of the field, 30 %, itself.
std::vector<int> rateHundredths() {
    std::vector<int> out;
    for (int i = 10; i <= 3000; i += 11)
        out.push_back(i);
    out.push_back(3000);
    return out;
}

// Mode 1 values the bond at the market rate by interpolating between two rows of its table of
// hundredths; mode 2 reads the yield for that price back from the same table by the inverse
// interpolation. Where the table falls across the rate's row the two undo each other, and the
// rate comes back but for the rounding of the two interpolations: a few units in the last place of
// the entries, over the fall of the price across the row. Where neighbouring rows hold the same
// hundredths, the price cannot tell their yields apart: mode 2 then gives one of them no later than
// the rate and no earlier than the first row holding those hundredths.
TEST(BondRoundTrip, TheYieldOfTheFairValueIsTheMarketRate) {
    const double redemptions[] = {100, 250000};
    const double couponsPer100[] = {0, 0.5, 2.5, 7.5, 10, 15, 40};
    const double lives[] = {0.05, 0.25, 1, 2.5, 5, 10, 30, 100};
    const std::vector<int> rates = rateHundredths();
    constexpr double eps = std::numeric_limits<double>::epsilon();
    int sharedRows = 0;
    for (double redemption : redemptions)
        for (double coupon : couponsPer100)
            for (double life : lives)
                for (int i : rates) {
                    BondRecord b = fiveYearBond();
                    b.redemption = redemption;
                    b.couponPerYear = coupon * redemption / 100;
                    b.remainingLife = b.effectiveLife = life;
                    b.marketRate = i / 10000.0;
                    computeBond(b);
                    // The price field takes no price below 1; GO holds a lower fair value there,
                    // which is no longer the value at the rate.
                    if (b.bondPrice <= 1)
                        continue;
                    b.computeMode = BondComputeMode::yield;
                    computeBond(b);

                    const auto& e = b.priceTable;
                    const int k = i / 10;
                    const bool onRow = i % 10 == 0;
                    const double rate = b.marketRate;
                    SCOPED_TRACE(testing::Message()
                                 << "redemption " << redemption << ", coupon " << b.couponPerYear << ", life "
                                 << life << ", rate " << rate);
                    if (!onRow && e[k] != e[k + 1]) {
                        const double fall = e[k] - e[k + 1];
                        ASSERT_NEAR(b.yieldToMaturity, rate, 4 * eps * (0.001 * e[k] / fall + rate));
                        continue;
                    }
                    // The price is the hundredths of row k, which rows first ... k share.
                    int first = k;
                    while (first > 1 && e[first - 1] == e[k])
                        --first;
                    sharedRows += first < k || !onRow;
                    const double above = first > 1
                                             ? e[first - 1]
                                             : 100 * bondPriceAtYield(b.couponPerYear, redemption, life, 0);
                    const double slack = 4 * eps * (0.001 * e[k] / (above - e[first]) + rate);
                    ASSERT_GE(b.yieldToMaturity, first / 1000.0 - slack);
                    ASSERT_LE(b.yieldToMaturity, rate + slack);
                }
    // The short lives and the long zero bonds give the grid such rows.
    EXPECT_GT(sharedRows, 0);
}

} // namespace
} // namespace tarvolix
