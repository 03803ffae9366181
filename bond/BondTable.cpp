/*
 * Shows a bond's value against its yield, as 21 scrolling rows on the left and a curve on the
 * right. Both parts read the bond's priceTable, where index j stands for a yield of j / 10 per
 * cent. The position of the rows lives in the record as tableStart: drawContents sets it, scroll
 * moves it, and showBondTableRows brings it into range before reading the table.
 */
#include "base/FormatNumber.h"
#include "bond/BondScreen.h"
#include "model/Securities.h"
#include "output/PrintDialog.h"
#include "panels/TableSheet.h"
#include "ui/Shell.h"

#include <algorithm>

namespace tarvolix {

namespace {

// The curve: 1.6 pixels per table step of 0.1 points of yield, 1.325 pixels per per cent of the
// redemption. The axis labels stand 1.3 pixels per per cent apart.
constexpr double graphScaleX = 1.6;
// At 200 % of the redemption the curve rises 265 pixels, from y 310 to y 45, the top of the
// clipping area.
constexpr double graphScaleY = 1.325;

// Holds a reference to the current bond, so scrolling writes to the record itself. The slot is
// picked once, when the sheet is constructed.
class BondTableSheet : public TableSheet {
  public:
    explicit BondTableSheet(AnalysisContext context)
        : TableSheet(context.shell, ClickPause::none, [context] { printAnalysis(context, Module::bonds); }),
          bond(context.securities.currentBond()) {}

  protected:
    void drawContents() override;
    void drawRows() override { showBondTableRows(shell, bond); }
    void scroll(int direction) override {
        // No bounds are checked here. A step from 280 to 281 is taken back by the clamp in
        // showBondTableRows, so the rows must be drawn through that function.
        bond.tableStart = static_cast<int16_t>(bond.tableStart + direction);
    }

  private:
    void drawBasis();
    void drawAxes();
    void drawCurve();

    BondRecord& bond;
};

void BondTableSheet::drawBasis() {
    Canvas& canvas = shell.canvas;
    const auto& messages = shell.texts.messages;
    const bool whatIf = bond.whatIf == 1;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(whatIf ? red : black);
    canvas.setTextBackground(white);
    canvas.drawText(350, 352, messages[Message::basis]);
    if (whatIf) {
        canvas.drawText(350, 337, messages[Message::whatIfCalculations]);
        canvas.drawText(
            420, 352, messages[Message::remainingLife] + shortenedLifeText(bond) + messages[Message::years]);
    } else {
        canvas.drawText(420, 352,
                        messages[Message::remainingLife] + formatNumber(bond.remainingLife, 7, 3) +
                            messages[Message::years]);
    }
}

void BondTableSheet::drawAxes() {
    Canvas& canvas = shell.canvas;
    canvas.setColour(black);
    canvas.setLineWidth(5);
    canvas.drawLine(310, 52, 310, 310);
    canvas.drawLine(310, 310, 628, 310);
    canvas.setLineWidth(1);

    canvas.selectFont(FontRole::Tiny);
    canvas.setTextBackground(white);
    canvas.drawText(438, 327, shell.texts.bondTexts[BondText::yieldToMaturity]);
    canvas.drawText(317, 47, shell.texts.bondTexts[BondText::bondValueAsPercent]);
    canvas.drawText(20, 338, shell.texts.messages[Message::scrollHint]);
    // Each step is 2 points of yield across and 20 % of the redemption up. For k = 5 the marks
    // stand at x 470 with the label 10 and at y 180 with the label 100. The 32 pixels per 2 points
    // match graphScaleX, 1.6 pixels for each 0.1.
    for (int k = 1; k <= 10; ++k) {
        canvas.drawLine(310 + 32 * k, 312, 310 + 32 * k, 316);
        canvas.drawText(292 + 32 * k, 317, formatNumber(2 * k, 5, 0));
        canvas.drawLine(303, 310 - 26 * k, 310, 310 - 26 * k);
        canvas.drawText(270, 307 - 26 * k, formatNumber(20 * k, 5, 0));
    }
    canvas.selectFont(FontRole::Standard);
}

// The bond's value against the yield from 0.1 % to 20 %, clipped to the area right of and above
// the axes.
void BondTableSheet::drawCurve() {
    Canvas& canvas = shell.canvas;
    canvas.clipTo(313, 45, 317, 263);
    canvas.setColour(red);
    canvas.setLineWidth(1);
    // The pen starts at the origin, so the first line only leads to x 311. It lies left of the
    // clipping area and does not show as a rise along the axis.
    int penX = 310;
    int penY = 310;
    for (int j = 1; j <= 200; ++j) {
        // Prices are stored in hundredths, so dividing by the redemption gives per cent directly.
        // A price of 95.00 is stored as 9500; with a redemption of 100 that is 95 %, or 125.875
        // pixels, and y becomes 184. The redemption must not be 0.
        const auto x = static_cast<int>(j * graphScaleX + 310);
        const auto y =
            static_cast<int>(310 - bond.priceTable[static_cast<size_t>(j)] / bond.redemption * graphScaleY);
        canvas.drawLine(penX, penY, x, y);
        penX = x;
        penY = y;
    }
    canvas.unclip();
}

// The table opens one point below the current rate or yield, so that they stand in its middle.
void BondTableSheet::drawContents() {
    drawBasis();
    drawAxes();
    drawCurve();
    // For a rate of 6.5 % the start is 55, and the middle row, k = 10, reads index 65.
    bond.tableStart = static_cast<int16_t>(bondTableStart(bond));
}

} // namespace

void showBondTableRows(Shell& shell, BondRecord& bond) {
    // The last row reads index tableStart + 20, so 280 ends the table at index 300, a yield of
    // 30.0 %. Writing the clamped value back stops scrolling past an end from adding up.
    bond.tableStart = static_cast<int16_t>(std::clamp<int>(bond.tableStart, 1, 280));
    Canvas& canvas = shell.canvas;
    const BondPriceTable& table = bond.priceTable;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(black);
    canvas.setTextBackground(white);
    for (int k = 0; k <= 20; ++k) {
        const int j = bond.tableStart + k;
        // Rows run upwards: the lowest yield stands at y 321 and the highest at y 41.
        const int y = 321 - 14 * k;
        canvas.drawText(2, y, formatNumber(j / 10.0, 6, 1));
        canvas.drawText(68, y, formatNumber(table[static_cast<size_t>(j)] / 100.0, 10, 2));
        if (const auto figures = bondRowFigures(bond, j)) {
            canvas.drawText(165, y, formatNumber(figures->vola, 6, 2));
            canvas.drawText(228, y, formatNumber(figures->duration, 6, 2));
        } else {
            // A yield without figures gets blanks across both columns, or those of the previous
            // scroll position would remain.
            canvas.drawText(165, y, std::string(28, ' '));
        }
    }
}

void bondTableScreen(AnalysisContext context) {
    BondTableSheet(context).run();
}

} // namespace tarvolix
