#include "base/PriceGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvolix {
namespace {

// Half to even as nearbyint rounds, never below 0, and however large a whole number of tenths:
// nothing is held at a bound of the 32-bit range, where a long life at a high rate or a huge ratio
// carries a figure. What is no figure at all is 0.
TEST(TableEntry, RoundsHalfToEvenAndKeepsEveryLargeValue) {
    const struct {
        double tenths;
        double entry;
    } cases[] = {
        {0.5, 0},
        {std::nextafter(0.5, 1.0), 1},
        {1.5, 2},
        {2.5, 2},
        {3.4999999999999996, 3},
        {1234567.5, 1234568},
        {2147483646.5, 2147483646},
        {2147483646.5000002, 2147483647},
        {2147483647.4, 2147483647},
        {0x1p31, 0x1p31},
        {2150687092.4, 2150687092},
        {0x1p52 + 0.5, 0x1p52},
        {0x1p52 + 1, 0x1p52 + 1},
        {1e30, 1e30},
        {1e300, 1e300},
        {HUGE_VAL, HUGE_VAL},
        {0.0, 0},
        {-0.0, 0},
        {-0.7, 0},
        {-1e300, 0},
        {-HUGE_VAL, 0},
        {std::numeric_limits<double>::denorm_min(), 0},
        {std::nan(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tableEntry(c.tenths), c.entry) << c.tenths;
}

} // namespace
} // namespace tarvolix
