#include "base/FormatNumber.h"
#include "base/Limits.h"
#include "screens/combination/CombinationFields.h"
#include "screens/combination/CombinationScreen.h"
#include "ui/Toolkit.h"
#include "screens/frame/AnalysisState.h"
#include "model/Securities.h"
#include "ui/Button.h"
#include "ui/Shell.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvolix {

namespace {

constexpr Rect profitArea{412, 20, 637, 225};
constexpr Rect tableFace{412, 227, 524, 242};
constexpr Rect graphFace{526, 227, 636, 242};


void clearProfitArea(Canvas& canvas) {
    canvas.setFill(solidFill);
    canvas.setColour(white);
    canvas.fillBox(profitArea);
}

// A cash flow in the tiny font under its count, with blanks that clear a longer one. A large
// amount with its blanks is wider than the box, so the text stays inside the box's white face
// and never cuts its frame.
void cashText(Canvas& canvas, const InputField<CombinationRecord>& count, double cash) {
    const Rect face = count.frame.grown(-1);
    const int y = count.display.y + 16;
    canvas.selectFont(FontRole::Tiny);
    canvas.clipTo(face.x1, y, face.x2 - face.x1 + 1, canvas.textHeight());
    canvas.replaceText(count.display.x, y, formatNumber(cash, 12, 1) + "   ");
    canvas.unclip();
    canvas.selectFont(FontRole::Standard);
}

// The grid range of the profit display: the table opens with the current price in its eighth row
// from the bottom, and shows no more than the options' tables reach.
void setUpRange(ProfitDisplayState& profit, const Securities& securities) {
    const ProfitTableRange range = profitTableRange(profit.tableStart, securities.options);
    profit.tableStart = range.start;
    profit.gridBound = range.bound;
}

// Where the net column may begin: right of the widest text of the combination column.
constexpr int netRoomX = 550;

void drawTable(Shell& shell, const ProfitDisplayState& profit, const CombinationRecord& combination) {
    Canvas& canvas = shell.canvas;
    canvas.setFill(solidFill);
    canvas.setColour(black);
    canvas.setTextBackground(white);
    canvas.selectFont(FontRole::Tiny);
    canvas.drawText(430, 216, shell.texts.messages[Message::scrollHint]);
    canvas.selectFont(FontRole::Standard);
    for (int r = 0; r < profitTableRows; ++r) {
        const int k = std::max(profit.tableStart + r, 1);
        const int y = 202 - 14 * r;
        const double value = combination.valueGrid[static_cast<size_t>(k)];
        // The widest nets of the pattern run a few pixels past the window's right edge from
        // x 553; such a net ends at the edge instead, and the net room of the row is cleared
        // first, so that a narrower net drawn over a moved one leaves nothing of it behind.
        canvas.setColour(white);
        canvas.fillBox(netRoomX, y, Canvas::width - 1, y + canvas.textHeight() - 1);
        canvas.setColour(black);
        canvas.replaceText(413, y, formatNumber(10.0 * k, 6, 1));
        canvas.replaceText(470, y, formatNumber(value, 10, 1));
        // A net that keeps all its digits may still be wider than the room with its blanks; the
        // blanks go then, never a digit or the sign.
        std::string net = formatNumber(value + combination.gridNetBase, 11, 1);
        while (net.front() == ' ' && canvas.textWidth(net) > Canvas::width - netRoomX)
            net.erase(0, 1);
        canvas.drawText(std::max(netRoomX, std::min(553, Canvas::width - canvas.textWidth(net))), y, net);
    }
}

void drawGraph(Shell& shell, const ProfitDisplayState& profit, const CombinationRecord& combination) {
    Canvas& canvas = shell.canvas;
    const int bound = profit.gridBound;
    clearProfitArea(canvas);
    canvas.setColour(black);
    canvas.setTextBackground(white);
    canvas.selectFont(FontRole::Tiny);
    canvas.setLineWidth(1);
    for (int j = 1; j <= 4; ++j) {
        const int x = 410 + 46 * j;
        canvas.drawLine(x, 220, x, 226);
        canvas.drawText(x - 15, 213, formatNumber(2.0 * j * bound, 5, 0));
    }
    canvas.drawText(412, 100, shell.texts.combinationTexts[CombinationText::profit]);
    canvas.drawText(412, 133, shell.texts.combinationTexts[CombinationText::loss]);
    canvas.selectFont(FontRole::Standard);

    const double xScale = 230.0 / bound;
    const double m = combination.valueGridMax == 0 ? 1 : combination.valueGridMax;
    const double yScale = 100 / m;
    canvas.clipTo(412, 20, 227, 205);
    canvas.drawLine(410, 120, 637, 120);
    canvas.setColour(red);
    int penX = 410;
    int penY = 120;
    for (int k = 0; k <= bound; ++k) {
        const double net = combination.valueGrid[static_cast<size_t>(k)] + combination.gridNetBase;
        const auto x = static_cast<int>(k * xScale + 410);
        const int y = graphCoordinate(120 - net * yScale, 120);
        canvas.drawLine(penX, penY, x, y);
        penX = x;
        penY = y;
    }
    canvas.unclip();
}

} // namespace

void showCombinationFigures(AnalysisContext context) {
    Shell& shell = context.shell;
    Canvas& canvas = shell.canvas;
    AnalysisState& state = context.state;
    ProfitDisplayState& profit = profitDisplayOf(context);
    CombinationRecord& combination = context.securities.combination;
    computeCombinationCash(combination, context.securities.combinationLegs());

    canvas.selectFont(FontRole::Standard);
    canvas.setLineWidth(1);
    if (state.redrawSelector || profit.shownMode != profit.mode) {
        const bool table = profit.mode == ProfitDisplayMode::table;
        drawChoiceFace(canvas, tableFace, 445, 227, shell.texts.combinationTexts[CombinationText::table],
                       table);
        drawChoiceFace(canvas, graphFace, 565, 227, shell.texts.combinationTexts[CombinationText::graph],
                       !table);
        clearProfitArea(canvas);
        drawProfitDisplay(context);
        profit.shownMode = profit.mode;
        state.redrawSelector = false;
    }

    showFieldValues(canvas, context.securities.combination, combinationFields());
    canvas.setColour(black);
    canvas.setTextBackground(white);
    for (const LegRow& row : combinationLegRows())
        if (row.cash && legRowShown(row, context.securities.combination))
            cashText(canvas, *row.count, row.cash(combination));
    const bool actual = combination.combinationMode == 1;

    canvas.setColour(darkRed);
    canvas.setTextBackground(lightGrey);
    canvas.replaceText(5, actual ? 346 : 230,
                    shell.texts.combinationTexts[CombinationText::totalCashInvestment] +
                        formatNumber(combination.totalCash, 12, 1) + "  ");
}

void drawProfitDisplay(AnalysisContext context) {
    ProfitDisplayState& profit = profitDisplayOf(context);
    setUpRange(profit, context.securities);
    if (profit.mode == ProfitDisplayMode::table)
        drawTable(context.shell, profit, context.securities.combination);
    else
        drawGraph(context.shell, profit, context.securities.combination);
}

void profitAreaClick(AnalysisContext context, int x, int y, int direction) {
    ProfitDisplayState& profit = profitDisplayOf(context);
    if (5 < y && y < 220 && profit.mode == ProfitDisplayMode::table) {
        profit.tableStart = static_cast<int16_t>(std::max(profit.tableStart + direction, 1));
        drawProfitDisplay(context);
    } else if (223 < y && y < 244) {
        profit.mode = x < 525 ? ProfitDisplayMode::table : ProfitDisplayMode::graph;
    }
}

ProfitDisplayState& profitDisplayOf(AnalysisContext context) {
    // The combination's functions run on its screen, whose parts are the combination's.
    return static_cast<CombinationParts&>(*context.parts).profit;
}

} // namespace tarvolix
