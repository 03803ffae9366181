#pragma once

#include "panels/InputField.h"

#include <span>

namespace tarvolix {

// The count, percentage and what-if fields of the combination screen, in the order of their hit
// tests. A field of a leg takes clicks only while its leg is valid; the future, bond, account and
// what-if fields only in Actual mode.
std::span<const InputField> combinationFields();

} // namespace tarvolix
