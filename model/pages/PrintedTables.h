#pragma once

#include "model/bond/BondModel.h"
#include "model/combination/CombinationModel.h"
#include "model/future/FutureModel.h"
#include "model/warrant/OptionModel.h"
#include "base/DateArithmetic.h"
#include "texts/TextCatalogue.h"
#include "base/Page.h"

#include <array>

namespace tarvolix {

// The printed page of each analysis: its inputs and results, the what-if block of a what-if run,
// a table of values around the current price and the basis of the calculation. Text is placed
// at the dots of a 300-dots-per-inch page; a line below the printable area is lost, and nothing
// starts a second page. The pages only read the records, and head their page with today's date.

void printWarrantTable(Page& job, const TextCatalogue& texts, const OptionRecord& option, const Today& today);
void printFutureTable(Page& job, const TextCatalogue& texts, const FutureRecord& future, const Today& today);
void printBondTable(Page& job, const TextCatalogue& texts, const BondRecord& bond, const Today& today);

// What the combination page shows besides the combination: its legs as the combination reads
// them (option slots 0 ... 2, the first of which also gives the underlying price and the
// dividend, future slot 0 and bond slot 0), and the underlying price its table is centred on.
struct CombinationPageLegs {
    const std::array<OptionRecord, 3>& options;
    const FutureRecord& future;
    const BondRecord& bond;
    double centrePrice;
};
void printCombinationTable(Page& job, const TextCatalogue& texts, const CombinationRecord& combination,
                           const CombinationPageLegs& legs, const Today& today);

// The columns of the pages, in dots from the page's left edge: each block of lines places its
// texts in the columns of its own table. Every block, and every rule, starts at the margin.
namespace pageColumns {

inline constexpr int margin = 200;

// The title line and the figures of the warrant, future and bond pages: a label with its value
// on the left and another pair on the right; today's date stands over the right-hand labels.
struct Figures {
    int label;
    int value;
    int rightLabel;
    int rightValue;
};
inline constexpr Figures figures{margin, 700, 1350, 1900};

// The expenses line of the warrant and future pages.
struct Expenses {
    int label;
    int percent;
    int fixed;
    int minimum;
};
inline constexpr Expenses expenses{margin, 500, 850, 1400};

// A what-if block, on every page: each line a label and its value.
struct WhatIf {
    int label;
    int value;
};
inline constexpr WhatIf whatIf{margin, 1400};

// The basis of the calculation: its label, and its figures one below the other.
struct Basis {
    int label;
    int figures;
};
inline constexpr Basis basis{margin, 1000};

// The value tables of the warrant, future and bond pages share their columns, 500 dots apart.
constexpr int valueTableColumn(int i) {
    return margin + 500 * i;
}
struct WarrantTable {
    int underlying;
    int warrant;
    int net;
    int delta;
};
inline constexpr WarrantTable warrantTable{valueTableColumn(0), valueTableColumn(1), valueTableColumn(2),
                                           valueTableColumn(3)};
struct FutureTable {
    int spot;
    int future;
    int net;
};
inline constexpr FutureTable futureTable{valueTableColumn(0), valueTableColumn(1), valueTableColumn(2)};
struct BondTable {
    int yield;
    int price;
    int volatility;
    int duration;
};
inline constexpr BondTable bondTable{valueTableColumn(0), valueTableColumn(1), valueTableColumn(2),
                                     valueTableColumn(3)};

// The combination page: a position (number / amount) at the margin, then the leg's security and
// its terms (the header line's dividend label, whose value follows at `dividend`); the title's
// run and date; the account's and the total's amounts, which stand under a position's amount.
struct Combination {
    int position;
    int security;
    int terms;
    int dividend;
    int runAndDate;
    int account;
    int total;
};
inline constexpr Combination combination{margin, 900, 1800, 2100, 1200, 410, 408};

// The combination table: the underlying price, the combination's value and its net.
struct CombinationTable {
    int underlying;
    int value;
    int net;
};
inline constexpr CombinationTable combinationTable{margin, 600, 1000};

} // namespace pageColumns

} // namespace tarvolix
