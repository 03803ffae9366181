/*
 * Checks the date rules behind a life in years: a day number per date, the years left until
 * maturity, a life cut by weeks or months, and the stepping of day, month and year fields. Two
 * further groups check truncation and trade expenses. Most tests walk a table whose text names the
 * failing row. Dates flow from makeToday(), which stores today's day number, into
 * remainingLifeYears(), which compares it with the maturity.
 */
#include "base/DateArithmetic.h"
#include "base/ModelArithmetic.h"

#include <gtest/gtest.h>

namespace tarvolix {
namespace {

// Today's date, then the maturity date, then the years expected between them.
struct LifeCase {
    const char* why;
    int todayDay, todayMonth, todayYear;
    int day, month, year;
    double years;
};

TEST(RemainingLife, CountsThirtyDotFortyThreeDayMonthsAndNeverGoesNegative) {
    // With day + 30.43 x (month - 1), 31 March is 91.86 and 1 April 92.29, hence 0.43 days. Across
    // a year end 365 is added: 1 December is 335.73, 1 January 1 + 365 = 366, which leaves 30.27.
    const LifeCase cases[] = {
        {"maturity today", 15, 6, 2024, 15, 6, 2024, 0.0},
        {"one day before today", 15, 6, 2024, 14, 6, 2024, 0.0},
        {"an earlier year, later day and month", 15, 6, 2024, 31, 12, 2023, 0.0},
        {"one year ahead", 15, 6, 2024, 15, 6, 2025, 1.0},
        {"two years ahead", 15, 6, 2024, 15, 6, 2026, 2.0},
        {"31 March to 1 April", 31, 3, 2024, 1, 4, 2024, 0.43 / 365},
        {"1 January to 1 April", 1, 1, 2024, 1, 4, 2024, 91.29 / 365},
        {"into the next year", 1, 12, 2024, 1, 1, 2025, 30.27 / 365},
    };
    for (const LifeCase& c : cases) {
        const Today today = makeToday(c.todayDay, c.todayMonth, c.todayYear);
        // The tolerance covers the binary rounding of fractions such as 0.43 / 365.
        EXPECT_NEAR(remainingLifeYears(c.day, c.month, c.year, today), c.years, 1e-12) << c.why;
    }
}

// The bond is at par for whole lives only if the dates give them exactly.
TEST(RemainingLife, WholeYearsAheadAreExactlyWhole) {
    // Days run to 31 in every month, since the arithmetic knows no calendar and takes 31 February
    // too.
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day) {
            const Today today = makeToday(day, month, 2024);
            // The last maturity year is 2200, where the year field stops as well. ASSERT ends the
            // test at its first miss; otherwise up to 65472 failures could be printed.
            for (int years = 1; years <= 2200 - 2024; ++years)
                ASSERT_EQ(remainingLifeYears(day, month, 2024 + years, today), years)
                    << day << "." << month << ". and " << years << " years";
        }
}

TEST(DayNumber, GivesEveryMonthThirtyDotFortyThreeDays) {
    EXPECT_DOUBLE_EQ(dayNumber(1, 1), 1.0);
    // 31 + 11 x 30.43 = 365.73, so the last day of a year has a number above 365.
    EXPECT_DOUBLE_EQ(dayNumber(31, 12), 365.73);
    // 31 February is accepted and lies just before 1 March.
    EXPECT_DOUBLE_EQ(dayNumber(31, 2), 61.43);
    EXPECT_DOUBLE_EQ(dayNumber(1, 3), 61.86);
    EXPECT_LT(dayNumber(31, 2), dayNumber(1, 3));
}

TEST(Today, CarriesItsDayNumber) {
    const Today today = makeToday(31, 3, 2024);
    EXPECT_EQ(today.todayDay, 31);
    EXPECT_EQ(today.todayMonth, 3);
    EXPECT_EQ(today.todayYear, 2024);
    EXPECT_DOUBLE_EQ(today.todayDayNumber, 91.86);
}

TEST(ShortenedLife, SubtractsWeeksAndStopsAtMaturity) {
    // The divisor is 52 weeks unless a third argument gives another: 26 / 52 takes off half a
    // year, 18 months at monthsPerYear take off 1.5.
    EXPECT_DOUBLE_EQ(shortenedLife(1.0, 26), 0.5);
    EXPECT_DOUBLE_EQ(shortenedLife(1.0, 0), 1.0);
    // A shortening longer than the life gives exactly 0, not a negative life.
    EXPECT_EQ(shortenedLife(0.25, 52), 0.0);
    EXPECT_EQ(shortenedLife(1.0, 52), 0.0);
    EXPECT_DOUBLE_EQ(shortenedLife(5.0, 18, monthsPerYear), 3.5);
    EXPECT_EQ(shortenedLife(1.0, 13, monthsPerYear), 0.0);
}

struct StepCase {
    const char* why;
    int (*step)(int value, int sign);
    int value, sign, expected;
};

int dayStep(int value, int sign) {
    return stepDay(value, sign);
}
int monthStep(int value, int sign) {
    return stepMonth(value, sign);
}
// Fixes today's year, the lower limit of the field, so that stepYear fits the two-argument pointer
// in StepCase.
int yearStep(int value, int sign) {
    return stepYear(value, sign, 2024);
}

TEST(DateFields, StepByOneAndWrapOrStopAtTheirLimits) {
    const StepCase cases[] = {
        {"day up", dayStep, 5, +1, 6},
        {"day 31 up wraps to 1", dayStep, 31, +1, 1},
        {"day 1 down wraps to 31", dayStep, 1, -1, 31},
        {"month up", monthStep, 6, +1, 7},
        {"month 12 up wraps to 1", monthStep, 12, +1, 1},
        {"month 1 down wraps to 12", monthStep, 1, -1, 12},
        {"year up", yearStep, 2024, +1, 2025},
        {"year stops at today's year", yearStep, 2024, -1, 2024},
        {"year stops at 2200", yearStep, 2200, +1, 2200},
        {"year down", yearStep, 2030, -1, 2029},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(c.step(c.value, c.sign), c.expected) << c.why;
}

// The arithmetic rules the models share (panels/ModelArithmetic).

TEST(TruncateKeepingWhole, KeepsTheUnitOfWholeValuesOnly) {
    // In binary 2.3 x 100 lies just below 230, and a plain truncation would give 229. The last
    // rows bound the tolerance from above: a shortfall of 0.001 near 200 million must still lose
    // its unit.
    const struct {
        const char* why;
        double value, truncated;
    } cases[] = {
        {"par at 7.5 % over 12 years, two units in the last place short", 9999.9999999999982, 10000},
        {"a redemption of 2.3 in hundredths", 2.3 * 100, 230},
        {"negative values move away from zero", -2.3 * 100, -230},
        {"whole", 230, 230},
        {"zero", 0, 0},
        {"a millionth of a hundredth short is not whole", 9999.999999, 9999},
        {"nor is a hundredth of a hundredth short at a million", 99999999.99, 99999999},
        {"nor a thousandth short at the largest bond prices", 199999999.999, 199999999},
    };
    for (const auto& c : cases)
        EXPECT_EQ(truncateKeepingWhole(c.value), c.truncated) << c.why;
}

TEST(TradeExpenses, ArePercentPlusFixedAndAtLeastTheMinimum) {
    // The minimum applies to the sum of both parts: 1 % of 1000 plus 10 is 20 and becomes 50,
    // while 1 % of 10000 plus 10 is 110 and stays.
    const struct {
        const char* why;
        double amount, percent, fixed, minimum, expenses;
    } cases[] = {
        {"one warrant at 25: 1 % plus 10", 25, 1, 10, 0, 10.25},
        {"raised to the minimum", 1000, 1, 10, 50, 50},
        {"above the minimum", 10000, 1, 10, 50, 110},
        {"nothing traded still pays the fixed expenses", 0, 1, 10, 0, 10},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(tradeExpenses(c.amount, c.percent, c.fixed, c.minimum), c.expenses) << c.why;
}

} // namespace
} // namespace tarvolix
