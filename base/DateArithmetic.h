#pragma once

#include "base/Limits.h"

#include <cstdint>
#include <string>

namespace tarvolix {

// Today's date as the analyses use it. A default Today is all zero; the program's start-up fills it
// from the clock, and the date screen changes it.
struct Today {
    int16_t todayDay = 0;
    int16_t todayMonth = 0;
    int16_t todayYear = 0;
    double todayDayNumber = 0;
};

// Builds today's date with its day number.
Today makeToday(int day, int month, int year);

// Day number of a date: every month counts 30.43 days, so 1 January is 1 and 31 December 365.73.
// There is no calendar check; 31 February is a valid date just before 1 March.
double dayNumber(int day, int month);

// Whether the date lies before today: a security that matured then has expired.
bool isBeforeToday(int day, int month, int year, const Today& today);
// Whether a security maturing on the date has no life left today: it matured before today or
// matures today (its remaining life is 0).
bool hasNoLifeLeft(int day, int month, int year, const Today& today);

// Remaining life in years (365-day years) from today to the given date; never negative.
double remainingLifeYears(int day, int month, int year, const Today& today);

// A what-if shortening counts weeks on the warrant and future screens and months on the bond's.
inline constexpr int weeksPerYear = 52;
inline constexpr int monthsPerYear = 12;

// The years a what-if shortening of `units` stands for, counted `unitsPerYear` to the year.
inline double shorteningYears(double units, int unitsPerYear = weeksPerYear) {
    return units / unitsPerYear;
}

// A what-if shortening is never negative; its upper limit is the record's remaining life in its
// units, which the screens work out when it is clicked.
inline constexpr Limits shorteningLimits{0, noUpperLimit};

// The life left after a what-if shortening of `units` (weeks unless told otherwise); 0 means at
// maturity.
double shortenedLife(double life, double units, int unitsPerYear = weeksPerYear);

// Today's date as the screens write it, DD.MM.YYYY.
std::string todayText(const Today& today);

// The name a date field shows for a month, "Jan  " .. "Dec  "; blanks for a month outside 1 .. 12.
const std::string& monthName(int month);

// The limits of a maturity date: any month has 31 days here, and the year a screen sets runs from
// today's year to the last maturity year.
inline constexpr Limits maturityDayLimits{1, 31};
inline constexpr Limits maturityMonthLimits{1, 12};
inline constexpr int lastMaturityYear = 2200;
constexpr Limits maturityYearLimits(int todayYear) {
    return {static_cast<double>(todayYear), static_cast<double>(lastMaturityYear)};
}

// The years any date of the program may have: today's, and a maturity's as a file gives it (one
// long past is kept, so that an expired security stays expired). Today's year ends where the
// screens' maturities end: the command line takes no other and the date screen refuses any other,
// so that no life is longer than the 301 years from 1900 to 2200 and a shortening in weeks (52 to
// the year) always fits its 16-bit field.
inline constexpr int firstAcceptedYear = 1900;
inline constexpr Limits acceptedYearLimits{firstAcceptedYear, lastMaturityYear};

// The date input fields step by the click sign (+1 or -1), never by the STEP.
// The day and the month wrap round their limits, the year stops at its limits.
int16_t stepDay(int day, int sign);
int16_t stepMonth(int month, int sign);
int16_t stepYear(int year, int sign, int todayYear);

} // namespace tarvolix
