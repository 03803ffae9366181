/*
 * Hands out a view of the static optionInputs table, copying nothing.
 */
#include "model/warrant/OptionLimits.h"

namespace tarvolix {

std::span<const LimitedInput<OptionRecord>> OptionLimits::inputs() {
    return optionInputs;
}

} // namespace tarvolix
