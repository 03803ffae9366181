#pragma once

#include "screens/frame/AnalysisScreen.h"

namespace tarvolix {

struct OptionRecord;

// The table page of the current option record: the graph of its value table beside 21 rows
// that the user scrolls with left and right clicks. Returns when the user clicks RETURN.
void warrantTablePage(AnalysisContext context);

// The 21 rows of the table page, from its first table row upwards; keeps the first row
// between 0 and K - 20.
void drawWarrantTable(Shell& shell, OptionRecord& record);

} // namespace tarvolix
