#include "model/combination/CombinationModel.h"

#include "base/ModelArithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvolix {

namespace {

// Underlying prices count as equal when they agree to one decimal.
long tenths(double price) {
    return std::lround(price * 10);
}

bool actualMode(const CombinationRecord& combination) {
    return combination.combinationMode == 1;
}

void normalFuture(const CombinationLegs& legs) {
    computeFutureAt(legs.future, legs.futureRun, 0, legs.future.remainingLife, legs.future.interestRate);
}

// The interest on the coupons received over `years`: the coupons compounded at the coupon rate c,
// less the coupons themselves, at the average of the two yields. The compounding grows as
// (1 + c)^years, and a coupon of 9999 on a redemption of 1 over 80 years gives 10^320, beyond every
// double. The largest step of the formula is about R (1 + c)^years max(1, average / c); the interest
// is formed as before, to the last bit, where that stays below the largest double, which the
// logarithms tell without forming it. Beyond, with c at least the average yield, the interest is at
// least 5 x 10^-8 of the largest double (average / c is at least 0.0005 / 9999) and so beyond every
// figure: it is held at noUpperLimit. With c below the average, only a coupon rate below 10^-200
// takes the formula beyond (years at most 630, R at most 250000), where the interest, of the
// order of c, is 0.
double couponInterest(double redemption, double c, double years, double coupons, double average) {
    const double largestStep =
        std::log(redemption) + years * std::log1p(c) + std::max(0.0, std::log(average / c));
    if (!(largestStep < std::log(std::numeric_limits<double>::max()) - 1))
        return c >= average ? noUpperLimit : 0.0;
    const double compounded = redemption * std::pow(1 + c, years) - redemption;
    return (compounded - coupons) * average / c;
}

// The bond's value after the shortening: the remaining bond at the changed yield plus the coupons
// received meanwhile, with interest on them after the first year. A value beyond every figure is
// held at noUpperLimit, so that the value grid, which adds it up to 10000 times, stays finite.
double whatIfBondValue(const CombinationRecord& combination, const BondRecord& bond) {
    const double years = shorteningYears(combination.whatIfWeeks);
    const double n = bond.remainingLife - years;
    const double y0 = bondRate(bond);
    double y = y0 + combination.whatIfRateChange / 100;
    if (y <= 0.001)
        y = 0.001;
    double value = bondPriceAtYield(bond.couponPerYear, bond.redemption, n, y);
    if (bond.couponPerYear > 0) {
        const double c = bond.couponPerYear / bond.redemption;
        if (combination.whatIfWeeks <= weeksPerYear) {
            value += years * bond.couponPerYear;
        } else {
            const double coupons = years * bond.couponPerYear;
            value += coupons + couponInterest(bond.redemption, c, years, coupons, (y + y0) / 2);
        }
    }
    return Limits{-noUpperLimit, noUpperLimit}.clamped(value);
}

// The grid after the legs were revalued, with the net base of the same valuation: the cash is
// recomputed first, since a revalued future has a new price.
void fillValueGrid(CombinationRecord& combination, const CombinationLegs& legs) {
    computeCombinationCash(combination, legs);
    combination.gridNetBase = combination.netBase;
    const bool actual = actualMode(combination);
    const bool whatIf = combination.lastRunWhatIf == 1;
    double maximum = 0;
    for (int k = 0; k <= 1000; ++k) {
        double v = static_cast<double>(combination.shareCount) * (10.0 * k);
        for (int i = 0; i < 3; ++i) {
            const OptionRecord& option = legs.options[i];
            // A slot's table is valid only up to its bound; above it the leg contributes nothing.
            if (combination.legValid[i] && k <= option.tableBound)
                v += combination.optionCount[i] * (option.valueTable[k] / 10.0);
        }
        if (actual) {
            if (combination.legValid[futureLeg] && k > 0)
                v += combination.futureCount * (legs.future.priceTable[k] / 10.0);
            if (combination.legValid[bondLeg])
                v += combination.bondCount * (whatIf ? combination.whatIfBondValue : legs.bond.bondPrice);
            v += whatIf ? combination.whatIfAccountValue : combination.accountAmount;
        }
        combination.valueGrid[k] = v;
        maximum = std::max(maximum, std::fabs(v));
    }
    combination.valueGridMax = maximum;
}

} // namespace

void validateCombinationLegs(CombinationRecord& combination, const CombinationLegs& legs) {
    const OptionRecord& first = legs.options[0];
    const long S0 = tenths(first.underlyingPrice);
    for (int i = 0; i < 3; ++i) {
        const OptionRecord& option = legs.options[i];
        LegCheck& check = combination.legChecks[i];
        check.wrongUnderlying = i > 0 && tenths(option.underlyingPrice) != S0;
        check.wrongDividend = i > 0 && option.dividend != first.dividend;
        check.noRemainingLife = option.remainingLife <= 0;
    }

    LegCheck& future = combination.legChecks[futureLeg];
    LegCheck& bond = combination.legChecks[bondLeg];
    future = LegCheck{};
    bond = LegCheck{};
    if (actualMode(combination)) {
        future.wrongUnderlying = tenths(legs.future.spotPrice) != S0;
        // The remaining life, not the life of the last what-if GO: a shortening over the whole life
        // must not take the future out of the position.
        future.noRemainingLife = legs.future.remainingLife <= 0;
        bond.noRemainingLife = legs.bond.effectiveLife <= 0;
    }

    for (int leg = 0; leg < 5; ++leg) {
        const LegCheck& check = combination.legChecks[leg];
        const bool failed = check.wrongUnderlying || check.wrongDividend || check.noRemainingLife;
        combination.legValid[leg] = failed ? 0 : 1;
    }
    if (!actualMode(combination)) {
        combination.legValid[futureLeg] = 0;
        combination.legValid[bondLeg] = 0;
    }
}

void computeCombinationCash(CombinationRecord& combination, const CombinationLegs& legs) {
    const double S0 = legs.options[0].underlyingPrice;
    const bool actual = actualMode(combination);
    const bool futureValid = combination.legValid[futureLeg] == 1;
    const bool bondValid = combination.legValid[bondLeg] == 1;

    combination.shareCash = -combination.shareCount * S0 * (1 + combination.shareExpensePercent / 100);
    for (int i = 0; i < 3; ++i) {
        if (!combination.legValid[i])
            continue;
        const OptionRecord& option = legs.options[i];
        const int32_t N = combination.optionCount[i];
        const double P = option.warrantPrice;
        const double E = tradeExpenses(std::abs(N) * P, option.expensePercent, option.fixedExpenses,
                                       option.minimumExpenses);
        combination.optionExpenses[i] = E;
        // An empty leg costs nothing, not even the minimum expenses.
        combination.optionCash[i] = N == 0 ? 0 : -(N * P + E);
    }
    if (futureValid) {
        const FutureRecord& future = legs.future;
        const int32_t N = combination.futureCount;
        const double F = future.futurePrice;
        const double E =
            tradeExpenses(std::abs(N) * F, future.expensePercent, future.expenseFixed, future.expenseMinimum);
        combination.futureExpenses = E;
        // The margin is deposited for bought and sold contracts alike.
        combination.futureCash = N == 0 ? 0 : -(N * F + E);
        combination.futureMarginCash =
            N == 0 ? 0 : -(std::abs(N) * F * combination.futureMarginPercent / 100 + E);
    }
    if (bondValid)
        combination.bondCash =
            -combination.bondCount * legs.bond.bondPrice * (1 + combination.bondExpensePercent / 100);

    double total = combination.shareCash;
    for (int i = 0; i < 3; ++i)
        if (combination.legValid[i])
            total += combination.optionCash[i];
    if (actual) {
        if (futureValid)
            total += combination.futureMarginCash;
        if (bondValid)
            total += combination.bondCash;
        // A deposit is an outlay, a loan brings cash in.
        total -= combination.accountAmount;
    }
    combination.totalCash = total;
    combination.netBase = total;
    if (actual && futureValid)
        combination.netBase = total - combination.futureMarginCash + combination.futureCash;

    if (actual) {
        double m = 100;
        for (int i = 0; i < 3; ++i)
            if (combination.legValid[i] && combination.optionCount[i] != 0)
                m = std::min(m, legs.options[i].remainingLife);
        if (futureValid && combination.futureCount != 0)
            m = std::min(m, legs.future.remainingLife);
        if (bondValid && combination.bondCount >= 1)
            m = std::min(m, legs.bond.effectiveLife);
        combination.maxWhatIfWeeks = static_cast<int16_t>(truncateKeepingWhole(m * weeksPerYear));
        if (combination.whatIfWeeks > combination.maxWhatIfWeeks)
            combination.whatIfWeeks = combination.maxWhatIfWeeks;
    }
}

void valueCombination(CombinationRecord& combination, const CombinationLegs& legs) {
    validateCombinationLegs(combination, legs);
    combination.lastRunWhatIf = 0;
    if (!actualMode(combination)) {
        // Shortened by 10000 weeks every option stands at its maturity and its table holds the payoff,
        // which depends on neither the rate nor the volatility.
        for (int i = 0; i < 3; ++i) {
            if (!combination.legValid[i])
                continue;
            legs.options[i].valuationMode = 1;
            legs.optionRun.shortening = 10000;
            valueOption(legs.options[i], legs.optionRun, legs.normalTable, legs.today);
        }
    } else {
        for (int i = 0; i < 3; ++i)
            if (combination.legValid[i] && combination.optionCount[i] != 0)
                runNormalValuation(legs.options[i], legs.optionRun, legs.normalTable, legs.today);
        if (combination.legValid[futureLeg] && combination.futureCount != 0) {
            normalFuture(legs);
            combination.futureRevalued = true;
        }
    }
    fillValueGrid(combination, legs);
}

void valueCombinationWhatIf(CombinationRecord& combination, const CombinationLegs& legs) {
    validateCombinationLegs(combination, legs);
    combination.lastRunWhatIf = 1;
    const int w = combination.whatIfWeeks;
    for (int i = 0; i < 3; ++i) {
        if (!combination.legValid[i])
            continue;
        OptionRecord& option = legs.options[i];
        OptionRunParameters& run = legs.optionRun;
        option.valuationMode = 1;
        run.shortening = static_cast<int16_t>(w);
        run.volatility = option.impliedVolatility + combination.whatIfVolatilityChange;
        if (run.volatility < 1)
            run.volatility = 0;
        run.rate =
            static_cast<int32_t>(std::nearbyint((option.interestRate + combination.whatIfRateChange) * 10));
        if (run.rate < 2)
            run.rate = 1;
        valueOption(option, run, legs.normalTable, legs.today);
    }
    if (combination.legValid[futureLeg]) {
        computeFutureAt(legs.future, legs.futureRun, 1, shortenedLife(legs.future.remainingLife, w),
                        legs.future.interestRate + combination.whatIfRateChange / 100);
        combination.futureRevalued = true;
    }
    // The account earns the average of the old and the new rate, compounded over the shortening.
    const double i = (2 * combination.accountInterestPercent + combination.whatIfRateChange) / 200;
    combination.whatIfAccountValue = combination.accountAmount * std::pow(1 + i, shorteningYears(w));
    combination.whatIfBondValue = combination.bondCount >= 1 ? whatIfBondValue(combination, legs.bond) : 0;
    fillValueGrid(combination, legs);
}

void restoreCombinationWhatIf(CombinationRecord& combination, const CombinationLegs& legs) {
    combination.whatIfVolatilityChange = 0;
    combination.whatIfRateChange = 0;
    combination.whatIfWeeks = 0;
    legs.future.whatIf = 0;
    legs.future.effectiveLife = legs.future.remainingLife;
}

void releaseCombination(CombinationRecord& combination, const CombinationLegs& legs) {
    for (int i = 0; i < 3; ++i)
        if (combination.legValid[i])
            runNormalValuation(legs.options[i], legs.optionRun, legs.normalTable, legs.today);
    if (combination.legValid[futureLeg] || combination.futureRevalued)
        normalFuture(legs);
    combination.futureRevalued = false;
}

ProfitTableRange profitTableRange(int16_t start, const std::array<OptionRecord, 3>& options) {
    const double S0 = options[0].underlyingPrice;
    if (start == 0)
        start = static_cast<int16_t>(static_cast<int>(std::trunc(S0)) / 10 - 7);
    int bound = 0;
    for (const OptionRecord& option : options)
        if (bound == 0)
            bound = option.tableBound;
    if (bound == 0)
        bound = std::clamp(2 * static_cast<int>(std::floor(S0 / 10)), 1, 1000);
    if (bound - (profitTableRows - 1) <= start)
        start = static_cast<int16_t>(bound - (profitTableRows - 1));
    return {start, static_cast<int16_t>(bound)};
}

} // namespace tarvolix
