/*
 * Puts the bond analysis screen together from constant tables and callbacks and hands them to
 * AnalysisScreen, whose run() does the interaction. The layout supplies labels and input fields;
 * the behaviour table supplies the reactions to display, GO, what-if, quit and the file and print
 * actions. The callbacks keep no state of their own: they work on the current bond of the
 * Securities in the context, so a change of slot changes the record they act on. Calculation and
 * drawing stay apart, with the BondRecord between them.
 */
#include "bond/BondScreen.h"

#include "base/FormatNumber.h"
#include "bond/BondFields.h"
#include "files/NameDialog.h"
#include "files/SecurityFiles.h"
#include "output/PrintDialog.h"
#include "panels/AnalysisState.h"
#include "panels/ComputeSelector.h"
#include "model/Securities.h"
#include "ui/Shell.h"

namespace tarvolix {

namespace {

constexpr FontRole tiny = FontRole::Tiny;
constexpr FontRole standard = FontRole::Standard;

// Entries that stop early take Label's defaults for the remaining members. The brackets entry
// leaves its message text empty and gives a literal as the last member instead; showTitleRows
// draws the shortened life at x = 412, inside the brackets that start at 405.
constexpr Label labels[] = {
    // Title row 2: the units and the brackets around the shortened life.
    {57, 21, messageText(Message::percent), standard, yellow, black},
    {213, 21, messageText(Message::percent), standard, yellow, black},
    {405, 21, {}, standard, yellow, black, "(              )"},
    {350, 21, messageText(Message::years), standard, yellow, black},
    {2, 1, bondText(BondText::titleHeadings), standard, darkRed, lightGrey},
    // The input and what-if boxes.
    {2, 62, bondText(BondText::inputTitle)},
    {415, 257, messageText(Message::whatIfCalculations)},
    {1, 95, messageText(Message::todaysDate)},
    {168, 95, messageText(Message::name)},
    {2, 130, bondText(BondText::redemption)},
    {3, 165, bondText(BondText::couponPerYear)},
    {3, 199, messageText(Message::compute)},
    {3, 235, messageText(Message::marketInterestRate)},
    {2, 265, messageText(Message::maturityDateFields)},
    {415, 280, messageText(Message::life)},
    // The small captions.
    {3, 78, messageText(Message::clickHint), tiny},
    {3, 148, bondText(BondText::finalBackPayment), tiny},
    {3, 183, bondText(BondText::amountNotInPercent), tiny},
    {3, 283, bondText(BondText::redemptionDate), tiny},
    {168, 113, messageText(Message::nameInputOptional), tiny},
    {416, 298, messageText(Message::shorteningInMonths), tiny},
};

constexpr ComputeSelector selector{messageText(Message::computeYield), 258,
                                   messageText(Message::marketInterestRate), messageText(Message::bondPrice)};

// The figure at the left and the headings above it hang on the same flag and must change together:
// the market rate in mode 1, the yield to maturity in any other mode. Rates are held as fractions,
// so 0.0525 is multiplied by 100 and shown as 5.25.
void showTitleRows(Shell& shell, const BondRecord& bond) {
    Canvas& canvas = shell.canvas;
    const bool fairValue = bond.computeMode == 1;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(yellow);
    canvas.setTextBackground(black);
    canvas.drawText(2, 21, formatNumber((fairValue ? bond.marketRate : bond.yieldToMaturity) * 100, 7, 2));
    canvas.drawText(68, 21, formatNumber(bond.bondPrice, 10, 2));
    // A volatility of 0 or below is shown as blanks, which cover a figure left from an earlier
    // display. They start 3 units further left than the number does.
    if (bond.vola > 0)
        canvas.drawText(165, 21, formatNumber(bond.vola, 6, 2));
    else
        canvas.drawText(162, 21, std::string(12, ' '));
    canvas.drawText(228, 21, bond.duration > 0 ? formatNumber(bond.duration, 6, 2) : std::string(12, ' '));
    canvas.drawText(290, 21, formatNumber(bond.remainingLife, 7, 3));
    canvas.drawText(412, 21, shortenedLifeText(bond));
    // The blanks come first because a short name would otherwise leave the tail of a longer one
    // standing.
    canvas.drawText(540, 21, std::string(25, ' '));
    canvas.drawText(540, 21, bond.name);

    canvas.setColour(darkRed);
    canvas.setTextBackground(lightGrey);
    canvas.drawText(2, 1,
                    shell.texts.bondTexts[fairValue ? BondText::fairValueHeadings : BondText::yieldHeadings]);
}

} // namespace

std::string shortenedLifeText(const BondRecord& bond) {
    const double life = shortenedLife(bond.remainingLife, bond.shorteningMonths, monthsPerYear);
    return life > 0 ? formatNumber(life, 7, 3) : "    0.000";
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
    // The flag is used up here, so code that changes computeMode elsewhere has to set it again, or
    // the selector keeps showing the old choice.
    if (context.state.redrawSelector) {
        drawComputeSelector(shell, selector, bond.computeMode == 1);
        context.state.redrawSelector = false;
    }
    canvas.setFill(solidFill);
    showFieldValues(canvas, context.securities, bondInputFields());
    canvas.setColour(black);
    canvas.setTextBackground(white);
    canvas.drawText(92, 95, todayText(context.securities.today));
    canvas.drawText(215, 95, std::string(28, ' '));
    canvas.drawText(215, 95, bond.name);
    showTitleRows(shell, bond);
    showFieldValues(canvas, context.securities, bondWhatIfFields());
    canvas.setColour(darkRed);
    canvas.setTextBackground(lightGrey);
    canvas.drawText(540, 1, todayText(context.securities.today));
}

namespace {

// Every round of the loop measures the life afresh, so a maturity moved into the past shows 0
// before any GO.
void showResults(AnalysisContext c) {
    // showBondResults only displays the stored life, so the measuring has to come before it.
    bondRemainingLife(c.securities.currentBond(), c.securities.today);
    showBondResults(c);
}

// The what-if GO that asked for this run keeps its shortening.
void computeNormal(AnalysisContext c) {
    runBondGo(c.securities.currentBond(), c.state.inputsChanged >= 2);
}

void computeWhatIf(AnalysisContext c) {
    runBondWhatIfGo(c.securities.currentBond());
}

// Life and shortening go back together, since a shortening of 0 belongs to the full remaining
// life. Nothing is valued again here.
void restoreWhatIf(AnalysisContext c) {
    BondRecord& bond = c.securities.currentBond();
    bond.effectiveLife = bond.remainingLife;
    bond.shorteningMonths = 0;
}

void quitDeclined(Securities& s) {
    s.currentBond().whatIf = 0;
}

// The entries are matched to ScreenBehaviour's members by position. Several have the same
// signature, so two of them swapped would still compile and merely run the wrong action.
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
        // The result goes back to the caller, unlike that of the save entry above.
        return loadBond(c.shell, c.securities.currentBond());
    },
    [](AnalysisContext c) { printAnalysis(c, Module::bonds); },
};

} // namespace

const ScreenBehaviour& bondBehaviour() {
    return behaviourTable;
}

// The temporary screen lives until run() returns; the layout and the behaviour table are static
// and outlast it.
void bondScreen(AnalysisContext context) {
    AnalysisScreen(context, bondLayout(), behaviourTable).run();
}

} // namespace tarvolix
