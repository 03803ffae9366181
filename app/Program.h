#pragma once

#include "screens/combination/CombinationScreen.h"
#include "screens/frame/AnalysisScreen.h"
#include "screens/frame/AnalysisState.h"
#include "model/Securities.h"
#include "ui/Shell.h"

#include <cstdint>
#include <string>

namespace tarvolix {

// Everything the program keeps for its whole run, by concern: the shell every screen draws
// with, the state the analysis screens share, the securities, and what a screen keeps of its own
// between visits. Each test builds a fresh one.
struct Program {
    explicit Program(Platform& platform) : shell(platform) {}

    Shell shell;
    AnalysisState analysis;
    Securities securities;
    ProfitDisplayState profitDisplay; // the combination screen's

    // The main menu's own.
    std::string versionText;
    uint8_t previousLanguage = englishLanguage;
    int16_t helpScroll = 0;

    AnalysisContext context() { return {shell, analysis, securities}; }
};

} // namespace tarvolix
