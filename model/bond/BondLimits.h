#pragma once

#include "base/LimitedInput.h"
#include "model/bond/BondModel.h"

#include <span>

namespace tarvolix {

// The limits of a bond record's inputs: the bond screen's fields hold each input to them and the
// file reader clamps to them. The maturity date's limits are the dates' own
// (base/DateArithmetic.h).
struct BondLimits {
    static constexpr Limits redemption{1, 250000};
    static constexpr Limits couponPerYear{0, 9999};
    static constexpr Limits computeMode{1, 2};
    static constexpr Limits marketRate{0.001, 0.3}; // 0.1 % to 30 %
    static constexpr Limits bondPrice{1, noUpperLimit};
    static constexpr Limits shorteningMonths = shorteningLimits;

    // Every limited input of the record.
    static std::span<const LimitedInput<BondRecord>> inputs();
};

} // namespace tarvolix
