#include "texts/TextCatalogue.h"

namespace tarvolix {

void loadTexts(TextCatalogue& texts, int language) {
    if (language == germanLanguage)
        loadGermanTexts(texts);
    else
        loadEnglishTexts(texts);
}

} // namespace tarvolix
