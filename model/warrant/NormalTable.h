#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvolix {

// The cumulative standard normal distribution as integers x 10^8: entry n stands for the argument
// n / 1000 and holds about 10^8 x N(n / 1000 - 0.0005). The lookup never reads entries from 4760 on,
// so entries 4771 ... 4779, 4781 ... 4789 and 4791 ... 4800 stay 0.
struct NormalTable {
    std::array<int32_t, 4801> entries{};
    // Entry n / 10^8 for every entry the lookup reads, divided once here rather than at each look-up.
    std::array<double, 4760> probabilities{};
};

// Builds the table from the stored values for every tenth entry; the entries between are filled by
// integer interpolation, each step being the tenth of the difference with the remainder dropped.
NormalTable buildNormalTable();

} // namespace tarvolix
