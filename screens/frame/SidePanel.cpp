/*
 * Draws the side panel of the analysis screens and turns clicks in it into changes of the analysis
 * state. The button tables hold positions relative to the panel's origin: drawing adds panelX and
 * panelY, and `sidePanelClick` subtracts them from the mouse position before testing. The module
 * decides the lower part, Final and Actual for combinations or SAVE, LOAD and the slots otherwise,
 * in drawing and clicking alike. A click changes the state first, then redraws the buttons
 * concerned and returns what changed, so that the calling screen can do the rest.
 */
#include "screens/frame/SidePanel.h"

#include "screens/frame/AnalysisState.h"
#include "screens/frame/StepSelector.h"
#include "ui/Toolkit.h"

#include <array>

namespace tarvolix {

namespace {

// An analysis button: white when another analysis is shown, in the analysis' own colours when
// this one is. The captions are the same in both languages.
struct TypeButton {
    ChoiceButton button;
    const char* caption;
    ChoiceColours chosen;
};

// Index i is the button of module code i + 1.
constexpr std::array<TypeButton, 4> typeButtons = {{
    {panelChoice({13, 144, 66, 161}, 15), "Options", {red, white}},
    {panelChoice({13, 168, 66, 185}, 15, 16), "Futures", {blue, white}},
    {panelChoice({13, 192, 66, 209}, 20), "Bonds", {darkGreen, white}},
    {panelChoice({13, 216, 66, 233}, 15), "Combis", {yellow, black}},
}};

struct SlotButton {
    ChoiceButton button;
    const char* caption;
};

// Index i chooses slot i. The first slot takes clicks up to x 33, so that at x 32 it overlaps
// the second, whose later test wins there.
constexpr std::array<SlotButton, 3> slotButtons = {{
    {{{{13, 311, 26, 328}, 16}, {11, 309, 33, 330}}, "1"},
    {panelChoice({33, 311, 46, 328}, 36), "2"},
    {panelChoice({53, 311, 66, 328}, 56), "3"},
}};

// Final and Actual stand on the combination screen's panel in the place of the files and slots.
constexpr ChoiceButton finalButton = panelChoice({13, 253, 66, 270}, 23);
constexpr ChoiceButton actualButton = panelChoice({13, 277, 66, 294}, 20);

// SAVE and LOAD, relative to the panel; a click one pixel above a face still belongs to it.
constexpr Button saveButton{{13, 250, 66, 273}, {11, 249, 68, 274}};
// The click areas of SAVE and LOAD meet at y 273 to 274, and SAVE is tested first in
// `sidePanelClick`.
constexpr Button loadButton{{13, 274, 66, 297}, {11, 273, 68, 297}};

bool combination(const AnalysisState& state) {
    return state.module == Module::combinations;
}

Rect onPanel(const AnalysisState& state, const Rect& rect) {
    return rect.moved(state.panelX, state.panelY);
}

void drawChoice(Shell& shell, const AnalysisState& state, const ChoiceButton& choice, const char* caption,
                bool chosen, ChoiceColours colours = {}) {
    Canvas& canvas = shell.canvas;
    canvas.setLineWidth(1);
    canvas.selectFont(FontRole::Standard);
    choice.face.moved(state.panelX, state.panelY).draw(canvas, caption, chosen, colours);
}

// Draws with the line width and colour the canvas has at the moment, so the caller sets both
// first. The frame lies one pixel outside the face: {13, 192, 66, 209} is framed at {12, 191, 67,
// 210}.
void drawFrame(Shell& shell, const AnalysisState& state, const ChoiceButton& choice) {
    shell.canvas.drawBox(onPanel(state, panelFrame(choice)));
}

// SAVE and LOAD are pressed while they work and raised again afterwards.
void pressWhile(Shell& shell, const AnalysisState& state, const Button& button, const char* caption,
                const std::function<void()>& work) {
    // Only the moved face is needed for drawing; the click area stays with the original button.
    const Button at{onPanel(state, button.face)};
    at.draw(shell.canvas, caption, true);
    // The work runs to its end before the button is raised. Without any work the button is just
    // pressed and raised.
    if (work)
        work();
    at.draw(shell.canvas, caption, false);
}

void drawSlotSelector(Shell& shell, const AnalysisState& state) {
    // Draws every slot, so that the one chosen before is raised again.
    for (size_t i = 0; i < slotButtons.size(); ++i)
        drawChoice(shell, state, slotButtons[i].button, slotButtons[i].caption, state.slotChoice == i);
}

void drawFinalActual(Shell& shell, const AnalysisState& state) {
    // Any mode other than 1 shows as Final.
    const bool actual = state.combinationMode == 1;
    drawChoice(shell, state, finalButton, "Final", !actual);
    drawChoice(shell, state, actualButton, "Actual", actual);
}

} // namespace

bool inSidePanel(const AnalysisState& state, int x) {
    // The same columns as the click areas of the full-width buttons: their faces run from 13 to 66
    // and take clicks two pixels further out, 11 to 68.
    return state.panelX + 11 < x && x < state.panelX + 68;
}

void drawTypeSelector(Shell& shell, const AnalysisState& state) {
    for (size_t i = 0; i < typeButtons.size(); ++i) {
        const TypeButton& type = typeButtons[i];
        // The module codes start at 1: "Bonds" at index 2 is shown as chosen when the module's
        // code is 3.
        drawChoice(shell, state, type.button, type.caption, static_cast<size_t>(state.module) == i + 1,
                   type.chosen);
    }
}

// Returns a reference into the state, picked by the module at the time of the call, so fetch it
// again after the module changes. Writing through it redraws nothing; `drawBottomRowChoice` does
// that.
uint8_t& bottomRowChoice(AnalysisState& state) {
    return combination(state) ? state.combinationMode : state.slotChoice;
}

void drawBottomRowChoice(Shell& shell, const AnalysisState& state) {
    if (combination(state))
        drawFinalActual(shell, state);
    else
        drawSlotSelector(shell, state);
}

void drawSidePanel(Shell& shell, const AnalysisState& state) {
    Canvas& canvas = shell.canvas;
    // The box is given in screen coordinates, unlike the buttons, and is drawn first because they
    // lie on it. It ends 34 pixels higher for combinations, just as Actual ends at 294 and the
    // slots at 328.
    drawRaisedButton(canvas, {335, 60, 405, combination(state) ? 361 : 395}, "");
    canvas.setLineWidth(1);
    canvas.setColour(black);
    if (combination(state)) {
        drawFrame(shell, state, finalButton);
        drawFrame(shell, state, actualButton);
        drawFinalActual(shell, state);
    }
    // Sets the pen again for the frames below, since drawing Final and Actual chooses colours of
    // its own.
    canvas.setLineWidth(1);
    canvas.setColour(black);
    for (const StepButton& step : stepButtons)
        drawFrame(shell, state, step.button);
    for (const TypeButton& type : typeButtons)
        drawFrame(shell, state, type.button);
    if (!combination(state)) {
        for (const SlotButton& slot : slotButtons)
            drawFrame(shell, state, slot.button);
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

    // The STEP buttons come first; a click they take ends here, with module and slots untouched.
    if (selectStep(shell, state, x, y))
        return PanelChange::step;
    const Module before = state.module;
    for (size_t i = 0; i < typeButtons.size(); ++i)
        if (typeButtons[i].button.contains(x, y))
            state.module = static_cast<Module>(i + 1);
    // Returns before the lower part is tested, as `combination` would already answer for the new
    // module while the screen still shows the old panel. A click on the type already shown falls
    // through and matches nothing further down.
    if (state.module != before) {
        drawTypeSelector(shell, state);
        return PanelChange::module;
    }
    if (combination(state)) {
        const uint8_t mode = state.combinationMode;
        if (finalButton.contains(x, y))
            state.combinationMode = 0;
        if (actualButton.contains(x, y))
            state.combinationMode = 1;
        // A click on the mode already chosen, or beside both buttons, needs no redraw and is
        // answered with `nothing`.
        if (state.combinationMode == mode)
            return PanelChange::nothing;
        drawFinalActual(shell, state);
        return PanelChange::combinationMode;
    }
    if (saveButton.contains(x, y)) {
        pressWhile(shell, state, saveButton, "SAVE", files.save);
        return PanelChange::save;
    }
    if (loadButton.contains(x, y)) {
        pressWhile(shell, state, loadButton, "LOAD", [&] {
            if (files.load)
                files.load();
            // Set on every click on LOAD, even when the screen gave no load function.
            state.redrawSelector = true;
        });
        return PanelChange::load;
    }
    const uint8_t slot = state.slotChoice;
    // The loop runs on after a hit, which lets the second slot win where its click area overlaps
    // the first.
    for (size_t i = 0; i < slotButtons.size(); ++i)
        if (slotButtons[i].button.contains(x, y))
            state.slotChoice = static_cast<uint8_t>(i);
    if (state.slotChoice == slot)
        return PanelChange::nothing;
    drawSlotSelector(shell, state);
    return PanelChange::slot;
}

} // namespace tarvolix
