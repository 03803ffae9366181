#include "base/FormatNumber.h"
#include "screens/bond/BondScreen.h"
#include "model/Securities.h"
#include "screens/dialogs/PrintDialog.h"
#include "screens/frame/TableSheet.h"
#include "ui/Label.h"
#include "ui/Shell.h"

#include <algorithm>

namespace tarvolix {

namespace {

// The curve: 1.6 pixels per table step of 0.1 points of yield, 1.325 pixels per per cent of the
// redemption. The axis labels stand 1.3 pixels per per cent apart.
constexpr double graphScaleX = 1.6;
constexpr double graphScaleY = 1.325;

// The basis of the table: the life of the run it shows.
constexpr Label basisLabel{350, 352, messageText(Message::basis)};
constexpr Label whatIfHeading{350, 337, messageText(Message::whatIfCalculations)};
constexpr int lifeX = 420;

constexpr Label axisLabels[] = {
    {438, 327, bondText(BondText::yieldToMaturity), FontRole::Tiny, black},
    {317, 47, bondText(BondText::bondValueAsPercent), FontRole::Tiny, black},
    {20, 338, messageText(Message::scrollHint), FontRole::Tiny, black},
};

class BondTableSheet : public TableSheet {
  public:
    explicit BondTableSheet(AnalysisContext context)
        : TableSheet(context.shell, ClickPause::none, [context] { printAnalysis(context, Module::bonds); }),
          bond(context.securities.currentBond()) {}

  protected:
    void drawContents() override;
    void drawRows() override { showBondTableRows(shell, bond); }
    void scroll(int direction) override {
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
    const int colour = whatIf ? red : black;
    drawLabel(canvas, shell.texts, basisLabel, colour);
    if (whatIf) {
        drawLabel(canvas, shell.texts, whatIfHeading, colour);
        canvas.drawText(lifeX, basisLabel.y,
                        messages[Message::remainingLife] + lifeText(bond.valuedTableLife) +
                            messages[Message::years]);
    } else {
        // The life the rows were computed at; before any GO, the life the sheet computes them at.
        const double life = bond.valuedMode != BondComputeMode::none ? bond.valuedTableLife : bond.remainingLife;
        canvas.drawText(lifeX, basisLabel.y,
                        messages[Message::remainingLife] + formatNumber(life, 7, 3) + messages[Message::years]);
    }
}

void BondTableSheet::drawAxes() {
    Canvas& canvas = shell.canvas;
    canvas.setColour(black);
    canvas.setLineWidth(5);
    canvas.drawLine(310, 52, 310, 310);
    canvas.drawLine(310, 310, 628, 310);
    canvas.setLineWidth(1);

    drawLabels(canvas, shell.texts, axisLabels);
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
    int penX = 310;
    int penY = 310;
    for (int j = 1; j <= 200; ++j) {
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
    bond.tableStart = static_cast<int16_t>(bondTableStart(bond));
}

} // namespace

// The rows stand under the title rows' first four columns; the rate in steps of 0.1 points.
void showBondTableRows(Shell& shell, BondRecord& bond) {
    using Column = BondTitleColumns;
    bond.tableStart = static_cast<int16_t>(std::clamp<int>(bond.tableStart, 1, 280));
    Canvas& canvas = shell.canvas;
    const BondPriceTable& table = bond.priceTable;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(black);
    canvas.setTextBackground(white);
    for (int k = 0; k <= 20; ++k) {
        const int j = bond.tableStart + k;
        const int y = 321 - 14 * k;
        canvas.replaceText(Column::rate.x, y, formatNumber(j / 10.0, 6, 1));
        canvas.replaceText(Column::price.x, y, Column::price.text(table[static_cast<size_t>(j)] / 100.0));
        if (const auto figures = bondRowFigures(bond, j)) {
            canvas.replaceText(Column::vola.x, y, Column::vola.text(figures->vola));
            canvas.replaceText(Column::duration.x, y, Column::duration.text(figures->duration));
        } else {
            canvas.drawText(Column::vola.x, y, std::string(28, ' '));
        }
    }
}

void bondTableScreen(AnalysisContext context) {
    BondTableSheet(context).run();
}

} // namespace tarvolix
