/*
 * Describes the warrant screen as data for AnalysisScreen: one table of what stands on the screen
 * and one of the functions that act on it. The functions keep no state of their own; each reaches
 * the current option through the context it is given. The computing functions change only the
 * record and the run parameters, and showResults draws what they left there.
 */
#include "warrant/WarrantScreen.h"

#include "files/NameDialog.h"
#include "files/SecurityFiles.h"
#include "output/PrintDialog.h"
#include "panels/AnalysisState.h"
#include "panels/TitleRows.h"
#include "model/Securities.h"
#include "warrant/WarrantFields.h"
#include "warrant/WarrantResults.h"
#include "warrant/WarrantTablePage.h"

namespace tarvolix {

namespace {

// Rectangles give left, top, right and bottom edges, not sizes. The value band covers rows 20 to
// 38, and the title band figures of WarrantResults are drawn at row 21 inside it.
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

// The results labels take their rows from WarrantResultsBox, while WarrantResults draws the values
// at literal positions, so moving a result means changing both, and its black box below.
constexpr Label labels[] = {
    {titleHeadingX, titleHeadingY, warrantText(3), standard, darkRed, lightGrey},
    // Box titles, input labels, results and what-if labels.
    {2, 62, warrantText(1)},
    {415, 62, warrantText(2)},
    {415, 257, messageText(7)},
    {1, 95, messageText(38)},
    {170, 95, messageText(26)},
    {2, 130, warrantText(5)},
    {3, 165, warrantText(6)},
    {170, 165, messageText(39)},
    {2, 235, warrantText(10)},
    {2, 265, messageText(8)},
    {2, 317, messageText(9)},
    {Box::labelX, Box::lifeY, messageText(10)},
    {Box::labelX, Box::volatilityY, messageText(27)},
    {Box::labelX, Box::yieldY, messageText(30)},
    {Box::labelX, Box::interestY, warrantText(12)},
    {Box::labelX, Box::lossY, warrantText(13)},
    {Box::unitX, Box::volatilityY, messageText(11)},
    {Box::unitX, Box::yieldY, messageText(11)},
    {415, 280, messageText(27)},
    {415, 310, messageText(26)},
    {415, 340, messageText(10)},
    {605, 280, messageText(11)},
    {605, 310, messageText(11)},
    // The small captions.
    {3, 78, messageText(12), tiny},
    {3, 148, warrantText(14), tiny},
    {3, 183, warrantText(15), tiny},
    {166, 183, messageText(16), tiny},
    {220, 253, warrantText(16), tiny},
    {3, 335, messageText(14), tiny},
    {3, 344, messageText(15), tiny},
    {90, 354, messageText(13), tiny},
    {416, 103, messageText(17), tiny},
    {416, 133, messageText(18), tiny},
    {416, 163, warrantText(17), tiny},
    {416, 193, messageText(19), tiny},
    {416, 223, messageText(19), tiny},
    {416, 298, messageText(20), tiny},
    {416, 328, messageText(20), tiny},
    {416, 358, messageText(21), tiny},
};

// The black boxes of the results: life, volatility, yield, interest and loss.
constexpr Rect valueBoxes[] = {
    {520, 84, 590, 104},  {520, 113, 590, 133}, {520, 143, 590, 163},
    {520, 174, 590, 194}, {520, 204, 590, 224},
};

} // namespace

const ScreenLayout& warrantLayout() {
    // Built on the first call and shared afterwards. The input fields and the what-if fields have
    // the same type, so exchanging them would still compile.
    static const ScreenLayout layout{Module::warrants,      red,       boxes, labels, warrantInputFields(),
                                     warrantWhatIfFields(), valueBoxes};
    return layout;
}

namespace {

void showResults(AnalysisContext c) {
    WarrantResults(c).showWarrantResults();
}

// Dereferences normalTable, which must therefore be set before the first run. The volatility found
// is also written into optionRun.
void computeNormal(AnalysisContext c) {
    Securities& s = c.securities;
    runNormalValuation(s.currentOption(), s.optionRun, *s.normalTable, s.today);
}

// Leaves the implied volatility of the last normal run in the record, which is what restoreWhatIf
// goes back to.
void computeWhatIf(AnalysisContext c) {
    Securities& s = c.securities;
    runWhatIfValuation(s.currentOption(), s.optionRun, *s.normalTable, s.today);
}

void restoreWhatIf(AnalysisContext c) {
    WarrantResults(c).restoreWhatIf();
}

// After a declined quit the record counts as valued normally again.
void quitDeclined(Securities& s) {
    // Only the mode changes; the value table and the other figures stay as the last run left them.
    s.currentOption().valuationMode = 0;
}

// The entries are matched by position, and several share one signature, so a wrong order can go
// unnoticed by the compiler. The first returns a reference, through which the slot itself can be
// changed.
constexpr ScreenBehaviour behaviourTable{
    [](Securities& s) -> uint8_t& { return s.currentOptionSlot; },
    showResults,
    computeNormal,
    computeWhatIf,
    restoreWhatIf,
    quitDeclined,
    warrantTablePage,
    [](AnalysisContext c) {
        // The old name is handed in and replaced by whatever the dialog returns; the record's
        // figures are not touched.
        std::string& name = c.securities.currentOption().name;
        name = editSecurityName(c.shell, name);
    },
    [](AnalysisContext c) { saveOption(c.shell, c.securities.currentOption()); },
    [](AnalysisContext c) {
        // The result of loading is passed on to the caller, unlike with saving.
        return loadOption(c.shell, c.securities.currentOption(), c.securities.today.todayYear);
    },
    [](AnalysisContext c) { printAnalysis(c, Module::warrants); },
};

} // namespace

const ScreenBehaviour& warrantBehaviour() {
    return behaviourTable;
}

// The screen object lives only as long as run(), so whatever must outlast a visit belongs in what
// the context refers to.
void warrantScreen(AnalysisContext context) {
    AnalysisScreen(context, warrantLayout(), behaviourTable).run();
}

} // namespace tarvolix
