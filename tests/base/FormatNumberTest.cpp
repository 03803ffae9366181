#include "base/FormatNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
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
    {"too wide loses its decimals", 123.4, 3, 1, "123", "123"},
    {"the decimals go one by one", 1234.567, 6, 2, "1234.6", "1234.6"},
    {"a rounding carry may need the place a decimal left", 99999.96, 6, 1, "100000", "100000"},
    {"too wide even without decimals fills the field", 123456, 5, 1, "#####", " ####"},
    {"the combination's price column at 10000", 10000, 6, 1, " 10000", "  10000"},
    {"leading zero before the point", 0.25, 5, 2, " 0.25", "  0.25"},
    {"half away from zero, positive", 2.5, 3, 0, "  3", "    3"},
    {"half away from zero, negative", -2.5, 3, 0, " -3", "   -3"},
    {"an exact binary tie rounds up", 0.125, 5, 2, " 0.13", "  0.13"},
    {"below a tie in binary stays down", 2.675, 5, 2, " 2.67", "  2.67"},
    {"rounding carries into a new digit", 99.96, 5, 1, "100.0", "100.0"},
    {"negative that rounds to zero loses its sign", -0.004, 5, 2, " 0.00", "  0.00"},
    {"field exactly full", -12.34, 6, 2, "-12.34", " -12.34"},
    {"negative too wide keeps its sign", -1234.5, 5, 1, "-1235", " -1235"},
    {"a loss of 32000 in the net column", -32000, 7, 1, " -32000", "   -32000"},
    {"a loan too wide is never a deposit", -1000000, 7, 0, "#######", "     ####"},
    {"a negative that rounds to zero once its decimals are gone", -0.04, 4, 2, " 0.0", "  0.0"},
    {"no room for the sign", -5, 1, 0, "#", "#"},
    {"not a number", std::nan(""), 4, 1, "####", " ###"},
    {"an infinity", -HUGE_VAL, 6, 2, "######", "   ####"},
};

TEST(FormatNumber, TableOfCases) {
    for (const FormatCase& c : formatCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(formatFixed(c.x, c.width, c.decimals), c.fixed);
        EXPECT_EQ(formatNumber(c.x, c.width, c.decimals), c.screen);
    }
}

// The reports write figures unpadded, wide enough for any double, and read back exactly; a NaN or
// an infinity is no figure.
TEST(FormatNumber, TheWidestFigureIsWrittenInFull) {
    const double widest = std::numeric_limits<double>::max();
    const std::string text = formatFixed(-widest, 400, 2);
    EXPECT_EQ(text.find('#'), std::string::npos);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), -widest);
    const std::string figure = formatFigure(-widest, 19);
    EXPECT_EQ(figure.size(), 1 + 309 + 1 + 19u);
    EXPECT_EQ(std::strtod(figure.c_str(), nullptr), -widest);
    EXPECT_EQ(formatFigure(std::nan(""), 2), "#");
    EXPECT_EQ(formatFigure(HUGE_VAL, 0), "#");
    EXPECT_EQ(formatFigure(-0.004, 2), "0.00");
    EXPECT_EQ(formatFigure(2.5, 25), "2.5000000000000000000"); // more than 19 places are 19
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

// x rounded half away from zero to d places: the double strtod reads from the rounded decimal,
// whether it keeps a sign, and the characters it needs.
struct Rounded {
    double value;
    bool negative;
    int needed;
};

Rounded rounded(double x, int d) {
    double scale = 1;
    for (int i = 0; i < d; ++i)
        scale *= 10; // exact up to 10^22
    const double units = unitsHalfAwayFromZero(x, scale);
    const bool negative = x < 0 && units > 0;
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", units);
    const int integerDigits = std::max(static_cast<int>(std::string(digits).size()) - d, 1);
    // The nearest double to the rounded decimal, as strtod reads it: one division of two exact
    // numbers, rounded once.
    return {(negative ? -units : units) / scale, negative,
            (negative ? 1 : 0) + integerDigits + (d > 0 ? 1 + d : 0)};
}

// The text of a field that holds a number: its blanks, then the number with d decimals.
void expectNumber(const std::string& text, const Rounded& r, int d) {
    ASSERT_EQ(text.size() - text.find_first_not_of(' '), static_cast<size_t>(r.needed));
    if (d > 0)
        EXPECT_EQ(text.find('.'), text.size() - static_cast<size_t>(d) - 1);
    else
        EXPECT_EQ(text.find('.'), std::string::npos);
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    EXPECT_EQ(*end, '\0');
    EXPECT_EQ(read, r.value);
    // A value that rounds to zero carries no sign.
    EXPECT_EQ(text.find('-') != std::string::npos, r.negative);
}

TEST(FormatNumber, ReadsBackAsTheValueRoundedHalfAwayFromZero) {
    uint64_t widthDraw = 7;
    for (const Sample& s : samples()) {
        const Rounded full = rounded(s.x, s.decimals);
        // A field as wide as the rounded number needs, plus 0 ... 3 blanks.
        const int pad = static_cast<int>(widthDraw++ % 4);
        const std::string text = formatFixed(s.x, full.needed + pad, s.decimals);
        char printed[40];
        std::snprintf(printed, sizeof printed, "%.17g", s.x);
        SCOPED_TRACE(std::string(printed) + " to " + std::to_string(s.decimals) + " places: \"" + text +
                     "\"");
        ASSERT_EQ(text.size(), static_cast<size_t>(full.needed + pad));
        expectNumber(text, full, s.decimals);

        // A narrower field: the most decimals that fit, or no number at all.
        const int width = static_cast<int>(widthDraw++ % static_cast<uint64_t>(full.needed));
        const std::string narrow = formatFixed(s.x, width, s.decimals);
        SCOPED_TRACE("in width " + std::to_string(width) + ": \"" + narrow + "\"");
        ASSERT_EQ(narrow.size(), static_cast<size_t>(width));
        int d = s.decimals - 1;
        while (d >= 0 && rounded(s.x, d).needed > width)
            --d;
        if (d < 0)
            EXPECT_EQ(narrow, std::string(static_cast<size_t>(width), '#'));
        else
            expectNumber(narrow, rounded(s.x, d), d);
    }
}

// The figure as glibc's printf writes it with 40 places more than asked, rounded on that text: how
// the figures were formed before, kept here to hold the exact rounding to it.
std::string printedFigure(double x, int decimals) {
    std::vector<char> buffer(static_cast<size_t>(decimals + 400));
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals + 40, std::fabs(x));
    const std::string text(buffer.data());
    const size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, static_cast<size_t>(decimals));
    if (text[point + 1 + static_cast<size_t>(decimals)] >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i)
            digits[static_cast<size_t>(i)] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<size_t>(i)];
    }
    const std::string sign = x < 0 && digits.find_first_of("123456789") != std::string::npos ? "-" : "";
    if (decimals == 0)
        return sign + digits;
    const size_t integerDigits = digits.size() - static_cast<size_t>(decimals);
    return sign + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

// Every kind of double: the edges (zeros of both signs, the smallest and largest, denormals,
// decimals binary holds just below a half or a whole unit, the neighbours of powers of two and ten)
// and random bit patterns over the whole range, random decimals of up to six places near ties, at
// every number of places the screens use and a few more, in the widest field and one just too narrow.
TEST(FormatNumber, WritesEveryValueAsPrintfWithFortyMorePlacesRounded) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.29,
                                  -0.29,
                                  0.5,
                                  2.675,
                                  1.005,
                                  0.045,
                                  1e15,
                                  -1e15,
                                  1e15 + 0.5,
                                  0.1 + 0.2,
                                  4503599627370495.5,
                                  9007199254740993.0,
                                  18446744073709551616.0,
                                  18446744073709549568.0,
                                  1e22,
                                  1e300,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  5e-324 * 12345,
                                  0.9999999999999999,
                                  99999.95,
                                  -99999.95};
    std::mt19937_64 draw(424242);
    for (int p = -60; p <= 70; ++p) {
        const double power = std::pow(2.0, p);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0));
        values.push_back(std::nextafter(power, HUGE_VAL));
        const double ten = std::pow(10.0, p / 4);
        values.push_back(std::nextafter(ten, 0.0));
        values.push_back(-std::nextafter(ten, HUGE_VAL));
    }
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = draw();
        double x = 0;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isfinite(x))
            values.push_back(x);
        // A decimal of up to six places, as typed, and its neighbours.
        const double typed = static_cast<double>(draw() % 1000000000) / std::pow(10.0, static_cast<int>(draw() % 7));
        values.push_back(typed);
        values.push_back(-std::nextafter(typed, HUGE_VAL));
        values.push_back(std::nextafter(typed, 0.0));
    }
    for (double x : values) {
        for (int d : {0, 1, 2, 3, 4, 6, 9, 12, 19}) {
            const std::string expected = printedFigure(x, d);
            const int width = static_cast<int>(expected.size());
            char printed[40];
            std::snprintf(printed, sizeof printed, "%.17g", x);
            SCOPED_TRACE(std::string(printed) + " to " + std::to_string(d) + " places");
            ASSERT_EQ(formatFixed(x, 400, d), std::string(static_cast<size_t>(400 - width), ' ') + expected);
            ASSERT_EQ(formatFixed(x, width, d), expected);
            ASSERT_EQ(formatFigure(x, d), expected);
            // One place too narrow: the figure with a decimal fewer, or the field of '#'.
            std::string narrower(static_cast<size_t>(width - 1), '#');
            for (int fewer = d - 1; fewer >= 0; --fewer) {
                const std::string text = printedFigure(x, fewer);
                if (text.size() <= narrower.size()) {
                    narrower = std::string(narrower.size() - text.size(), ' ') + text;
                    break;
                }
            }
            ASSERT_EQ(formatFixed(x, width - 1, d), narrower);
        }
    }
}

} // namespace
} // namespace tarvolix
