#pragma once

#include "base/DateArithmetic.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvolix {

// Entry j (1 ... 1000): fair future price at the spot price 10 j, in tenths. Entry 0 is never
// filled and stays 0.
using FuturePriceTable = std::array<double, 1001>;

// One future with its price table (kept in the record, so each slot carries its own table).
// Rates are fractions. A default record is all zero and empty; the program's start-up sets the start
// values of each slot.
// What GO of a future computes, in the codes of its file: the future's fair price from the rate,
// or the rate that the future's price implies.
enum class FutureComputeMode : uint8_t { none = 0, fairPrice = 1, impliedRate = 2 };

struct FutureRecord {
    std::string name;
    double spotPrice = 0;
    double futurePrice = 0;
    int16_t premiumDiscountPercent = 0;
    int16_t maturityDay = 0;
    int16_t maturityMonth = 0;
    int16_t maturityYear = 0;
    FutureComputeMode computeMode = FutureComputeMode::none;
    double interestRate = 0;
    double impliedRate = 0; // the rate implied by the future price at the last GO in mode 2
    double whatIfRate = 0;
    double remainingLife = 0;
    double effectiveLife = 0; // life used by computeFuture
    int16_t shorteningWeeks = 0;
    double expensePercent = 0;
    int16_t expenseFixed = 0;
    int16_t expenseMinimum = 0;
    double expenses = 0;
    int16_t tableStart = 0;
    uint8_t whatIf = 0; // 1 if the last computation was a what-if one
    FuturePriceTable priceTable{};
};

// Results of the last future computation, shared by all slots and screens.
struct FutureRun {
    double rateInUse = 0;   // set by the caller; mode 2 replaces it with the implied rate
    double carryFactor = 0; // (1 + rateInUse)^effectiveLife - 1
    double carryBase = 0;   // part of the spot price on which carrying costs are earned
};

// Sets remainingLife and effectiveLife from the maturity date.
void futureRemainingLife(FutureRecord& future, const Today& today);

// Computes the future at run.rateInUse and effectiveLife: the fair price (mode 1) or the implied rate
// (mode 2) and the expenses unless whatIf is 1, and always the price table.
void computeFuture(FutureRecord& future, FutureRun& run);

// Computes the future as a normal (whatIf 0) or what-if (whatIf 1) run at the life and the rate.
void computeFutureAt(FutureRecord& future, FutureRun& run, uint8_t whatIf, double life, double rate);

// GO on the future screen: the fair price or the implied rate at the whole remaining life and the
// interest rate. The shortening is forgotten unless the what-if GO asked for this run and follows it
// (`keepShortening`). In mode 2 the implied rate is kept as computed in impliedRate and becomes the
// input as found, even beyond the rate field's limits, and the future turns to mode 1, so that the
// next GO computes the price from it, held to the field's limits then; the result tells whether it
// did.
bool runFutureGo(FutureRecord& future, FutureRun& run, bool keepShortening = false);
// Whether the rate lies outside the rate field's input limits, as an implied rate found beyond them
// does: the screen shows it white on black, as it shows a shortening longer than the life.
bool interestRateOutsideItsField(const FutureRecord& future);
// The same for the future price: a fair price computed below 1.
bool futurePriceOutsideItsField(const FutureRecord& future);
// The what-if rate RESTORE and `value` start from: the rate, as the what-if field can hold it.
double whatIfRateToStartFrom(const FutureRecord& future);
// The what-if GO: the price table alone, at the what-if rate and the life shortened by
// shorteningWeeks (0 at most).
void runFutureWhatIfGo(FutureRecord& future, FutureRun& run);

// The row the future table opens with at its bottom: 100 currency units below the spot price, in
// steps of the spot price 10 j. Not yet limited to the table's rows 1 ... 980.
int futureTableStart(const FutureRecord& future);

// The fair future price at the spot price 10 j, and the net of a position bought at the future
// price with its expenses.
double futureRowPrice(const FutureRecord& future, int j);
double futureRowNet(const FutureRecord& future, int j);

} // namespace tarvolix
