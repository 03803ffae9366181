#include "texts/TextCatalogue.h"

namespace tarvolix {

void loadTexts(TextCatalogue& texts, int language) {
    if (language == germanLanguage)
        loadGermanTexts(texts);
    else
        loadEnglishTexts(texts);
}

namespace {

// An index past the end yields one shared empty string: warrantTexts has 34 elements, so 33 still
// reads the array and 34 does not.
template <size_t N> const std::string& at(const std::array<std::string, N>& array, std::size_t index) {
    static const std::string none;
    return index < N ? array[index] : none;
}

} // namespace

const std::string& textOf(const TextCatalogue& texts, TextRef text) {
    switch (text.array) {
    case TextArray::dateTexts:
        return at(texts.dateTexts, text.index);
    case TextArray::menuTexts:
        return at(texts.menuTexts, text.index);
    case TextArray::messages:
        return at(texts.messages, text.index);
    case TextArray::warrantTexts:
        return at(texts.warrantTexts, text.index);
    case TextArray::bondTexts:
        return at(texts.bondTexts, text.index);
    case TextArray::futureTexts:
        return at(texts.futureTexts, text.index);
    case TextArray::combinationTexts:
        // Leaves the switch so that every path ends in a return.
        break;
    }
    return at(texts.combinationTexts, text.index);
}

std::vector<std::string> everyCatalogueText() {
    std::vector<std::string> all;
    TextCatalogue texts;
    const auto collect = [&](const auto& array) { all.insert(all.end(), array.begin(), array.end()); };
    for (int language : {englishLanguage, germanLanguage}) {
        loadTexts(texts, language);
        collect(texts.helpLines);
        collect(texts.dateTexts);
        collect(texts.menuTexts);
        collect(texts.nameTexts);
        collect(texts.messages);
        collect(texts.warrantTexts);
        collect(texts.bondTexts);
        collect(texts.futureTexts);
        collect(texts.combinationTexts);
    }
    return all;
}

} // namespace tarvolix
