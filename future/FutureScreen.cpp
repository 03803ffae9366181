/*
 * Supplies the future screen's layout and the functions through which the shared AnalysisScreen
 * drives it. showResults measures the remaining life and draws; the two compute functions read
 * that life, set effectiveLife and rateInUse, and leave the valuation to computeFuture. A normal
 * run in mode 2 turns the implied rate into the input and raises redrawSelector, which the next
 * drawing answers and clears. The compute functions work on the current future and share one
 * futureRun.
 */
#include "future/FutureScreen.h"

#include "base/FormatNumber.h"
#include "future/FutureFields.h"
#include "files/NameDialog.h"
#include "files/SecurityFiles.h"
#include "output/PrintDialog.h"
#include "panels/AnalysisState.h"
#include "panels/ComputeSelector.h"
#include "panels/DateAndName.h"
#include "model/Securities.h"
#include "ui/Shell.h"

#include <algorithm>

namespace tarvolix {

namespace {

constexpr FontRole tiny = FontRole::Tiny;
constexpr FontRole standard = FontRole::Standard;

constexpr Label labels[] = {
    {292, titleValueY, messageText(29), standard, yellow, black},
    {420, titleValueY, messageText(29), standard, yellow, black},
    {titleHeadingX, titleHeadingY, futureText(2), standard, darkRed, lightGrey},
    {2, 62, futureText(1)},
    {415, 257, messageText(7)},
    {1, 95, messageText(38)},
    {168, 95, messageText(39)},
    {2, 130, messageText(36)},
    {3, 165, futureText(4)},
    {3, 199, messageText(32)},
    {2, 265, messageText(8)},
    {2, 317, messageText(9)},
    {415, 280, messageText(10)},
    {415, 310, messageText(44)},
    {591, 310, messageText(11)},
    // The small captions.
    {3, 78, messageText(12), tiny},
    {3, 148, futureText(7), tiny},
    {3, 183, futureText(8), tiny},
    {3, 252, futureText(9), tiny},
    {3, 283, futureText(10), tiny},
    {3, 292, futureText(11), tiny},
    {166, 113, messageText(16), tiny},
    {90, 354, messageText(13), tiny},
    {3, 335, messageText(14), tiny},
    {3, 344, messageText(15), tiny},
    {416, 298, messageText(21), tiny},
    {416, 328, messageText(20), tiny},
};

constexpr ComputeSelector selector{messageText(37), 248, messageText(26), futureText(12)};

// The interest rate field holds rates from -50 % to 50 %.
constexpr double lowestRate = -0.5;
constexpr double highestRate = 0.5;

// The hint under the rate's label belongs to mode 1 only; blanks cover it in mode 2.
constexpr Label rateHint{2, 252, futureText(9), tiny};

// Nothing else here erases the hint, so in mode 2 a run of 80 blanks is drawn over it. The
// standard font is selected again at the end so that the tiny one does not carry over into later
// drawing.
void showRateHint(Shell& shell, bool fairValue) {
    Canvas& canvas = shell.canvas;
    canvas.selectFont(rateHint.font);
    canvas.setColour(rateHint.colour);
    canvas.setTextBackground(rateHint.background);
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
    showTitleFigure(canvas, Column::future, future.futurePrice, "  ");
    // Expenses appear as a deduction: 12 is passed on as -12.
    showTitleFigure(canvas, Column::net, -future.expenses, "  ");
    showTitleFigure(canvas, Column::life, future.remainingLife, "  ");
    // 26 weeks are 0.5 years: a life of 0.75 shows 0.25 left, while a life of 0.5 fails the strict
    // test and shows the fixed zero text, so no negative life appears.
    const double weeks = future.shorteningWeeks / 52.0;
    if (weeks < future.remainingLife)
        showTitleFigure(canvas, Column::shortenedLife, future.remainingLife - weeks, "  ");
    else
        showTitleText(canvas, Column::shortenedLife.x, "    00.000");
    showTitleName(canvas, future.name);
}

} // namespace

const ScreenLayout& futureLayout() {
    // Built on the first call and then kept, so the returned reference stays valid.
    static const ScreenLayout layout{
        Module::futures, blue, titleRowsAndTwoBoxes, labels, futureInputFields(), futureWhatIfFields(), {}};
    return layout;
}

void showFutureResults(AnalysisContext context) {
    Shell& shell = context.shell;
    Canvas& canvas = shell.canvas;
    FutureRecord& future = context.securities.currentFuture();
    // The selector and the hint are redrawn only on request: code that changes computeMode must
    // also set redrawSelector, or the old mode stays on the screen.
    if (context.state.redrawSelector) {
        const bool fairValue = future.computeMode == 1;
        drawComputeSelector(shell, selector, fairValue);
        showRateHint(shell, fairValue);
        context.state.redrawSelector = false;
    }
    canvas.setFill(solidFill);
    showFieldValues(canvas, context.securities, futureWhatIfFields());
    showFieldValues(canvas, context.securities, futureInputFields());
    showDateAndName(canvas, bondAndFutureDateAndName, context.securities.today, future.name);
    showTitleRow(shell, future);
    showTitleDate(canvas, context.securities.today);
}

namespace {

// Every round of the loop measures the life afresh from the maturity date.
void showResults(AnalysisContext c) {
    // The life comes first because the title row, and later the compute functions, read
    // remainingLife without measuring it.
    futureRemainingLife(c.securities.currentFuture(), c.securities.today);
    showFutureResults(c);
}

// A normal run forgets the shortening, unless the what-if GO asked for it and follows. In mode 2
// the implied rate becomes the input, and the next GO computes the future price from it; a rate
// the search left beyond the field's limits is kept at the nearer limit.
void computeNormal(AnalysisContext c) {
    FutureRecord& future = c.securities.currentFuture();
    FutureRun& run = c.securities.futureRun;
    // Replaces a shortened life that an earlier what-if run may have left here.
    future.effectiveLife = future.remainingLife;
    run.rateInUse = future.interestRate;
    if (c.state.inputsChanged < 2)
        future.shorteningWeeks = 0;
    future.whatIf = 0;
    // Noted before the run because computeMode is set to 1 further down.
    const bool impliedRate = future.computeMode == 2;
    computeFuture(future, run);
    if (impliedRate) {
        // rateInUse went in as the input rate and comes back as the implied one; a result of 0.62
        // would be stored as 0.5.
        future.interestRate = std::clamp(run.rateInUse, lowestRate, highestRate);
        future.computeMode = 1;
        c.state.redrawSelector = true;
    }
}

void computeWhatIf(AnalysisContext c) {
    FutureRecord& future = c.securities.currentFuture();
    FutureRun& run = c.securities.futureRun;
    future.whatIf = 1;
    const double life = future.remainingLife - future.shorteningWeeks / 52.0;
    // 26 weeks off a life of 0.25 would give -0.25, so the run gets 0 instead.
    future.effectiveLife = life < 0 ? 0 : life;
    // The what-if rate goes into the run only, so interestRate keeps the user's input.
    run.rateInUse = future.whatIfRate;
    computeFuture(future, run);
}

// Brings the what-if values back in line with the inputs: full life, no shortening and the input
// rate.
void restoreWhatIf(AnalysisContext c) {
    FutureRecord& future = c.securities.currentFuture();
    future.effectiveLife = future.remainingLife;
    future.shorteningWeeks = 0;
    future.whatIfRate = future.interestRate;
}

void quitDeclined(Securities& s) {
    s.currentFuture().whatIf = 0;
}

// Entries are matched to the members of ScreenBehaviour by position, so their order must follow
// that struct. The first returns a reference, through which the shared screen can change the slot.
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
        // The current slot's record is itself the target of the load; the result tells the screen
        // whether it was read.
        return loadFuture(c.shell, c.securities.currentFuture(), c.securities.today.todayYear);
    },
    [](AnalysisContext c) { printAnalysis(c, Module::futures); },
};

} // namespace

const ScreenBehaviour& futureBehaviour() {
    return behaviourTable;
}

void futureScreen(AnalysisContext context) {
    // The temporary screen object lives until run returns.
    AnalysisScreen(context, futureLayout(), behaviourTable).run();
}

} // namespace tarvolix
