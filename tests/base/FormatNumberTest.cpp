#include "base/FormatNumber.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tarvolix
