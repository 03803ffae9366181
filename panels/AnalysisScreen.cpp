/*
 * Runs one analysis screen as a loop of showing values, waiting for a click and acting on it,
 * while the layout and behaviour objects supply what differs between analyses. Entering draws the
 * fixed parts once and keeps a copy of them, from which later repaints start before values and
 * selectors go on top. A click is offered to the title rows, the button row, the side panel and
 * the fields in that order. The inputsChanged state links the two GO buttons, so that a what-if
 * run follows a normal run after an input change. The loop ends when a click leaves a module other
 * than the layout's in the state.
 */
#include "panels/AnalysisScreen.h"

#include "panels/AnalysisState.h"
#include "panels/DateScreen.h"
#include "model/Securities.h"
#include "panels/SidePanel.h"
#include "panels/StepSelector.h"
#include "ui/Toolkit.h"

namespace tarvolix {

namespace {

// The title rows open the table sheet.
bool inTitleRows(int y) {
    // Both bounds are exclusive: rows 4 to 39 count, 3 and 40 do not.
    return 3 < y && y < 40;
}

} // namespace

AnalysisScreen::AnalysisScreen(AnalysisContext context, const ScreenLayout& layout,
                               const ScreenBehaviour& behaviour)
    : shell(context.shell), state(context.state), securities(context.securities), layout(layout),
      behaviour(behaviour) {}

void AnalysisScreen::drawButton(const Button& button, std::size_t caption, bool pressed) {
    button.draw(shell.canvas, shell.texts.messages[caption], pressed);
}

void AnalysisScreen::drawStaticLayout() {
    Canvas& canvas = shell.canvas;
    canvas.setLineWidth(1);
    for (const LayoutBox& box : layout.boxes) {
        canvas.setFill(box.white ? whiteFill : solidFill);
        canvas.setColour(box.colour);
        canvas.fillBox(box.box);
        if (box.white)
            canvas.drawBox(box.secondFrame);
    }

    // A label without a literal takes its text from the catalogue. Each label sets its own font,
    // so the standard font is selected again after the loop.
    for (const Label& label : layout.labels) {
        canvas.selectFont(label.font);
        canvas.setColour(label.colour);
        canvas.setTextBackground(label.background);
        canvas.drawText(label.x, label.y,
                        label.literal ? std::string(label.literal) : textOf(shell.texts, label.text));
    }
    canvas.selectFont(FontRole::Standard);

    drawFieldFrames(canvas, layout.inputFields);
    drawFieldFrames(canvas, layout.whatIfFields);
    canvas.setFill(solidFill);
    canvas.setColour(black);
    for (const Rect& box : layout.valueBoxes)
        canvas.fillBox(box);

    drawButton(ButtonRow::returnButton, Message::returnFromScreen, false);
    drawButton(ButtonRow::printButton, Message::print, false);
    drawButton(ButtonRow::goButton, Message::go, false);
    drawButton(ButtonRow::restoreButton, Message::restore, false);
    drawButton(ButtonRow::whatIfGoButton, Message::go, false);
}

// The copy is captured last, once the panel, frames and released buttons are drawn but before any
// values are shown. Whatever is drawn before the capture comes back with each repaint.
void AnalysisScreen::enter() {
    Canvas& canvas = shell.canvas;
    keepWindowOnScreen(shell);
    showCursor(shell, Cursor::Hourglass);
    fillScreenBackground(canvas, layout.checkerColour);

    state.panelX = 330;
    state.panelY = 58;
    state.stepValue = 1;
    state.module = layout.module;
    // Panel choice and current slot start equal, so that clickSidePanel can tell a real change of
    // slot by comparing them.
    state.slotChoice = behaviour.currentSlot(securities);
    drawSidePanel(shell, state);
    state.redrawSelector = true;
    drawStaticLayout();

    shell.moduleScreen = captureScreenOrEnd(shell);
    showCursor(shell, Cursor::Arrow);
}

void AnalysisScreen::showValues() {
    showCursor(shell, Cursor::Arrow);
    showResults();
}

// The screen from its copy, with the selectors and values that the copy does not hold.
void AnalysisScreen::repaint() {
    setWindowEnabled(shell, false);
    shell.canvas.paintCopy(0, 0, *shell.moduleScreen);
    drawStepSelector(shell, state);
    drawSlotSelector(shell, state);
    state.redrawSelector = true;
    showResults();
    setWindowEnabled(shell, true);
}

// The screen is first rebuilt from the copy with its results, so the sheet opens over a complete
// screen, and it is repainted once the sheet returns.
void AnalysisScreen::showTableSheet() {
    setWindowEnabled(shell, false);
    keepWindowOnScreen(shell);
    shell.canvas.paintCopy(0, 0, *shell.moduleScreen);
    showResults();
    setWindowEnabled(shell, true);
    behaviour.openTableSheet(context());
    repaint();
}

// GO: the normal valuation. When the what-if GO asked for it, the what-if run follows at once.
void AnalysisScreen::goClicked() {
    drawButton(ButtonRow::goButton, Message::go, true);
    showCursor(shell, Cursor::Hourglass);
    behaviour.computeNormal(context());
    // State 2 means the what-if GO is waiting for this run. The normal results are shown here
    // because the loop shows values again only after the what-if run has finished.
    if (state.inputsChanged == 2) {
        showResults();
        // Cleared before the what-if run; a 2 left standing would make the next plain GO start a
        // what-if run as well.
        state.inputsChanged = 0;
        drawButton(ButtonRow::goButton, Message::go, false);
        whatIfGoClicked();
        return;
    }
    state.inputsChanged = 0;
    drawButton(ButtonRow::goButton, Message::go, false);
}

// The what-if GO values the record as the last GO left it; after an input change GO runs first.
void AnalysisScreen::whatIfGoClicked() {
    drawButton(ButtonRow::whatIfGoButton, Message::go, true);
    showCursor(shell, Cursor::Hourglass);
    // After an input change the state goes from 1 to 2, goClicked values the record and sets 0,
    // then calls back here, where the test fails and the what-if run is computed. That inner call
    // also releases the button, so this one can return at once.
    if (state.inputsChanged == 1) {
        state.inputsChanged = 2;
        goClicked();
        return;
    }
    behaviour.computeWhatIf(context());
    drawButton(ButtonRow::whatIfGoButton, Message::go, false);
}

void AnalysisScreen::restoreClicked() {
    drawButton(ButtonRow::restoreButton, Message::restore, true);
    showCursor(shell, Cursor::Hourglass);
    behaviour.restoreWhatIf(context());
    // Keeps the pressed button visible for a moment before it is released and the normal valuation
    // starts.
    pause(shell, clickPauseTicks);
    drawButton(ButtonRow::restoreButton, Message::restore, false);
    goClicked();
}

// Returns true when a button took the click. The return button is not drawn released again, since
// changing the module makes click end the loop.
bool AnalysisScreen::clickButtonRow(int x, int y) {
    if (ButtonRow::returnButton.contains(x, y)) {
        drawButton(ButtonRow::returnButton, Message::returnFromScreen, true);
        state.module = Module::mainMenu;
    } else if (ButtonRow::printButton.contains(x, y)) {
        drawButton(ButtonRow::printButton, Message::print, true);
        behaviour.print(context());
        drawButton(ButtonRow::printButton, Message::print, false);
        repaint();
    } else if (ButtonRow::goButton.contains(x, y)) {
        goClicked();
    } else if (ButtonRow::restoreButton.contains(x, y)) {
        restoreClicked();
    } else if (ButtonRow::whatIfGoButton.contains(x, y)) {
        whatIfGoClicked();
    } else {
        // Between the buttons the row belongs to the regions below it (the slot buttons).
        return false;
    }
    return true;
}

// Returns true when the click was the panel's.
bool AnalysisScreen::clickSidePanel(int x, int y) {
    if (!inSidePanel(state, x))
        return false;
    // A loaded security has other inputs than the last valuation: a what-if GO values it first.
    const PanelFiles files{[&] { behaviour.save(context()); },
                           [&] {
                               if (behaviour.load(context()))
                                   state.inputsChanged = 1;
                           }};
    // Bound as a reference, so the assignment below changes the current slot in the securities
    // themselves. It happens only when the panel reports a slot change and the number really
    // differs.
    uint8_t& slot = behaviour.currentSlot(securities);
    if (sidePanelClick(shell, state, x, y, files) == PanelChange::slot && state.slotChoice != slot) {
        slot = state.slotChoice;
        state.redrawSelector = true;
    }
    return true;
}

// Both actions repaint afterwards, and only a field that marks its inputs as changed makes the
// next what-if GO run the normal valuation first.
void AnalysisScreen::fieldAction(const InputField& field, FieldAction action) {
    switch (action) {
    case FieldAction::todaysDate:
        // The remaining life is measured from the new date from now on.
        confirmDateTime(shell, securities.today);
        if (field.marksInputsChanged)
            state.inputsChanged = 1;
        repaint();
        break;
    case FieldAction::name:
        behaviour.editName(context());
        if (field.marksInputsChanged)
            state.inputsChanged = 1;
        repaint();
        break;
    }
}

bool AnalysisScreen::clickField(int x, int y, int direction) {
    // Input fields are tried before what-if fields. For an action area the amount holds the number
    // of a FieldAction instead of a step size.
    if (const FieldHit hit = hitField(layout.inputFields, securities, x, y)) {
        if (hit.area->change == Change::action)
            fieldAction(*hit.field, static_cast<FieldAction>(hit.area->amount));
        else
            stepField(state, securities, hit, direction);
        return true;
    }
    if (const FieldHit hit = hitField(layout.whatIfFields, securities, x, y)) {
        stepField(state, securities, hit, direction);
        return true;
    }
    return false;
}

// Returns true when the screen is to be left. The title rows are tested across the whole width,
// ahead of the side panel, and opening the sheet keeps the screen running.
bool AnalysisScreen::click(int x, int y, int direction) {
    if (inTitleRows(y) && shell.platform.windowVisible()) {
        showTableSheet();
        return false;
    }
    // Rows 370 to 395 belong to the buttons first; a click between two buttons falls through to
    // the panel and the fields.
    if (369 < y && y < 396 && clickButtonRow(x, y))
        return state.module != layout.module;
    if (clickSidePanel(x, y))
        return state.module != layout.module;
    clickField(x, y, direction);
    return false;
}

void AnalysisScreen::run() {
    enter();
    for (;;) {
        showValues();
        Click input;
        // Any event other than a click repaints the screen and waits again; a declined quit is
        // first passed to the behaviour.
        while ((input = waitForClick(shell)).event != ScreenEvent::click) {
            if (input.event == ScreenEvent::stayed)
                behaviour.quitDeclined(securities);
            repaint();
        }
        if (click(input.x, input.y, input.direction))
            break;
    }
    // The copy is released only after the loop, because repaint and showTableSheet dereference it
    // without a check.
    shell.moduleScreen.reset();
}

} // namespace tarvolix
