#pragma once

// Checks of a whole record against the model's table of its limited inputs (OptionLimits::inputs()
// and the like), and the collection of every floating-point number of a record, for the fuzzers
// and the monkey. Models and the standard library only, so that the fuzzers build without Qt.

#include "base/LimitedInput.h"
#include "model/bond/BondModel.h"
#include "model/combination/CombinationModel.h"
#include "model/future/FutureModel.h"
#include "model/warrant/OptionModel.h"

#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace tarvolix {

inline std::string shortNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// One line for each input of the record outside its limits (NaN and infinity included), each
// starting with `what`.
template <typename Record>
void collectLimitViolations(std::span<const LimitedInput<Record>> inputs, const Record& record, int todayYear,
                            const std::string& what, std::vector<std::string>& out) {
    for (const LimitedInput<Record>& input : inputs) {
        const double value = input.get(record);
        const Limits limits = input.limitsFor(todayYear);
        // A figure GO finds (an implied rate, a fair price below 1) is shown as found, beyond its
        // field's limits too; it is a figure all the same.
        const bool inside = input.computedBeyond || limits.contains(value);
        if (!inside || !std::isfinite(value))
            out.push_back(what + "." + input.name + " = " + shortNumber(value) + " outside " +
                          shortNumber(limits.low) + " ... " + shortNumber(limits.high));
    }
}

// Every input set to its lower limit: a record that the checks above accept.
template <typename Record>
Record recordAtLowerLimits(std::span<const LimitedInput<Record>> inputs, int todayYear) {
    Record record;
    for (const LimitedInput<Record>& input : inputs)
        input.set(record, input.limitsFor(todayYear).low);
    return record;
}

// Every floating-point number of a record, results included.
inline void collectDoubles(const OptionRecord& r, std::vector<double>& out) {
    out.insert(out.end(),
               {r.underlyingPrice, r.warrantPrice, r.strike, r.ratio, r.interestRate, r.whatIfInterestRate,
                r.expensePercent, r.remainingLife, r.vega, r.theta, r.timeValueShortfall, r.lossPerYear,
                r.yearlyTotal, r.yearlyYield, r.shortenedLife, r.delta, r.expenses});
}
inline void collectDoubles(const FutureRecord& r, std::vector<double>& out) {
    out.insert(out.end(), {r.spotPrice, r.futurePrice, r.interestRate, r.impliedRate, r.whatIfRate,
                           r.remainingLife, r.effectiveLife, r.expensePercent, r.expenses});
}
inline void collectDoubles(const FutureRun& r, std::vector<double>& out) {
    out.insert(out.end(), {r.rateInUse, r.carryFactor, r.carryBase});
}
inline void collectDoubles(const BondRecord& r, std::vector<double>& out) {
    out.insert(out.end(),
               {r.redemption, r.couponPerYear, r.marketRate, r.bondPrice, r.yieldToMaturity, r.remainingLife,
                r.effectiveLife, r.vola, r.duration, r.valuedRate, r.valuedPrice});
}
inline void collectDoubles(const CombinationRecord& r, std::vector<double>& out) {
    out.insert(out.end(),
               {r.shareExpensePercent, r.bondExpensePercent, r.accountInterestPercent, r.whatIfRateChange,
                r.shareCash, r.bondCash, r.futureCash, r.futureMarginCash, r.futureExpenses, r.totalCash,
                r.netBase, r.gridNetBase, r.valueGridMax, r.whatIfBondValue, r.whatIfAccountValue});
    out.insert(out.end(), r.optionCash.begin(), r.optionCash.end());
    out.insert(out.end(), r.optionExpenses.begin(), r.optionExpenses.end());
    out.insert(out.end(), r.valueGrid.begin(), r.valueGrid.end());
}

} // namespace tarvolix
