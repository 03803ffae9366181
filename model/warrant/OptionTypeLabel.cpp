/*
 * Maps an option type number to the matching entry of the catalogue's warrant texts, returned by
 * reference; other numbers share one static empty string that outlives the call.
 */
#include "model/warrant/OptionTypeLabel.h"

#include "model/warrant/OptionModel.h"

namespace tarvolix {

const std::string& optionTypeLabel(const TextCatalogue& texts, uint8_t type) {
    static const std::string none;
    switch (type) {
    case OptionType::americanPut:
        return texts.warrantTexts[WarrantText::americanPut];
    case OptionType::call:
        return texts.warrantTexts[WarrantText::call];
    case OptionType::europeanPut:
        return texts.warrantTexts[WarrantText::europeanPut];
    default:
        return none;
    }
}

} // namespace tarvolix
