/*
 * Draws the full-page view of an option's value table: a column of 21 rows on the left, a graph of
 * warrant value against underlying price on the right, and the basis of the calculation below.
 * TableSheet runs the page and calls the overridden methods to draw and scroll. Row numbers link
 * the parts: row k stands for the underlying price 10 k, and the record's tableBound K sets the
 * scale of both axes. The scroll position is kept in the record, and drawWarrantTable brings it
 * into range before it lists the rows.
 */
#include "warrant/WarrantTablePage.h"

#include "base/FormatNumber.h"
#include "model/Securities.h"
#include "output/PrintDialog.h"
#include "panels/TableSheet.h"
#include "ui/Toolkit.h"

#include <cmath>

namespace tarvolix {

namespace {

class WarrantTablePage : public TableSheet {
  public:
    // The print callback captures the context by value because the parameter is gone once the
    // constructor returns. The record is bound once, so the page stays with the option it was
    // opened for.
    explicit WarrantTablePage(AnalysisContext context)
        : TableSheet(context.shell, ClickPause::after,
                     [context] { printAnalysis(context, Module::warrants); }),
          record(context.securities.currentOption()) {}

  protected:
    void drawContents() override;
    void drawRows() override { drawWarrantTable(shell, record); }
    // The new position is not checked here. With K = 100, a step from 80 to 81 is set back to 80
    // by drawWarrantTable.
    void scroll(int direction) override {
        record.firstTableRow = static_cast<int16_t>(record.firstTableRow + direction);
    }

  private:
    void drawBasis();
    void drawAxes();
    void drawGraph();

    OptionRecord& record;
};

void WarrantTablePage::drawBasis() {
    Canvas& canvas = shell.canvas;
    const TextCatalogue& texts = shell.texts;
    // The mode of the last run decides which inputs are quoted, because the value table holds the
    // results of that run. A what-if basis stands out in red.
    const bool whatIf = record.valuationMode == 1;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(whatIf ? red : black);
    canvas.setTextBackground(white);
    canvas.drawText(350, 352, texts.messages[Message::basis]);
    canvas.drawText(420, 352, texts.messages[Message::interestRate]);
    canvas.drawText(420, 367, texts.messages[Message::optionVolatility]);
    canvas.drawText(420, 382, texts.messages[Message::remainingLife]);
    if (whatIf) {
        canvas.drawText(350, 337, texts.messages[Message::whatIfCalculations]);
        canvas.drawText(520, 352, formatNumber(record.whatIfInterestRate, 6, 1) + " %");
        canvas.drawText(520, 367, formatNumber(record.whatIfVolatility, 4, 0) + "  %");
        // A what-if run leaves remainingLife alone, so the life it used has to come from
        // shortenedLife.
        canvas.drawText(520, 382, formatNumber(record.shortenedLife, 8, 3) + texts.messages[Message::years]);
    } else {
        canvas.drawText(520, 352, formatNumber(record.interestRate, 6, 1) + " %");
        canvas.drawText(520, 367, formatNumber(record.impliedVolatility, 4, 0) + "  %");
        canvas.drawText(520, 382, formatNumber(record.remainingLife, 8, 3) + texts.messages[Message::years]);
    }
}

void WarrantTablePage::drawAxes() {
    Canvas& canvas = shell.canvas;
    const int K = record.tableBound;
    canvas.setColour(black);
    canvas.setLineWidth(5);
    canvas.drawLine(310, 47, 310, 310);
    canvas.drawLine(310, 310, 628, 310);
    canvas.setLineWidth(1);

    canvas.selectFont(FontRole::Tiny);
    canvas.setTextBackground(white);
    canvas.drawText(438, 327, shell.texts.warrantTexts[WarrantText::underlyingEquityPrice]);
    canvas.drawText(320, 44, shell.texts.warrantTexts[WarrantText::warrantTheoreticalValue]);
    canvas.drawText(20, 338, shell.texts.messages[Message::scrollHint]);
    for (int j = 1; j <= 5; ++j) {
        // An axis covers prices up to 10 K in five parts, so a mark is worth 2 K. With K = 100 the
        // third mark reads 600 and stands at x 310 + 192 = 502, where drawGraph puts row 60. Both
        // axes have the same range and share the label.
        const std::string label = formatNumber(2.0 * K * j, 5, 0);
        canvas.drawLine(310 + 64 * j, 312, 310 + 64 * j, 316);
        canvas.drawText(292 + 64 * j, 317, label);
        canvas.drawLine(303, 310 - 53 * j, 310, 310 - 53 * j);
        canvas.drawText(277, 307 - 53 * j, label);
    }
}

// The value table as a red line over the price axis, clipped to the area right of and above
// the axes.
void WarrantTablePage::drawGraph() {
    Canvas& canvas = shell.canvas;
    const int K = record.tableBound;
    // K must not be 0 here; drawContents sees to that before the call. The floating constant keeps
    // the fraction of the scale.
    const double sx = 320.0 / K;
    const double sy = 265.0 / K;
    canvas.selectFont(FontRole::Standard);
    // A warrant value above 10 K would run off the top: with K = 100, an entry of 20000 gives y =
    // 310 - 530 = -220.
    canvas.clipTo(313, 45, 317, 263);
    canvas.setColour(red);
    canvas.setLineWidth(1);
    int penX = 310;
    int penY = 310;
    // K is itself a valid row, so the loop includes it.
    for (int k = 0; k <= K; ++k) {
        const auto x = static_cast<int>(310 + k * sx);
        // Entries are in tenths and a scale step is 10 units of currency, hence the division by
        // 100. With K = 100, an entry of 6000 is a value of 600 and lands at y = 310 - 159 = 151.
        const auto y = static_cast<int>(310 - record.valueTable[static_cast<size_t>(k)] / 100.0 * sy);
        canvas.drawLine(penX, penY, x, y);
        penX = x;
        penY = y;
    }
    // Clipping is canvas state and would otherwise cut off what is drawn later outside the graph.
    canvas.unclip();
}

void WarrantTablePage::drawContents() {
    drawBasis();
    // A record that was never valued has bound 0, which would make the scales divide by zero. The
    // replacement is stored in the record, so the rows use it too; an empty table then gives a
    // flat line.
    if (record.tableBound == 0)
        record.tableBound = 100;
    drawAxes();
    drawGraph();
    // Opening the page replaces any scroll position left in the record.
    record.firstTableRow = static_cast<int16_t>(openingTableRow(record));
}

} // namespace

void drawWarrantTable(Shell& shell, OptionRecord& record) {
    const int K = record.tableBound;
    // The upper limit is applied first because K - 20 is negative for a small K; the second test
    // then lifts it to 0. With K = 100 the last position is 80, which lists rows 80 to 100.
    if (record.firstTableRow > K - 20)
        record.firstTableRow = static_cast<int16_t>(K - 20);
    if (record.firstTableRow < 0)
        record.firstTableRow = 0;
    Canvas& canvas = shell.canvas;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(black);
    canvas.setTextBackground(white);
    for (int j = 0; j <= 20; ++j) {
        // Rows are listed upwards, so prices rise like the graph's axis: the first row stands at y
        // 321 and the last at y 41.
        const int y = 321 - 14 * j;
        int k = record.firstTableRow + j;
        // Row 0, the price of zero, is not listed; its line shows row 1.
        if (k <= 0)
            k = 1;
        canvas.drawText(4, y, formatNumber(10.0 * k, 7, 1));
        // The table holds tenths, so an entry of 1234 is shown as 123.4.
        canvas.drawText(68, y, formatNumber(record.valueTable[static_cast<size_t>(k)] / 10.0, 7, 1));
        canvas.drawText(140, y, formatNumber(rowNet(record, k), 7, 1));
        canvas.drawText(218, y, formatNumber(rowDelta(record, k), 5, 2));
    }
}

void warrantTablePage(AnalysisContext context) {
    WarrantTablePage(context).run();
}

} // namespace tarvolix
