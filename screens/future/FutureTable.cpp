/*
 * Shows the future's price and net result for a range of spot prices on a scrollable sheet.
 * futureTableScreen() runs a FutureTableSheet, whose drawContents() writes the basis and sets
 * tableStart; showFutureTableRows() then draws from that row on. A scroll click shifts tableStart
 * by one before the rows are drawn again. The position is kept in the FutureRecord itself, so the
 * sheet and the row drawing share it by reference.
 */
#include "base/FormatNumber.h"
#include "screens/future/FutureScreen.h"
#include "model/Securities.h"
#include "screens/dialogs/PrintDialog.h"
#include "screens/frame/TableSheet.h"
#include "ui/Label.h"
#include "ui/Shell.h"

#include <algorithm>
#include <cmath>

namespace tarvolix {

namespace {

constexpr Label scrollHint{20, 337, messageText(Message::scrollHint), FontRole::Tiny, black};

// The basis of the table: the life and the rate of the run it shows.
constexpr int basisValueX = 525;
constexpr int lifeY = 100;
constexpr int rateY = 116;
constexpr Label whatIfHeading{342, 84, messageText(Message::whatIfCalculations)};
constexpr Label basisLabels[] = {
    {342, lifeY, messageText(Message::basis)},
    {404, lifeY, messageText(Message::remainingLife)},
    {585, lifeY, messageText(Message::years)},
    {404, rateY, messageText(Message::interest)},
    {585, rateY, {}, FontRole::Standard, darkRed, white, " %"},
};

class FutureTableSheet : public TableSheet {
  public:
    // The callback captures the context by copy because the sheet keeps it after this
    // constructor's parameter is gone.
    explicit FutureTableSheet(AnalysisContext context)
        : TableSheet(context.shell, ClickPause::none, [context] { printAnalysis(context, Module::futures); }),
          future(context.securities.currentFuture()) {}

  protected:
    void drawContents() override;
    void drawRows() override { showFutureTableRows(shell, future); }
    void scroll(int direction) override {
        // May step to 0 or 981 for a moment; the row drawing that follows clamps it.
        future.tableStart = static_cast<int16_t>(future.tableStart + direction);
    }

  private:
    FutureRecord& future;
};

// The basis of the table, black after a normal run and red after a what-if run; the table opens
// 100 currency units below the spot price.
void FutureTableSheet::drawContents() {
    Canvas& canvas = shell.canvas;
    drawLabel(canvas, shell.texts, scrollHint);

    const bool whatIf = future.whatIf == 1;
    const int colour = whatIf ? red : black;
    if (whatIf)
        drawLabel(canvas, shell.texts, whatIfHeading, colour);
    drawLabels(canvas, shell.texts, basisLabels, colour);
    if (whatIf) {
        const double life = shortenedLife(future.remainingLife, future.shorteningWeeks);
        canvas.replaceText(basisValueX, rateY, formatNumber(future.whatIfRate * 100, 5, 1));
        // The fixed zero has nine characters, as many as a life of width 7 with its two blanks.
        canvas.replaceText(basisValueX, lifeY, life > 0 ? formatNumber(life, 7, 3) + "  " : "    0.000");
    } else {
        canvas.replaceText(basisValueX, lifeY, formatNumber(future.remainingLife, 7, 3));
        canvas.replaceText(basisValueX, rateY, formatNumber(future.interestRate * 100, 5, 1));
    }
    // Must be set here, since run() calls drawContents() before drawRows(); an earlier scroll
    // position is overwritten at each opening.
    future.tableStart = static_cast<int16_t>(futureTableStart(future));
}

} // namespace

// The rows stand under the title row's first three columns and write their figures alike.
void showFutureTableRows(Shell& shell, FutureRecord& future) {
    using Column = FutureTitleColumns;
    // The upper limit of 980 lets the last of the 21 rows reach j = 1000, a spot price of 10000;
    // the lower limit of 1 starts the table at 10.
    future.tableStart = static_cast<int16_t>(std::clamp<int>(future.tableStart, 1, 980));
    Canvas& canvas = shell.canvas;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(black);
    canvas.setTextBackground(white);
    for (int k = 0; k <= 20; ++k) {
        const int j = future.tableStart + k;
        // Rows run upwards: k = 0 stands at y 321 and k = 20 at y 41, so the lowest price is at
        // the bottom.
        const int y = 321 - 14 * k;
        canvas.replaceText(Column::spot.x, y, Column::spot.text(10.0 * j));
        canvas.replaceText(Column::future.x, y, Column::future.text(futureRowPrice(future, j)));
        canvas.replaceText(Column::net.x, y, Column::net.text(futureRowNet(future, j)));
    }
}

void futureTableScreen(AnalysisContext context) {
    FutureTableSheet(context).run();
}

} // namespace tarvolix
