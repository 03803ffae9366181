#pragma once

#include "bond/BondModel.h"
#include "combination/CombinationModel.h"
#include "future/FutureModel.h"
#include "panels/DateArithmetic.h"
#include "texts/TextCatalogue.h"
#include "ui/Canvas.h"
#include "ui/Platform.h"
#include "warrant/NormalTable.h"
#include "warrant/OptionModel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tarvolix {

// Everything the program keeps for its whole run. Screens get a reference to it; each test
// builds a fresh one.
struct Program {
    explicit Program(Platform& platform);

    Platform& platform;
    Canvas canvas;

    // Application shell.
    uint8_t moduleCode = 0; // 0 main menu, 1 warrants, 2 futures, 3 bonds, 4 combinations
    uint8_t language = englishLanguage;
    uint8_t previousLanguage = englishLanguage;
    int16_t mouseX = 0;
    int16_t mouseY = 0;
    int16_t mouseButtons = 0;
    uint8_t dialogAnswer = 0;
    int16_t screenWidth = 0;
    int16_t screenHeight = 0;
    std::string versionText;
    Today today;
    std::array<std::string, 13> monthNames;
    std::unique_ptr<NormalTable> normalTable; // 4801 entries, built at start
    TextCatalogue texts;
    int16_t helpScroll = 0;

    // Screen copies: the main menu and the dialogs, the analysis screen, its table page.
    std::optional<ScreenCopy> screenCopy;
    std::optional<ScreenCopy> moduleScreen;
    std::optional<ScreenCopy> tableScreen;

    // Shared by the analysis screens.
    double stepValue = 1;
    int16_t clickDirection = 1;
    uint8_t inputsChanged = 0; // 0 current, 1 changed, 2 a what-if run waits for a normal run
    bool redrawSelector = false;
    int16_t panelX = 330;
    int16_t panelY = 58;
    uint8_t slotChoice = 0;

    // Securities: three slots each, and the one combination.
    std::array<OptionRecord, 3> options;
    OptionRunParameters optionRun;
    OptionRunResult optionRunResult;
    uint8_t currentOptionSlot = 0;
    std::array<FutureRecord, 3> futures;
    FutureRun futureRun;
    uint8_t currentFutureSlot = 0;
    std::array<BondRecord, 3> bonds;
    uint8_t currentBondSlot = 0;
    CombinationRecord combination;

    CombinationLegs combinationLegs();
};

} // namespace tarvolix
