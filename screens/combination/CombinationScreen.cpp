#include "screens/combination/CombinationScreen.h"

#include "base/FormatNumber.h"
#include "screens/combination/CombinationFields.h"
#include "screens/dialogs/PrintDialog.h"
#include "screens/frame/AnalysisState.h"
#include "model/Securities.h"
#include "model/warrant/OptionTypeLabel.h"
#include "ui/Toolkit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarvolix {

namespace {

constexpr Rect leftPanel{1, 1, 330, 399};
// The future, bond and account rows; light grey in Final mode.
constexpr Rect lowerPart{4, 230, 327, 368};
constexpr Rect whatIfArea{410, 253, 637, 399};

// The title bar of the profit area.
constexpr LayoutBox boxes[] = {{{410, 0, 637, 19}, lightGrey}};
constexpr Label labels[] = {
    {415, 2, combinationText(CombinationText::titleHeadings), FontRole::Standard, black, lightGrey}};

constexpr Label whatIfLabels[] = {
    {415, 257, messageText(Message::whatIfCalculations)},
    {415, 280, messageText(Message::optionVolatility)},
    {605, 280, messageText(Message::percent)},
    {415, 310, messageText(Message::interestRate)},
    {605, 310, messageText(Message::percent)},
    {415, 340, messageText(Message::life)},
    {416, 298, combinationText(CombinationText::expectedRelativeChange), FontRole::Tiny},
    {416, 328, combinationText(CombinationText::expectedRelativeChange), FontRole::Tiny},
    {416, 358, messageText(Message::shorteningInWeeks), FontRole::Tiny},
};

bool actual(const CombinationRecord& combination) {
    return combination.combinationMode == 1;
}

// A white input box with its black outline: the outline is drawn around the white face.
void inputBox(Canvas& canvas, const Rect& outline) {
    canvas.setFill(solidFill);
    canvas.setColour(white);
    canvas.fillBox(outline.grown(-1));
    canvas.setColour(black);
    canvas.drawBox(outline);
}

// A date as the rows show it: the day, ". ", the month's name and the year in four characters.
std::string dateText(int day, int dayWidth, int month, int year) {
    return formatNumber(day, dayWidth, 0) + ". " + monthName(month) + std::to_string(year % 10000);
}

// A row's text where it stands.
struct RowText {
    int x;
    int y;
    std::string text;
    bool operator==(const RowText&) const = default;
};

// The texts of one row: dark red on light grey, the standard font; or, with `collected`, the
// texts as they would be drawn, collected instead.
struct RowWriter {
    Canvas& canvas;
    std::vector<RowText>* collected = nullptr;
    void operator()(int x, int y, const std::string& text) const {
        if (collected) {
            collected->push_back({x, y, text});
            return;
        }
        canvas.selectFont(FontRole::Standard);
        canvas.setColour(darkRed);
        canvas.setTextBackground(lightGrey);
        canvas.drawText(x, y, text);
    }
    // A figure whose leading blanks are left out where they stand: the caption before it runs
    // into them, and opaque blanks would cover its last character.
    void fromFirstDigit(int x, int y, const std::string& text) const {
        canvas.selectFont(FontRole::Standard);
        const std::size_t first = std::min(text.find_first_not_of(' '), text.size());
        (*this)(x + canvas.textWidth(text.substr(0, first)), y, text.substr(first));
    }
    // A small caption or sign inside a box: black on white.
    void inBox(int x, int y, const std::string& text, FontRole font) const {
        canvas.selectFont(font);
        canvas.setColour(black);
        canvas.setTextBackground(white);
        canvas.drawText(x, y, text);
        canvas.selectFont(FontRole::Standard);
    }
};

// The data of a row that is shown, from its top y.
void drawLegData(const RowWriter& write, const LegRow& row, const Securities& securities,
                 const TextCatalogue& texts) {
    const int y = row.y;
    switch (row.kind) {
    case LegKind::shares: {
        const OptionRecord& first = securities.options[0];
        write(5, y, texts.combinationTexts[CombinationText::shares] + " " + first.name);
        write(5, y + 13,
              texts.warrantTexts[WarrantText::underlying] + formatNumber(first.underlyingPrice, 6, 1));
        write(136, y + 13, "Div:" + formatNumber(first.dividend / 10.0, 4, 0));
        break;
    }
    case LegKind::option: {
        const OptionRecord& option = securities.options[static_cast<size_t>(row.leg)];
        const double leverage = option.underlyingPrice / option.warrantPrice * option.ratio;
        write(5, y, optionTypeLabel(texts, option.optionType) + ": " + option.name);
        write(200, y, formatNumber(option.warrantPrice, 7, 1));
        write(5, y + 16, texts.combinationTexts[CombinationText::maturity]);
        write.fromFirstDigit(58, y + 16,
                             dateText(option.maturityDay, 3, option.maturityMonth, option.maturityYear));
        write(164, y + 16, "- " + formatNumber(option.remainingLife, 6, 3) + texts.messages[Message::years]);
        write(5, y + 32, texts.combinationTexts[CombinationText::strike] + formatNumber(option.strike, 7, 1));
        write(148, y + 32,
              texts.combinationTexts[CombinationText::number] + formatNumber(option.ratio, 8, 2));
        write(5, y + 48,
              texts.messages[Message::optionVolatility] + formatNumber(option.impliedVolatility, 4, 0));
        write(90, y + 48,
              texts.messages[Message::yield] + formatNumber(option.yearlyYield * 100, 6, 2) + " %");
        write(225, y + 48, texts.warrantTexts[WarrantText::gearing]);
        write(280, y + 48, formatNumber(option.optionType == OptionType::call ? leverage : -leverage, 6, 2));
        break;
    }
    case LegKind::future: {
        const FutureRecord& future = securities.futures[0];
        write(5, y, "Future: " + future.name + formatNumber(future.futurePrice, 7, 1));
        write(5, y + 16, dateText(future.maturityDay, 2, future.maturityMonth, future.maturityYear));
        write(100, y + 16, formatNumber(future.interestRate * 100, 7, 1) + " % ");
        break;
    }
    case LegKind::bond: {
        const BondRecord& bond = securities.bonds[0];
        const double rate = bond.computeMode == BondComputeMode::yield ? bond.yieldToMaturity : bond.marketRate;
        write(5, y, texts.bondTexts[BondText::bond] + " " + bond.name);
        write(180, y, formatNumber(bond.bondPrice, 10, 2));
        write(5, y + 15,
              texts.combinationTexts[CombinationText::maturity] +
                  dateText(bond.maturityDay, 3, bond.maturityMonth, bond.maturityYear));
        write(5, y + 30,
              formatNumber(bond.redemption, 8, 1) + formatNumber(bond.couponPerYear, 8, 2) +
                  formatNumber(rate * 100, 8, 2) + " %");
        break;
    }
    case LegKind::account:
        write(5, y, texts.combinationTexts[CombinationText::account]);
        break;
    }
}

// The texts of a row: those of its failed validity tests and, while it is shown, its data.
void writeLegTexts(const RowWriter& write, const LegRow& row, const Securities& securities,
                   const TextCatalogue& texts) {
    if (row.leg != noLeg) {
        const LegCheck& check = securities.combination.legChecks[static_cast<size_t>(row.leg)];
        const LegMessages& at = row.messages;
        if (check.wrongUnderlying && at.wrongUnderlying != noMessage)
            write(5, row.y + at.wrongUnderlying,
                  texts.combinationTexts[CombinationText::wrongUnderlyingPrice]);
        if (check.wrongDividend && at.wrongDividend != noMessage)
            write(5, row.y + at.wrongDividend, texts.combinationTexts[CombinationText::wrongDividend]);
        if (check.noRemainingLife && at.noRemainingLife != noMessage)
            write(5, row.y + at.noRemainingLife, texts.combinationTexts[CombinationText::noRemainingLife]);
    }
    if (legRowShown(row, securities.combination))
        drawLegData(write, row, securities, texts);
}

// One row: its texts; while it is shown its boxes; the line under it.
void drawLegRow(Shell& shell, Securities& securities, const LegRow& row) {
    Canvas& canvas = shell.canvas;
    const TextCatalogue& texts = shell.texts;
    const RowWriter write{canvas};
    writeLegTexts(write, row, securities, texts);
    if (legRowShown(row, securities.combination)) {
        if (row.percent)
            inputBox(canvas, row.percent->frame);
        inputBox(canvas, row.count->frame);
        if (row.percent) {
            const int top = row.percent->frame.y1;
            write.inBox(243, top + 11, texts.messages[Message::percent], FontRole::Standard);
            write.inBox(row.boxCaptionX, top + 1, textOf(texts, row.boxCaption), FontRole::Tiny);
        }
    }
    canvas.setColour(black);
    canvas.drawLine(4, row.separatorY, 328, row.separatorY);
}

// The texts of every row, as the screen shows them in its mode (in Final the lower rows have none).
std::vector<RowText> legRowTexts(AnalysisContext c) {
    std::vector<RowText> shown;
    const RowWriter collect{c.shell.canvas, &shown};
    for (const LegRow& row : combinationLegRows())
        writeLegTexts(collect, row, c.securities, c.shell.texts);
    return shown;
}

// GO and the what-if GO revalue the legs, whose prices, lives and validity the rows show. Where a
// row's text changed the screen is drawn again into a new copy; otherwise only the profit display.
void valueShowingChanges(AnalysisContext c, void (*value)(CombinationRecord&, const CombinationLegs&)) {
    const std::vector<RowText> before = legRowTexts(c);
    value(c.securities.combination, c.securities.combinationLegs());
    if (legRowTexts(c) != before)
        c.state.screenChanged = true;
    else
        drawProfitDisplay(c);
}

// The rows above the lower part, or those in it.
void drawLegRows(AnalysisContext c, bool lower) {
    for (const LegRow& row : combinationLegRows())
        if ((row.y >= lowerPart.y1) == lower)
            drawLegRow(c.shell, c.securities, row);
}

// What stays while the screen is shown: the profit area under its title bar, the left panel, and
// the share and option rows with their validity.
void drawOwnPart(AnalysisContext c) {
    Canvas& canvas = c.shell.canvas;
    validateCombinationLegs(c.securities.combination, c.securities.combinationLegs());
    canvas.setFill(solidFill);
    canvas.setColour(white);
    canvas.fillBox(410, 20, 637, 243);
    canvas.setColour(black);
    canvas.drawBox(410, 0, 637, 243);
    canvas.drawBox(411, 0, 637, 244);
    canvas.drawBox(410, 226, 525, 243);
    canvas.drawBox(525, 226, 639, 243);
    drawRaisedButton(canvas, leftPanel, "");
    drawLegRows(c, false);
}

// The part that changes with Final and Actual: in Actual the future, bond and account rows and
// the what-if box; in Final the rows stay empty and the what-if box is covered by the
// background. The screen copy holds the figures and the profit display as well.
void drawSlotPart(AnalysisContext c) {
    Canvas& canvas = c.shell.canvas;
    CombinationRecord& combination = c.securities.combination;
    canvas.setLineWidth(1);
    canvas.setFill(solidFill);
    canvas.setColour(lightGrey);
    canvas.fillBox(lowerPart);
    // The rows' separators end on the left panel's shadow at x 328, which comes back with them.
    canvas.setColour(darkGrey);
    canvas.drawLine(lowerPart.x2 + 1, lowerPart.y1, lowerPart.x2 + 1, lowerPart.y2);
    validateCombinationLegs(combination, c.securities.combinationLegs());
    if (actual(combination)) {
        drawLegRows(c, true);
        // The what-if box: its texts first, then its frames.
        canvas.setFill(solidFill);
        canvas.setColour(white);
        canvas.fillBox(410, 254, 637, 399);
        drawLabels(canvas, c.shell.texts, whatIfLabels);
        canvas.selectFont(FontRole::Standard);
        canvas.setColour(black);
        canvas.drawBox(410, 254, 637, 399);
        canvas.drawBox(411, 253, 637, 399);
        drawFieldFrames(canvas, combinationWhatIfFields());
    } else {
        canvas.setFill(checkerFill);
        canvas.setColour(yellow);
        canvas.setTextBackground(white);
        canvas.fillBox(whatIfArea);
    }
    showCombinationFigures(c);
    drawProfitDisplay(c);
}

// The profit area, then the fields; each field click shows the figures and pauses.
bool clickOwnArea(AnalysisContext c, int x, int y, int direction) {
    // The profit area ends at y 244; the what-if box lies below it.
    if (x > 410 && y < 245) {
        profitAreaClick(c, x, y, direction);
        return true;
    }
    if (const auto hit = hitField(combinationFields(), c.securities.combination, x, y)) {
        stepField(c.state, c.securities.combination, hit, direction, todaysYear(c.securities));
        showCombinationFigures(c);
        pause(c.shell, clickPauseTicks);
        return true;
    }
    return false;
}

constexpr ScreenBehaviour behaviourTable{
    .currentSlot = [](Securities& s) -> uint8_t& { return s.combination.combinationMode; },
    .showResults = showCombinationFigures,
    .computeNormal = [](AnalysisContext c) { valueShowingChanges(c, valueCombination); },
    .computeWhatIf = [](AnalysisContext c) { valueShowingChanges(c, valueCombinationWhatIf); },
    .restoreWhatIf =
        [](AnalysisContext c) {
            restoreCombinationWhatIf(c.securities.combination, c.securities.combinationLegs());
        },
    .print = [](AnalysisContext c) { printAnalysis(c, Module::combinations); },
};

} // namespace

const ScreenLayout& combinationLayout() {
    static const ScreenLayout layout{Module::combinations, yellow, boxes, labels, {}, {}, {}};
    return layout;
}

const ScreenBehaviour& combinationBehaviour() {
    return behaviourTable;
}

void CombinationParts::drawOwnPart(AnalysisContext context) {
    tarvolix::drawOwnPart(context);
}

void CombinationParts::drawSlotPart(AnalysisContext context) {
    tarvolix::drawSlotPart(context);
}

bool CombinationParts::whatIfShown(const Securities& securities) const {
    return actual(securities.combination);
}

bool CombinationParts::clickOwnArea(AnalysisContext context, int x, int y, int direction) {
    return tarvolix::clickOwnArea(context, x, y, direction);
}

void CombinationParts::valueOnLeaving(AnalysisContext context) {
    releaseCombination(context.securities.combination, context.securities.combinationLegs());
}

void combinationScreen(AnalysisContext context, ProfitDisplayState& profit) {
    CombinationParts parts(profit);
    AnalysisScreen(context, combinationLayout(), behaviourTable, &parts).run();
}

} // namespace tarvolix
