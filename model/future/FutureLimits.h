#pragma once

#include "base/LimitedInput.h"
#include "base/ModelArithmetic.h"
#include "model/future/FutureModel.h"

#include <span>

namespace tarvolix {

// The limits of a future record's inputs: the future screen's fields hold each input to them, the
// file reader clamps to them, and so do GO and the model where they write an input. The maturity
// date's limits are the dates' own (base/DateArithmetic.h).
struct FutureLimits {
    static constexpr Limits spotPrice{1, 9999};
    static constexpr Limits premiumDiscountPercent{0, 90};
    static constexpr Limits computeMode{1, 2};
    static constexpr Limits interestRate{-0.5, 0.5}; // -50 % to 50 %
    static constexpr Limits futurePrice{1, 9999999}; // the most its field shows
    static constexpr Limits expensePercent = expensePercentLimits;
    static constexpr Limits expenseFixed = expenseAmountLimits;
    static constexpr Limits expenseMinimum = expenseAmountLimits;
    static constexpr Limits shorteningWeeks = shorteningLimits;
    static constexpr Limits whatIfRate = interestRate;

    // Every limited input of the record.
    static std::span<const LimitedInput<FutureRecord>> inputs();
};

// Every input of a future record, once: its limits, its display, its clicks and its file line.
inline constexpr LimitedInput<FutureRecord> futureInputs[] = {
    limitedInput<&FutureRecord::spotPrice>("spotPrice", FutureLimits::spotPrice)
        .shown(1, 1).stepped({Change::step}, {Change::fixed, 0.1}).onLine(12),
    limitedInput<&FutureRecord::premiumDiscountPercent>("premiumDiscountPercent", FutureLimits::premiumDiscountPercent)
        .shown(1, 1).stepped({Change::step}).onLine(4),
    limitedInput<&FutureRecord::computeMode>("computeMode", FutureLimits::computeMode),
    limitedInput<&FutureRecord::interestRate>("interestRate", FutureLimits::interestRate)
        .shown(0.01, 1).stepped({Change::stepHundredths}, {Change::fixed, 0.001}).onLine(11).foundByGo(),
    limitedInput<&FutureRecord::futurePrice>("futurePrice", FutureLimits::futurePrice)
        .shown(1, 1).stepped({Change::step}, {Change::fixed, 0.1}).onLine(13).foundByGo(),
    limitedInput<&FutureRecord::maturityDay>("maturityDay", maturityDayLimits).stepped({Change::day}).onLine(5),
    limitedInput<&FutureRecord::maturityMonth>("maturityMonth", maturityMonthLimits).stepped({Change::month}).onLine(6),
    maturityYearInput<&FutureRecord::maturityYear>("maturityYear").stepped({Change::year}).onLine(7),
    limitedInput<&FutureRecord::expensePercent>("expensePercent", FutureLimits::expensePercent)
        .shown(1, 1).stepped({Change::fixed, 0.1}).onLine(14),
    limitedInput<&FutureRecord::expenseFixed>("expenseFixed", FutureLimits::expenseFixed)
        .stepped({Change::step}).onLine(8),
    limitedInput<&FutureRecord::expenseMinimum>("expenseMinimum", FutureLimits::expenseMinimum)
        .stepped({Change::step}).onLine(9),
    limitedInput<&FutureRecord::shorteningWeeks>("shorteningWeeks", FutureLimits::shorteningWeeks)
        .stepped({Change::step}),
    limitedInput<&FutureRecord::whatIfRate>("whatIfRate", FutureLimits::whatIfRate)
        .shown(0.01, 1).stepped({Change::fixed, 0.01}, {Change::fixed, 0.001}),
};

} // namespace tarvolix
