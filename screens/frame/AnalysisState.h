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

// Whether the inputs changed since the last valuation: not, or they did, or they did and the what-if
// GO that asked for a normal run first waits for it.
enum class InputsChanged : uint8_t { current, changed, whatIfWaits };

// What the analysis screens share while the program runs.
struct AnalysisState {
    Module module = Module::mainMenu;
    double stepValue = 1;
    InputsChanged inputsChanged = InputsChanged::current;
    bool redrawSelector = false; // the next display draws the screen's selectors afresh
    bool screenChanged = false;  // a valuation changed what the screen's copy shows
    int16_t panelX = 330;        // the side panel's origin
    int16_t panelY = 58;
    uint8_t slotChoice = 0;      // the slot the side panel shows chosen
    uint8_t combinationMode = 0; // Final (0) or Actual (1), as the side panel shows it

    PrintNaming printNaming;
};

} // namespace tarvolix
