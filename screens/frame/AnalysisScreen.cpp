#include "screens/frame/AnalysisScreen.h"

#include "screens/frame/AnalysisState.h"
#include "screens/frame/DateScreen.h"
#include "model/Securities.h"
#include "screens/frame/SidePanel.h"
#include "screens/frame/StepSelector.h"
#include "ui/Toolkit.h"

namespace tarvolix {

namespace {

// The title rows open the table sheet.
bool inTitleRows(int y) {
    return 3 < y && y < 40;
}

} // namespace

namespace {

// The parts of a screen that adds none to the frame.
ScreenParts& noParts() {
    static ScreenParts none;
    return none;
}

} // namespace

AnalysisScreen::AnalysisScreen(AnalysisContext context, const ScreenLayout& layout,
                               const ScreenBehaviour& behaviour, ScreenParts* parts)
    : shell(context.shell), state(context.state), securities(context.securities), layout(layout),
      behaviour(behaviour), parts(parts ? *parts : noParts()) {}

void AnalysisScreen::drawButton(const Button& button, std::size_t caption, bool pressed) {
    button.draw(shell.canvas, shell.texts.messages[caption], pressed);
}

void AnalysisScreen::drawWhatIfButtons() {
    if (!whatIfShown())
        return;
    drawButton(ButtonRow::restoreButton, Message::restore, false);
    drawButton(ButtonRow::whatIfGoButton, Message::go, false);
}

// The part that shows the slot, with the what-if buttons that it may cover.
void AnalysisScreen::drawSlotPart() {
    if (parts.hasSlotPart())
        parts.drawSlotPart(context());
    drawWhatIfButtons();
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

    drawLabels(canvas, shell.texts, layout.labels);
    canvas.selectFont(FontRole::Standard);

    for (const FieldTable* fields : {layout.inputFields, layout.whatIfFields})
        if (fields)
            drawFieldFrames(canvas, *fields);
    canvas.setFill(solidFill);
    canvas.setColour(black);
    for (const Rect& box : layout.valueBoxes)
        canvas.fillBox(box);

    parts.drawOwnPart(context());
    drawButton(ButtonRow::returnButton, Message::returnFromScreen, false);
    drawButton(ButtonRow::printButton, Message::print, false);
    drawButton(ButtonRow::goButton, Message::go, false);
    drawSlotPart();
}

void AnalysisScreen::enter() {
    Canvas& canvas = shell.canvas;
    keepWindowOnScreen(shell);
    showCursor(shell, Cursor::Hourglass);
    fillScreenBackground(canvas, layout.checkerColour);

    state.panelX = 330;
    state.panelY = 58;
    state.stepValue = 1;
    state.module = layout.module;
    bottomRowChoice(state) = behaviour.currentSlot(securities);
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

// The screen from its copy, with the selectors that the copy does not hold; the values follow.
void AnalysisScreen::paintFromCopy() {
    shell.canvas.paintCopy(0, 0, *shell.moduleScreen);
    drawStepSelector(shell, state);
    drawBottomRowChoice(shell, state);
    state.redrawSelector = true;
}

void AnalysisScreen::repaint() {
    setWindowEnabled(shell, false);
    paintFromCopy();
    showResults();
    setWindowEnabled(shell, true);
}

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
    redrawValuedScreen();
    if (parts.goChainsThroughInputsChanged()) {
        if (state.inputsChanged == InputsChanged::whatIfWaits) {
            showResults();
            state.inputsChanged = InputsChanged::current;
            drawButton(ButtonRow::goButton, Message::go, false);
            whatIfGoClicked();
            return;
        }
        state.inputsChanged = InputsChanged::current;
    }
    drawButton(ButtonRow::goButton, Message::go, false);
}

// The what-if GO values the record as the last GO left it; after an input change GO runs first.
void AnalysisScreen::whatIfGoClicked() {
    drawButton(ButtonRow::whatIfGoButton, Message::go, true);
    showCursor(shell, Cursor::Hourglass);
    if (parts.goChainsThroughInputsChanged() && state.inputsChanged == InputsChanged::changed) {
        state.inputsChanged = InputsChanged::whatIfWaits;
        goClicked();
        return;
    }
    behaviour.computeWhatIf(context());
    redrawValuedScreen();
    drawButton(ButtonRow::whatIfGoButton, Message::go, false);
}

void AnalysisScreen::restoreClicked() {
    drawButton(ButtonRow::restoreButton, Message::restore, true);
    showCursor(shell, Cursor::Hourglass);
    behaviour.restoreWhatIf(context());
    if (parts.restorePauses())
        pause(shell, clickPauseTicks);
    drawButton(ButtonRow::restoreButton, Message::restore, false);
    goClicked();
}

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
    } else if (whatIfShown() && ButtonRow::restoreButton.contains(x, y)) {
        restoreClicked();
    } else if (whatIfShown() && ButtonRow::whatIfGoButton.contains(x, y)) {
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
                                   state.inputsChanged = InputsChanged::changed;
                           }};
    const PanelChange change = sidePanelClick(shell, state, x, y, files);
    uint8_t& slot = behaviour.currentSlot(securities);
    if ((change == PanelChange::slot || change == PanelChange::combinationMode) &&
        bottomRowChoice(state) != slot) {
        slot = bottomRowChoice(state);
        slotChanged();
    }
    return true;
}

// Another slot: its selectors are drawn afresh, and the part of the screen that shows the slot
// goes into a new screen copy.
void AnalysisScreen::slotChanged() {
    if (!parts.hasSlotPart()) {
        state.redrawSelector = true;
        return;
    }
    paintFromCopy();
    shell.moduleScreen.reset();
    drawSlotPart();
    shell.moduleScreen = captureScreenOrEnd(shell);
}

// The whole screen over the old one, as on entering, when the valuation just run changed what
// its copy shows.
void AnalysisScreen::redrawValuedScreen() {
    if (!state.screenChanged)
        return;
    state.screenChanged = false;
    shell.moduleScreen.reset();
    state.redrawSelector = true;
    drawStaticLayout();
    shell.moduleScreen = captureScreenOrEnd(shell);
}

void AnalysisScreen::fieldAction(FieldAction action, bool marksInputsChanged) {
    switch (action) {
    case FieldAction::todaysDate:
        // The remaining life is measured from the new date from now on.
        confirmDateTime(shell, securities.today);
        if (marksInputsChanged)
            state.inputsChanged = InputsChanged::changed;
        repaint();
        break;
    case FieldAction::name:
        behaviour.editName(context());
        if (marksInputsChanged)
            state.inputsChanged = InputsChanged::changed;
        repaint();
        break;
    }
}

bool AnalysisScreen::clickField(int x, int y, int direction) {
    for (const FieldTable* fields : {layout.inputFields, layout.whatIfFields}) {
        if (!fields)
            continue;
        const FieldTable::Click click = fields->click(state, securities, x, y, direction);
        if (!click.hit)
            continue;
        if (click.action)
            fieldAction(*click.action, click.marksInputsChanged);
        return true;
    }
    return false;
}

bool AnalysisScreen::click(int x, int y, int direction) {
    if (behaviour.openTableSheet && inTitleRows(y) && shell.platform.windowVisible()) {
        showTableSheet();
        return false;
    }
    if (369 < y && y < 396 && clickButtonRow(x, y))
        return state.module != layout.module;
    if (clickSidePanel(x, y))
        return state.module != layout.module;
    if (parts.clickOwnArea(context(), x, y, direction))
        return false;
    clickField(x, y, direction);
    return false;
}

void AnalysisScreen::leave() {
    if (parts.valuesOnLeaving()) {
        showCursor(shell, Cursor::Hourglass);
        drawButton(ButtonRow::goButton, Message::go, true);
        parts.valueOnLeaving(context());
    }
    shell.moduleScreen.reset();
}

void AnalysisScreen::run() {
    enter();
    for (;;) {
        showValues();
        Click input;
        while ((input = waitForClick(shell)).event != ScreenEvent::click) {
            if (input.event == ScreenEvent::stayed && behaviour.quitDeclined)
                behaviour.quitDeclined(securities);
            repaint();
        }
        if (click(input.x, input.y, input.direction))
            break;
    }
    leave();
}

} // namespace tarvolix
