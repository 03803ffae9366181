#include "base/FormatNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

struct FormatCase {
    const char* why;
    double x;
    int width;
    int decimals;
    const char* fixed;  // the plain field of the printed tables
    const char* screen; // the field with its leading blanks doubled
};

const FormatCase formatCases[] = {
    {"one pad blank, doubled", 1234.5, 8, 2, " 1234.50", "  1234.50"},
    {"negative: pads doubled plus one for the sign", -5, 6, 1, "  -5.0", "     -5.0"},
    {"zero with no decimals", 0, 4, 0, "   0", "      0"},
    {"too wide keeps the rightmost characters", 123.4, 3, 1, "3.4", "3.4"},
    {"leading zero before the point", 0.25, 5, 2, " 0.25", "  0.25"},
    {"half away from zero, positive", 2.5, 3, 0, "  3", "    3"},
    {"half away from zero, negative", -2.5, 3, 0, " -3", "   -3"},
    {"an exact binary tie rounds up", 0.125, 5, 2, " 0.13", "  0.13"},
    {"below a tie in binary stays down", 2.675, 5, 2, " 2.67", "  2.67"},
    {"rounding carries into a new digit", 99.96, 5, 1, "100.0", "100.0"},
    {"negative that rounds to zero loses its sign", -0.004, 5, 2, " 0.00", "  0.00"},
    {"field exactly full", -12.34, 6, 2, "-12.34", " -12.34"},
    {"negative too wide loses its sign", -1234.5, 5, 1, "234.5", " 234.5"},
};

TEST(FormatNumber, TableOfCases) {
    for (const FormatCase& c : formatCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(formatFixed(c.x, c.width, c.decimals), c.fixed);
        EXPECT_EQ(formatNumber(c.x, c.width, c.decimals), c.screen);
    }
}

// The number of units of the last place that x rounds to, half away from zero, as a whole number
// without its sign. The rule rounds the binary value itself: |x| 10^d is held exactly as the sum
// p + e (fma gives the rounding error of the product), so a true tie (0.125 at two places) is told
// apart from a decimal that binary stores just below one (2.675 is 2.67499999...).
double unitsHalfAwayFromZero(double x, double scale) {
    const double a = std::fabs(x);
    const double p = a * scale;
    const double e = std::fma(a, scale, -p);
    // Below 2^51 a whole number plus a half is representable, so p alone tells below, at and above
    // the half apart, and e decides only when p stands on the half itself.
    const double whole = std::floor(p);
    const double fraction = p - whole;
    return fraction > 0.5 || (fraction == 0.5 && e >= 0) ? whole + 1 : whole;
}

struct Sample {
    double x;
    int decimals;
};

// Ties and near-ties at every number of places, decimals read from text, negatives and values up
// to 10^14, drawn from seeded generators; the magnitudes keep x 10^d below 2^50.
std::vector<Sample> samples() {
    std::vector<Sample> out = {
        {0.125, 2},  {2.675, 2},  {-2.675, 2},     {1.005, 2}, {0.5, 0},   {-0.5, 0},   {2.5, 0},
        {-0.125, 2}, {99.995, 2}, {-0.0049999, 2}, {1e14, 0},  {-1e14, 0}, {0.0625, 3}, {999999999999.995, 2},
        {-4503.5, 0}};
    for (uint64_t seed : {1u, 2u, 3u}) {
        std::mt19937_64 draw(seed);
        const auto unit = [&] { return static_cast<double>(draw() >> 11) * 0x1p-53; };
        // An exact binary tie at d places: an odd number over 2^(d+1).
        const auto tie = [&](int d) {
            return std::ldexp(static_cast<double>((draw() % (uint64_t{1} << 31)) | 1), -(d + 1));
        };
        for (int i = 0; i < 4000; ++i) {
            const int d = static_cast<int>(draw() % 7);
            double x = 0;
            switch (draw() % 4) {
            case 0:
                x = tie(d);
                break;
            case 1: { // a decimal that ends in 5 one place past d, as it is typed
                std::string text = std::to_string(draw() % 100000000) + ".";
                for (int k = 0; k < d; ++k)
                    text += static_cast<char>('0' + draw() % 10);
                x = std::strtod((text + "5").c_str(), nullptr);
                break;
            }
            case 2: // the neighbour of an exact tie, just below or just above it
                x = std::nextafter(tie(d), draw() % 2 ? 0.0 : HUGE_VAL);
                break;
            default: // any value from 10^-4 to below 10^(14 - d)
                x = (1 + 9 * unit()) *
                    std::pow(10.0, static_cast<int>(draw() % static_cast<uint64_t>(18 - d)) - 4);
            }
            out.push_back({draw() % 2 ? -x : x, d});
        }
    }
    return out;
}

TEST(FormatNumber, ReadsBackAsTheValueRoundedHalfAwayFromZero) {
    uint64_t padDraw = 7;
    for (const Sample& s : samples()) {
        double scale = 1;
        for (int i = 0; i < s.decimals; ++i)
            scale *= 10; // exact up to 10^22
        const double units = unitsHalfAwayFromZero(s.x, scale);
        const bool negative = s.x < 0 && units > 0;
        // The nearest double to the rounded decimal, as strtod reads it: one division of two exact
        // numbers, rounded once.
        const double expected = (negative ? -units : units) / scale;
        // The field is as wide as the rounded number needs, plus 0 ... 3 blanks.
        char digits[64];
        std::snprintf(digits, sizeof digits, "%.0f", units);
        const int integerDigits = std::max(static_cast<int>(std::string(digits).size()) - s.decimals, 1);
        const int needed = (negative ? 1 : 0) + integerDigits + (s.decimals > 0 ? 1 + s.decimals : 0);
        const int pad = static_cast<int>(padDraw++ % 4);
        const std::string text = formatFixed(s.x, needed + pad, s.decimals);
        char printed[40];
        std::snprintf(printed, sizeof printed, "%.17g", s.x);
        SCOPED_TRACE(std::string(printed) + " to " + std::to_string(s.decimals) + " places: \"" + text +
                     "\"");

        ASSERT_EQ(text.size(), static_cast<size_t>(needed + pad));
        EXPECT_EQ(text.find_first_not_of(' '), static_cast<size_t>(pad));
        if (s.decimals > 0)
            EXPECT_EQ(text.find('.'), text.size() - static_cast<size_t>(s.decimals) - 1);
        else
            EXPECT_EQ(text.find('.'), std::string::npos);
        char* end = nullptr;
        const double read = std::strtod(text.c_str(), &end);
        EXPECT_EQ(*end, '\0');
        EXPECT_EQ(read, expected);
        // A value that rounds to zero carries no sign.
        EXPECT_EQ(text.find('-') != std::string::npos, negative);
    }
}

} // namespace
} // namespace tarvolix
