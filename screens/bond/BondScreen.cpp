#include "screens/bond/BondScreen.h"

#include "model/bond/BondLimits.h"

#include "base/FormatNumber.h"
#include "screens/bond/BondFields.h"
#include "screens/dialogs/NameDialog.h"
#include "screens/dialogs/SecurityFiles.h"
#include "screens/dialogs/PrintDialog.h"
#include "screens/frame/AnalysisState.h"
#include "screens/frame/ComputeSelector.h"
#include "screens/frame/DateAndName.h"
#include "model/Securities.h"
#include "ui/Shell.h"

namespace tarvolix {

namespace {

constexpr FontRole tiny = FontRole::Tiny;
constexpr FontRole standard = FontRole::Standard;

constexpr Label labels[] = {
    // Title row 2: the units and the brackets around the shortened life.
    {57, titleValueY, messageText(Message::percent), standard, yellow, black},
    {213, titleValueY, messageText(Message::percent), standard, yellow, black},
    {405, titleValueY, {}, standard, yellow, black, "(              )"},
    {350, titleValueY, messageText(Message::years), standard, yellow, black},
    {titleHeadingX, titleHeadingY, bondText(BondText::titleHeadings), standard, darkRed, lightGrey},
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

// The figures of the last GO, with the headings of its mode. Before the first GO the input of the
// mode stands under its heading, and the result's column is blank: no figure that was not computed
// is labelled as a result.
void showTitleRows(Shell& shell, const BondRecord& bond) {
    using Column = BondTitleColumns;
    Canvas& canvas = shell.canvas;
    const bool valued = bond.valuedMode != BondComputeMode::none;
    const bool fairValue = (valued ? bond.valuedMode : bond.computeMode) == BondComputeMode::fairValue;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(yellow);
    canvas.setTextBackground(black);
    if (valued || fairValue)
        showTitleFigure(canvas, Column::rate, (valued ? bond.valuedRate : bond.marketRate) * 100);
    else
        showTitleText(canvas, Column::rate.x, std::string(12, ' '));
    if (valued || !fairValue) {
        // A price outside the price field's limits (a fair value below 1) is white, as the field
        // shows it.
        const double price = valued ? bond.valuedPrice : bond.bondPrice;
        canvas.setColour(BondLimits::bondPrice.contains(price) ? yellow : white);
        showTitleFigure(canvas, Column::price, price);
        canvas.setColour(yellow);
    } else {
        showTitleText(canvas, Column::price.x, std::string(20, ' '));
    }
    if (bond.vola > 0)
        showTitleFigure(canvas, Column::vola, bond.vola);
    else
        showTitleText(canvas, Column::volaBlanksX, std::string(12, ' '));
    showTitleText(canvas, Column::duration.x,
                  bond.duration > 0 ? Column::duration.text(bond.duration) : std::string(12, ' '));
    // The life beside the figures is the one they were computed at; inputs changed since show in
    // the input area only.
    showTitleFigure(canvas, Column::life, valued ? bond.valuedLife : bond.remainingLife);
    showTitleText(canvas, Column::shortenedLife.x,
                  valued ? lifeText(bond.valuedTableLife) : shortenedLifeText(bond));
    showTitleName(canvas, bond.name);

    canvas.setColour(darkRed);
    canvas.setTextBackground(lightGrey);
    canvas.drawText(titleHeadingX, titleHeadingY,
                    shell.texts.bondTexts[fairValue ? BondText::fairValueHeadings : BondText::yieldHeadings]);
}

// The fields read the bond of the slot shown.
BondRecord& currentBond(Securities& s) {
    return s.currentBond();
}

} // namespace

std::string lifeText(double life) {
    return life > 0 ? BondTitleColumns::shortenedLife.text(life) : "    0.000";
}

std::string shortenedLifeText(const BondRecord& bond) {
    return lifeText(shortenedLife(bond.remainingLife, bond.shorteningMonths, monthsPerYear));
}

const ScreenLayout& bondLayout() {
    static const BoundFields<BondRecord> inputFields{bondInputFields, currentBond};
    static const BoundFields<BondRecord> whatIfFields{bondWhatIfFields, currentBond};
    static const ScreenLayout layout{Module::bonds, darkGreen, titleRowsAndTwoBoxes, labels, &inputFields,
                                     &whatIfFields, {}};
    return layout;
}

void showBondResults(AnalysisContext context) {
    Shell& shell = context.shell;
    Canvas& canvas = shell.canvas;
    BondRecord& bond = context.securities.currentBond();
    if (context.state.redrawSelector) {
        drawComputeSelector(shell, selector, bond.computeMode == BondComputeMode::fairValue);
        context.state.redrawSelector = false;
    }
    canvas.setFill(solidFill);
    showFieldValues(canvas, context.securities.currentBond(), bondInputFields());
    showDateAndName(canvas, bondAndFutureDateAndName, context.securities.today, bond.name);
    showTitleRows(shell, bond);
    showFieldValues(canvas, context.securities.currentBond(), bondWhatIfFields());
    showTitleDate(canvas, context.securities.today);
}

namespace {

// Every round of the loop measures the life afresh, so a maturity moved into the past shows 0
// before any GO.
void showResults(AnalysisContext c) {
    bondRemainingLife(c.securities.currentBond(), c.securities.today);
    showBondResults(c);
}

// The what-if GO that asked for this run keeps its shortening.
void computeNormal(AnalysisContext c) {
    runBondGo(c.securities.currentBond(), c.state.inputsChanged == InputsChanged::whatIfWaits);
}

void computeWhatIf(AnalysisContext c) {
    runBondWhatIfGo(c.securities.currentBond());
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
    // A bond read into the slot has no valuation yet: the figures of the one before it go.
    [](AnalysisContext c) {
        BondRecord& bond = c.securities.currentBond();
        if (!loadBond(c.shell, bond))
            return false;
        bond.valuedMode = BondComputeMode::none;
        return true;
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
