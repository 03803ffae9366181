#pragma once

#include "model/warrant/OptionModel.h"
#include "screens/frame/DateAndName.h"
#include "screens/frame/InputField.h"
#include "texts/TextNames.h"
#include "ui/Button.h"

#include <array>
#include <span>

namespace tarvolix {

// An option-type button: the field frame that takes its clicks (a choiceButton of the input
// box), the face drawn inside it, its caption in warrantTexts and the type it chooses.
struct OptionTypeButton {
    Rect frame;
    ChoiceFace face;
    std::size_t text;
    uint8_t type;
};

inline constexpr DateAndNameBoxes warrantDateAndName{{90, 92, 165, 112}, {210, 162, 330, 182}, 216};

inline constexpr std::array<OptionTypeButton, 3> optionTypeButtons = {{
    {{10, 197, 110, 217}, {{11, 198, 109, 216}, 47}, WarrantText::call, OptionType::call},
    {{120, 197, 220, 217}, {{121, 198, 219, 216}, 142}, WarrantText::americanPut, OptionType::americanPut},
    {{230, 197, 330, 217}, {{231, 198, 328, 216}, 251}, WarrantText::europeanPut, OptionType::europeanPut},
}};

// The input box of the warrant screen, in the order of its hit tests.
std::span<const InputField<OptionRecord>> warrantInputFields();
// The what-if box: volatility, interest rate and shortening (x 520 .. 590).
std::span<const InputField<OptionRecord>> warrantWhatIfFields();

} // namespace tarvolix
