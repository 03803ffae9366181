#include "model/future/FutureModel.h"

#include "base/ModelArithmetic.h"
#include "base/PriceGrid.h"
#include "model/future/FutureLimits.h"

#include <algorithm>
#include <cmath>

namespace tarvolix {

namespace {

// The interest rate implied by the future price, to a tenth of a percentage point: a coarse search in
// steps of one point, then a fine one back in steps of a tenth. A search that finds nothing leaves its
// rate one step beyond its limit. The rates are whole numbers of points and tenths divided once, never
// sums of steps: sixty steps of 0.01 add up to a hair above 0.6, where a future of 1600 on 1000 over
// a year is worth a hair more than 1600, and the search would end a tenth short at 59.9 %.
double impliedRate(double S, double F, double k, double T) {
    auto value = [&](double r) { return S + S * k * (std::pow(1 + r, T) - 1); };
    const auto points = [](int n) { return n / 100.0; };
    const auto tenths = [](int n) { return n / 1000.0; };
    if (S < F) {
        int coarse = 1;
        for (; coarse <= 1000; ++coarse)
            if (value(points(coarse)) > F)
                break;
        int fine = 10 * coarse;
        for (; fine >= 0; --fine)
            if (value(tenths(fine)) <= F)
                break;
        return tenths(fine);
    }
    if (S > F) {
        // Below a future price of S x premiumDiscountPercent / 100 no rate above -100 % reaches F, and
        // (1 + r)^T has no value from r = -1 on. The search therefore stops at the last rate above
        // -100 %, which is always reached before its nominal limit of -10.
        int coarse = -1;
        while (value(points(coarse)) >= F && 1 + points(coarse - 1) > 0)
            --coarse;
        int fine = 10 * coarse;
        for (; fine <= 1000; ++fine)
            if (value(tenths(fine)) >= F)
                break;
        return tenths(fine);
    }
    return 0;
}

} // namespace

void futureRemainingLife(FutureRecord& future, const Today& today) {
    future.remainingLife =
        remainingLifeYears(future.maturityDay, future.maturityMonth, future.maturityYear, today);
    future.effectiveLife = future.remainingLife;
}

void computeFuture(FutureRecord& future, FutureRun& run) {
    const double S = future.spotPrice;
    const double T = future.effectiveLife;
    run.carryFactor = std::pow(1 + run.rateInUse, T) - 1;
    run.carryBase = (100 - future.premiumDiscountPercent) / 100.0;
    const double k = run.carryBase;

    if (future.whatIf != 1) {
        if (future.computeMode == FutureComputeMode::fairPrice) {
            // As computed, below the price field's lower limit of 1 too (a long life at a strongly
            // negative rate carries it towards 0): the screen shows it white on black.
            future.futurePrice = S + S * k * run.carryFactor;
        } else {
            run.rateInUse = impliedRate(S, future.futurePrice, k, T);
            run.carryFactor = std::pow(1 + run.rateInUse, T) - 1;
        }
        future.expenses = tradeExpenses(future.futurePrice, future.expensePercent, future.expenseFixed,
                                        future.expenseMinimum);
    }

    future.priceTable[0] = 0;
    for (int j = 1; j <= 1000; ++j) {
        const double s = 10.0 * j;
        future.priceTable[j] = tableEntry((s + s * k * run.carryFactor) * 10);
    }
}

void computeFutureAt(FutureRecord& future, FutureRun& run, uint8_t whatIf, double life, double rate) {
    future.whatIf = whatIf;
    future.effectiveLife = life;
    run.rateInUse = rate;
    computeFuture(future, run);
}

bool runFutureGo(FutureRecord& future, FutureRun& run, bool keepShortening) {
    if (!keepShortening)
        future.shorteningWeeks = 0;
    const bool impliedRate = future.computeMode == FutureComputeMode::impliedRate;
    // The fair price is valued at the rate the field can hold, as a click would leave it: an implied
    // rate found beyond the field's limits by the GO before is held to them now.
    if (!impliedRate)
        future.interestRate = FutureLimits::interestRate.clamped(future.interestRate);
    else
        future.futurePrice = FutureLimits::futurePrice.clamped(future.futurePrice);
    computeFutureAt(future, run, 0, future.remainingLife, future.interestRate);
    if (!impliedRate)
        return false;
    // The rate found is the one figure everywhere: the field shows it (beyond its limits white on
    // black), the table is computed at it and its basis says it.
    future.impliedRate = run.rateInUse;
    future.interestRate = run.rateInUse;
    future.computeMode = FutureComputeMode::fairPrice;
    return true;
}

bool interestRateOutsideItsField(const FutureRecord& future) {
    return !FutureLimits::interestRate.contains(future.interestRate);
}

bool futurePriceOutsideItsField(const FutureRecord& future) {
    return !FutureLimits::futurePrice.contains(future.futurePrice);
}

double whatIfRateToStartFrom(const FutureRecord& future) {
    return FutureLimits::whatIfRate.clamped(future.interestRate);
}

void runFutureWhatIfGo(FutureRecord& future, FutureRun& run) {
    computeFutureAt(future, run, 1, shortenedLife(future.remainingLife, future.shorteningWeeks),
                    future.whatIfRate);
}

int futureTableStart(const FutureRecord& future) {
    return static_cast<int>(std::trunc(future.spotPrice)) / 10 - 10;
}

double futureRowPrice(const FutureRecord& future, int j) {
    return future.priceTable[static_cast<size_t>(j)] / 10.0;
}

double futureRowNet(const FutureRecord& future, int j) {
    return futureRowPrice(future, j) - future.futurePrice - future.expenses;
}

} // namespace tarvolix
