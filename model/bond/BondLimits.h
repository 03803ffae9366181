#pragma once

#include "base/LimitedInput.h"
#include "model/bond/BondModel.h"

#include <span>

namespace tarvolix {

// The limits of a bond record's inputs: the bond screen's fields hold each input to them and the
// file reader clamps to them. The maturity date's limits are the dates' own
// (base/DateArithmetic.h).
struct BondLimits {
    static constexpr Limits redemption{1, 250000};
    static constexpr Limits couponPerYear{0, 9999};
    static constexpr Limits computeMode{1, 2};
    static constexpr Limits marketRate{0.001, 0.3}; // 0.1 % to 30 %
    static constexpr Limits bondPrice{1, 99999999}; // the most its field shows
    static constexpr Limits shorteningMonths = shorteningLimits;

    // Every limited input of the record.
    static std::span<const LimitedInput<BondRecord>> inputs();
};

// The words of the compute modes, as the command line takes them.
inline constexpr ChoiceWord bondComputeModeWords[] = {
    {"fair-value", static_cast<double>(BondComputeMode::fairValue)},
    {"yield", static_cast<double>(BondComputeMode::yield)},
};

// Every input of a bond record, once: its limits, its display, its clicks and its file line.
inline constexpr LimitedInput<BondRecord> bondInputs[] = {
    limitedInput<&BondRecord::redemption>("redemption", BondLimits::redemption)
        .shown(1, 1).stepped({Change::step}, {Change::fixed, 0.1}).onLine(9),
    limitedInput<&BondRecord::couponPerYear>("couponPerYear", BondLimits::couponPerYear)
        .shown(1, 2).stepped({Change::step}, {Change::fixed, 0.1}, {Change::fixed, 0.01}).onLine(8),
    limitedInput<&BondRecord::computeMode>("computeMode", BondLimits::computeMode)
        .chosenBy(bondComputeModeWords).onLine(7),
    limitedInput<&BondRecord::marketRate>("marketRate", BondLimits::marketRate)
        .shown(0.01, 2).stepped({Change::stepHundredths}, {Change::fixed, 0.001}, {Change::fixed, 0.0001}).onLine(10),
    limitedInput<&BondRecord::bondPrice>("bondPrice", BondLimits::bondPrice)
        .shown(1, 2).stepped({Change::step}, {Change::fixed, 0.1}, {Change::fixed, 0.01}).onLine(11).foundByGo(),
    limitedInput<&BondRecord::maturityDay>("maturityDay", maturityDayLimits).stepped({Change::day}).onLine(4),
    limitedInput<&BondRecord::maturityMonth>("maturityMonth", maturityMonthLimits).stepped({Change::month}).onLine(5),
    maturityYearInput<&BondRecord::maturityYear>("maturityYear").stepped({Change::year}).onLine(6),
    limitedInput<&BondRecord::shorteningMonths>("shorteningMonths", BondLimits::shorteningMonths)
        .stepped({Change::step}),
};

} // namespace tarvolix
