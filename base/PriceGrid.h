#pragma once

#include "base/ModelArithmetic.h"

#include <algorithm>

namespace tarvolix {

// The option value tables and the future price tables share one grid: entry k stands for the
// underlying price 10 k and holds tenths of a currency unit.

// A value in tenths as a table entry: a whole number of tenths, rounded half to even, never
// negative (a NaN gives 0). Entries are doubles, so that a huge ratio or a long life at a high rate
// gives its figure, however large, and never one held at some bound; a figure too wide for its
// column is shown as "#".
inline double tableEntry(double tenths) {
    // Selections rather than branches, so that a table's loop does not stall on values that fall
    // to 0 by turns; from 2^52 on every double is whole already.
    const double held = std::max(0.0, tenths);
    return held < 0x1p52 ? nearestWhole(held) : held;
}

} // namespace tarvolix
