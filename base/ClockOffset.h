#pragma once

#include <ctime>

namespace tarvolix {

// The program's notion of now: the computer's clock plus the offset the user set on the
// date screen.
struct ClockTime {
    int day = 1;
    int month = 1;
    int year = 2000;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// Whether day.month.year exists in the Gregorian calendar.
bool isValidDate(int day, int month, int year);
// Whether day.month.year may be today: a valid date with a year of acceptedYearLimits.
bool isPossibleToday(int day, int month, int year);

// The program's clock: the computer's local time plus an offset that the date screen
// changes. The computer's own clock is never set.
class ClockOffset {
  public:
    ClockTime now(std::time_t system) const;
    // Moves the program's date to day.month.year, keeping the time of day; refuses a date
    // that cannot be today (isPossibleToday).
    bool setDate(std::time_t system, int day, int month, int year);
    void setTime(std::time_t system, int hours, int minutes, int seconds);

  private:
    long long offsetSeconds = 0;
};

} // namespace tarvolix
