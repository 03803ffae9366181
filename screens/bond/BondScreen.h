#pragma once

#include "screens/frame/AnalysisScreen.h"
#include "screens/frame/TitleRows.h"

#include <string>

namespace tarvolix {

struct BondRecord;

// The figures of the title rows under the headings of bondTexts[BondText::titleHeadings] (the first two
// headings change with the compute mode); the table sheet's rows stand under the first four. Vola and
// duration are blank while they are 0, the vola's blanks from a little left of its figure.
struct BondTitleColumns {
    // The "%" after the rate stands at x 57, after the vola at 213, "Years" after the life at 350.
    static constexpr TitleColumn rate{2, 7, 2, 57};
    static constexpr TitleColumn price{68, 10, 2, 162};
    static constexpr TitleColumn vola{165, 6, 2, 213};
    static constexpr int volaBlanksX = 162;
    static constexpr TitleColumn duration{228, 6, 2, 290};
    static constexpr TitleColumn life{290, 7, 3, 350};
    static constexpr TitleColumn shortenedLife{412, 7, 3};
};

// The bond analysis screen (module code 3). Runs until the user returns to the main menu or
// picks another analysis in the side panel.
void bondScreen(AnalysisContext context);

// The bond screen's static layout and field tables.
const ScreenLayout& bondLayout();

// Redraws every variable text of the bond screen from the current slot: the "Compute:" selector
// and its label when redrawSelector is set, the input values, both title rows, the shortening
// field and today's date.
void showBondResults(AnalysisContext context);

// What the bond screen does on the analysis frame beside its layout.
const ScreenBehaviour& bondBehaviour();

// The life left after the what-if shortening, 7 wide with 3 decimals: "    0.000" once the
// shortening reaches the life.
std::string shortenedLifeText(const BondRecord& bond);
// A life as the shortened life's column writes it.
std::string lifeText(double life);

// The bond table and graph of the current slot, opened from the title rows; returns on RETURN.
void bondTableScreen(AnalysisContext context);
// The sheet's 21 rows from the bond's tableStart, which it keeps within 1 .. 280.
void showBondTableRows(Shell& shell, BondRecord& bond);

} // namespace tarvolix
