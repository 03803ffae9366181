#pragma once

#include "panels/InputField.h"

#include <span>

namespace tarvolix {

// The input box of the future screen, in the order of its hit tests.
std::span<const InputField> futureInputFields();
// The what-if box: the shortening in weeks and the expected interest rate.
std::span<const InputField> futureWhatIfFields();

} // namespace tarvolix
