#pragma once

#include "screens/frame/AnalysisScreen.h"
#include "screens/frame/AnalysisState.h"
#include "model/Securities.h"
#include "ui/Platform.h"
#include "ui/Shell.h"

#include <functional>
#include <string>

namespace tarvolix {

// What a print job is named after: the analysis and, for a warrant, a future or a bond, the
// current security's name and its slot (0 ... 2).
struct PrintSubject {
    Module module = Module::mainMenu;
    std::string securityName;
    int slot = 0;
};

// The subject of the current slot of an analysis.
PrintSubject printSubjectOf(Module module, const Securities& securities);

// The security's name, or "Option 3", "Future 1", "Bond 2" after the slot when it has none; the
// combination keeps the last name. The name becomes the last name.
std::string printDocumentName(PrintNaming& naming, const PrintSubject& subject);

// The page of an analysis for its current security; the main menu has none.
void printTable(Page& job, const TextCatalogue& texts, const Securities& securities, Module module);

// PRINT of an analysis screen or a table sheet for the module's current security, with the
// page of that analysis.
void printAnalysis(AnalysisContext context, Module module);

// PRINT on an analysis screen: asks whether to copy the screen to the clipboard or to print
// the detailed table ("Cancel", the default, does neither). Printing names the job after the
// subject, lets the user choose the printer and font, and prints one page with printPage,
// after which the job is ended whatever happened. The caller repaints its screen afterwards.
void printOrCopyDialog(Shell& shell, PrintNaming& naming, const PrintSubject& subject,
                       const std::function<void(PrintJob&)>& printPage);

} // namespace tarvolix
