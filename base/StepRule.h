#pragma once

#include <cstdint>

namespace tarvolix {

// How a click on one area of an input's field changes the value (the click's direction gives the
// sign).
enum class Change : uint8_t {
    none,           // an unused area
    step,           // by STEP; an integer field adds the STEP truncated to an integer
    stepTenths,     // by STEP x 10, for an amount kept in tenths
    stepHundredths, // by STEP / 100, for a rate kept as a fraction and stepped in points
    fixed,          // by `amount`, whatever the STEP
    day,            // by 1, wrapping between 1 and 31
    month,          // by 1, wrapping between 1 and 12
    year,           // by 1, between today's year and the last maturity year
    choose,         // set to `amount` (a choice among buttons)
    action,         // no value: the screen opens a dialog, `amount` says which
};

// The change of one click area and its amount.
struct StepRule {
    Change change = Change::none;
    double amount = 0;
};

} // namespace tarvolix
