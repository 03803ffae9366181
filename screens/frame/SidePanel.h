#pragma once

#include "ui/Button.h"

#include <cstdint>

#include <functional>

namespace tarvolix {

struct Shell;
struct AnalysisState;

// A choice of the panel, relative to its origin: a one-pixel frame stands around the face, and
// the frame and the pixel beyond it take the clicks.
constexpr ChoiceButton panelChoice(Rect face, int captionX, int chosenCaptionX) {
    return {{face, captionX, chosenCaptionX}, face.grown(2)};
}
constexpr ChoiceButton panelChoice(Rect face, int captionX) {
    return panelChoice(face, captionX, captionX);
}
constexpr Rect panelFrame(const ChoiceButton& choice) {
    return choice.face.rect.grown(1);
}

// The narrow panel that every analysis screen carries at panelX, panelY: STEP, the analysis
// type, and SAVE, LOAD and the slots (or Final / Actual on the combination screen).
void drawSidePanel(Shell& shell, const AnalysisState& state);
void drawTypeSelector(Shell& shell, const AnalysisState& state);

// The choice of the panel's bottom row, and its drawing: the slot, or Final (0) and Actual (1) on
// the combination screen.
uint8_t& bottomRowChoice(AnalysisState& state);
void drawBottomRowChoice(Shell& shell, const AnalysisState& state);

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
