#pragma once

#include "model/future/FutureModel.h"
#include "screens/frame/InputField.h"

#include <span>

namespace tarvolix {

// The input box of the future screen, in the order of its hit tests.
std::span<const InputField<FutureRecord>> futureInputFields();
// The what-if box: the shortening in weeks and the expected interest rate.
std::span<const InputField<FutureRecord>> futureWhatIfFields();

} // namespace tarvolix
