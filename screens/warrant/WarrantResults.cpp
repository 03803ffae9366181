/*
 * Draws the figures of the current option record on the warrant screen. Nothing is stored here:
 * record() looks the record up again for each part. showWarrantResults sets font and colours for
 * the parts that follow it, then draws results box, title band, input values and date in turn.
 * restoreWhatIf changes the what-if inputs first and ends in that same redraw.
 */
#include "screens/warrant/WarrantResults.h"

#include "base/FormatNumber.h"
#include "screens/frame/AnalysisState.h"
#include "model/Securities.h"
#include "ui/Toolkit.h"
#include "screens/warrant/WarrantFields.h"

#include <array>
#include <cstddef>

namespace tarvolix {

namespace {

// A blank is half a figure's place wide, so 18 blanks span nine places: six for a call's premium
// figure and three for its percent sign and blanks.
const std::string putBlanks(18, ' ');

} // namespace

// Looked up on every call, so a change of slot shows at the next drawing.
OptionRecord& WarrantResults::record() {
    return securities.currentOption();
}

void WarrantResults::showTypeButtons() {
    Canvas& canvas = shell.canvas;
    canvas.setLineWidth(1);
    canvas.selectFont(FontRole::Standard);
    for (const OptionTypeButton& button : optionTypeButtons)
        button.face.draw(canvas, shell.texts.warrantTexts[button.text],
                         record().optionType == button.type);
}

void WarrantResults::showResultsBox() {
    Canvas& canvas = shell.canvas;
    const OptionRecord& r = record();
    using Box = WarrantResultsBox;
    showFittedFigure(canvas, Box::life, Box::lifeY, r.remainingLife);
    showFittedFigure(canvas, Box::volatility, Box::volatilityY, r.impliedVolatility);
    showFittedFigure(canvas, Box::yield, Box::yieldY, yieldPercent(r));
    showFittedFigure(canvas, Box::interest, Box::interestY, yearlyInterest(r));
    showFittedFigure(canvas, Box::loss, Box::lossY, yearlyLoss(r), " ");
}

void WarrantResults::showTitleBand() {
    using Column = WarrantTitleColumns;
    Canvas& canvas = shell.canvas;
    const OptionRecord& r = record();
    showTitleFigure(canvas, Column::underlying, r.underlyingPrice);
    showTitleFigure(canvas, Column::warrant, r.warrantPrice);
    // Expenses are shown as what they take away: 12.5 in the record stands as -12.5 in the net
    // column.
    showTitleFigure(canvas, Column::net, -r.expenses);
    showTitleFigure(canvas, Column::delta, r.delta);
    showTitleFigure(canvas, Column::vega, r.vega);
    showTitleFigure(canvas, Column::theta, r.theta);
    if (r.optionType == OptionType::call) {
        // Two blanks, a place, cover the last place of a put's wider gearing.
        showTitleFigure(canvas, Column::gearing, gearing(r), "  ");
        showTitleFigure(canvas, Column::premium, premiumPercent(r), " %  ");
        showTitleFigure(canvas, Column::yearlyPremium, yearlyPremiumPercent(r), " %  ");
    } else {
        showTitleFigure(canvas, Column::putGearing, gearing(r));
        // After a change from call to put the call's percentages would stay on the screen; the
        // blanks overwrite them.
        showTitleText(canvas, Column::premium.x, putBlanks);
        showTitleText(canvas, Column::yearlyPremium.x, putBlanks);
    }
    showTitleName(canvas, r.name);
}

void WarrantResults::showInputValues() {
    Canvas& canvas = shell.canvas;
    showFieldValues(canvas, record(), warrantInputFields());
    showFieldValues(canvas, record(), warrantWhatIfFields());
    showDateAndName(canvas, warrantDateAndName, securities.today, record().name);
}

void WarrantResults::showWarrantResults() {
    Canvas& canvas = shell.canvas;
    // The buttons are drawn once per request. Code that changes the option type must set
    // redrawSelector, or the old choice stays lit.
    if (state.redrawSelector) {
        showTypeButtons();
        state.redrawSelector = false;
    }
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(yellow);
    canvas.setTextBackground(black);
    showResultsBox();
    showTitleBand();
    showInputValues();
    showTitleDate(canvas, securities.today);
}

// Runs no valuation and leaves valuationMode alone. With an implied volatility of 30 and a rate of
// 5.0 the what-if box shows 30, 5.0 and a shortening of 0. Volatility and shortening are set in
// both the record and optionRun, so that the box and the run parameters agree.
void WarrantResults::restoreWhatIf() {
    OptionRecord& r = record();
    OptionRunParameters& run = securities.optionRun;
    run.volatility = r.impliedVolatility;
    r.whatIfVolatility = static_cast<int16_t>(r.impliedVolatility);
    r.whatIfInterestRate = r.interestRate;
    r.whatIfShortening = 0;
    run.shortening = 0;
    showWarrantResults();
}

} // namespace tarvolix
