/*
 * Exposes the constexpr table combinationInputs as a span, without copying its entries.
 */
#include "model/combination/CombinationLimits.h"

namespace tarvolix {

std::span<const LimitedInput<CombinationRecord>> CombinationLimits::inputs() {
    return combinationInputs;
}

} // namespace tarvolix
