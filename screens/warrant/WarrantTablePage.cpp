/*
 * Shows the current option's value table twice: as a red graph over the axes and as 21 rows of
 * figures that scroll. WarrantTablePage supplies the drawing and scrolling steps to TableSheet.
 * drawContents settles the table bound and the opening row, on which the axes, the graph and the
 * rows depend. drawWarrantTable brings the first row back into range, so scroll can step without a
 * check.
 */
#include "screens/warrant/WarrantTablePage.h"

#include "base/FormatNumber.h"
#include "model/Securities.h"
#include "screens/dialogs/PrintDialog.h"
#include "screens/frame/TableSheet.h"
#include "ui/Label.h"
#include "ui/Toolkit.h"
#include "screens/warrant/WarrantResults.h"

#include <cmath>

namespace tarvolix {

namespace {

// The basis of the table: the rates and the life of the run it shows.
constexpr int basisValueX = 520;
// The lines of the basis stand 15 pixels apart, and the what-if heading takes the line above them,
// at 337.
constexpr int rateY = 352;
constexpr int volatilityY = 367;
constexpr int lifeY = 382;
constexpr Label basisLabels[] = {
    {350, rateY, messageText(Message::basis)},
    {420, rateY, messageText(Message::interestRate)},
    {420, volatilityY, messageText(Message::optionVolatility)},
    {420, lifeY, messageText(Message::remainingLife)},
};
// Kept apart from basisLabels because it is drawn for a what-if run only.
constexpr Label whatIfHeading{350, 337, messageText(Message::whatIfCalculations)};

constexpr Label axisLabels[] = {
    {438, 327, warrantText(WarrantText::underlyingEquityPrice), FontRole::Tiny, black},
    {320, 44, warrantText(WarrantText::warrantTheoreticalValue), FontRole::Tiny, black},
    {20, 338, messageText(Message::scrollHint), FontRole::Tiny, black},
};

class WarrantTablePage : public TableSheet {
  public:
    // The print action captures the context by value, since the constructor's parameter is gone
    // when the action runs. The record is bound once, so the page stays with the option that was
    // current when it opened.
    explicit WarrantTablePage(AnalysisContext context)
        : TableSheet(context.shell, ClickPause::after,
                     [context] { printAnalysis(context, Module::warrants); }),
          record(context.securities.currentOption()) {}

  protected:
    void drawContents() override;
    void drawRows() override { drawWarrantTable(shell, record); }
    // May step out of range: from row 0 a step of -1 gives -1, which drawWarrantTable sets back to
    // 0 before it draws.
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
    // Any mode other than 1 counts as a normal run. The choice decides the colour and also the
    // source of the figures: the what-if inputs with the shortened life, or the record's own rates
    // with the remaining life.
    const bool whatIf = record.valuationMode == 1;
    const int colour = whatIf ? red : black;
    drawLabels(canvas, texts, basisLabels, colour);
    if (whatIf) {
        drawLabel(canvas, texts, whatIfHeading, colour);
        canvas.replaceText(basisValueX, rateY, formatNumber(record.whatIfInterestRate, 6, 1) + " %");
        canvas.replaceText(basisValueX, volatilityY, formatNumber(record.whatIfVolatility, 4, 0) + "  %");
        canvas.replaceText(basisValueX, lifeY,
                        formatNumber(record.shortenedLife, 8, 3) + texts.messages[Message::years]);
    } else {
        canvas.replaceText(basisValueX, rateY, formatNumber(record.interestRate, 6, 1) + " %");
        canvas.replaceText(basisValueX, volatilityY, formatNumber(record.impliedVolatility, 4, 0) + "  %");
        canvas.replaceText(basisValueX, lifeY,
                        formatNumber(record.remainingLife, 8, 3) + texts.messages[Message::years]);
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

    drawLabels(canvas, shell.texts, axisLabels);
    // Both axes carry the same five marks, 64 pixels apart across and 53 upwards from the origin
    // at (310, 310). With K = 100 they read 200, 400 and so on to 1000, which is 10 * K, the price
    // of the table's last row.
    for (int j = 1; j <= 5; ++j) {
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
    // One table step is 320 / K pixels wide, so row K falls on the fifth mark at x 630. An entry
    // of 5000 is a value of 500; with K = 100 it rises 50 * 2.65 = 132.5 pixels, halfway between
    // the marks for 400 and 600.
    const double sx = 320.0 / K;
    const double sy = 265.0 / K;
    canvas.selectFont(FontRole::Standard);
    // The axes are 5 pixels thick around 310, so the area begins at x 313 and ends above them, and
    // the red line cannot paint over them.
    canvas.clipTo(313, 45, 317, 263);
    canvas.setColour(red);
    canvas.setLineWidth(1);
    // The pen starts at the origin. The first pass, k = 0, only moves along the vertical axis,
    // outside the clipped area.
    int penX = 310;
    int penY = 310;
    for (int k = 0; k <= K; ++k) {
        const auto x = static_cast<int>(310 + k * sx);
        const int y = graphCoordinate(310 - record.valueTable[static_cast<size_t>(k)] / 100.0 * sy, 310);
        canvas.drawLine(penX, penY, x, y);
        penX = x;
        penY = y;
    }
    // The rows stand left of the axes and would be cut off if the clipping stayed on.
    canvas.unclip();
}

void WarrantTablePage::drawContents() {
    drawBasis();
    // drawGraph divides by the bound, so a zero must be replaced before anything below uses it.
    // The 100 stays in the record.
    if (record.tableBound == 0)
        record.tableBound = 100;
    drawAxes();
    drawGraph();
    // Drawing the contents again therefore also undoes any scrolling.
    record.firstTableRow = static_cast<int16_t>(openingTableRow(record));
}

} // namespace

// The rows stand under the title band's first four columns and write their figures alike.
void drawWarrantTable(Shell& shell, OptionRecord& record) {
    using Column = WarrantTitleColumns;
    // With K = 100 a first row of 85 becomes 80, so that the top line shows row 100, the last of
    // the table.
    const int K = record.tableBound;
    if (record.firstTableRow > K - 20)
        record.firstTableRow = static_cast<int16_t>(K - 20);
    if (record.firstTableRow < 0)
        record.firstTableRow = 0;
    Canvas& canvas = shell.canvas;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(black);
    // Scrolling erases nothing first: each figure is written over the old one on white.
    canvas.setTextBackground(white);
    for (int j = 0; j <= 20; ++j) {
        // Lines run from the bottom up, from y 321 to y 41, so prices rise upwards as in the
        // graph.
        const int y = 321 - 14 * j;
        int k = record.firstTableRow + j;
        // Row 0 is never shown. With a first row of 0 the two lowest lines both give row 1, a
        // price of 10.
        if (k <= 0)
            k = 1;
        // A row is a price step of 10 and the table holds tenths: row 12 with an entry of 345
        // reads 120 and 34.5.
        canvas.replaceText(Column::underlying.x, y, Column::underlying.text(10.0 * k));
        canvas.replaceText(Column::warrant.x, y,
                        Column::warrant.text(record.valueTable[static_cast<size_t>(k)] / 10.0));
        canvas.replaceText(Column::net.x, y, Column::net.text(rowNet(record, k)));
        canvas.replaceText(Column::delta.x, y, Column::delta.text(rowDelta(record, k)));
    }
}

void warrantTablePage(AnalysisContext context) {
    WarrantTablePage(context).run();
}

} // namespace tarvolix
