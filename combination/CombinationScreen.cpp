/*
 * Runs the combination screen, where a share, three options, a future, a bond and an account are
 * shown together with their profit display. run draws everything through enter, then passes clicks
 * to click until one ends the screen, and closes with leave. The record's combinationMode decides
 * whether the lower rows and the what-if box are shown and clickable. shell.moduleScreen holds a
 * copy of the finished screen; repaint and the change of mode start from it, so it must exist from
 * the end of enter until leave. Changed counts and percentages reach the profit display only when
 * a Go button values the combination.
 */
#include "combination/CombinationScreen.h"

#include "base/FormatNumber.h"
#include "combination/CombinationFields.h"
#include "output/PrintDialog.h"
#include "panels/AnalysisState.h"
#include "model/Securities.h"
#include "model/warrant/OptionTypeLabel.h"
#include "panels/SidePanel.h"
#include "panels/StepSelector.h"
#include "ui/ClickLoop.h"
#include "ui/Toolkit.h"

#include <string>

namespace tarvolix {

namespace {

// Ends at x 330, the same x that enter gives the side panel as panelX.
constexpr Rect leftPanel{1, 1, 330, 399};
constexpr Rect whatIfArea{410, 253, 637, 399};

// Mode 1 is Actual; any other value is treated as Final.
bool actual(const CombinationRecord& combination) {
    return combination.combinationMode == 1;
}

// The y of option row i.
int optionRowY(int i) {
    return 34 + 65 * i;
}

// A white input box with its black outline: the outline is drawn around the white face.
void inputBox(Canvas& canvas, const Rect& outline) {
    // The face is one pixel smaller on each side, so that it does not reach under the outline. The
    // colour is left black, and what is drawn next must set its own.
    canvas.setFill(solidFill);
    canvas.setColour(white);
    canvas.fillBox(outline.grown(-1));
    canvas.setColour(black);
    canvas.drawBox(outline);
}

void line(Canvas& canvas, int x1, int y, int x2) {
    canvas.setColour(black);
    canvas.drawLine(x1, y, x2, y);
}

// A date as the rows show it: the day, ". ", the month's name and the year in four characters.
std::string dateText(int day, int dayWidth, int month, int year) {
    return formatNumber(day, dayWidth, 0) + ". " + monthName(month) + std::to_string(year % 10000);
}

// The texts of one row: dark red on light grey, the standard font.
struct RowWriter {
    // Font and colours are set anew for each text, because inputBox and line change the colour
    // between two texts of a row.
    Canvas& canvas;
    void operator()(int x, int y, const std::string& text) const {
        canvas.selectFont(FontRole::Standard);
        canvas.setColour(darkRed);
        canvas.setTextBackground(lightGrey);
        canvas.drawText(x, y, text);
    }
    // A small caption or sign inside a box: black on white.
    void inBox(int x, int y, const std::string& text, FontRole font) const {
        // The standard font is put back afterwards, but the black on white stays until the next
        // text sets its colours.
        canvas.selectFont(font);
        canvas.setColour(black);
        canvas.setTextBackground(white);
        canvas.drawText(x, y, text);
        canvas.selectFont(FontRole::Standard);
    }
};

} // namespace

CombinationScreen::CombinationScreen(AnalysisContext context)
    : shell(context.shell), state(context.state), securities(context.securities) {}

void CombinationScreen::drawButton(const Button& button, std::size_t caption, bool pressed) {
    button.draw(shell.canvas, shell.texts.messages[caption], pressed);
}

// The title bar and the profit area on the right, the left panel and the three buttons.
void CombinationScreen::drawStaticPart() {
    // The left panel is laid down here, before the rows and their input boxes are written on it.
    // Drawn later, it would lie over them.
    Canvas& canvas = shell.canvas;
    canvas.setLineWidth(1);
    canvas.setFill(solidFill);
    canvas.setColour(lightGrey);
    canvas.fillBox(410, 0, 637, 19);
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(black);
    canvas.setTextBackground(lightGrey);
    canvas.drawText(415, 2, shell.texts.combinationTexts[CombinationText::titleHeadings]);
    canvas.setColour(white);
    canvas.fillBox(410, 20, 637, 243);
    canvas.setColour(black);
    canvas.drawBox(410, 0, 637, 243);
    canvas.drawBox(411, 0, 637, 244);
    canvas.drawBox(410, 226, 525, 243);
    canvas.drawBox(525, 226, 639, 243);
    drawRaisedButton(canvas, leftPanel, "");
    drawButton(ButtonRow::returnButton, Message::returnFromScreen, false);
    drawButton(ButtonRow::printButton, Message::print, false);
    drawButton(ButtonRow::goButton, Message::go, false);
}

// The share row and the three option rows with their validity.
void CombinationScreen::drawUpperRows() {
    // Reads the leg checks without renewing them, so validateCombinationLegs must have run before,
    // as enter sees to.
    Canvas& canvas = shell.canvas;
    const TextCatalogue& texts = shell.texts;
    const CombinationRecord& combination = securities.combination;
    // The share row takes name, price and dividend from the first option, whether or not that leg
    // is valid.
    const OptionRecord& first = securities.options[0];
    const RowWriter write{canvas};

    write(5, 4, texts.combinationTexts[CombinationText::shares] + " " + first.name);
    write(5, 17, texts.warrantTexts[WarrantText::underlying] + formatNumber(first.underlyingPrice, 6, 1));
    // The dividend is shown divided by ten: 120 reads as 12.
    write(136, 17, "Div:" + formatNumber(first.dividend / 10.0, 4, 0));
    inputBox(canvas, {200, 6, 257, 33});
    inputBox(canvas, {263, 6, 326, 33});
    write.inBox(243, 17, texts.messages[Message::percent], FontRole::Standard);
    write.inBox(210, 7, texts.combinationTexts[CombinationText::expenses], FontRole::Tiny);
    line(canvas, 4, 33, 328);

    for (int i = 0; i < 3; ++i) {
        const int y0 = optionRowY(i);
        const OptionRecord& option = securities.options[static_cast<size_t>(i)];
        const LegCheck& check = combination.legChecks[static_cast<size_t>(i)];
        // The three messages have their own heights within the row, so that several can stand at
        // once. They do not depend on legValid, which decides about the figures below.
        if (check.wrongUnderlying)
            write(5, y0 + 5, texts.combinationTexts[CombinationText::wrongUnderlyingPrice]);
        if (check.wrongDividend)
            write(5, y0 + 25, texts.combinationTexts[CombinationText::wrongDividend]);
        if (check.noRemainingLife)
            write(5, y0 + 45, texts.combinationTexts[CombinationText::noRemainingLife]);
        if (combination.legValid[static_cast<size_t>(i)]) {
            // Computed for a valid leg only, since it divides by the warrant price. An underlying
            // of 200, a warrant at 10 and a ratio of 0.5 give 200 / 10 * 0.5 = 10, shown as -10
            // when the option is not a call.
            const double leverage = option.underlyingPrice / option.warrantPrice * option.ratio;
            write(5, y0, optionTypeLabel(texts, option.optionType) + ": " + option.name);
            write(200, y0, formatNumber(option.warrantPrice, 7, 1));
            write(5, y0 + 16, texts.combinationTexts[CombinationText::maturity]);
            write(58, y0 + 16, dateText(option.maturityDay, 3, option.maturityMonth, option.maturityYear));
            write(164, y0 + 16,
                  "- " + formatNumber(option.remainingLife, 6, 3) + texts.messages[Message::years]);
            write(5, y0 + 32,
                  texts.combinationTexts[CombinationText::strike] + formatNumber(option.strike, 7, 1));
            write(148, y0 + 32,
                  texts.combinationTexts[CombinationText::number] + formatNumber(option.ratio, 8, 2));
            write(5, y0 + 48,
                  texts.messages[Message::optionVolatility] + formatNumber(option.impliedVolatility, 4, 0));
            write(90, y0 + 48,
                  texts.messages[Message::yield] + formatNumber(option.yearlyYield * 100, 6, 2) + " %");
            write(225, y0 + 48, texts.warrantTexts[WarrantText::gearing]);
            write(280, y0 + 48,
                  formatNumber(option.optionType == OptionType::call ? leverage : -leverage, 6, 2));
            // The input box of the row appears only with a valid leg, matching the rule that a
            // leg's field takes clicks only then.
            inputBox(canvas, {263, y0 + 19, 326, y0 + 46});
        }
        // Drawn for an invalid leg too, so the rows keep their frame.
        line(canvas, 4, y0 + 64, 328);
    }
}

// The future, bond and account rows and the what-if box in Actual mode; in Final mode the
// lower part stays empty and the what-if box is covered by the background.
void CombinationScreen::drawLowerPart() {
    // Called on entering and again after each change of mode, so it first wipes the area of its
    // rows and then draws what the mode calls for.
    Canvas& canvas = shell.canvas;
    const TextCatalogue& texts = shell.texts;
    CombinationRecord& combination = securities.combination;
    const RowWriter write{canvas};
    canvas.setLineWidth(1);
    canvas.setFill(solidFill);
    canvas.setColour(lightGrey);
    canvas.fillBox(4, 230, 327, 368);
    // Validated again here because after a change of mode this part is redrawn without passing
    // through enter.
    validateCombinationLegs(combination, securities.combinationLegs());
    // In Final mode the work ends here: the checkered fill hides whatever the what-if box showed
    // before, and its two buttons are not drawn.
    if (!actual(combination)) {
        canvas.setFill(checkerFill);
        canvas.setColour(yellow);
        canvas.setTextBackground(white);
        canvas.fillBox(whatIfArea);
        return;
    }

    const FutureRecord& future = securities.futures[0];
    const LegCheck& futureCheck = combination.legChecks[futureLeg];
    // As in the option rows, the messages depend on the checks and the figures on legValid. Their
    // places overlap, the first message and the first line of figures both starting at y 230.
    if (futureCheck.wrongUnderlying)
        write(5, 230, texts.combinationTexts[CombinationText::wrongUnderlyingPrice]);
    if (futureCheck.noRemainingLife)
        write(5, 246, texts.combinationTexts[CombinationText::noRemainingLife]);
    if (combination.legValid[futureLeg]) {
        write(5, 230, "Future: " + future.name + formatNumber(future.futurePrice, 7, 1));
        write(5, 246, dateText(future.maturityDay, 2, future.maturityMonth, future.maturityYear));
        write(100, 246, formatNumber(future.interestRate * 100, 7, 1) + " % ");
        inputBox(canvas, {200, 232, 257, 259});
        inputBox(canvas, {263, 232, 326, 259});
        write.inBox(243, 243, texts.messages[Message::percent], FontRole::Standard);
        write.inBox(206, 233, texts.combinationTexts[CombinationText::margin], FontRole::Tiny);
    }
    line(canvas, 4, 262, 328);

    const BondRecord& bond = securities.bonds[0];
    // Of the bond's checks only the remaining life has a message here.
    if (combination.legChecks[bondLeg].noRemainingLife)
        write(5, 278, texts.combinationTexts[CombinationText::noRemainingLife]);
    if (combination.legValid[bondLeg]) {
        // In compute mode 2 the rate shown is the yield to maturity, in every other mode the
        // market rate. Both are fractions, so 0.06 is shown as 6.00 %.
        const double rate = bond.computeMode == 2 ? bond.yieldToMaturity : bond.marketRate;
        write(5, 264, texts.bondTexts[BondText::bond] + " " + bond.name);
        write(180, 264, formatNumber(bond.bondPrice, 10, 2));
        write(5, 279,
              texts.combinationTexts[CombinationText::maturity] +
                  dateText(bond.maturityDay, 3, bond.maturityMonth, bond.maturityYear));
        write(5, 294,
              formatNumber(bond.redemption, 8, 1) + formatNumber(bond.couponPerYear, 8, 2) +
                  formatNumber(rate * 100, 8, 2) + " %");
        inputBox(canvas, {200, 281, 257, 308});
        inputBox(canvas, {263, 281, 326, 308});
        write.inBox(243, 292, texts.messages[Message::percent], FontRole::Standard);
        write.inBox(210, 282, texts.combinationTexts[CombinationText::expenses], FontRole::Tiny);
    }
    line(canvas, 4, 311, 328);

    // The account has no leg check in this part; its row and both boxes are drawn whenever the
    // mode is Actual.
    write(5, 320, texts.combinationTexts[CombinationText::account]);
    inputBox(canvas, {200, 314, 257, 341});
    inputBox(canvas, {263, 314, 326, 341});
    write.inBox(243, 325, texts.messages[Message::percent], FontRole::Standard);
    write.inBox(208, 315, texts.combinationTexts[CombinationText::interest], FontRole::Tiny);
    line(canvas, 4, 344, 328);

    // The what-if box: its texts first, then its frames.
    canvas.setFill(solidFill);
    // The white fill must come first: after a change from Final it covers the checkered pattern.
    canvas.setColour(white);
    canvas.fillBox(410, 254, 637, 399);
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(darkRed);
    canvas.setTextBackground(white);
    canvas.drawText(415, 257, texts.messages[Message::whatIfCalculations]);
    canvas.drawText(415, 280, texts.messages[Message::optionVolatility]);
    canvas.drawText(605, 280, texts.messages[Message::percent]);
    canvas.drawText(415, 310, texts.messages[Message::interestRate]);
    canvas.drawText(605, 310, texts.messages[Message::percent]);
    canvas.drawText(415, 340, texts.messages[Message::life]);
    canvas.selectFont(FontRole::Tiny);
    canvas.drawText(416, 298, texts.combinationTexts[CombinationText::expectedRelativeChange]);
    canvas.drawText(416, 328, texts.combinationTexts[CombinationText::expectedRelativeChange]);
    canvas.drawText(416, 358, texts.messages[Message::shorteningInWeeks]);
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(black);
    // Two outlines shifted by one pixel against each other give a thicker left and upper edge.
    canvas.drawBox(410, 254, 637, 399);
    canvas.drawBox(411, 253, 637, 399);
    // Three boxes, 30 apart and each beginning 2 above its caption at 280, 310 or 340.
    for (int y : {278, 308, 338})
        canvas.drawBox(520, y, 590, y + 19);
    // These two buttons exist on the screen in Actual mode alone, which is why click tests the
    // mode before it tests their areas.
    drawButton(ButtonRow::restoreButton, Message::restore, false);
    drawButton(ButtonRow::whatIfGoButton, Message::go, false);
}

// The figures, the profit display and the copy of the finished screen.
void CombinationScreen::finishScreen() {
    // The copy is taken last, so it includes the figures and the profit display. Anything drawn
    // after it is missing from the copy and has to be drawn again by repaint.
    showCombinationFigures(context());
    drawProfitDisplay(context());
    shell.moduleScreen = captureScreenOrEnd(shell);
}

void CombinationScreen::enter() {
    Canvas& canvas = shell.canvas;
    showCursor(shell, Cursor::Hourglass);
    keepWindowOnScreen(shell);
    fillScreenBackground(canvas, yellow);

    // The side panel is drawn from this state, so the state must be complete before drawSidePanel.
    state.panelY = 58;
    state.panelX = 330;
    state.stepValue = 1;
    // clickSidePanel compares with this value to see whether a click has chosen another module.
    state.module = Module::combinations;
    // The mode lives in the record and is copied into the panel's state here. clickSidePanel
    // copies it back after a change, which keeps the two equal.
    state.combinationMode = securities.combination.combinationMode;
    drawSidePanel(shell, state);
    // Set before the profit display is drawn on a newly built or restored screen, here as in
    // repaint and clickSidePanel. goClicked, which draws over a display already standing, leaves
    // it alone.
    state.shownProfitDisplayMode = 99;

    // Must come before drawUpperRows, which shows the results of the validation.
    validateCombinationLegs(securities.combination, securities.combinationLegs());
    drawStaticPart();
    drawUpperRows();
    drawLowerPart();
    finishScreen();
    showCursor(shell, Cursor::Arrow);
}

void CombinationScreen::showFigures() {
    showCombinationFigures(context());
}

// Needs the copy in moduleScreen. The window is disabled while the copy and the parts drawn over
// it are put up, and enabled once the screen is whole.
void CombinationScreen::repaint() {
    setWindowEnabled(shell, false);
    shell.canvas.paintCopy(0, 0, *shell.moduleScreen);
    // Step, mode, figures and profit display may have changed since the copy was taken, so they
    // are drawn over it from their present values.
    drawStepSelector(shell, state);
    drawFinalActual(shell, state);
    state.shownProfitDisplayMode = 99;
    showCombinationFigures(context());
    drawProfitDisplay(context());
    setWindowEnabled(shell, true);
}

// The button is drawn pressed before the valuation and raised after it, so it stays down while the
// work runs. The hourglass is not taken back here; run sets the arrow on its next turn.
void CombinationScreen::goClicked() {
    showCursor(shell, Cursor::Hourglass);
    drawButton(ButtonRow::goButton, Message::go, true);
    valueCombination(securities.combination, securities.combinationLegs());
    drawProfitDisplay(context());
    drawButton(ButtonRow::goButton, Message::go, false);
}

// A change between Final and Actual redraws the lower part on the screen as it was; the rows
// above it stay.
bool CombinationScreen::clickSidePanel(int x, int y) {
    // Answers true when the click has chosen another module, which ends the screen. Other clicks
    // in the panel, such as a new step, leave the module as it is and answer false.
    const PanelChange change = sidePanelClick(shell, state, x, y);
    if (change == PanelChange::combinationMode) {
        // The record has to take the new mode before drawLowerPart, which reads the mode from the
        // record and not from the panel's state.
        securities.combination.combinationMode = state.combinationMode;
        shell.canvas.paintCopy(0, 0, *shell.moduleScreen);
        drawStepSelector(shell, state);
        drawFinalActual(shell, state);
        state.shownProfitDisplayMode = 99;
        // The old copy shows the lower part of the former mode. It has served for the restored
        // background above, and finishScreen takes a new one.
        shell.moduleScreen.reset();
        drawLowerPart();
        finishScreen();
        return false;
    }
    return state.module != Module::combinations;
}

// Tests one area after another and acts on the first that holds the point. The answer is true when
// the screen is to close, either by the return button or by another module chosen in the side
// panel. A click that meets nothing changes nothing.
bool CombinationScreen::click(int x, int y, int direction) {
    // Taken once at the start; the branch that can change the mode returns directly afterwards.
    const bool actualMode = actual(securities.combination);
    if (ButtonRow::returnButton.contains(x, y)) {
        drawButton(ButtonRow::returnButton, Message::returnFromScreen, true);
        state.module = Module::mainMenu;
        return true;
    }
    if (ButtonRow::printButton.contains(x, y)) {
        drawButton(ButtonRow::printButton, Message::print, true);
        printAnalysis(context(), Module::combinations);
        drawButton(ButtonRow::printButton, Message::print, false);
        // Rebuilds the screen from the copy once printing is done, since the print dialog may have
        // drawn over it.
        repaint();
        return false;
    }
    if (ButtonRow::goButton.contains(x, y)) {
        goClicked();
        return false;
    }
    if (actualMode && ButtonRow::restoreButton.contains(x, y)) {
        showCursor(shell, Cursor::Hourglass);
        drawButton(ButtonRow::restoreButton, Message::restore, true);
        // Restoring changes the inputs only; goClicked then values the combination again, so that
        // the profit display fits the restored inputs.
        restoreCombinationWhatIf(securities.combination, securities.combinationLegs());
        drawButton(ButtonRow::restoreButton, Message::restore, false);
        goClicked();
        return false;
    }
    if (actualMode && ButtonRow::whatIfGoButton.contains(x, y)) {
        showCursor(shell, Cursor::Hourglass);
        drawButton(ButtonRow::whatIfGoButton, Message::go, true);
        // The what-if Go has its own valuation. The other Go button calls valueCombination
        // instead.
        valueCombinationWhatIf(securities.combination, securities.combinationLegs());
        drawProfitDisplay(context());
        drawButton(ButtonRow::whatIfGoButton, Message::go, false);
        return false;
    }
    // Asked before the profit area and the fields, so a point inside the side panel never reaches
    // those.
    if (inSidePanel(state, x))
        return clickSidePanel(x, y);
    // The profit area ends at y 244; the what-if box lies below it.
    if (x > 410 && y < 245) {
        profitAreaClick(context(), x, y, direction);
        return false;
    }
    if (const FieldHit hit = hitField(combinationFields(), securities, x, y)) {
        // Only the figure is drawn anew. The profit display keeps its last valuation until a Go
        // button is clicked.
        stepField(state, securities, hit, direction);
        showCombinationFigures(context());
        // Holds the loop for clickPauseTicks before the next click is taken, so that a field does
        // not step on too quickly.
        pause(shell, clickPauseTicks);
    }
    return false;
}

// Go is drawn pressed and not raised again, because the screen is being left. After the reset
// there is no copy, so repaint must not be called any more.
void CombinationScreen::leave() {
    showCursor(shell, Cursor::Hourglass);
    drawButton(ButtonRow::goButton, Message::go, true);
    releaseCombination(securities.combination, securities.combinationLegs());
    shell.moduleScreen.reset();
}

void CombinationScreen::run() {
    enter();
    for (;;) {
        // Repeated on every turn, so the figures are up to date whatever the last click did, and
        // the arrow replaces an hourglass that a handler left.
        showCombinationFigures(context());
        showCursor(shell, Cursor::Arrow);
        Click input;
        // Any event other than a click leads to a repaint and another wait. When the loop ends,
        // input therefore holds a click with its place and direction.
        while ((input = waitForClick(shell)).event != ScreenEvent::click)
            repaint();
        if (click(input.x, input.y, input.direction))
            break;
    }
    leave();
}

void combinationScreen(AnalysisContext context) {
    // The screen object lives for this one call; what outlasts it is kept in the shell, the state
    // and the securities of the context.
    CombinationScreen(context).run();
}

} // namespace tarvolix
