#include "model/warrant/OptionTypeLabel.h"

#include "model/warrant/OptionModel.h"

namespace tarvolix {

const std::string& optionTypeLabel(const TextCatalogue& texts, uint8_t type) {
    static const std::string none;
    switch (type) {
    case OptionType::americanPut:
        return texts.warrantTexts[8];
    case OptionType::call:
        return texts.warrantTexts[7];
    case OptionType::europeanPut:
        return texts.warrantTexts[9];
    default:
        return none;
    }
}

} // namespace tarvolix
