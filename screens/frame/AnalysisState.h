#pragma once

#include <cstdint>
#include <string>

namespace tarvolix {

// Which screen the main loop runs; the analyses keep the codes of their security files.
enum class Module : uint8_t { mainMenu = 0, warrants = 1, futures = 2, bonds = 3, combinations = 4 };

// The name of the last print job of the run. The combination has no name of its own, so it
// prints under the name of the print before it (empty before the first one).
struct PrintNaming {
    std::string lastDocumentName;
};

// What the analysis screens share while the program runs.
struct AnalysisState {
    Module module = Module::mainMenu;
    double stepValue = 1;
    uint8_t inputsChanged = 0;   // 0 current, 1 changed, 2 a what-if run waits for a normal run
    bool redrawSelector = false; // the next display draws the screen's selectors afresh
    bool screenChanged = false;  // a valuation changed what the screen's copy shows
    int16_t panelX = 330;        // the side panel's origin
    int16_t panelY = 58;
    uint8_t slotChoice = 0;      // the slot the side panel shows chosen
    uint8_t combinationMode = 0; // Final (0) or Actual (1), as the side panel shows it

    // The combination's profit display, kept between visits of its screen.
    uint8_t profitDisplayMode = 0;      // 0 table, 1 graph
    uint8_t shownProfitDisplayMode = 0; // the mode whose selector is drawn
    int16_t profitTableStart = 0;       // grid index of the table's bottom row; 0: not yet set
    int16_t profitGridBound = 0;        // the last grid index shown

    PrintNaming printNaming;
};

} // namespace tarvolix
