#pragma once

#include "texts/TextNames.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvolix {

// Every text that a screen, table or message box shows in two languages. The
// screens read these arrays at the moment they draw, so after a language switch
// everything drawn from then on is in the new language. Indices follow the
// program's own numbering; each array holds its bound plus one element. The
// code reads an element by its name from TextNames.h. Strings are UTF-8.
struct TextCatalogue {
    std::array<std::string, 86> helpLines;
    std::array<std::string, 14> dateTexts;
    std::array<std::string, 17> menuTexts;
    std::array<std::string, 8> nameTexts;
    std::array<std::string, 76> messages;
    std::array<std::string, 34> warrantTexts;
    std::array<std::string, 15> bondTexts;
    std::array<std::string, 16> futureTexts;
    std::array<std::string, 21> combinationTexts;

    bool operator==(const TextCatalogue&) const = default;
};

// One text of the catalogue, named by its array and index, so that a screen's layout can be
// a table of texts that are looked up in the language of the moment.
enum class TextArray : unsigned char {
    dateTexts,
    menuTexts,
    messages,
    warrantTexts,
    bondTexts,
    futureTexts,
    combinationTexts
};
struct TextRef {
    TextArray array;
    std::size_t index;
};
const std::string& textOf(const TextCatalogue& texts, TextRef text);
constexpr TextRef messageText(std::size_t index) {
    return {TextArray::messages, index};
}
constexpr TextRef warrantText(std::size_t index) {
    return {TextArray::warrantTexts, index};
}
constexpr TextRef bondText(std::size_t index) {
    return {TextArray::bondTexts, index};
}
constexpr TextRef futureText(std::size_t index) {
    return {TextArray::futureTexts, index};
}
constexpr TextRef combinationText(std::size_t index) {
    return {TextArray::combinationTexts, index};
}

// The language codes of the main menu's selector.
inline constexpr int englishLanguage = 1;
inline constexpr int germanLanguage = 2;

// Each loader assigns every element of every array (elements no screen shows
// become empty), so the catalogue never mixes the languages.
void loadEnglishTexts(TextCatalogue& texts);
void loadGermanTexts(TextCatalogue& texts);

// Loads German for germanLanguage and English for any other code.
void loadTexts(TextCatalogue& texts, int language);

// Every text of the catalogue in both languages, English first: what the screens can show.
std::vector<std::string> everyCatalogueText();

} // namespace tarvolix
