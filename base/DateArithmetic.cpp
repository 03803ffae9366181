#include "base/DateArithmetic.h"

#include <cstdio>

namespace tarvolix {

std::string todayText(const Today& today) {
    char text[16];
    // The remainders bound each figure: even with negative fields the text has at most 13
    // characters and fits the buffer.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", today.todayDay % 100, today.todayMonth % 100,
                  today.todayYear % 10000);
    return text;
}

const std::string& monthName(int month) {
    // Static, because callers get a reference; entry 0 serves months out of range.
    static const std::string names[13] = {"   ",   "Jan  ", "Feb  ", "Mar  ", "Apr  ", "May  ", "Jun  ",
                                          "Jul  ", "Aug  ", "Sep  ", "Oct  ", "Nov  ", "Dec  "};
    return names[month >= 1 && month <= 12 ? month : 0];
}

Today makeToday(int day, int month, int year) {
    Today today;
    today.todayDay = static_cast<int16_t>(day);
    today.todayMonth = static_cast<int16_t>(month);
    today.todayYear = static_cast<int16_t>(year);
    today.todayDayNumber = dayNumber(day, month);
    return today;
}

double dayNumber(int day, int month) {
    return (month - 1) * 30.43 + day;
}

bool isBeforeToday(int day, int month, int year, const Today& today) {
    if (year != today.todayYear)
        return year < today.todayYear;
    if (month != today.todayMonth)
        return month < today.todayMonth;
    return day < today.todayDay;
}

bool hasNoLifeLeft(int day, int month, int year, const Today& today) {
    return isBeforeToday(day, month, year, today) ||
           (day == today.todayDay && month == today.todayMonth && year == today.todayYear);
}

double remainingLifeYears(int day, int month, int year, const Today& today) {
    const double maturity = dayNumber(day, month);
    double days = 0;
    if (year == today.todayYear) {
        // Negative for a date earlier this year, which counts as no life left; an earlier year
        // keeps the 0 above.
        days = maturity - today.todayDayNumber;
        if (days < 0)
            days = 0;
    } else if (year > today.todayYear) {
        // From 1 December 2024 (335.73) to 1 January 2026 (1): 1 + 29.27 + 365 = 395.27 days.
        days = maturity + (365 - today.todayDayNumber) + (year - today.todayYear - 1) * 365.0;
    }
    const double life = days / 365;
    return life < 0 ? 0 : life;
}

double shortenedLife(double life, double units, int unitsPerYear) {
    const double used = life - shorteningYears(units, unitsPerYear);
    return used > 0 ? used : 0;
}

namespace {

// One past the upper limit is the lower one, one below the lower limit the upper one.
int16_t wrapped(int next, Limits limits) {
    const auto low = static_cast<int>(limits.low);
    const auto high = static_cast<int>(limits.high);
    // Day 31 stepped up gives 1, and day 1 stepped down gives 31.
    return static_cast<int16_t>(next < low ? high : next > high ? low : next);
}

} // namespace

int16_t stepDay(int day, int sign) {
    return wrapped(day + sign, maturityDayLimits);
}

int16_t stepMonth(int month, int sign) {
    return wrapped(month + sign, maturityMonthLimits);
}

int16_t stepYear(int year, int sign, int todayYear) {
    // A year already past jumps to today's year whichever way it is stepped: 2020 becomes 2025 if
    // today is in 2025.
    return static_cast<int16_t>(maturityYearLimits(todayYear).clamped(year + sign));
}

} // namespace tarvolix
