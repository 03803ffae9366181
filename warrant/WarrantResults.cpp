/*
 * Draws the current option record's figures at fixed places on the canvas and, on a restore,
 * resets the what-if inputs. showWarrantResults sets the font and colours that the results box and
 * title band rely on, so those two are drawn right after it has done so. A restore writes both the
 * record and the shared run parameters before it redraws.
 */
#include "warrant/WarrantResults.h"

#include "base/FormatNumber.h"
#include "panels/AnalysisState.h"
#include "model/Securities.h"
#include "ui/Toolkit.h"
#include "warrant/WarrantFields.h"

#include <array>
#include <cstddef>

namespace tarvolix {

namespace {

struct TypeButton {
    int x1;
    int x2;
    int textX;
    std::size_t text;
    uint8_t type;
};

// Left to right as on the screen, not by type code: call is 2, American put 1, European put 3.
constexpr std::array<TypeButton, 3> typeButtons = {{
    {11, 109, 47, WarrantText::call, OptionType::call},
    {121, 219, 142, WarrantText::americanPut, OptionType::americanPut},
    {231, 328, 251, WarrantText::europeanPut, OptionType::europeanPut},
}};

// Laid over the two premium figures when the record is a put, so that those of a call shown before
// do not remain.
const std::string putBlanks(18, ' ');

} // namespace

OptionRecord& WarrantResults::record() {
    return securities.currentOption();
}

void WarrantResults::showTypeButtons() {
    Canvas& canvas = shell.canvas;
    canvas.setLineWidth(1);
    canvas.setFill(solidFill);
    canvas.selectFont(FontRole::Standard);
    for (const TypeButton& button : typeButtons) {
        // Type 0, as in a default record, matches none of the three, so no button counts as
        // chosen.
        drawChoiceFace(canvas, {button.x1, 198, button.x2, 216}, button.textX, 199,
                       shell.texts.warrantTexts[button.text], record().optionType == button.type);
    }
}

// A what-if run leaves remainingLife alone, so the life shown here stays that of the last normal
// run.
void WarrantResults::showResultsBox() {
    Canvas& canvas = shell.canvas;
    const OptionRecord& r = record();
    canvas.drawText(520, 87, formatNumber(r.remainingLife, 9, 3));
    canvas.drawText(520, 117, formatNumber(r.impliedVolatility, 5, 0));
    canvas.drawText(520, 147, formatNumber(yieldPercent(r), 8, 2));
    canvas.drawText(520, 177, formatNumber(yearlyInterest(r), 8, 2));
    canvas.drawText(520, 207, formatNumber(yearlyLoss(r), 8, 2) + " ");
}

void WarrantResults::showTitleBand() {
    Canvas& canvas = shell.canvas;
    const OptionRecord& r = record();
    canvas.drawText(4, 21, formatNumber(r.underlyingPrice, 7, 1));
    canvas.drawText(68, 21, formatNumber(r.warrantPrice, 7, 1));
    // Shown with the sign reversed, as money paid out: expenses of 12.5 appear as -12.5.
    canvas.drawText(140, 21, formatNumber(-r.expenses, 7, 1));
    canvas.drawText(218, 21, formatNumber(r.delta, 5, 2));
    canvas.drawText(263, 21, formatNumber(r.vega, 5, 2));
    canvas.drawText(308, 21, formatNumber(r.theta, 6, 2));
    if (r.optionType == OptionType::call) {
        canvas.drawText(353, 21, formatNumber(gearing(r), 6, 1));
        canvas.drawText(408, 21, formatNumber(premiumPercent(r), 6, 1) + " %  ");
        canvas.drawText(468, 21, formatNumber(yearlyPremiumPercent(r), 6, 1) + " %  ");
    } else {
        canvas.drawText(353, 21, formatNumber(gearing(r), 7, 1));
        canvas.drawText(408, 21, putBlanks);
        canvas.drawText(468, 21, putBlanks);
    }
    // Blanks go first, because a short name drawn over a longer one would leave the old tail
    // standing.
    canvas.drawText(540, 21, std::string(25, ' '));
    canvas.drawText(540, 21, r.name);
}

void WarrantResults::showInputValues() {
    Canvas& canvas = shell.canvas;
    showFieldValues(canvas, securities, warrantInputFields());
    showFieldValues(canvas, securities, warrantWhatIfFields());
    canvas.setColour(black);
    canvas.setTextBackground(white);
    canvas.drawText(92, 95, todayText(securities.today));
    canvas.drawText(216, 165, std::string(28, ' '));
    canvas.drawText(215, 165, record().name);
}

void WarrantResults::showWarrantResults() {
    Canvas& canvas = shell.canvas;
    // The flag is cleared once served, so later refreshes skip the buttons until it is set again.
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
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(darkRed);
    canvas.setTextBackground(lightGrey);
    canvas.drawText(540, 1, todayText(securities.today));
}

void WarrantResults::restoreWhatIf() {
    OptionRecord& r = record();
    OptionRunParameters& run = securities.optionRun;
    // With an implied volatility of 35 and a rate of 4.5, the what-if inputs return to 35, 4.5 and
    // 0 weeks. The run parameters are set too, since valueOption reads volatility and shortening
    // from there. The value table is not recomputed.
    run.volatility = r.impliedVolatility;
    r.whatIfVolatility = static_cast<int16_t>(r.impliedVolatility);
    r.whatIfInterestRate = r.interestRate;
    r.whatIfShortening = 0;
    run.shortening = 0;
    showWarrantResults();
}

} // namespace tarvolix
