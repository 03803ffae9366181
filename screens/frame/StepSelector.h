#pragma once

#include "screens/frame/SidePanel.h"

#include <array>

namespace tarvolix {

struct Shell;
struct AnalysisState;

// A STEP button: its face and click area relative to the panel, its caption (the same in both
// languages) and the STEP it sets.
struct StepButton {
    ChoiceButton button;
    const char* caption;
    double value;
};

inline constexpr std::array<StepButton, 5> stepButtons = {{
    {panelChoice({13, 11, 66, 28}, 16), "STEP 1", 1},
    {panelChoice({13, 35, 66, 52}, 31), "10", 10},
    {panelChoice({13, 59, 66, 76}, 27), "100", 100},
    {panelChoice({13, 83, 66, 100}, 23), "1000", 1000},
    {panelChoice({13, 107, 66, 124}, 19), "10000", 10000},
}};

// The five STEP buttons at the top of the side panel; the one equal to stepValue is red.
void drawStepSelector(Shell& shell, const AnalysisState& state);

// Sets stepValue from a click at panel-relative (x, y) on a STEP button (a click between two
// buttons changes nothing) and redraws the selector when the value changed. Returns whether it did.
bool selectStep(Shell& shell, AnalysisState& state, int x, int y);

} // namespace tarvolix
