/*
 * Hands out the bondInputs table as a span of constant entries.
 */
#include "model/bond/BondLimits.h"

namespace tarvolix {

std::span<const LimitedInput<BondRecord>> BondLimits::inputs() {
    return bondInputs;
}

} // namespace tarvolix
