/*
 * Ties each input of the combination record to its permitted range, and in one constexpr table to
 * its display and click steps. The ranges come first because the table's entries are built from
 * them, so inputs() can only be declared in the struct and is defined elsewhere. A new input needs
 * a range and a table entry, or code that walks inputs() will not meet it.
 */
#pragma once

#include "base/LimitedInput.h"
#include "model/combination/CombinationModel.h"

#include <span>

namespace tarvolix {

// The limits of the combination's inputs, as the combination screen's fields hold them; its mode
// is the side panel's choice.
struct CombinationLimits {
    // Added to each option's implied volatility; a sum below 1 becomes 0, so 20 with -50 runs at
    // 0, not -30.
    static constexpr Limits whatIfVolatilityChange{-50, 50}; // percentage points
    // Even at -30 with account interest 0, the averaged account rate is -30 / 200 = -0.15, so the
    // compounding base stays positive at 0.85.
    static constexpr Limits whatIfRateChange{-30, 30};       // percentage points
    // Its upper limit is the shortest life of the legs held, in weeks (maxWhatIfWeeks).
    static constexpr Limits whatIfWeeks = shorteningLimits;
    static constexpr Limits shareExpensePercent{0, 90};
    // At 0 only the expenses of the future remain as its cash; at 100 a bought future costs its
    // full contract value.
    static constexpr Limits futureMarginPercent{0, 100};
    static constexpr Limits bondExpensePercent{0, 90};
    static constexpr Limits accountInterestPercent{0, 90};
    // No negative counts, so shares are never held short and shareCash is never an inflow.
    static constexpr Limits shareCount{0, 100000};
    // The sign turns the premium but not the expenses: -10 at a price of 5 with expenses of 3
    // brings in 47.
    static constexpr Limits optionCount{-10000, 10000}; // negative = sold
    static constexpr Limits futureCount{-10000, 10000}; // negative = sold
    // The top count also scales the what-if bond value in the grid, which is capped so that this
    // product stays finite.
    static constexpr Limits bondCount{0, 10000};
    static constexpr Limits accountAmount{-10000000, 10000000};
    // At 0 the future, bond and account stay out of the total and the grid.
    static constexpr Limits combinationMode{0, 1};

    // Every limited input of the record: combinationInputs.
    static std::span<const LimitedInput<CombinationRecord>> inputs();
};

// Every input of the combination, once: its limits, its display and its clicks.
inline constexpr LimitedInput<CombinationRecord> combinationInputs[] = {
    limitedInput<&CombinationRecord::whatIfVolatilityChange>("whatIfVolatilityChange",
                                                             CombinationLimits::whatIfVolatilityChange)
        .stepped({Change::step}),
    limitedInput<&CombinationRecord::whatIfRateChange>("whatIfRateChange", CombinationLimits::whatIfRateChange)
        .shown(1, 1).stepped({Change::fixed, 1}, {Change::fixed, 0.1}),
    limitedInput<&CombinationRecord::whatIfWeeks>("whatIfWeeks", CombinationLimits::whatIfWeeks).stepped({Change::step}),
    limitedInput<&CombinationRecord::shareExpensePercent>("shareExpensePercent", CombinationLimits::shareExpensePercent)
        .shown(1, 1).stepped({Change::fixed, 0.1}),
    limitedInput<&CombinationRecord::futureMarginPercent>("futureMarginPercent", CombinationLimits::futureMarginPercent)
        .stepped({Change::step}),
    limitedInput<&CombinationRecord::bondExpensePercent>("bondExpensePercent", CombinationLimits::bondExpensePercent)
        .shown(1, 1).stepped({Change::fixed, 0.1}),
    limitedInput<&CombinationRecord::accountInterestPercent>("accountInterestPercent",
                                                             CombinationLimits::accountInterestPercent)
        .shown(1, 1).stepped({Change::fixed, 1}, {Change::fixed, 0.1}),
    limitedInput<&CombinationRecord::shareCount>("shareCount", CombinationLimits::shareCount).stepped({Change::step}),
    limitedElement<&CombinationRecord::optionCount, 0>("optionCount[0]", CombinationLimits::optionCount)
        .stepped({Change::step}),
    limitedElement<&CombinationRecord::optionCount, 1>("optionCount[1]", CombinationLimits::optionCount)
        .stepped({Change::step}),
    limitedElement<&CombinationRecord::optionCount, 2>("optionCount[2]", CombinationLimits::optionCount)
        .stepped({Change::step}),
    limitedInput<&CombinationRecord::futureCount>("futureCount", CombinationLimits::futureCount).stepped({Change::step}),
    limitedInput<&CombinationRecord::bondCount>("bondCount", CombinationLimits::bondCount).stepped({Change::step}),
    limitedInput<&CombinationRecord::accountAmount>("accountAmount", CombinationLimits::accountAmount)
        .stepped({Change::step}),
    limitedInput<&CombinationRecord::combinationMode>("combinationMode", CombinationLimits::combinationMode),
};

} // namespace tarvolix
