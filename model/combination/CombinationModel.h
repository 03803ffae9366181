#pragma once

#include "model/bond/BondModel.h"
#include "model/future/FutureModel.h"
#include "base/DateArithmetic.h"
#include "model/warrant/NormalTable.h"
#include "model/warrant/OptionModel.h"

#include <array>
#include <cstdint>

namespace tarvolix {

// Leg numbers of legValid and legChecks.
inline constexpr int futureLeg = 3;
inline constexpr int bondLeg = 4;

// Which validity tests a leg failed; the combination screen shows a text for each.
struct LegCheck {
    bool wrongUnderlying = false;
    bool wrongDividend = false;
    bool noRemainingLife = false;
};

// The one combination of shares, up to three option slots, future slot 0, bond slot 0 and a cash
// account. A default record is all zero, which is also how the program starts it.
struct CombinationRecord {
    // Inputs.
    int32_t shareCount = 0;
    std::array<int32_t, 3> optionCount{}; // negative = sold
    int32_t futureCount = 0;              // negative = sold
    int32_t bondCount = 0;
    int32_t accountAmount = 0; // positive deposit, negative loan
    double shareExpensePercent = 0;
    double bondExpensePercent = 0;
    double accountInterestPercent = 0;
    int16_t futureMarginPercent = 0;
    uint8_t combinationMode = 0; // 0 Final, 1 Actual
    int16_t whatIfVolatilityChange = 0;
    double whatIfRateChange = 0; // percentage points
    int16_t whatIfWeeks = 0;

    // Derived figures and results.
    std::array<uint8_t, 5> legValid{};   // option slots 0 ... 2, futureLeg, bondLeg
    std::array<LegCheck, 5> legChecks{}; // the failed tests behind legValid
    int16_t maxWhatIfWeeks = 0;
    double shareCash = 0;
    std::array<double, 3> optionCash{};
    double bondCash = 0;
    double futureCash = 0;       // the future at its full contract value
    double futureMarginCash = 0; // the future as margin only
    std::array<double, 3> optionExpenses{};
    double futureExpenses = 0;
    double totalCash = 0;
    double netBase = 0; // totalCash with the future at its full contract value
    // netBase as the last GO or what-if GO left it: the net of the grid, which later clicks on the
    // counts do not change, since the grid is not revalued until the next GO.
    double gridNetBase = 0;
    std::array<double, 1001> valueGrid{}; // value of the combination at the underlying price 10 k
    double valueGridMax = 0;
    double whatIfBondValue = 0;
    double whatIfAccountValue = 0;
    uint8_t lastRunWhatIf = 0;
    // The future was revalued with the combination's parameters since the last release; leaving
    // puts it back even when a switch to Final has made it invalid meanwhile.
    bool futureRevalued = false;
};

// The records the combination reads and, for options and the future, revalues.
struct CombinationLegs {
    std::array<OptionRecord, 3>& options;
    OptionRunParameters& optionRun;
    FutureRecord& future; // future slot 0
    FutureRun& futureRun;
    BondRecord& bond; // bond slot 0
    const NormalTable& normalTable;
    const Today& today;
};

// The grid range of the profit display: the index of its table's bottom row and the last index
// it shows. A start of 0 (not yet set) opens the table with the current price of option slot 0
// in its eighth row from the bottom; the bound is the table bound of the first option slot that
// has one, else twice the tens of that price (1 ... 1000); the start stays 13 rows below it.
struct ProfitTableRange {
    int16_t start = 0;
    int16_t bound = 0;
};
ProfitTableRange profitTableRange(int16_t start, const std::array<OptionRecord, 3>& options);
inline constexpr int profitTableRows = 14;

// Sets legValid and legChecks from the legs' data and the combination mode.
void validateCombinationLegs(CombinationRecord& combination, const CombinationLegs& legs);
// Cash flows, expenses, the total cash investment, netBase and maxWhatIfWeeks.
void computeCombinationCash(CombinationRecord& combination, const CombinationLegs& legs);
// GO: revalues the legs for Final or Actual, recomputes the cash with their new prices and fills
// the value grid.
void valueCombination(CombinationRecord& combination, const CombinationLegs& legs);
// What-if GO (Actual mode): values the legs after the shortening and the volatility and rate changes.
void valueCombinationWhatIf(CombinationRecord& combination, const CombinationLegs& legs);
// RESTORE: clears the what-if inputs and puts the future back to its normal life; a GO follows.
void restoreCombinationWhatIf(CombinationRecord& combination, const CombinationLegs& legs);
// Leaving the screen: revalues the valid legs, and the future when the combination revalued it,
// as their own screens would.
void releaseCombination(CombinationRecord& combination, const CombinationLegs& legs);

} // namespace tarvolix
