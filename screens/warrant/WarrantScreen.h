#pragma once

#include "screens/frame/AnalysisScreen.h"

namespace tarvolix {

// The warrant analysis screen (module code 1). Runs until the user returns to the main menu or
// picks another analysis in the side panel.
void warrantScreen(AnalysisContext context);

// The warrant screen's static layout and field tables.
const ScreenLayout& warrantLayout();

// What the warrant screen does on the analysis frame beside its layout.
const ScreenBehaviour& warrantBehaviour();

} // namespace tarvolix
