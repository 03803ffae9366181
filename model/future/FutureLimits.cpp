/*
 * Views futureInputs, which the header defines after FutureLimits, without copying it.
 */
#include "model/future/FutureLimits.h"

namespace tarvolix {

std::span<const LimitedInput<FutureRecord>> FutureLimits::inputs() {
    return futureInputs;
}

} // namespace tarvolix
