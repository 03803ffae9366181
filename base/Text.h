#pragma once

#include <string_view>

namespace tarvolix {

// The blanks of a text are its spaces and tabs: the security files may pad a line with either.
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The text without the blanks at its two ends. The catalogue's texts hold no tab, so their labels
// lose exactly their spaces.
constexpr std::string_view withoutBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace tarvolix
