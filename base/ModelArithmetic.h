#pragma once

#include "base/Limits.h"

#include <cmath>

namespace tarvolix {

// Truncation toward zero for the figures the models cut to whole units: bond table entries in
// hundredths, the bond's grid yield, whole per cent, the price index, whole weeks.
//
// Decimal inputs (2.3) and the results of pow and division lie a little off their exact value in
// binary floating point, so a value that is whole in exact arithmetic often comes out just below the
// whole number, and a bare truncation drops the unit: a redemption of 2.3 gave 229 hundredths, par at
// 7.5 % over 12 years 9999. The value is therefore moved away from zero by 10^-12 of its magnitude
// before it is cut. The bond formula loses the most at its lowest yield, where 1 + 0.001 is rounded
// before the power: up to about 2 x 10^-13 of the price; elsewhere a few units in the last place. A
// value within 10^-12 below a whole number without being whole is raised with them (about one bond
// table entry in 10^5). Rules that round never drop a unit and do not use this.
inline double truncateKeepingWhole(double value) {
    return std::trunc(value * (1 + 1e-12));
}

// x rounded to the nearest whole number, ties to even, for 0 <= x < 2^52: adding and taking away 2^52
// rounds just as nearbyint does in the default rounding mode, but without the library call that
// would dominate a model value or a table entry.
inline double nearestWhole(double x) {
    return (x + 0x1p52) - 0x1p52;
}

// Expenses of one trade, for options and futures alike: the per cent of the amount traded plus the
// fixed expenses, raised to the minimum expenses if those are larger.
inline double tradeExpenses(double amount, double percent, double fixed, double minimum) {
    const double expenses = amount * percent / 100 + fixed;
    return minimum > expenses ? minimum : expenses;
}

// The limits of a trade's expense inputs, on options and futures alike.
inline constexpr Limits expensePercentLimits{0, 50};
inline constexpr Limits expenseAmountLimits{0, 32000}; // the fixed and the minimum expenses

} // namespace tarvolix
