/*
 * Puts the future analysis on the shared analysis frame: futureLayout() supplies the fixed texts
 * and the fields, behaviourTable the actions, and futureScreen() hands both to AnalysisScreen. The
 * actions work on the current FutureRecord, which they fetch anew from the securities at every
 * call. showResults() measures the remaining life and then draws from the record, and
 * computeNormal() uses redrawSelector to tell the next drawing that the compute mode has turned.
 */
#include "screens/future/FutureScreen.h"

#include "base/FormatNumber.h"
#include "screens/future/FutureFields.h"
#include "screens/dialogs/NameDialog.h"
#include "screens/dialogs/SecurityFiles.h"
#include "screens/dialogs/PrintDialog.h"
#include "screens/frame/AnalysisState.h"
#include "screens/frame/ComputeSelector.h"
#include "screens/frame/DateAndName.h"
#include "model/Securities.h"
#include "model/future/FutureLimits.h"
#include "ui/Shell.h"

namespace tarvolix {

namespace {

constexpr FontRole tiny = FontRole::Tiny;
constexpr FontRole standard = FontRole::Standard;

// The two labels at x 292 and 420 in the figures' row start exactly where the life and
// shortenedLife columns of FutureTitleColumns end, so a move of either column needs the same move
// here.
constexpr Label labels[] = {
    {292, titleValueY, messageText(Message::years), standard, yellow, black},
    {420, titleValueY, messageText(Message::years), standard, yellow, black},
    {titleHeadingX, titleHeadingY, futureText(FutureText::titleHeadings), standard, darkRed, lightGrey},
    {2, 62, futureText(FutureText::inputTitle)},
    {415, 257, messageText(Message::whatIfCalculations)},
    {1, 95, messageText(Message::todaysDate)},
    {168, 95, messageText(Message::name)},
    {2, 130, messageText(Message::spotPrice)},
    {3, 165, futureText(FutureText::premiumOrDiscount)},
    {3, 199, messageText(Message::compute)},
    {2, 265, messageText(Message::maturityDateFields)},
    {2, 317, messageText(Message::expenseFields)},
    {415, 280, messageText(Message::life)},
    {415, 310, messageText(Message::interest)},
    {591, 310, messageText(Message::percent)},
    // The small captions.
    {3, 78, messageText(Message::clickHint), tiny},
    {3, 148, futureText(FutureText::priceOfUnderlyingAsset), tiny},
    {3, 183, futureText(FutureText::spotFutureDifference), tiny},
    {3, 252, futureText(FutureText::forCarryingCosts), tiny},
    {3, 283, futureText(FutureText::forFuture), tiny},
    {3, 292, futureText(FutureText::forFutureLine2), tiny},
    {166, 113, messageText(Message::nameInputOptional), tiny},
    {90, 354, messageText(Message::expenseUnits), tiny},
    {3, 335, messageText(Message::inputOptionalLine1), tiny},
    {3, 344, messageText(Message::inputOptionalLine2), tiny},
    {416, 298, messageText(Message::shorteningInWeeks), tiny},
    {416, 328, messageText(Message::expectedValue), tiny},
};

constexpr ComputeSelector selector{messageText(Message::computeInterest), 248,
                                   messageText(Message::interestRate), futureText(FutureText::futurePrice)};

// The hint under the rate's label belongs to mode 1 only; blanks cover it in mode 2.
constexpr Label rateHint{2, 252, futureText(FutureText::forCarryingCosts), tiny};

void showRateHint(Shell& shell, bool fairValue) {
    Canvas& canvas = shell.canvas;
    canvas.selectFont(rateHint.font);
    canvas.setColour(rateHint.colour);
    canvas.setTextBackground(rateHint.background);
    // In mode 2 the 80 blanks are written in the hint's own font and background, which wipes it
    // without a separate fill.
    canvas.drawText(rateHint.x, rateHint.y,
                    fairValue ? textOf(shell.texts, rateHint.text) : std::string(80, ' '));
    canvas.selectFont(FontRole::Standard);
}

// Each figure blanks out two places after it.
void showTitleRow(Shell& shell, const FutureRecord& future) {
    using Column = FutureTitleColumns;
    Canvas& canvas = shell.canvas;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(yellow);
    canvas.setTextBackground(black);
    showTitleFigure(canvas, Column::spot, future.spotPrice, "  ");
    // A future price below the price field's limit (a fair price near 0) is white, as the field
    // shows it.
    canvas.setColour(futurePriceOutsideItsField(future) ? white : yellow);
    showTitleFigure(canvas, Column::future, future.futurePrice, "  ");
    // The canvas keeps its colour, so yellow has to be set again or a white price would whiten the
    // columns after it.
    canvas.setColour(yellow);
    // Expenses appear as a negative net: 25 is written as -25.0.
    showTitleFigure(canvas, Column::net, -future.expenses, "  ");
    showTitleFigure(canvas, Column::life, future.remainingLife, "  ");
    const double life = shortenedLife(future.remainingLife, future.shorteningWeeks);
    // When the shortening uses up the whole life, a fixed zero is written. Its ten characters
    // match a figure of width 8 plus the two blanks, so an older figure is covered.
    if (life > 0)
        showTitleFigure(canvas, Column::shortenedLife, life, "  ");
    else
        showTitleText(canvas, Column::shortenedLife.x, "    00.000");
    showTitleName(canvas, future.name);
}

// The fields read the future of the slot shown.
FutureRecord& currentFuture(Securities& s) {
    return s.currentFuture();
}

} // namespace

const ScreenLayout& futureLayout() {
    // The bound fields are static because layout stores their addresses and callers keep a
    // reference to layout; as ordinary locals they would be gone when the function returns.
    static const BoundFields<FutureRecord> inputFields{futureInputFields, currentFuture};
    static const BoundFields<FutureRecord> whatIfFields{futureWhatIfFields, currentFuture};
    static const ScreenLayout layout{
        Module::futures, blue, titleRowsAndTwoBoxes, labels, &inputFields, &whatIfFields, {}};
    return layout;
}

void showFutureResults(AnalysisContext context) {
    Shell& shell = context.shell;
    Canvas& canvas = shell.canvas;
    FutureRecord& future = context.securities.currentFuture();
    // The selector is drawn only on request, and the request is cleared once it is met. Code that
    // changes computeMode must set the flag, or the labels and the hint keep the old mode.
    if (context.state.redrawSelector) {
        const bool fairValue = future.computeMode == FutureComputeMode::fairPrice;
        drawComputeSelector(shell, selector, fairValue);
        showRateHint(shell, fairValue);
        context.state.redrawSelector = false;
    }
    canvas.setFill(solidFill);
    showFieldValues(canvas, context.securities.currentFuture(), futureWhatIfFields());
    showFieldValues(canvas, context.securities.currentFuture(), futureInputFields());
    showDateAndName(canvas, bondAndFutureDateAndName, context.securities.today, future.name);
    showTitleRow(shell, future);
    showTitleDate(canvas, context.securities.today);
}

namespace {

// Every round of the loop measures the life afresh from the maturity date.
void showResults(AnalysisContext c) {
    // Has to come first: showFutureResults() only reads remainingLife, for the title row and the
    // shortened life, and does not work it out again.
    futureRemainingLife(c.securities.currentFuture(), c.securities.today);
    showFutureResults(c);
}

// The what-if GO that asked for this run keeps its shortening. In mode 2 the implied rate becomes
// the input and the selector turns to the fair price.
void computeNormal(AnalysisContext c) {
    if (runFutureGo(c.securities.currentFuture(), c.securities.futureRun, c.state.inputsChanged == InputsChanged::whatIfWaits))
        c.state.redrawSelector = true;
}

void computeWhatIf(AnalysisContext c) {
    runFutureWhatIfGo(c.securities.currentFuture(), c.securities.futureRun);
}

void restoreWhatIf(AnalysisContext c) {
    FutureRecord& future = c.securities.currentFuture();
    // The remaining life was measured by the last showResults(), so the what-if box starts again
    // from the full life with 0 weeks taken off.
    future.effectiveLife = future.remainingLife;
    future.shorteningWeeks = 0;
    future.whatIfRate = whatIfRateToStartFrom(future);
}

void quitDeclined(Securities& s) {
    // The table sheet tests this for 1, so from here on it shows the basis of a normal run.
    s.currentFuture().whatIf = 0;
}

// The entries are positional and must follow the order of ScreenBehaviour's members.
// computeNormal, computeWhatIf and restoreWhatIf have the same signature, so swapping them would
// still compile and only show at run time. No lambda captures anything; each works on what its
// argument refers to.
constexpr ScreenBehaviour behaviourTable{
    [](Securities& s) -> uint8_t& { return s.currentFutureSlot; },
    showResults,
    computeNormal,
    computeWhatIf,
    restoreWhatIf,
    quitDeclined,
    futureTableScreen,
    [](AnalysisContext c) {
        std::string& name = c.securities.currentFuture().name;
        name = editSecurityName(c.shell, name);
    },
    [](AnalysisContext c) { saveFuture(c.shell, c.securities.currentFuture()); },
    [](AnalysisContext c) {
        return loadFuture(c.shell, c.securities.currentFuture());
    },
    [](AnalysisContext c) { printAnalysis(c, Module::futures); },
};

} // namespace

const ScreenBehaviour& futureBehaviour() {
    return behaviourTable;
}

void futureScreen(AnalysisContext context) {
    AnalysisScreen(context, futureLayout(), behaviourTable).run();
}

} // namespace tarvolix
