#pragma once

#include "panels/InputField.h"

#include <span>

namespace tarvolix {

// The input box of the warrant screen, in the order of its hit tests.
std::span<const InputField> warrantInputFields();
// The what-if box: volatility, interest rate and shortening (x 520 .. 590).
std::span<const InputField> warrantWhatIfFields();

} // namespace tarvolix
