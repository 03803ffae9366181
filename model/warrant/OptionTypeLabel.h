#pragma once

#include "texts/TextCatalogue.h"

#include <cstdint>
#include <string>

namespace tarvolix {

// The catalogue's name of an OptionType: "Call", "Amer.Put", "Euro.Put"; no name for any other
// number.
const std::string& optionTypeLabel(const TextCatalogue& texts, uint8_t type);

} // namespace tarvolix
