#pragma once

#include "base/ModelArithmetic.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tarvolix {

// The option value tables and the future price tables share one grid: entry k stands for the
// underlying price 10 k and holds tenths of a currency unit.

// A value in tenths as a table entry: rounded half to even, never negative, and held at the
// largest entry where a huge ratio or a long life at a high rate would carry it beyond the
// 32-bit range.
inline int32_t tableEntry(double tenths) {
    // Held to 0 ... 2^31 first (a NaN to 0), where nearestWhole rounds as nearbyint; the ends give
    // the same entries as before rounding. Selections rather than branches, so that a table's loop
    // does not stall on values that fall to 0 by turns.
    const double held = std::min(std::max(0.0, tenths), 0x1p31);
    const double largest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::min(nearestWhole(held), largest));
}

} // namespace tarvolix
