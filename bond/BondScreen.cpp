#include "bond/BondScreen.h"

#include "base/FormatNumber.h"
#include "bond/BondFields.h"
#include "files/NameDialog.h"
#include "files/SecurityFiles.h"
#include "output/PrintDialog.h"
#include "panels/AnalysisState.h"
#include "panels/ComputeSelector.h"
#include "panels/DateAndName.h"
#include "model/Securities.h"
#include "ui/Shell.h"

namespace tarvolix {

namespace {

constexpr FontRole tiny = FontRole::Tiny;
constexpr FontRole standard = FontRole::Standard;

constexpr Label labels[] = {
    // Title row 2: the units and the brackets around the shortened life.
    {57, titleValueY, messageText(11), standard, yellow, black},
    {213, titleValueY, messageText(11), standard, yellow, black},
    {405, titleValueY, {}, standard, yellow, black, "(              )"},
    {350, titleValueY, messageText(29), standard, yellow, black},
    {titleHeadingX, titleHeadingY, bondText(2), standard, darkRed, lightGrey},
    // The input and what-if boxes.
    {2, 62, bondText(1)},
    {415, 257, messageText(7)},
    {1, 95, messageText(38)},
    {168, 95, messageText(39)},
    {2, 130, bondText(4)},
    {3, 165, bondText(5)},
    {3, 199, messageText(32)},
    {3, 235, messageText(31)},
    {2, 265, messageText(8)},
    {415, 280, messageText(10)},
    // The small captions.
    {3, 78, messageText(12), tiny},
    {3, 148, bondText(6), tiny},
    {3, 183, bondText(7), tiny},
    {3, 283, bondText(8), tiny},
    {168, 113, messageText(16), tiny},
    {416, 298, messageText(34), tiny},
};

constexpr ComputeSelector selector{
    {TextArray::messages, 42}, 258, {TextArray::messages, 31}, {TextArray::messages, 35}};

void showTitleRows(Shell& shell, const BondRecord& bond) {
    using Column = BondTitleColumns;
    Canvas& canvas = shell.canvas;
    const bool fairValue = bond.computeMode == 1;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(yellow);
    canvas.setTextBackground(black);
    showTitleFigure(canvas, Column::rate, (fairValue ? bond.marketRate : bond.yieldToMaturity) * 100);
    showTitleFigure(canvas, Column::price, bond.bondPrice);
    if (bond.vola > 0)
        showTitleFigure(canvas, Column::vola, bond.vola);
    else
        showTitleText(canvas, Column::volaBlanksX, std::string(12, ' '));
    showTitleText(canvas, Column::duration.x,
                  bond.duration > 0 ? Column::duration.text(bond.duration) : std::string(12, ' '));
    showTitleFigure(canvas, Column::life, bond.remainingLife);
    showTitleText(canvas, Column::shortenedLife.x, shortenedLifeText(bond));
    showTitleName(canvas, bond.name);

    canvas.setColour(darkRed);
    canvas.setTextBackground(lightGrey);
    canvas.drawText(titleHeadingX, titleHeadingY, shell.texts.bondTexts[fairValue ? 9 : 10]);
}

} // namespace

std::string shortenedLifeText(const BondRecord& bond) {
    if (bond.shorteningMonths / 12.0 < bond.remainingLife)
        return BondTitleColumns::shortenedLife.text(bond.remainingLife - bond.shorteningMonths / 12.0);
    return "    0.000";
}

const ScreenLayout& bondLayout() {
    static const ScreenLayout layout{
        Module::bonds, darkGreen, titleRowsAndTwoBoxes, labels, bondInputFields(), bondWhatIfFields(), {}};
    return layout;
}

void showBondResults(AnalysisContext context) {
    Shell& shell = context.shell;
    Canvas& canvas = shell.canvas;
    BondRecord& bond = context.securities.currentBond();
    if (context.state.redrawSelector) {
        drawComputeSelector(shell, selector, bond.computeMode == 1);
        context.state.redrawSelector = false;
    }
    canvas.setFill(solidFill);
    showFieldValues(canvas, context.securities, bondInputFields());
    showDateAndName(canvas, bondAndFutureDateAndName, context.securities.today, bond.name);
    showTitleRows(shell, bond);
    showFieldValues(canvas, context.securities, bondWhatIfFields());
    showTitleDate(canvas, context.securities.today);
}

namespace {

// Every round of the loop measures the life afresh, so a maturity moved into the past shows 0
// before any GO.
void showResults(AnalysisContext c) {
    bondRemainingLife(c.securities.currentBond(), c.securities.today);
    showBondResults(c);
}

// A normal run forgets the shortening, unless the what-if GO asked for it and follows.
void computeNormal(AnalysisContext c) {
    BondRecord& bond = c.securities.currentBond();
    bond.effectiveLife = bond.remainingLife;
    if (c.state.inputsChanged < 2)
        bond.shorteningMonths = 0;
    bond.whatIf = 0;
    computeBond(bond);
}

void computeWhatIf(AnalysisContext c) {
    BondRecord& bond = c.securities.currentBond();
    bond.whatIf = 1;
    const double life = bond.remainingLife - bond.shorteningMonths / 12.0;
    bond.effectiveLife = life < 0 ? 0 : life;
    computeBond(bond);
}

void restoreWhatIf(AnalysisContext c) {
    BondRecord& bond = c.securities.currentBond();
    bond.effectiveLife = bond.remainingLife;
    bond.shorteningMonths = 0;
}

void quitDeclined(Securities& s) {
    s.currentBond().whatIf = 0;
}

constexpr ScreenBehaviour behaviourTable{
    [](Securities& s) -> uint8_t& { return s.currentBondSlot; },
    showResults,
    computeNormal,
    computeWhatIf,
    restoreWhatIf,
    quitDeclined,
    bondTableScreen,
    [](AnalysisContext c) {
        std::string& name = c.securities.currentBond().name;
        name = editSecurityName(c.shell, name);
    },
    [](AnalysisContext c) { saveBond(c.shell, c.securities.currentBond()); },
    [](AnalysisContext c) {
        return loadBond(c.shell, c.securities.currentBond(), c.securities.today.todayYear);
    },
    [](AnalysisContext c) { printAnalysis(c, Module::bonds); },
};

} // namespace

const ScreenBehaviour& bondBehaviour() {
    return behaviourTable;
}

void bondScreen(AnalysisContext context) {
    AnalysisScreen(context, bondLayout(), behaviourTable).run();
}

} // namespace tarvolix
