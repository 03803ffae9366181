#pragma once

#include "panels/AnalysisScreen.h"
#include "warrant/WarrantResults.h"

namespace tarvolix {

// The warrant analysis screen (module code 1). Runs until the user returns to the main menu or
// picks another analysis in the side panel.
void warrantScreen(AnalysisContext context);

// The warrant screen's static layout and field tables.
const ScreenLayout& warrantLayout();

// The analysis frame with the warrant's layout, valuations, results display and table page.
class WarrantScreen : public AnalysisScreen {
  public:
    explicit WarrantScreen(AnalysisContext context);

  protected:
    uint8_t& currentSlot() override;
    void showResults() override;
    void computeNormal() override;
    void computeWhatIf() override;
    void restoreWhatIf() override;
    void quitDeclined() override;
    void openTableSheet() override;

  private:
    WarrantResults results;
};

} // namespace tarvolix
