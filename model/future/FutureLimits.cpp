/*
 * Ties the input fields of a future record to their names and limits, so that other code can walk
 * over them in a loop. The limits come from FutureLimits, except those of the maturity date, and
 * the rows are built at compile time into a single table shared by all callers.
 */
#include "model/future/FutureLimits.h"

namespace tarvolix {

std::span<const LimitedInput<FutureRecord>> FutureLimits::inputs() {
    static constexpr LimitedInput<FutureRecord> table[] = {
        limitedInput<&FutureRecord::spotPrice>("spotPrice", spotPrice),
        limitedInput<&FutureRecord::premiumDiscountPercent>("premiumDiscountPercent", premiumDiscountPercent),
        limitedInput<&FutureRecord::computeMode>("computeMode", computeMode),
        limitedInput<&FutureRecord::interestRate>("interestRate", interestRate),
        limitedInput<&FutureRecord::futurePrice>("futurePrice", futurePrice),
        limitedInput<&FutureRecord::maturityDay>("maturityDay", maturityDayLimits),
        limitedInput<&FutureRecord::maturityMonth>("maturityMonth", maturityMonthLimits),
        maturityYearInput<&FutureRecord::maturityYear>("maturityYear"),
        limitedInput<&FutureRecord::expensePercent>("expensePercent", expensePercent),
        limitedInput<&FutureRecord::expenseFixed>("expenseFixed", expenseFixed),
        limitedInput<&FutureRecord::expenseMinimum>("expenseMinimum", expenseMinimum),
        limitedInput<&FutureRecord::shorteningWeeks>("shorteningWeeks", shorteningWeeks),
        limitedInput<&FutureRecord::whatIfRate>("whatIfRate", whatIfRate),
    };
    // The span is only a view; because the table is static, it stays valid after the return.
    return table;
}

} // namespace tarvolix
