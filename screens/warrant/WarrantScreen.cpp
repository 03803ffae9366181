/*
 * Describes the warrant analysis to the shared AnalysisScreen as two tables: a layout of boxes,
 * labels and fields, and a behaviour table of functions. warrantScreen joins the two and runs
 * them. The functions keep no state of their own: they work on the current option in Securities,
 * where the valuations and WarrantResults meet. Computing and showing are separate entries, so a
 * valuation by itself draws nothing here.
 */
#include "screens/warrant/WarrantScreen.h"

#include "screens/dialogs/NameDialog.h"
#include "screens/dialogs/SecurityFiles.h"
#include "screens/dialogs/PrintDialog.h"
#include "screens/frame/AnalysisState.h"
#include "screens/frame/TitleRows.h"
#include "model/Securities.h"
#include "screens/warrant/WarrantFields.h"
#include "screens/warrant/WarrantResults.h"
#include "screens/warrant/WarrantTablePage.h"

namespace tarvolix {

namespace {

// These rectangles frame positions set elsewhere. The results box, for example, spans x 410 to 637
// and y 59 to 234, and must hold the black value boxes at x 520 to 590, the last of which ends at
// y 224.
constexpr LayoutBox boxes[] = {
    {{0, 0, 637, 19}, lightGrey},                              // title band
    {{0, 20, 637, 38}, black},                                 // value band
    {{0, 59, 329, 399}, black, true, {0, 60, 330, 399}},       // input box
    {{410, 59, 637, 234}, black, true, {411, 60, 637, 233}},   // results box
    {{410, 254, 637, 399}, black, true, {411, 255, 637, 399}}, // what-if box
};

using Box = WarrantResultsBox;

constexpr FontRole tiny = FontRole::Tiny;
constexpr FontRole standard = FontRole::Standard;

// Rows that name no font or colours take the defaults of Label. The result labels share their y
// with the figures through WarrantResultsBox, but the tiny captions and the black value boxes are
// plain numbers. Moving a result line means moving all of them: life has its label at 87, its
// caption 16 lower at 103 and its box from 84 to 104.
constexpr Label labels[] = {
    {titleHeadingX, titleHeadingY, warrantText(WarrantText::titleHeadings), standard, darkRed, lightGrey},
    // Box titles, input labels, results and what-if labels.
    {2, 62, warrantText(WarrantText::inputTitle)},
    {415, 62, warrantText(WarrantText::actualValues)},
    {415, 257, messageText(Message::whatIfCalculations)},
    {1, 95, messageText(Message::todaysDate)},
    {170, 95, messageText(Message::interestRate)},
    {2, 130, warrantText(WarrantText::underlyingAndDividendFields)},
    {3, 165, warrantText(WarrantText::warrantField)},
    {170, 165, messageText(Message::name)},
    {2, 235, warrantText(WarrantText::strikeAndAssetsFields)},
    {2, 265, messageText(Message::maturityDateFields)},
    {2, 317, messageText(Message::expenseFields)},
    {Box::labelX, Box::lifeY, messageText(Message::life)},
    {Box::labelX, Box::volatilityY, messageText(Message::optionVolatility)},
    {Box::labelX, Box::yieldY, messageText(Message::yield)},
    {Box::labelX, Box::interestY, warrantText(WarrantText::interest)},
    {Box::labelX, Box::lossY, warrantText(WarrantText::lossInValue)},
    {Box::unitX, Box::volatilityY, messageText(Message::percent)},
    {Box::unitX, Box::yieldY, messageText(Message::percent)},
    {415, 280, messageText(Message::optionVolatility)},
    {415, 310, messageText(Message::interestRate)},
    {415, 340, messageText(Message::life)},
    {605, 280, messageText(Message::percent)},
    {605, 310, messageText(Message::percent)},
    // The small captions.
    {3, 78, messageText(Message::clickHint), tiny},
    {3, 148, warrantText(WarrantText::priceOfUnderlyingAsset), tiny},
    {3, 183, warrantText(WarrantText::warrantPrice), tiny},
    {166, 183, messageText(Message::nameInputOptional), tiny},
    {220, 253, warrantText(WarrantText::perWarrant), tiny},
    {3, 335, messageText(Message::inputOptionalLine1), tiny},
    {3, 344, messageText(Message::inputOptionalLine2), tiny},
    {90, 354, messageText(Message::expenseUnits), tiny},
    {416, 103, messageText(Message::remainingLifeInYears), tiny},
    {416, 133, messageText(Message::implicitVolatility), tiny},
    {416, 163, warrantText(WarrantText::interestOrLoss), tiny},
    {416, 193, messageText(Message::yearlyAmount), tiny},
    {416, 223, messageText(Message::yearlyAmount), tiny},
    {416, 298, messageText(Message::expectedValue), tiny},
    {416, 328, messageText(Message::expectedValue), tiny},
    {416, 358, messageText(Message::shorteningInWeeks), tiny},
};

// The black boxes of the results: life, volatility, yield, interest and loss.
constexpr Rect valueBoxes[] = {
    {520, 84, 590, 104},  {520, 113, 590, 133}, {520, 143, 590, 163},
    {520, 174, 590, 194}, {520, 204, 590, 224},
};

// The fields read the option of the slot shown.
OptionRecord& currentOption(Securities& s) {
    // Handed over as a function, not as a record, because the field tables outlive a change of
    // slot.
    return s.currentOption();
}

} // namespace

// Built on the first call and kept to the end of the program, so the reference returned stays
// valid. The field sets must be static and come before the layout, which holds their addresses.
const ScreenLayout& warrantLayout() {
    static const BoundFields<OptionRecord> inputFields{warrantInputFields, currentOption};
    static const BoundFields<OptionRecord> whatIfFields{warrantWhatIfFields, currentOption};
    static const ScreenLayout layout{Module::warrants, red, boxes, labels, &inputFields, &whatIfFields, valueBoxes};
    return layout;
}

namespace {

void showResults(AnalysisContext c) {
    // The object holds only references taken from the context, so a new one for each call loses
    // nothing.
    WarrantResults(c).showWarrantResults();
}

// Needs normalTable to be set, as it is dereferenced here. The results are shown by the separate
// showResults entry.
void computeNormal(AnalysisContext c) {
    Securities& s = c.securities;
    runNormalValuation(s.currentOption(), s.optionRun, *s.normalTable, s.today);
}

// Works on the same record and the same optionRun as the normal run, so what one leaves there the
// other finds.
void computeWhatIf(AnalysisContext c) {
    Securities& s = c.securities;
    runWhatIfValuation(s.currentOption(), s.optionRun, *s.normalTable, s.today);
}

// Unlike the two compute entries, this one also redraws the figures.
void restoreWhatIf(AnalysisContext c) {
    WarrantResults(c).restoreWhatIf();
}

// After a declined quit the record counts as valued normally again.
void quitDeclined(Securities& s) {
    // The table page takes only mode 1 for a what-if run, so it now gives the normal rates and
    // life, in black and without the what-if heading.
    s.currentOption().valuationMode = 0;
}

// The entries are matched to the members of ScreenBehaviour by position. Several have the same
// signature, such as computeNormal and computeWhatIf, so exchanging two of them would still
// compile. The first returns a reference, through which the slot number can be changed as well as
// read.
constexpr ScreenBehaviour behaviourTable{
    [](Securities& s) -> uint8_t& { return s.currentOptionSlot; },
    showResults,
    computeNormal,
    computeWhatIf,
    restoreWhatIf,
    quitDeclined,
    warrantTablePage,
    [](AnalysisContext c) {
        // A reference into the record: the present name goes to the dialog, and what comes back
        // replaces it.
        std::string& name = c.securities.currentOption().name;
        name = editSecurityName(c.shell, name);
    },
    [](AnalysisContext c) { saveOption(c.shell, c.securities.currentOption()); },
    [](AnalysisContext c) {
        // The outcome of loading is passed back to the caller; the save entry above returns
        // nothing.
        return loadOption(c.shell, c.securities.currentOption());
    },
    [](AnalysisContext c) { printAnalysis(c, Module::warrants); },
};

} // namespace

const ScreenBehaviour& warrantBehaviour() {
    return behaviourTable;
}

void warrantScreen(AnalysisContext context) {
    // The screen object is a temporary that lives until run returns, while both tables it is given
    // are static.
    AnalysisScreen(context, warrantLayout(), behaviourTable).run();
}

} // namespace tarvolix
