#pragma once

#include "screens/frame/AnalysisScreen.h"
#include "screens/frame/TitleRows.h"

#include <string>

namespace tarvolix {

struct OptionRecord;

// The figures of the title band under the headings of warrantTexts[WarrantText::titleHeadings]; the table
// page's rows stand under the first four. A put's gearing is one place wider, and a put has no premium
// figures: blanks stand in their columns.
struct WarrantTitleColumns {
    static constexpr TitleColumn underlying{4, 7, 1, 68};
    static constexpr TitleColumn warrant{68, 7, 1, 140};
    static constexpr TitleColumn net{140, 7, 1, 218};
    static constexpr TitleColumn delta{218, 5, 2, 263};
    static constexpr TitleColumn vega{263, 5, 2, 308};
    static constexpr TitleColumn theta{308, 6, 2, 353};
    static constexpr TitleColumn gearing{353, 6, 1, 408};
    static constexpr TitleColumn putGearing{353, 7, 1, 408};
    static constexpr TitleColumn premium{408, 6, 1, 468};
    static constexpr TitleColumn yearlyPremium{468, 6, 1, 540};
};

// The results box: each figure in its black box on the line of its label.
struct WarrantResultsBox {
    static constexpr int labelX = 415;
    static constexpr int figureX = 520;
    static constexpr int unitX = 605;
    static constexpr int lifeY = 87;
    static constexpr int volatilityY = 117;
    static constexpr int yieldY = 147;
    static constexpr int interestY = 177;
    static constexpr int lossY = 207;
    // The figures, each within its black box, which ends at x 590.
    static constexpr TitleColumn life{figureX, 9, 3, 590};
    static constexpr TitleColumn volatility{figureX, 5, 0, 590};
    static constexpr TitleColumn yield{figureX, 8, 2, 590};
    static constexpr TitleColumn interest{figureX, 8, 2, 590};
    static constexpr TitleColumn loss{figureX, 8, 2, 590};
};

// What the warrant screen shows of the current record's last valuation, and its what-if box.
class WarrantResults {
  public:
    explicit WarrantResults(AnalysisContext context)
        : shell(context.shell), state(context.state), securities(context.securities) {}

    // The option-type buttons (when redrawSelector is set), the results box, the title band,
    // the input values and today's date.
    void showWarrantResults();

    // RESTORE: the what-if inputs go back to the last normal run's figures, and are shown.
    void restoreWhatIf();

  private:
    OptionRecord& record();
    void showTypeButtons();
    void showResultsBox();
    void showTitleBand();
    void showInputValues();

    Shell& shell;
    AnalysisState& state;
    Securities& securities;
};

} // namespace tarvolix
