#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tarvolix {

// The option value tables and the future price tables share one grid: entry k stands for the
// underlying price 10 k and holds tenths of a currency unit.

// A value in tenths as a table entry: rounded half to even, never negative, and held at the
// largest entry where a huge ratio or a long life at a high rate would carry it beyond the
// 32-bit range.
inline int32_t tableEntry(double tenths) {
    const double rounded = std::nearbyint(tenths);
    if (!(rounded > 0))
        return 0;
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

} // namespace tarvolix
