/*
 * Draws the STEP buttons and turns a click into a new stepValue. Both functions walk the same
 * table, stepButtons, so drawing and hit test stay in agreement.
 */
#include "screens/frame/StepSelector.h"

#include "screens/frame/AnalysisState.h"
#include "ui/Shell.h"

namespace tarvolix {

void drawStepSelector(Shell& shell, const AnalysisState& state) {
    Canvas& canvas = shell.canvas;
    canvas.setLineWidth(1);
    canvas.selectFont(FontRole::Standard);
    for (const StepButton& step : stepButtons)
        step.button.face.moved(state.panelX, state.panelY)
            .draw(canvas, step.caption, step.value == state.stepValue, {red, black});
}

bool selectStep(Shell& shell, AnalysisState& state, int x, int y) {
    const double before = state.stepValue;
    for (const StepButton& step : stepButtons)
        if (step.button.contains(x, y))
            state.stepValue = step.value;
    // A click on the button already chosen also ends here, without a redraw.
    if (state.stepValue == before)
        return false;
    drawStepSelector(shell, state);
    return true;
}

} // namespace tarvolix
