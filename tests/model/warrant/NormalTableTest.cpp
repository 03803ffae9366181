/*
 * Checks the table of the normal distribution, whose entry n stands for n / 1000 scaled by 1e8,
 * against reference rows, the filling between them, the empty end and the exact function.
 */
#include "model/warrant/NormalTable.h"

#include "tests/support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvolix {
namespace {

TEST(NormalTable, HoldsTheReferenceRows) {
    const std::pair<int, int32_t> rows[] = {
        {0, 49980099},     {10, 50379036},    {20, 50777934},    {100, 53962980},   {500, 69128691},
        {1000, 84122429},  {1500, 93312867},  {2000, 97722346},  {2500, 99378220},  {3000, 99864852},
        {3500, 99976763},  {4000, 99996895},  {4500, 99999733},  {4600, 99999848},  {4700, 99999948},
        {4710, 99999958},  {4720, 99999968},  {4730, 99999978},  {4740, 99999988},  {4750, 99999998},
        {4760, 100000000}, {4770, 100000000}, {4780, 100000000}, {4790, 100000000},
    };
    for (const auto& [index, value] : rows)
        EXPECT_EQ(normalTable().entries[index], value) << "entry " << index;
}

TEST(NormalTable, InterpolatesWithTheRemainderDropped) {
    // The step from entries 0 and 10 is (50379036 - 49980099) / 10 = 39893.7, dropped to 39893.
    EXPECT_EQ(normalTable().entries[1], 49980099 + 39893);
    EXPECT_EQ(normalTable().entries[5], 50179564);
    EXPECT_EQ(normalTable().entries[9], 49980099 + 9 * 39893);
    // Between the equal rows 4760 and 4770 the entries stay flat.
    EXPECT_EQ(normalTable().entries[4769], 100000000);
}

TEST(NormalTable, LeavesTheEntriesBeyondTheLastStoredRowEmpty) {
    // Multiples of ten up to 4790 are stored rows and are skipped: 4780 holds 100000000, while
    // 4781 is 0. Entry 4800 must be empty too.
    for (int n = 4771; n <= 4800; ++n) {
        if (n % 10 == 0 && n < 4800)
            continue;
        EXPECT_EQ(normalTable().entries[n], 0) << "entry " << n;
    }
}

TEST(NormalTable, RisesAndStaysJustAboveTheDistributionFunction) {
    const auto& e = normalTable().entries;
    // Stops at 4770, because entry 4771 is 0 and would break the rise.
    for (int n = 1; n <= 4770; ++n)
        ASSERT_LE(e[n - 1], e[n]) << "entry " << n;
    for (int n = 0; n <= 4790; n += 10) {
        // The distribution function taken 0.0005 below n / 1000. For entry 0 this gives about
        // 49980053, and the table's 49980099 lies 46 above it, within the 100 allowed.
        const double exact = 1e8 * 0.5 * std::erfc(-(n / 1000.0 - 0.0005) / std::sqrt(2.0));
        EXPECT_GE(e[n], exact - 1e-6) << "entry " << n;
        EXPECT_LE(e[n], exact + 100) << "entry " << n;
    }
}

} // namespace
} // namespace tarvolix
