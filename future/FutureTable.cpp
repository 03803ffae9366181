/*
 * Shows the price table of the current future as a scrolling sheet of 21 rows, one for every 10
 * currency units of the spot price, beside the life and rate it rests on. The contents must be
 * drawn before the rows, because that step also chooses the row to open with. From then on
 * scrolling only moves tableStart in the record, and the row drawing brings it into range and
 * prints from it.
 */
#include "base/FormatNumber.h"
#include "future/FutureScreen.h"
#include "model/Securities.h"
#include "output/PrintDialog.h"
#include "panels/TableSheet.h"
#include "ui/Shell.h"

#include <algorithm>
#include <cmath>

namespace tarvolix {

namespace {

class FutureTableSheet : public TableSheet {
  public:
    // The print action captures the context by value, so it stays usable after the constructor has
    // returned. The future is bound once: the sheet stays with the slot that was current when it
    // opened.
    explicit FutureTableSheet(AnalysisContext context)
        : TableSheet(context.shell, ClickPause::none, [context] { printAnalysis(context, Module::futures); }),
          future(context.securities.currentFuture()) {}

  protected:
    void drawContents() override;
    void drawRows() override { showFutureTableRows(shell, future); }
    void scroll(int direction) override {
        // Not checked here, since the row drawing clamps the start before using it: a step of 1
        // from 980 gives 981, which is drawn as 980 again.
        future.tableStart = static_cast<int16_t>(future.tableStart + direction);
    }

  private:
    FutureRecord& future;
};

// The basis of the table, black after a normal run and red after a what-if run; the table opens
// 100 currency units below the spot price.
void FutureTableSheet::drawContents() {
    Canvas& canvas = shell.canvas;
    const auto& messages = shell.texts.messages;
    canvas.selectFont(FontRole::Tiny);
    canvas.setColour(black);
    canvas.setTextBackground(white);
    canvas.drawText(20, 337, messages[Message::scrollHint]);
    canvas.selectFont(FontRole::Standard);

    const bool whatIf = future.whatIf == 1;
    // Holds for all the basis texts and figures below, so it is set before the first of them.
    canvas.setColour(whatIf ? red : black);
    if (whatIf)
        canvas.drawText(342, 84, messages[Message::whatIfCalculations]);
    canvas.drawText(342, 100, messages[Message::basis]);
    canvas.drawText(404, 100, messages[Message::remainingLife]);
    canvas.drawText(585, 100, messages[Message::years]);
    canvas.drawText(404, 116, messages[Message::interest]);
    canvas.drawText(585, 116, " %");
    // The figures must match the run that filled the table: expected rate and shortened life after
    // a what-if, interest rate and remaining life otherwise. Rates are fractions, so 0.06 shows as
    // 6.0.
    if (whatIf) {
        const double life = shortenedLife(future.remainingLife, future.shorteningWeeks);
        canvas.drawText(525, 116, formatNumber(future.whatIfRate * 100, 5, 1));
        canvas.drawText(525, 100, life > 0 ? formatNumber(life, 7, 3) + "  " : "    0.000");
    } else {
        canvas.drawText(525, 100, formatNumber(future.remainingLife, 7, 3));
        canvas.drawText(525, 116, formatNumber(future.interestRate * 100, 5, 1));
    }
    // Overwrites the position scrolled to earlier, so each opening starts near the spot price
    // again.
    future.tableStart = static_cast<int16_t>(futureTableStart(future));
}

} // namespace

void showFutureTableRows(Shell& shell, FutureRecord& future) {
    // The upper bound keeps the top row, 20 above the start, at row 1000 or below.
    future.tableStart = static_cast<int16_t>(std::clamp<int>(future.tableStart, 1, 980));
    Canvas& canvas = shell.canvas;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(black);
    canvas.setTextBackground(white);
    for (int k = 0; k <= 20; ++k) {
        const int j = future.tableStart + k;
        // Rows rise from the bottom: a start of 90 puts 900.0 at y 321 and 1100.0 at y 41.
        const int y = 321 - 14 * k;
        canvas.drawText(4, y, formatNumber(10.0 * j, 7, 1));
        canvas.drawText(80, y, formatNumber(futureRowPrice(future, j), 7, 1));
        canvas.drawText(160, y, formatNumber(futureRowNet(future, j), 7, 1));
    }
}

void futureTableScreen(AnalysisContext context) {
    FutureTableSheet(context).run();
}

} // namespace tarvolix
