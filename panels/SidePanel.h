#pragma once

#include <cstdint>
#include <functional>

namespace tarvolix {

struct Shell;
struct AnalysisState;

// The narrow panel that every analysis screen carries at panelX, panelY: STEP, the analysis
// type, and SAVE, LOAD and the slots (or Final / Actual on the combination screen).
void drawSidePanel(Shell& shell, const AnalysisState& state);
void drawTypeSelector(Shell& shell, const AnalysisState& state);

// The choice of the panel's bottom row, and its drawing: the slot, or Final (0) and Actual (1) on
// the combination screen.
uint8_t& panelChoice(AnalysisState& state);
void drawPanelChoice(Shell& shell, const AnalysisState& state);

// What a click in the panel changed.
enum class PanelChange { nothing, step, module, slot, combinationMode, save, load };

// What SAVE and LOAD do for the screen that shows the panel: write the current security to a file,
// or read one into it.
struct PanelFiles {
    std::function<void()> save;
    std::function<void()> load;
};

// A click at (x, y) in the panel's columns (panelX + 11 < x < panelX + 68). Changes stepValue,
// module, slotChoice or combinationMode, or runs SAVE or LOAD with their buttons pressed
// meanwhile, and redraws what changed; the calling screen acts on the answer.
PanelChange sidePanelClick(Shell& shell, AnalysisState& state, int x, int y, const PanelFiles& files = {});

// Whether x lies in the panel's columns.
bool inSidePanel(const AnalysisState& state, int x);

} // namespace tarvolix
