#pragma once

#include "screens/frame/AnalysisScreen.h"

#include <cstdint>

namespace tarvolix {

// The combination's profit display, kept between visits of its screen: a table or a graph, and
// the part of the grid the table shows.
enum class ProfitDisplayMode : uint8_t { table, graph };
struct ProfitDisplayState {
    ProfitDisplayMode mode = ProfitDisplayMode::table;
    ProfitDisplayMode shownMode = ProfitDisplayMode::table; // the mode whose selector is drawn
    int16_t tableStart = 0; // grid index of the table's bottom row; 0: not yet set
    int16_t gridBound = 0;  // the last grid index shown
};

// What the combination screen adds to the frame: the profit area, the left panel with the leg
// rows drawn with their validity, the lower part that changes with Final and Actual, its click
// area, RESTORE and the what-if GO in Actual only, and the valuation on leaving. Its GO buttons
// leave the inputs' change to the other screens, and its RESTORE runs GO without the pause.
class CombinationParts : public ScreenParts {
  public:
    explicit CombinationParts(ProfitDisplayState& profit) : profit(profit) {}

    void drawOwnPart(AnalysisContext context) override;
    bool hasSlotPart() const override { return true; }
    void drawSlotPart(AnalysisContext context) override;
    bool whatIfShown(const Securities& securities) const override;
    bool clickOwnArea(AnalysisContext context, int x, int y, int direction) override;
    bool valuesOnLeaving() const override { return true; }
    void valueOnLeaving(AnalysisContext context) override;
    bool goChainsThroughInputsChanged() const override { return false; }
    bool restorePauses() const override { return false; }

    ProfitDisplayState& profit;
};

// The combination screen (module code 4), reached from the side panel, on the frame of the
// analysis screens. Runs until the user returns to the main menu or picks another analysis;
// leaving revalues the legs it changed as their own screens would.
void combinationScreen(AnalysisContext context, ProfitDisplayState& profit);
const ScreenLayout& combinationLayout();
const ScreenBehaviour& combinationBehaviour();

// What changes with the data: the counts, percentages and cash flows, the what-if values, the
// total cash investment and the Table/Graph selector (computeCombinationCash first). The context
// is the combination screen's, with its parts.
void showCombinationFigures(AnalysisContext context);
// The profit table or graph in the profit area.
void drawProfitDisplay(AnalysisContext context);
// A click at (x, y) in the profit area (x > 410): scrolling the table, choosing table or graph.
void profitAreaClick(AnalysisContext context, int x, int y, int direction);
// The profit display of the combination screen whose context this is.
ProfitDisplayState& profitDisplayOf(AnalysisContext context);

} // namespace tarvolix
