#include "base/PriceGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace tarvolix {
namespace {

constexpr int32_t largest = std::numeric_limits<int32_t>::max();

// Half to even as nearbyint rounds, never below 0, never beyond the largest entry; what is no
// figure at all is 0.
TEST(TableEntry, RoundsHalfToEvenAndHoldsTheEnds) {
    const struct {
        double tenths;
        int32_t entry;
    } cases[] = {
        {0.5, 0},
        {std::nextafter(0.5, 1.0), 1},
        {1.5, 2},
        {2.5, 2},
        {3.4999999999999996, 3},
        {1234567.5, 1234568},
        {2147483646.5, 2147483646},
        {2147483646.5000002, largest},
        {2147483647.4, largest},
        {0x1p31, largest},
        {1e300, largest},
        {HUGE_VAL, largest},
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
