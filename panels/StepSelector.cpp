#include "panels/StepSelector.h"

#include "panels/AnalysisState.h"
#include "ui/Shell.h"

#include <array>

namespace tarvolix {

namespace {

struct StepButton {
    int y1; // the filled face, relative to panelY
    int y2;
    int captionX; // relative to panelX
    const char* caption;
    double value;
};

// The captions are the same in both languages.
constexpr std::array<StepButton, 5> stepButtons = {{
    {11, 28, 16, "STEP 1", 1},
    {35, 52, 31, "10", 10},
    {59, 76, 27, "100", 100},
    {83, 100, 23, "1000", 1000},
    {107, 124, 19, "10000", 10000},
}};

} // namespace

void drawStepSelector(Shell& shell, const AnalysisState& state) {
    Canvas& canvas = shell.canvas;
    const int px = state.panelX;
    const int py = state.panelY;
    canvas.setLineWidth(1);
    canvas.setFill(solidFill);
    canvas.selectFont(FontRole::Standard);
    for (const StepButton& button : stepButtons) {
        const int face = button.value == state.stepValue ? red : white;
        canvas.setColour(face);
        canvas.fillBox(px + 13, py + button.y1, px + 66, py + button.y2);
        canvas.setColour(black);
        canvas.setTextBackground(face);
        canvas.drawText(px + button.captionX, py + button.y1 + 1, button.caption);
    }
}

bool selectStep(Shell& shell, AnalysisState& state, int y) {
    const double before = state.stepValue;
    // Each row reaches one pixel beyond its button's frame; the gaps between rows do nothing.
    for (const StepButton& button : stepButtons)
        if (button.y1 - 2 < y && y < button.y2 + 2)
            state.stepValue = button.value;
    if (state.stepValue == before)
        return false;
    drawStepSelector(shell, state);
    return true;
}

} // namespace tarvolix
