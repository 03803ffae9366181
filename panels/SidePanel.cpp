/*
 * Draws the side panel of the analysis screens and turns clicks in it into changes of
 * AnalysisState. Positions are kept relative to panelX and panelY: onPanel moves them to the
 * screen for drawing, and sidePanelClick moves the mouse back before testing. The module decides
 * the lower part, which is SAVE, LOAD and the slots, or Final and Actual for combinations.
 * sidePanelClick redraws only the group of buttons that changed and returns a PanelChange, from
 * which the calling screen does the rest. It tests only y for most buttons, so the caller has to
 * check inSidePanel first.
 */
#include "panels/SidePanel.h"

#include "panels/AnalysisState.h"
#include "panels/StepSelector.h"
#include "ui/Toolkit.h"

#include <array>

namespace tarvolix {

namespace {

// No x range is kept, because these buttons all span 13 to 66.
struct TypeButton {
    int y1; // the face, relative to panelY
    int y2;
    int captionX;       // relative to panelX, when another analysis is shown
    int activeCaptionX; // when this analysis is shown
    const char* caption;
    int activeFace;
    int activeCaption;
};

// Index i is the button of module code i + 1. The captions are the same in both languages.
constexpr std::array<TypeButton, 4> typeButtons = {{
    {144, 161, 15, 15, "Options", red, white},
    {168, 185, 15, 16, "Futures", blue, white},
    {192, 209, 20, 20, "Bonds", darkGreen, white},
    {216, 233, 15, 15, "Combis", yellow, black},
}};

// The y range is the same for the whole row, so drawSlotSelector holds it.
struct SlotButton {
    int x1; // the face, relative to panelX
    int x2;
    const char* caption;
};

// The index is the value of slotChoice, one less than the caption: button "3" stores 2.
constexpr std::array<SlotButton, 3> slotButtons = {{{13, 26, "1"}, {33, 46, "2"}, {53, 66, "3"}}};

// SAVE and LOAD, relative to the panel; a click one pixel above a face still belongs to it.
constexpr Button saveButton{{13, 250, 66, 273}, {11, 249, 68, 274}};
constexpr Button loadButton{{13, 274, 66, 297}, {11, 273, 68, 297}};

// Decides which bottom row is drawn and which field, combinationMode or slotChoice, a click there
// may change.
bool combination(const AnalysisState& state) {
    return state.module == Module::combinations;
}

Rect onPanel(const AnalysisState& state, const Rect& rect) {
    return rect.moved(state.panelX, state.panelY);
}

// A selector button: its face filled, its caption at captionX; all relative to the panel.
void drawChoice(Shell& shell, const AnalysisState& state, const Rect& face, int captionX, const char* caption,
                int faceColour, int captionColour) {
    Canvas& canvas = shell.canvas;
    const Rect at = onPanel(state, face);
    canvas.setLineWidth(1);
    canvas.setFill(solidFill);
    canvas.setColour(faceColour);
    canvas.fillBox(at);
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(captionColour);
    // The text background has to match the face, or the caption would stand in a box of another
    // colour.
    canvas.setTextBackground(faceColour);
    canvas.drawText(state.panelX + captionX, at.y1 + 1, caption);
}

// Uses the canvas's current colour and line width, so callers set black and 1 before it.
void drawFrame(Shell& shell, const AnalysisState& state, const Rect& frame) {
    const Rect at = onPanel(state, frame);
    shell.canvas.drawBox(at);
}

// SAVE and LOAD are pressed while they work and raised again afterwards.
void pressWhile(Shell& shell, const AnalysisState& state, const Button& button, const char* caption,
                const std::function<void()>& work) {
    const Button at{onPanel(state, button.face)};
    at.draw(shell.canvas, caption, true);
    // PanelFiles may leave either function empty, and calling an empty std::function throws.
    if (work)
        work();
    at.draw(shell.canvas, caption, false);
}

// Both ends are exclusive: between(y, 9, 126) accepts 10 to 125.
bool between(int value, int low, int high) {
    return low < value && value < high;
}

void drawSlotSelector(Shell& shell, const AnalysisState& state) {
    for (size_t i = 0; i < slotButtons.size(); ++i) {
        const SlotButton& button = slotButtons[i];
        const bool chosen = state.slotChoice == i;
        drawChoice(shell, state, {button.x1, 311, button.x2, 328}, button.x1 + 3, button.caption,
                   chosen ? black : white, chosen ? yellow : black);
    }
}

void drawFinalActual(Shell& shell, const AnalysisState& state) {
    // Only 1 means Actual; other values show Final as chosen.
    const bool actual = state.combinationMode == 1;
    drawChoice(shell, state, {13, 253, 66, 270}, 23, "Final", actual ? white : black,
               actual ? black : yellow);
    drawChoice(shell, state, {13, 277, 66, 294}, 20, "Actual", actual ? black : white,
               actual ? yellow : black);
}

} // namespace

// Accepts panelX + 12 to panelX + 67, the columns of the button frames with their outlines.
bool inSidePanel(const AnalysisState& state, int x) {
    return state.panelX + 11 < x && x < state.panelX + 68;
}

void drawTypeSelector(Shell& shell, const AnalysisState& state) {
    // All four are redrawn, so that the button chosen before loses its colour.
    for (size_t i = 0; i < typeButtons.size(); ++i) {
        const TypeButton& button = typeButtons[i];
        const Rect face{13, button.y1, 66, button.y2};
        if (static_cast<size_t>(state.module) == i + 1)
            drawChoice(shell, state, face, button.activeCaptionX, button.caption, button.activeFace,
                       button.activeCaption);
        else
            drawChoice(shell, state, face, button.captionX, button.caption, white, black);
    }
}

// The reference is bound to the field that fits the module at the time of the call, so it must be
// fetched again after the module changes.
uint8_t& panelChoice(AnalysisState& state) {
    return combination(state) ? state.combinationMode : state.slotChoice;
}

void drawPanelChoice(Shell& shell, const AnalysisState& state) {
    if (combination(state))
        drawFinalActual(shell, state);
    else
        drawSlotSelector(shell, state);
}

void drawSidePanel(Shell& shell, const AnalysisState& state) {
    Canvas& canvas = shell.canvas;
    // The panel ends at 361 instead of 395 for combinations, which have no slot row.
    drawRaisedButton(canvas, {335, 60, 405, combination(state) ? 361 : 395}, "");
    canvas.setLineWidth(1);
    canvas.setColour(black);
    if (combination(state)) {
        drawFrame(shell, state, {12, 252, 67, 271});
        drawFrame(shell, state, {12, 276, 67, 295});
        drawFinalActual(shell, state);
    }
    // Set again because drawFinalActual leaves the colour of its last caption on the canvas.
    canvas.setLineWidth(1);
    canvas.setColour(black);
    // The first five frames belong to STEP and the last four to the analysis types, each one pixel
    // outside its face: the face 144 to 161 has the frame 143 to 162.
    for (int y : {10, 34, 58, 82, 106, 143, 167, 191, 215})
        drawFrame(shell, state, {12, y, 67, y + 19});
    if (!combination(state)) {
        // The frames come before drawSlotSelector, which changes the colour they need.
        for (const SlotButton& button : slotButtons)
            drawFrame(shell, state, {button.x1 - 1, 310, button.x2 + 1, 329});
        drawSlotSelector(shell, state);
        Button{onPanel(state, saveButton.face)}.draw(canvas, "SAVE", false);
        Button{onPanel(state, loadButton.face)}.draw(canvas, "LOAD", false);
    }
    drawStepSelector(shell, state);
    drawTypeSelector(shell, state);
}

PanelChange sidePanelClick(Shell& shell, AnalysisState& state, int mouseX, int mouseY,
                           const PanelFiles& files) {
    const int x = mouseX - state.panelX;
    const int y = mouseY - state.panelY;

    // Clicks in these rows end here, also when they fall in a gap or on the STEP already chosen.
    if (between(y, 9, 126))
        return selectStep(shell, state, y) ? PanelChange::step : PanelChange::nothing;
    if (between(y, 142, 235)) {
        const Module before = state.module;
        // Each row reaches one pixel beyond its frame: Options takes y 143 to 162 and Futures
        // starts at 167, so 163 to 166 leave the module alone.
        for (size_t i = 0; i < typeButtons.size(); ++i)
            if (between(y, typeButtons[i].y1 - 2, typeButtons[i].y2 + 2))
                state.module = static_cast<Module>(i + 1);
        // A click that changes no module falls through, but its y lies above the ranges tested
        // below, so the answer is `nothing`.
        if (state.module != before) {
            drawTypeSelector(shell, state);
            return PanelChange::module;
        }
    }
    // Both ways out of this branch return, so SAVE, LOAD and the slots are not reached for
    // combinations.
    if (combination(state)) {
        const uint8_t before = state.combinationMode;
        if (between(y, 251, 272))
            state.combinationMode = 0;
        if (between(y, 275, 296))
            state.combinationMode = 1;
        if (state.combinationMode == before)
            return PanelChange::nothing;
        drawFinalActual(shell, state);
        return PanelChange::combinationMode;
    }
    if (saveButton.contains(x, y)) {
        pressWhile(shell, state, saveButton, "SAVE", files.save);
        return PanelChange::save;
    }
    // redrawSelector is set after the load, and also when no load function was given.
    if (loadButton.contains(x, y)) {
        pressWhile(shell, state, loadButton, "LOAD", [&] {
            if (files.load)
                files.load();
            state.redrawSelector = true;
        });
        return PanelChange::load;
    }
    if (between(y, 309, 330)) {
        const uint8_t before = state.slotChoice;
        // The first two ranges overlap at x 32; the later test wins there.
        if (between(x, 11, 33))
            state.slotChoice = 0;
        if (between(x, 31, 48))
            state.slotChoice = 1;
        if (between(x, 51, 68))
            state.slotChoice = 2;
        // Compared only after all three tests: with slot 1 chosen, a click at x 32 sets 0 and then
        // 1 again, and rightly reports no change.
        if (state.slotChoice != before) {
            drawSlotSelector(shell, state);
            return PanelChange::slot;
        }
    }
    return PanelChange::nothing;
}

} // namespace tarvolix
