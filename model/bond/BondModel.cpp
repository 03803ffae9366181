#include "model/bond/BondModel.h"

#include "base/ModelArithmetic.h"
#include "model/bond/BondLimits.h"

#include <cmath>

namespace tarvolix {

namespace {

// A price as a table entry: hundredths, truncated.
int32_t priceEntry(double price) {
    return static_cast<int32_t>(truncateKeepingWhole(price * 100));
}

void fillPriceTable(BondRecord& bond) {
    for (int j = 1; j <= 300; ++j)
        bond.priceTable[j] =
            priceEntry(bondPriceAtYield(bond.couponPerYear, bond.redemption, bond.effectiveLife, j / 1000.0));
}

double fairValue(const BondRecord& bond) {
    const auto& e = bond.priceTable;
    int k = static_cast<int>(truncateKeepingWhole(bond.marketRate * 1000));
    // The screen keeps the rate between 0.1 % and 30 %; the bounds only guard the table.
    if (k < 1)
        k = 1;
    if (k >= 300)
        return e[300] / 100.0;
    const double f = bond.marketRate * 10000 - k * 10;
    return (e[k] + (e[k + 1] - e[k]) / 10.0 * f) / 100;
}

double yieldToMaturity(const BondRecord& bond) {
    const auto& e = bond.priceTable;
    const double price100 = 100 * bond.bondPrice;
    for (int j = 1; j <= 300; ++j) {
        if (e[j] / 100.0 > bond.bondPrice)
            continue;
        // Below the first grid yield the table has no entry; the bond's value at the yield 0 (all
        // coupons plus the redemption, undiscounted) takes its place, so prices between the two give
        // yields between 0 and 0.1 %, and a price at or above the undiscounted value gives 0.
        double lower = e[j - 1];
        if (j == 1) {
            lower = priceEntry(bondPriceAtYield(bond.couponPerYear, bond.redemption, bond.effectiveLife, 0));
            if (price100 >= lower)
                return 0;
        }
        // Neighbours with the same price (a life of 0) leave the yield at the lower grid point.
        if (lower == e[j])
            return (j - 1) / 1000.0;
        return (j - 1) / 1000.0 + 0.001 * (lower - price100) / (lower - e[j]);
    }
    return 0;
}

void volaAndDuration(BondRecord& bond) {
    const auto& e = bond.priceTable;
    const double rate = bondRate(bond);
    const int m = static_cast<int>(std::nearbyint(rate * 1000));
    bond.vola = 0;
    bond.duration = 0;
    if (m > 5 && m < 295) {
        const double level = e[m] == 0 ? 1 : e[m];
        bond.vola = (e[m - 5] - e[m + 5]) / level * 100;
        bond.duration = bond.vola * (1 + m / 1000.0);
    }
    if (bond.couponPerYear == 0)
        bond.duration = bond.remainingLife;
}

} // namespace

double bondPriceAtYield(double couponPerYear, double redemption, double life, double r) {
    // The coupon rate comes first, so that the table's loop divides once rather than at every yield.
    const double c = couponPerYear / redemption;
    if (r == 0)
        return couponPerYear * life + redemption;
    const double q = std::pow(1 + r, life);
    const double a = (q - 1) / (q * r);
    const double p = c * a * 100 + 100 / q;
    return p / 100 * redemption;
}

void bondRemainingLife(BondRecord& bond, const Today& today) {
    bond.remainingLife = remainingLifeYears(bond.maturityDay, bond.maturityMonth, bond.maturityYear, today);
    bond.effectiveLife = bond.remainingLife;
}

void computeBond(BondRecord& bond) {
    fillPriceTable(bond);
    bond.valuedTableLife = bond.effectiveLife;
    if (bond.whatIf == 1)
        return;
    if (bond.computeMode == BondComputeMode::fairValue) {
        // The fair value as computed, below the price field's lower limit of 1 too (a small
        // redemption discounted over years): the screen shows it white on black.
        bond.bondPrice = fairValue(bond);
    } else {
        // The yield of the price the field can hold, as a click would leave it.
        bond.bondPrice = BondLimits::bondPrice.clamped(bond.bondPrice);
        bond.yieldToMaturity = 0;
        bond.yieldToMaturity = yieldToMaturity(bond);
    }
    volaAndDuration(bond);
    bond.valuedMode = bond.computeMode;
    bond.valuedRate = bondRate(bond);
    bond.valuedPrice = bond.bondPrice;
    bond.valuedLife = bond.effectiveLife;
}

bool bondPriceOutsideItsField(const BondRecord& bond) {
    return !BondLimits::bondPrice.contains(bond.bondPrice);
}

void runBondGo(BondRecord& bond, bool keepShortening) {
    bond.effectiveLife = bond.remainingLife;
    if (!keepShortening)
        bond.shorteningMonths = 0;
    bond.whatIf = 0;
    computeBond(bond);
}

void runBondWhatIfGo(BondRecord& bond) {
    bond.whatIf = 1;
    bond.effectiveLife = shortenedLife(bond.remainingLife, bond.shorteningMonths, monthsPerYear);
    computeBond(bond);
}

int bondTableStart(const BondRecord& bond) {
    const double rate = bond.computeMode == BondComputeMode::yield ? bond.yieldToMaturity : bond.marketRate;
    const int start = static_cast<int>(truncateKeepingWhole(rate * 1000 - 10));
    return start != 0 ? start : static_cast<int>(truncateKeepingWhole(bond.marketRate * 1000 - 10));
}

std::optional<BondRowFigures> bondRowFigures(const BondRecord& bond, int j) {
    if (!(5 < j && j < 295))
        return std::nullopt;
    const auto entry = [&](int i) { return static_cast<double>(bond.priceTable[static_cast<size_t>(i)]); };
    const double level = entry(j) == 0 ? 1 : entry(j);
    const double vola = (entry(j - 5) - entry(j + 5)) / level * 100;
    const double duration = bond.couponPerYear > 0
                                ? (1 + j / 1000.0) * vola
                                : bond.remainingLife - shorteningYears(bond.shorteningMonths, monthsPerYear);
    return BondRowFigures{vola, duration};
}

} // namespace tarvolix
