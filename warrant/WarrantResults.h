#pragma once

#include "panels/AnalysisScreen.h"

#include <string>

namespace tarvolix {

struct OptionRecord;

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
