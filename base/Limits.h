#pragma once

namespace tarvolix {

// The range an input is held to: a click that would take it out stops at the nearer end, and a
// value read from a file is clamped to it.
struct Limits {
    double low = 0;
    double high = 0;

    // The value held to the range, the lower limit checked first; a NaN takes the lower limit, so
    // that no comparison of the screens ever meets it.
    constexpr double clamped(double value) const {
        if (!(value >= low))
            return low;
        return value > high ? high : value;
    }
    // Whether the value lies within the range (a NaN does not).
    constexpr bool contains(double value) const { return value >= low && value <= high; }
};

// The upper limit of an input that has none.
inline constexpr double noUpperLimit = 1e300;

} // namespace tarvolix
