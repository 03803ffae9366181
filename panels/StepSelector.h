#pragma once

namespace tarvolix {

struct Shell;
struct AnalysisState;

// The five STEP buttons at the top of the side panel; the one equal to stepValue is red.
void drawStepSelector(Shell& shell, const AnalysisState& state);

// Sets stepValue from a click at panel-relative height y in the STEP rows (a click between two
// rows changes nothing) and redraws the selector when the value changed. Returns whether it did.
bool selectStep(Shell& shell, AnalysisState& state, int y);

} // namespace tarvolix
