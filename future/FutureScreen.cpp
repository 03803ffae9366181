#include "future/FutureScreen.h"

#include "base/FormatNumber.h"
#include "future/FutureFields.h"
#include "panels/AnalysisState.h"
#include "panels/ComputeSelector.h"
#include "panels/Securities.h"
#include "ui/Shell.h"

#include <algorithm>

namespace tarvolix {

namespace {

constexpr LayoutBox boxes[] = {
    {{0, 0, 637, 19}, lightGrey},                              // title row 1
    {{0, 20, 637, 38}, black},                                 // title row 2
    {{0, 59, 329, 399}, black, true, {0, 60, 330, 399}},       // input box
    {{410, 254, 637, 399}, black, true, {411, 255, 637, 399}}, // what-if box
};

constexpr TextRef F(int index) {
    return {TextArray::futureTexts, index};
}
constexpr TextRef M(int index) {
    return {TextArray::messages, index};
}
constexpr FontRole tiny = FontRole::Tiny;
constexpr FontRole standard = FontRole::Standard;

constexpr Label labels[] = {
    {292, 21, M(29), standard, yellow, black},
    {420, 21, M(29), standard, yellow, black},
    {2, 1, F(2), standard, darkRed, lightGrey},
    {2, 62, F(1)},
    {415, 257, M(7)},
    {1, 95, M(38)},
    {168, 95, M(39)},
    {2, 130, M(36)},
    {3, 165, F(4)},
    {3, 199, M(32)},
    {2, 265, M(8)},
    {2, 317, M(9)},
    {415, 280, M(10)},
    {415, 310, M(44)},
    {591, 310, M(11)},
    // The small captions.
    {3, 78, M(12), tiny},
    {3, 148, F(7), tiny},
    {3, 183, F(8), tiny},
    {3, 252, F(9), tiny},
    {3, 283, F(10), tiny},
    {3, 292, F(11), tiny},
    {166, 113, M(16), tiny},
    {90, 354, M(13), tiny},
    {3, 335, M(14), tiny},
    {3, 344, M(15), tiny},
    {416, 298, M(21), tiny},
    {416, 328, M(20), tiny},
};

constexpr ComputeSelector selector{M(37), 248, M(26), F(12)};

// The interest rate field holds rates from -50 % to 50 %.
constexpr double lowestRate = -0.5;
constexpr double highestRate = 0.5;

// The hint under the rate's label belongs to mode 1 only.
void showRateHint(Shell& shell, bool fairValue) {
    Canvas& canvas = shell.canvas;
    canvas.selectFont(FontRole::Tiny);
    canvas.setColour(darkRed);
    canvas.setTextBackground(white);
    canvas.drawText(2, 252, fairValue ? shell.texts.futureTexts[9] : std::string(80, ' '));
    canvas.selectFont(FontRole::Standard);
}

void showTitleRow(Shell& shell, const FutureRecord& future) {
    Canvas& canvas = shell.canvas;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(yellow);
    canvas.setTextBackground(black);
    canvas.drawText(4, 21, formatNumber(future.spotPrice, 7, 1) + "  ");
    canvas.drawText(80, 21, formatNumber(future.futurePrice, 7, 1) + "  ");
    canvas.drawText(160, 21, formatNumber(-future.expenses, 7, 1) + "  ");
    canvas.drawText(225, 21, formatNumber(future.remainingLife, 8, 3) + "  ");
    const double weeks = future.shorteningWeeks / 52.0;
    canvas.drawText(350, 21,
                    weeks < future.remainingLife ? formatNumber(future.remainingLife - weeks, 8, 3) + "  "
                                                 : "    00.000");
    canvas.drawText(540, 21, std::string(25, ' '));
    canvas.drawText(540, 21, future.name);
}

} // namespace

const ScreenLayout& futureLayout() {
    static const ScreenLayout layout{Module::futures,      blue, boxes, labels, futureInputFields(),
                                     futureWhatIfFields(), {}};
    return layout;
}

void showFutureResults(AnalysisContext context) {
    Shell& shell = context.shell;
    Canvas& canvas = shell.canvas;
    FutureRecord& future = context.securities.currentFuture();
    if (context.state.redrawSelector) {
        const bool fairValue = future.computeMode == 1;
        drawComputeSelector(shell, selector, fairValue);
        showRateHint(shell, fairValue);
        context.state.redrawSelector = false;
    }
    canvas.setFill(solidFill);
    showFieldValues(canvas, context.securities, futureWhatIfFields());
    showFieldValues(canvas, context.securities, futureInputFields());
    canvas.setColour(black);
    canvas.setTextBackground(white);
    canvas.drawText(92, 95, todayText(context.securities.today));
    canvas.drawText(215, 95, std::string(28, ' '));
    canvas.drawText(215, 95, future.name);
    showTitleRow(shell, future);
    canvas.setColour(darkRed);
    canvas.setTextBackground(lightGrey);
    canvas.drawText(540, 1, todayText(context.securities.today));
}

FutureScreen::FutureScreen(AnalysisContext context) : AnalysisScreen(context, futureLayout()) {}

uint8_t& FutureScreen::currentSlot() {
    return securities.currentFutureSlot;
}

// Every round of the loop measures the life afresh from the maturity date.
void FutureScreen::showResults() {
    futureRemainingLife(securities.currentFuture(), securities.today);
    showFutureResults({shell, state, securities});
}

// A normal run forgets the shortening, unless the what-if GO asked for it and follows. In mode 2
// the implied rate becomes the input, and the next GO computes the future price from it; a rate
// the search left beyond the field's limits is kept at the nearer limit.
void FutureScreen::computeNormal() {
    FutureRecord& future = securities.currentFuture();
    FutureRun& run = securities.futureRun;
    future.effectiveLife = future.remainingLife;
    run.rateInUse = future.interestRate;
    if (state.inputsChanged < 2)
        future.shorteningWeeks = 0;
    future.whatIf = 0;
    const bool impliedRate = future.computeMode == 2;
    computeFuture(future, run);
    if (impliedRate) {
        future.interestRate = std::clamp(run.rateInUse, lowestRate, highestRate);
        future.computeMode = 1;
        state.redrawSelector = true;
    }
}

void FutureScreen::computeWhatIf() {
    FutureRecord& future = securities.currentFuture();
    FutureRun& run = securities.futureRun;
    future.whatIf = 1;
    const double life = future.remainingLife - future.shorteningWeeks / 52.0;
    future.effectiveLife = life < 0 ? 0 : life;
    run.rateInUse = future.whatIfRate;
    computeFuture(future, run);
}

void FutureScreen::restoreWhatIf() {
    FutureRecord& future = securities.currentFuture();
    future.effectiveLife = future.remainingLife;
    future.shorteningWeeks = 0;
    future.whatIfRate = future.interestRate;
}

void FutureScreen::quitDeclined() {
    securities.currentFuture().whatIf = 0;
}

void FutureScreen::openTableSheet() {
    futureTableScreen({shell, state, securities});
}

void futureScreen(AnalysisContext context) {
    FutureScreen(context).run();
}

} // namespace tarvolix
