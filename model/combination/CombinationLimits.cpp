/*
 * Lists the limited inputs of a combination as rows of member, name and limits, for callers that
 * go through them all alike. The rows carry fixed limits only; a bound that depends on the legs
 * held is applied elsewhere, when the cash is computed.
 */
#include "model/combination/CombinationLimits.h"

namespace tarvolix {

std::span<const LimitedInput<CombinationRecord>> CombinationLimits::inputs() {
    // The three option counts share one pair of limits but need a row each, because a row refers
    // to a single value. For whatIfWeeks the row gives just the general range;
    // computeCombinationCash lowers the value further to maxWhatIfWeeks in mode 1.
    static constexpr LimitedInput<CombinationRecord> table[] = {
        limitedInput<&CombinationRecord::whatIfVolatilityChange>("whatIfVolatilityChange",
                                                                 whatIfVolatilityChange),
        limitedInput<&CombinationRecord::whatIfRateChange>("whatIfRateChange", whatIfRateChange),
        limitedInput<&CombinationRecord::whatIfWeeks>("whatIfWeeks", whatIfWeeks),
        limitedInput<&CombinationRecord::shareExpensePercent>("shareExpensePercent", shareExpensePercent),
        limitedInput<&CombinationRecord::futureMarginPercent>("futureMarginPercent", futureMarginPercent),
        limitedInput<&CombinationRecord::bondExpensePercent>("bondExpensePercent", bondExpensePercent),
        limitedInput<&CombinationRecord::accountInterestPercent>("accountInterestPercent",
                                                                 accountInterestPercent),
        limitedInput<&CombinationRecord::shareCount>("shareCount", shareCount),
        limitedElement<&CombinationRecord::optionCount, 0>("optionCount[0]", optionCount),
        limitedElement<&CombinationRecord::optionCount, 1>("optionCount[1]", optionCount),
        limitedElement<&CombinationRecord::optionCount, 2>("optionCount[2]", optionCount),
        limitedInput<&CombinationRecord::futureCount>("futureCount", futureCount),
        limitedInput<&CombinationRecord::bondCount>("bondCount", bondCount),
        limitedInput<&CombinationRecord::accountAmount>("accountAmount", accountAmount),
        limitedInput<&CombinationRecord::combinationMode>("combinationMode", combinationMode),
    };
    // The array is static, so the span stays valid after the return.
    return table;
}

} // namespace tarvolix
