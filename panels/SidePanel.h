#pragma once

namespace tarvolix {

struct Program;

// The narrow panel that every analysis screen carries at panelX, panelY: STEP, the analysis
// type, and SAVE, LOAD and the slots (or Final / Actual on the combination screen).
void drawSidePanel(Program& program);
void drawTypeSelector(Program& program);
void drawSlotSelector(Program& program);
void drawFinalActual(Program& program);

// A click in the panel's columns (panelX + 11 < x < panelX + 68). Changes stepValue,
// moduleCode, slotChoice or the combination mode, or runs SAVE or LOAD, and redraws what
// changed; the calling screen compares the results with its own state and acts.
void sidePanelClick(Program& program);

} // namespace tarvolix
