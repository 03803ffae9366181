#pragma once

#include "base/FormatNumber.h"

#include <string>

namespace tarvolix {

class Canvas;
struct Today;

// The title rows of the warrant, bond and future screens: the headings, dark red on light grey,
// in the band at y 1 from x 2, and one row of figures below them at y 21, yellow on black. Today's
// date stands at the band's right end and the security's name under it.
inline constexpr int titleHeadingX = 2;
inline constexpr int titleHeadingY = 1;
inline constexpr int titleValueY = 21;
inline constexpr int titleDateX = 540;

// A column of the figures' row: where its figure starts, how formatNumber writes it, and where the
// next text of the row begins (0: nothing follows it).
struct TitleColumn {
    int x;
    int width;
    int decimals;
    int right = 0;

    std::string text(double value) const { return formatNumber(value, width, decimals); }
};

// The column's figure and `suffix` in the figures' row, in the colours of the moment. A figure
// keeps one blank pixel column before the next text at its widest: where it would run into it, it
// loses decimals, and then shows as many '#' as there is room for. Blanks at the end of the suffix
// (which cover a longer text before it) do not count.
void showTitleFigure(Canvas& canvas, const TitleColumn& column, double value, const std::string& suffix = "");
// The same for a figure of a column at row y (a results box's).
void showFittedFigure(Canvas& canvas, const TitleColumn& column, int y, double value, const std::string& suffix = "");
// The figure's text as showTitleFigure fits it, without the suffix.
std::string fittedTitleFigure(const Canvas& canvas, const TitleColumn& column, double value,
                              const std::string& suffix = "");
// A text in the figures' row at x (a blank figure, or one the screen writes itself).
void showTitleText(Canvas& canvas, int x, const std::string& text);
// The name at the end of the figures' row, over the blanks of a longer name before it, inside
// the window.
void showTitleName(Canvas& canvas, const std::string& name);
// Today's date at the end of the band, dark red on light grey in the standard font.
void showTitleDate(Canvas& canvas, const Today& today);

} // namespace tarvolix
