#include "base/ClockOffset.h"

#include <gtest/gtest.h>

namespace tarvolix {
namespace {

TEST(ClockOffset, MovesTheProgramsDateWithoutTouchingTheComputersClock) {
    const std::time_t system = 1798797600; // a fixed moment of the computer's clock
    ClockOffset clock;
    const ClockTime start = clock.now(system);
    EXPECT_FALSE(clock.setDate(system, 29, 2, 2027));
    EXPECT_EQ(clock.now(system).day, start.day);
    ASSERT_TRUE(clock.setDate(system, 29, 2, 2028));
    ClockTime moved = clock.now(system);
    EXPECT_EQ(moved.day, 29);
    EXPECT_EQ(moved.month, 2);
    EXPECT_EQ(moved.year, 2028);
    EXPECT_EQ(moved.hours, start.hours);
    EXPECT_EQ(moved.minutes, start.minutes);
    // The offset stays: an hour later on the computer is an hour later for the program.
    clock.setTime(system, 23, 59, 0);
    moved = clock.now(system + 60);
    EXPECT_EQ(moved.day, 1);
    EXPECT_EQ(moved.month, 3);
    EXPECT_EQ(moved.hours, 0);
    EXPECT_EQ(moved.minutes, 0);
}

TEST(ClockOffset, ImpossibleDatesAreRefused) {
    const struct {
        int day, month, year;
        bool valid;
    } cases[] = {{0, 3, 2027, false},  {32, 3, 2027, false}, {31, 4, 2027, false}, {29, 2, 2027, false},
                 {29, 2, 2028, true},  {29, 2, 2100, false}, {29, 2, 2000, true},  {1, 0, 2027, false},
                 {1, 13, 2027, false}, {31, 12, 2027, true}};
    for (const auto& c : cases)
        EXPECT_EQ(isValidDate(c.day, c.month, c.year), c.valid) << c.day << "." << c.month << "." << c.year;
}

// Today's year runs from 1900 to 2200, the years the command line takes and the records' maturities
// end with; the clock refuses any other, so that no life is longer than 301 years.
TEST(ClockOffset, RefusesAYearThatCannotBeToday) {
    const struct {
        int day, month, year;
        bool possible;
    } cases[] = {{31, 12, 1899, false}, {1, 1, 1900, true},  {29, 2, 1900, false},
                 {31, 12, 2200, true},  {1, 1, 2201, false}, {31, 4, 2027, false}};
    const std::time_t system = 1798797600;
    for (const auto& c : cases) {
        ClockOffset clock;
        const ClockTime start = clock.now(system);
        EXPECT_EQ(isPossibleToday(c.day, c.month, c.year), c.possible)
            << c.day << "." << c.month << "." << c.year;
        EXPECT_EQ(clock.setDate(system, c.day, c.month, c.year), c.possible) << c.year;
        EXPECT_EQ(clock.now(system).year, c.possible ? c.year : start.year);
    }
}

} // namespace
} // namespace tarvolix
