#pragma once

#include "panels/AnalysisScreen.h"

namespace tarvolix {

// The combination screen (module code 4), reached from the side panel. Runs until the user
// returns to the main menu or picks another analysis; leaving revalues the legs it changed as
// their own screens would.
void combinationScreen(AnalysisContext context);

// The steps of the screen for the benchmarks: entering it, one click (true when the screen is
// left), and the top of every round of its loop.
class CombinationScreen {
  public:
    explicit CombinationScreen(AnalysisContext context);
    void run();
    void enter();
    bool click(int x, int y, int direction);
    void showFigures();

  private:
    AnalysisContext context() { return {shell, state, securities}; }
    void drawButton(const Button& button, std::size_t caption, bool pressed);
    void drawStaticPart();
    void drawUpperRows();
    void drawLowerPart();
    void finishScreen();
    void repaint();
    void goClicked();
    bool clickSidePanel(int x, int y);
    void leave();

    Shell& shell;
    AnalysisState& state;
    Securities& securities;
};

// What changes with the data: the counts, percentages and cash flows, the what-if values, the
// total cash investment and the Table/Graph selector (computeCombinationCash first).
void showCombinationFigures(AnalysisContext context);
// The profit table or graph in the profit area.
void drawProfitDisplay(AnalysisContext context);
// A click at (x, y) in the profit area (x > 410): scrolling the table, choosing table or graph.
void profitAreaClick(AnalysisContext context, int x, int y, int direction);

} // namespace tarvolix
