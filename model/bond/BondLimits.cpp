/*
 * Ties the limited members of a bond record to their names and limits in one table, so that a
 * caller can treat all of them in a single loop.
 */
#include "model/bond/BondLimits.h"

namespace tarvolix {

std::span<const LimitedInput<BondRecord>> BondLimits::inputs() {
    // Static, because the returned span only points at the array. A new limited input needs its
    // own row here to be reached through the span.
    static constexpr LimitedInput<BondRecord> table[] = {
        limitedInput<&BondRecord::redemption>("redemption", redemption),
        limitedInput<&BondRecord::couponPerYear>("couponPerYear", couponPerYear),
        limitedInput<&BondRecord::computeMode>("computeMode", computeMode),
        limitedInput<&BondRecord::marketRate>("marketRate", marketRate),
        limitedInput<&BondRecord::bondPrice>("bondPrice", bondPrice),
        limitedInput<&BondRecord::maturityDay>("maturityDay", maturityDayLimits),
        limitedInput<&BondRecord::maturityMonth>("maturityMonth", maturityMonthLimits),
        maturityYearInput<&BondRecord::maturityYear>("maturityYear"),
        limitedInput<&BondRecord::shorteningMonths>("shorteningMonths", shorteningMonths),
    };
    return table;
}

} // namespace tarvolix
