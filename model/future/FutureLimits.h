#pragma once

#include "base/LimitedInput.h"
#include "base/ModelArithmetic.h"
#include "model/future/FutureModel.h"

#include <span>

namespace tarvolix {

// The limits of a future record's inputs: the future screen's fields hold each input to them, the
// file reader clamps to them, and so do GO and the model where they write an input. The maturity
// date's limits are the dates' own (base/DateArithmetic.h).
struct FutureLimits {
    static constexpr Limits spotPrice{1, 9999};
    static constexpr Limits premiumDiscountPercent{0, 90};
    static constexpr Limits computeMode{1, 2};
    static constexpr Limits interestRate{-0.5, 0.5}; // -50 % to 50 %
    static constexpr Limits futurePrice{1, noUpperLimit};
    static constexpr Limits expensePercent = expensePercentLimits;
    static constexpr Limits expenseFixed = expenseAmountLimits;
    static constexpr Limits expenseMinimum = expenseAmountLimits;
    static constexpr Limits shorteningWeeks = shorteningLimits;
    static constexpr Limits whatIfRate = interestRate;

    // Every limited input of the record.
    static std::span<const LimitedInput<FutureRecord>> inputs();
};

} // namespace tarvolix
