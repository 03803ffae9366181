#pragma once

#include "screens/frame/AnalysisScreen.h"
#include "screens/frame/TitleRows.h"

#include <string>

namespace tarvolix {

struct FutureRecord;

// The figures of the title row under the headings of futureTexts[FutureText::titleHeadings]; the table
// sheet's rows stand under the first three.
struct FutureTitleColumns {
    // "Years" stands after the life at x 292, after the shortened life at 420.
    static constexpr TitleColumn spot{4, 7, 1, 80};
    static constexpr TitleColumn future{80, 7, 1, 160};
    static constexpr TitleColumn net{160, 7, 1, 225};
    static constexpr TitleColumn life{225, 8, 3, 292};
    static constexpr TitleColumn shortenedLife{350, 8, 3, 420};
};

// The future analysis screen (module code 2). Runs until the user returns to the main menu or
// picks another analysis in the side panel.
void futureScreen(AnalysisContext context);

// The future screen's static layout and field tables.
const ScreenLayout& futureLayout();

// Redraws every variable text of the future screen from the current slot: the "Compute:"
// selector and its labels when redrawSelector is set, the what-if and input values, the title
// row and today's date.
void showFutureResults(AnalysisContext context);

// What the future screen does on the analysis frame beside its layout.
const ScreenBehaviour& futureBehaviour();

// The future table of the current slot, opened from the title rows; returns on RETURN.
void futureTableScreen(AnalysisContext context);
// The table's 21 rows from the future's tableStart, which it keeps within 1 .. 980.
void showFutureTableRows(Shell& shell, FutureRecord& future);

} // namespace tarvolix
