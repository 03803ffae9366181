/*
 * Keeps a clock that runs a number of seconds apart from the system's. now() adds the offset
 * before converting to local time, and the setters add the difference between the wanted reading
 * and the present one, so successive changes build on each other. A refused date leaves the offset
 * untouched.
 */
#include "base/ClockOffset.h"

#include "base/DateArithmetic.h"

namespace tarvolix {

namespace {

// Days since 1 January 1970 of a civil date (proleptic Gregorian calendar).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    // Rounds down for negative years too, so that yoe stays within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Counts from 1 March, which puts a leap day last: 1 March gives 0 and 1 April (153 + 2) / 5 =
    // 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

} // namespace

bool isValidDate(int day, int month, int year) {
    // The month must be checked before it indexes the table.
    if (month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int length = month == 2 && leap ? 29 : lengths[month - 1];
    return day <= length;
}

bool isPossibleToday(int day, int month, int year) {
    return isValidDate(day, month, year) && year >= acceptedYearLimits.low && year <= acceptedYearLimits.high;
}

ClockTime ClockOffset::now(std::time_t system) const {
    const std::time_t shifted = system + static_cast<std::time_t>(offsetSeconds);
    std::tm local{};
    localtime_r(&shifted, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec};
}

bool ClockOffset::setDate(std::time_t system, int day, int month, int year) {
    if (!isPossibleToday(day, month, year))
        return false;
    const ClockTime current = now(system);
    const long long days =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
        daysFromCivil(current.year, static_cast<unsigned>(current.month), static_cast<unsigned>(current.day));
    offsetSeconds += days * 86400;
    return true;
}

void ClockOffset::setTime(std::time_t system, int hours, int minutes, int seconds) {
    const ClockTime current = now(system);
    // May be negative: 23:00:00 set to 01:00:00 adds -79200 seconds, going back rather than on to
    // the next day.
    offsetSeconds +=
        (hours - current.hours) * 3600LL + (minutes - current.minutes) * 60LL + (seconds - current.seconds);
}

} // namespace tarvolix
