#pragma once

namespace tarvolix {

struct Program;

// The five STEP buttons at the top of the side panel; the one equal to stepValue is red.
void drawStepSelector(Program& program);

// Sets stepValue from a click in the STEP rows of the side panel (a click between two rows
// changes nothing) and redraws the selector when the value changed.
void selectStep(Program& program);

} // namespace tarvolix
