#pragma once

// Checks of a whole record against the model's table of its limited inputs (OptionLimits::inputs()
// and the like), for the file fuzzer and the monkey. Models and the standard library only, so that
// the fuzzer builds without Qt.

#include "base/LimitedInput.h"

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
        if (!(value >= limits.low && value <= limits.high) || !std::isfinite(value))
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

} // namespace tarvolix
