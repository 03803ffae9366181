#pragma once

#include "base/LimitedInput.h"
#include "base/ModelArithmetic.h"
#include "model/warrant/OptionModel.h"

#include <span>

namespace tarvolix {

// The limits of an option record's inputs: the warrant screen's fields hold each input to them
// and the file reader clamps to them. The maturity date's limits are the dates' own
// (base/DateArithmetic.h).
struct OptionLimits {
    static constexpr Limits interestRate{0.1, 99}; // per cent
    static constexpr Limits underlyingPrice{1, 9999};
    static constexpr Limits dividend{0, 31500}; // tenths
    static constexpr Limits warrantPrice{1, noUpperLimit};
    static constexpr Limits optionType{OptionType::americanPut, OptionType::europeanPut};
    static constexpr Limits strike{1, noUpperLimit};
    static constexpr Limits ratio{0.01, 99999};
    static constexpr Limits expensePercent = expensePercentLimits;
    static constexpr Limits fixedExpenses = expenseAmountLimits;
    static constexpr Limits minimumExpenses = expenseAmountLimits;
    static constexpr Limits whatIfVolatility{0, 200}; // whole per cent
    static constexpr Limits whatIfInterestRate = interestRate;
    // Cut to the remaining life when clicked, but a later change of the date may leave it longer
    // (the screen then shows it inverted).
    static constexpr Limits whatIfShortening = shorteningLimits;

    // Every limited input of the record.
    static std::span<const LimitedInput<OptionRecord>> inputs();
};

} // namespace tarvolix
