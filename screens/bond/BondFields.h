#pragma once

#include "model/bond/BondModel.h"
#include "screens/frame/InputField.h"

#include <span>

namespace tarvolix {

// The input box of the bond screen, in the order of its hit tests.
std::span<const InputField<BondRecord>> bondInputFields();
// The what-if box: the shortening in months.
std::span<const InputField<BondRecord>> bondWhatIfFields();

} // namespace tarvolix
