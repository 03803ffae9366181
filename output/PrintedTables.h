#pragma once

#include "panels/AnalysisState.h"
#include "panels/Securities.h"
#include "texts/TextCatalogue.h"
#include "ui/Platform.h"

namespace tarvolix {

// The printed page of each analysis: its inputs and results, the what-if block of a what-if run,
// a table of values around the current price and the basis of the calculation. Text is placed
// at the dots of a 300-dots-per-inch page; a line below the printable area is lost, and nothing
// starts a second page. The pages only read the records.

// The current warrant slot.
void printWarrantTable(PrintJob& job, const TextCatalogue& texts, const Securities& securities);
// The current future slot.
void printFutureTable(PrintJob& job, const TextCatalogue& texts, const Securities& securities);
// The current bond slot.
void printBondTable(PrintJob& job, const TextCatalogue& texts, const Securities& securities);
// The combination with option slots 0 ... 2, future slot 0 and bond slot 0; its table is
// centred on the current warrant slot's underlying price.
void printCombinationTable(PrintJob& job, const TextCatalogue& texts, const Securities& securities);

// The page of an analysis; the main menu has none.
void printTable(PrintJob& job, const TextCatalogue& texts, const Securities& securities, Module module);

} // namespace tarvolix
