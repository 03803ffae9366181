#pragma once

// The worked-example records of the model tests and the benchmarks. Models and the standard library
// only, so that tarvolix_model_tests builds without Qt.

#include "model/bond/BondModel.h"
#include "model/combination/CombinationModel.h"
#include "model/future/FutureModel.h"
#include "base/DateArithmetic.h"
#include "model/warrant/NormalTable.h"
#include "model/warrant/OptionModel.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace tarvolix {

// The normal table, built once for the whole program.
inline const NormalTable& normalTable() {
    static const NormalTable built = buildNormalTable();
    return built;
}

// Rounds to the number of decimals a figure is stated with.
inline double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Today in the worked examples: 1 January 2024.
inline Today workedExampleToday() {
    return makeToday(1, 1, 2024);
}

// The option worked example: S = 1000, X = 1100, n = 1, 7 %, maturity 1 April 2024, which leaves
// 91.29 days from workedExampleToday. The call is priced at 25, the puts at 120.
inline OptionRecord workedExampleOption(uint8_t type = OptionType::call, double warrantPrice = 25) {
    OptionRecord r;
    r.underlyingPrice = 1000;
    r.warrantPrice = warrantPrice;
    r.strike = 1100;
    r.ratio = 1;
    r.optionType = type;
    r.maturityDay = 1;
    r.maturityMonth = 4;
    r.maturityYear = 2024;
    r.interestRate = 7;
    r.whatIfInterestRate = 7;
    return r;
}

// Coupon 7.5 on a redemption of 100 with exactly five years to run, valued at 7.5 %.
inline BondRecord fiveYearBond(double coupon = 7.5) {
    BondRecord b;
    b.redemption = 100;
    b.couponPerYear = coupon;
    b.computeMode = BondComputeMode::fairValue;
    b.marketRate = 0.075;
    b.remainingLife = 5;
    b.effectiveLife = 5;
    return b;
}

// A future on the spot price 1000 at 6 % with one year to run: maturity 1 January 2025.
inline FutureRecord oneYearFuture(uint8_t mode, double futurePrice = 1000) {
    FutureRecord f;
    f.spotPrice = 1000;
    f.futurePrice = futurePrice;
    f.computeMode = static_cast<FutureComputeMode>(mode);
    f.interestRate = 0.06;
    f.maturityDay = 1;
    f.maturityMonth = 1;
    f.maturityYear = 2025;
    f.remainingLife = 1;
    f.effectiveLife = 1;
    return f;
}

// The bond and future worked examples as their files: a 7.5 coupon on 100 at 7.5 % maturing five
// years after 1 January 2024, and a future on the spot price 1000 at 6 % maturing a year after it.
inline BondRecord bondMaturing2029(uint8_t mode, double price, double coupon = 7.5) {
    BondRecord b = fiveYearBond(coupon);
    b.maturityDay = 1;
    b.maturityMonth = 1;
    b.maturityYear = 2029;
    b.computeMode = static_cast<BondComputeMode>(mode);
    b.bondPrice = price;
    return b;
}
inline BondRecord bondOfFile(uint8_t mode = 1, double price = 100) {
    BondRecord b = bondMaturing2029(mode, price);
    b.name = "BUND";
    return b;
}
inline FutureRecord futureOfFile(double futurePrice = 1000) {
    FutureRecord f = oneYearFuture(1, futurePrice);
    f.name = "FDAX";
    return f;
}

// The legs of a combination, each valued as its own screen would value it: three worked-example
// calls with expenses of 1 %, 10 fixed and 50 at least, the one-year future and the five-year bond.
// The legs refer to the records here, so a book is neither copied nor moved.
struct CombinationBook {
    Today today = workedExampleToday();
    std::array<OptionRecord, 3> options;
    OptionRunParameters optionRun;
    FutureRecord future = oneYearFuture(1);
    FutureRun futureRun;
    BondRecord bond = fiveYearBond();
    CombinationRecord combination;
    CombinationLegs legs{options, optionRun, future, futureRun, bond, normalTable(), today};

    CombinationBook() {
        for (OptionRecord& r : options) {
            r = workedExampleOption();
            r.expensePercent = 1;
            r.fixedExpenses = 10;
            r.minimumExpenses = 50;
            runNormalValuation(r, optionRun, normalTable(), today);
        }
        futureRemainingLife(future, today);
        futureRun.rateInUse = future.interestRate;
        computeFuture(future, futureRun);
        computeBond(bond);
    }
    CombinationBook(const CombinationBook&) = delete;
    CombinationBook& operator=(const CombinationBook&) = delete;
};

} // namespace tarvolix
