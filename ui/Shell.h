#pragma once

#include "texts/TextCatalogue.h"
#include "ui/Canvas.h"
#include "ui/Platform.h"

#include <cstdint>
#include <optional>

namespace tarvolix {

// What every screen and dialog draws with: the platform, the window's picture, the texts of
// the current language, the display's size and the screen copies they repaint from.
struct Shell {
    explicit Shell(Platform& platform) : platform(platform), canvas(platform.displayScale()) {}

    Platform& platform;
    Canvas canvas;
    TextCatalogue texts;
    uint8_t language = englishLanguage;
    int16_t screenWidth = 0;
    int16_t screenHeight = 0;
    uint8_t dialogAnswer = 0; // the answer of the last quit confirmation

    // The main menu's and the dialogs' copy, the analysis screen's, its table sheet's.
    std::optional<ScreenCopy> screenCopy;
    std::optional<ScreenCopy> moduleScreen;
    std::optional<ScreenCopy> tableScreen;
};

} // namespace tarvolix
