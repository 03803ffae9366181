#pragma once

#include "model/Securities.h"
#include "texts/TextCatalogue.h"
#include "base/Page.h"

namespace tarvolix {

// The printed page of each analysis: its inputs and results, the what-if block of a what-if run,
// a table of values around the current price and the basis of the calculation. Text is placed
// at the dots of a 300-dots-per-inch page; a line below the printable area is lost, and nothing
// starts a second page. The pages only read the records.

// The current warrant slot.
void printWarrantTable(Page& job, const TextCatalogue& texts, const Securities& securities);
// The current future slot.
void printFutureTable(Page& job, const TextCatalogue& texts, const Securities& securities);
// The current bond slot.
void printBondTable(Page& job, const TextCatalogue& texts, const Securities& securities);
// The combination with option slots 0 ... 2, future slot 0 and bond slot 0; its table is
// centred on the current warrant slot's underlying price.
void printCombinationTable(Page& job, const TextCatalogue& texts, const Securities& securities);

} // namespace tarvolix
