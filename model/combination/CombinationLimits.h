#pragma once

#include "base/LimitedInput.h"
#include "model/combination/CombinationModel.h"

#include <span>

namespace tarvolix {

// The limits of the combination's inputs, as the combination screen's fields hold them; its mode
// is the side panel's choice.
struct CombinationLimits {
    static constexpr Limits whatIfVolatilityChange{-50, 50}; // percentage points
    static constexpr Limits whatIfRateChange{-30, 30};       // percentage points
    // Its upper limit is the shortest life of the legs held, in weeks (maxWhatIfWeeks).
    static constexpr Limits whatIfWeeks = shorteningLimits;
    static constexpr Limits shareExpensePercent{0, 90};
    static constexpr Limits futureMarginPercent{0, 100};
    static constexpr Limits bondExpensePercent{0, 90};
    static constexpr Limits accountInterestPercent{0, 90};
    static constexpr Limits shareCount{0, 100000};
    static constexpr Limits optionCount{-10000, 10000}; // negative = sold
    static constexpr Limits futureCount{-10000, 10000}; // negative = sold
    static constexpr Limits bondCount{0, 10000};
    static constexpr Limits accountAmount{-10000000, 10000000};
    static constexpr Limits combinationMode{0, 1};

    // Every limited input of the record.
    static std::span<const LimitedInput<CombinationRecord>> inputs();
};

} // namespace tarvolix
