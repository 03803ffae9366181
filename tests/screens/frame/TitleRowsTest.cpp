/*
 * Draws extreme values into the columns of the title rows and the results box, each on a new
 * canvas, and inspects the pixels. Each case first looks for ink at and beyond the column's right
 * edge, then draws a zero over the figure and compares the whole image with a canvas that only
 * ever held the zero. With 25 columns, 8 values and 2 scales this makes 400 cases, so the trace
 * names column, scale and value.
 */
#include "screens/bond/BondScreen.h"
#include "screens/frame/TitleRows.h"
#include "screens/future/FutureScreen.h"
#include "screens/warrant/WarrantResults.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolix {
namespace {

// The suffix goes with the value into both the drawing and the fitting call, so the text checked
// is built from the same inputs as the text drawn; the name serves only the trace.
struct NamedColumn {
    const char* name;
    TitleColumn column;
    const char* suffix;
};

// Every figure of the title rows and of the warrant's results box, at its widest, keeps a blank
// pixel column before the next text of its row (or its box's edge) and lies whole in its own room;
// a narrower figure drawn after it leaves nothing of it.
TEST(TitleRows, EveryFigureKeepsABlankColumnBeforeTheNextText) {
    using W = WarrantTitleColumns;
    using B = BondTitleColumns;
    using F = FutureTitleColumns;
    const std::vector<NamedColumn> columns = {
        {"underlying", W::underlying, ""}, {"warrant", W::warrant, ""},   {"net", W::net, ""},
        {"delta", W::delta, ""},           {"vega", W::vega, ""},         {"theta", W::theta, ""},
        {"gearing", W::gearing, "  "},     {"put gearing", W::putGearing, ""},
        {"premium", W::premium, " %  "},   {"yearly premium", W::yearlyPremium, " %  "},
        {"bond rate", B::rate, ""},        {"bond price", B::price, ""},  {"vola", B::vola, ""},
        {"duration", B::duration, ""},     {"bond life", B::life, ""},    {"spot", F::spot, "  "},
        {"future", F::future, "  "},       {"future net", F::net, "  "},  {"future life", F::life, "  "},
        {"future shortened life", F::shortenedLife, "  "},
        {"results life", WarrantResultsBox::life, ""}, {"implied volatility", WarrantResultsBox::volatility, ""},
        {"results yield", WarrantResultsBox::yield, ""}, {"interest", WarrantResultsBox::interest, ""},
        {"loss", WarrantResultsBox::loss, " "},
    };
    // Both signs are tried at several lengths, from 1e30, with 31 digits before the point, down to
    // zero; -0.005 pairs a minus sign with a tiny value.
    const double widest[] = {-1e30, 1e30, -9999999.99, 9999999.99, -123456.789, 99999.999, -0.005, 0};
    for (int scale : {1, 2})
        for (const NamedColumn& named : columns)
            for (double value : widest) {
                SCOPED_TRACE(std::string(named.name) + " at scale " + std::to_string(scale) + ": " +
                             std::to_string(value));
                Canvas canvas(scale);
                canvas.selectFont(FontRole::Standard);
                canvas.setColour(black);
                canvas.setFill(solidFill);
                // Ground and text background are both black, so a pixel of another colour in the
                // scan below can only be ink of the figure.
                canvas.fillBox(0, 0, Canvas::width - 1, Canvas::height - 1);
                canvas.setColour(yellow);
                canvas.setTextBackground(black);
                showTitleFigure(canvas, named.column, value, named.suffix);
                const std::string figure = fittedTitleFigure(canvas, named.column, value, named.suffix);
                // An all-blank text would pass the ink scan without proving anything, so it is
                // ruled out first.
                EXPECT_NE(figure.find_first_not_of(' '), std::string::npos) << "a figure or '#'";
                // The scan starts one column inside the edge: with right at 100 it covers x 99 to
                // 119, so the last ink may lie at 98. The columns beyond catch a figure that
                // spills over.
                for (int y = titleValueY; y < titleValueY + canvas.textHeight(); ++y)
                    for (int x = named.column.right - 1; x < named.column.right + 20; ++x)
                        ASSERT_EQ(canvas.colourAt(x, y), black) << "ink at " << x << "," << y << ": " << figure;
                // The narrowest figure drawn over it leaves nothing of it behind.
                showTitleFigure(canvas, named.column, 0.0, named.suffix);
                Canvas fresh(scale);
                fresh.selectFont(FontRole::Standard);
                fresh.setColour(black);
                fresh.fillBox(0, 0, Canvas::width - 1, Canvas::height - 1);
                fresh.setColour(yellow);
                fresh.setTextBackground(black);
                showTitleFigure(fresh, named.column, 0.0, named.suffix);
                ASSERT_TRUE(canvas.image() == fresh.image());
            }
}

} // namespace
} // namespace tarvolix
