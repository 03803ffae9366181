#pragma once

#include "screens/frame/AnalysisScreen.h"

namespace tarvolix {

// The combination screen (module code 4), reached from the side panel, on the frame of the
// analysis screens. Runs until the user returns to the main menu or picks another analysis;
// leaving revalues the legs it changed as their own screens would.
void combinationScreen(AnalysisContext context);
const ScreenLayout& combinationLayout();
const ScreenBehaviour& combinationBehaviour();

// What changes with the data: the counts, percentages and cash flows, the what-if values, the
// total cash investment and the Table/Graph selector (computeCombinationCash first).
void showCombinationFigures(AnalysisContext context);
// The profit table or graph in the profit area.
void drawProfitDisplay(AnalysisContext context);
// A click at (x, y) in the profit area (x > 410): scrolling the table, choosing table or graph.
void profitAreaClick(AnalysisContext context, int x, int y, int direction);

} // namespace tarvolix
