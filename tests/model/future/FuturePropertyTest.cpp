#include "model/future/FutureModel.h"

#include "tests/support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tarvolix {
namespace {

// Mode 2 steps the rate by one point until the fair price passes the future price, then back by a
// tenth of a point until it no longer does; below the spot price the same downwards. It thus gives
// the last rate of its tenth-of-a-point grid that does not pass the rate: a fair price read back
// gives the rate cut towards 0 to a tenth of a point. A rate on that grid itself may come back one
// step nearer 0, for the search adds its steps up in double precision and may land a hair beyond
// it. Within +-50 % the search makes at most 51 + 10 additions, each off by less than 6e-17, so its
// result lies within 1e-14 of the grid.
TEST(FutureRoundTrip, TheImpliedRateOfTheFairPriceIsTheRateCutToATenthOfAPoint) {
    const double spots[] = {10, 100, 1000, 9999};
    const int16_t premiums[] = {0, 30, 90};
    const double lives[] = {0.003, 0.1, 1, 2.5, 7, 20};
    // The rates in hundredths of a per cent: -50 % to 50 %, every 230th on the grid, and 0.
    std::vector<int> rates{0};
    for (int i = -5000; i <= 5000; i += 23)
        rates.push_back(i);
    constexpr double offGrid = 1e-14;
    for (double spot : spots)
        for (int16_t premium : premiums)
            for (double life : lives)
                for (int i : rates) {
                    FutureRecord f = oneYearFuture(1);
                    f.spotPrice = spot;
                    f.premiumDiscountPercent = premium;
                    f.remainingLife = f.effectiveLife = life;
                    FutureRun run{i / 10000.0, 0, 0};
                    computeFuture(f, run);
                    // A fair price held at the price field's limit of 1 stands for every rate that
                    // would carry it lower, and names none of them.
                    if (f.futurePrice == 1)
                        continue;
                    f.computeMode = FutureComputeMode::impliedRate;
                    computeFuture(f, run);

                    SCOPED_TRACE(testing::Message() << "spot " << spot << ", premium " << premium
                                                    << " %, life " << life << ", rate " << i / 100.0 << " %");
                    const double implied = run.rateInUse;
                    const long step = std::lround(implied * 1000);
                    ASSERT_NEAR(implied, step / 1000.0, offGrid);
                    const long cut = i / 10; // towards 0
                    if (i % 10 == 0 && i != 0)
                        ASSERT_TRUE(step == cut || step == cut - (i > 0 ? 1 : -1)) << "implied " << implied;
                    else
                        ASSERT_EQ(step, cut) << "implied " << implied;
                }
}

} // namespace
} // namespace tarvolix
