#pragma once

#include "panels/AnalysisScreen.h"

#include <memory>

namespace tarvolix {

// The warrant analysis screen (module code 1). Runs until the user returns to the main menu or
// picks another analysis in the side panel.
void warrantScreen(AnalysisContext context);

// The warrant screen's static layout and field tables.
const ScreenLayout& warrantLayout();

// The screen on the analysis frame, for a caller that runs its steps one by one.
std::unique_ptr<AnalysisScreen> makeWarrantScreen(AnalysisContext context);

} // namespace tarvolix
