#pragma once

#include "base/DateArithmetic.h"

#include <array>
#include <optional>
#include <cstdint>
#include <string>

namespace tarvolix {

// Entry j (1 ... 300): price of the bond at the yield j / 1000 for the amount redemption, in
// hundredths, truncated. Entry 0 is never filled.
using BondPriceTable = std::array<int32_t, 301>;

// One bond with its price table (kept in the record, so each slot carries its own table).
// Rates are fractions. A default record is all zero and empty; the program's start-up sets the start
// values of each slot.
// What GO of a bond computes, in the codes of its file: the fair value from the market rate, or
// the yield from the bond's price.
enum class BondComputeMode : uint8_t { none = 0, fairValue = 1, yield = 2 };

struct BondRecord {
    std::string name;
    double redemption = 0;    // amount paid back at maturity
    double couponPerYear = 0; // amount, 0 for a zero bond
    int16_t maturityDay = 0;
    int16_t maturityMonth = 0;
    int16_t maturityYear = 0;
    BondComputeMode computeMode = BondComputeMode::none;
    double marketRate = 0;
    double bondPrice = 0;
    double yieldToMaturity = 0;
    double remainingLife = 0;
    double effectiveLife = 0; // life used by computeBond
    int16_t shorteningMonths = 0;
    double vola = 0;
    double duration = 0;
    int16_t tableStart = 0;
    uint8_t whatIf = 0; // 1 if the last computation was a what-if one
    // The rate (the market rate in mode 1, the yield in mode 2) and the price of the last GO, in its
    // mode: the title rows show them together until the next GO, whatever the inputs are meanwhile.
    // None before the first GO.
    BondComputeMode valuedMode = BondComputeMode::none;
    double valuedRate = 0;
    double valuedPrice = 0;
    // The life the last GO valued at, and the life of the last valuation's table: the GO's, or the
    // shortened one of the what-if GO after it.
    double valuedLife = 0;
    double valuedTableLife = 0;
    BondPriceTable priceTable{};
};

// Price of a bond for the amount redemption at the yield r over the life in years (which need not be
// whole): coupons once a year, annual compounding, no accrued interest. At the yield 0 it is the
// undiscounted sum of the coupons and the redemption. The price table, and through it the fair value,
// the yield, vola and duration, and the combination's what-if value all use it.
double bondPriceAtYield(double couponPerYear, double redemption, double life, double r);

// The rate the bond is valued at: the market rate in mode 1, else the yield.
inline double bondRate(const BondRecord& bond) {
    return bond.computeMode == BondComputeMode::fairValue ? bond.marketRate : bond.yieldToMaturity;
}

// Sets remainingLife and effectiveLife from the maturity date.
void bondRemainingLife(BondRecord& bond, const Today& today);

// Fills the price table at effectiveLife; unless whatIf is 1 also the fair value (mode 1) or the
// yield (mode 2), vola and duration.
void computeBond(BondRecord& bond);

// GO on the bond screen: the fair value or the yield at the whole remaining life. The shortening is
// forgotten unless the what-if GO asked for this run and follows it (`keepShortening`).
// Whether the bond's price lies outside the price field's input limits, as a fair value computed
// below 1 does: the screen shows it white on black.
bool bondPriceOutsideItsField(const BondRecord& bond);
void runBondGo(BondRecord& bond, bool keepShortening = false);
// The what-if GO: the price table alone, at the life shortened by shorteningMonths (0 at most).
void runBondWhatIfGo(BondRecord& bond);

// The row the table of the bond opens with at its bottom: one point of yield below the market rate
// (mode 1) or the yield (mode 2), so that they stand in its middle; from the market rate when the
// yield gives 0. Not yet limited to the table's rows 1 ... 280.
int bondTableStart(const BondRecord& bond);

// The vola and duration that the tables show at row j (the yield j / 1000): the fall of the price
// over the rows five either side, per cent of the price at j; the duration is the life for a zero
// bond. Nothing for the rows up to 5 and from 295 on, which lack a neighbour.
struct BondRowFigures {
    double vola = 0;
    double duration = 0;
};
std::optional<BondRowFigures> bondRowFigures(const BondRecord& bond, int j);

} // namespace tarvolix
