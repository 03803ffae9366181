/*
 * Lists the option record's limited inputs in one constant table, each row tying a record member
 * to a name and its range, so that callers can loop over the inputs.
 */
#include "model/warrant/OptionLimits.h"

namespace tarvolix {

// The lower bounds also protect the model's divisions: valueOption divides by the ratio, at least
// 0.01 here, and timeValueFigures by the underlying price, at least 1. A new limited input needs
// its own row; valuationMode and name have none.
std::span<const LimitedInput<OptionRecord>> OptionLimits::inputs() {
    // Static, because the returned span only points at these rows and would dangle if they ended
    // with the call.
    static constexpr LimitedInput<OptionRecord> table[] = {
        limitedInput<&OptionRecord::interestRate>("interestRate", interestRate),
        limitedInput<&OptionRecord::underlyingPrice>("underlyingPrice", underlyingPrice),
        limitedInput<&OptionRecord::dividend>("dividend", dividend),
        limitedInput<&OptionRecord::warrantPrice>("warrantPrice", warrantPrice),
        limitedInput<&OptionRecord::optionType>("optionType", optionType),
        limitedInput<&OptionRecord::strike>("strike", strike),
        limitedInput<&OptionRecord::ratio>("ratio", ratio),
        limitedInput<&OptionRecord::maturityDay>("maturityDay", maturityDayLimits),
        limitedInput<&OptionRecord::maturityMonth>("maturityMonth", maturityMonthLimits),
        maturityYearInput<&OptionRecord::maturityYear>("maturityYear"),
        limitedInput<&OptionRecord::expensePercent>("expensePercent", expensePercent),
        limitedInput<&OptionRecord::fixedExpenses>("fixedExpenses", fixedExpenses),
        limitedInput<&OptionRecord::minimumExpenses>("minimumExpenses", minimumExpenses),
        limitedInput<&OptionRecord::whatIfVolatility>("whatIfVolatility", whatIfVolatility),
        limitedInput<&OptionRecord::whatIfInterestRate>("whatIfInterestRate", whatIfInterestRate),
        limitedInput<&OptionRecord::whatIfShortening>("whatIfShortening", whatIfShortening),
    };
    return table;
}

} // namespace tarvolix
