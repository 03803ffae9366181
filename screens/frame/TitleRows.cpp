#include "screens/frame/TitleRows.h"

#include "base/DateArithmetic.h"
#include "ui/Canvas.h"

namespace tarvolix {

std::string fittedTitleFigure(const Canvas& canvas, const TitleColumn& column, double value,
                              const std::string& suffix) {
    std::string text = column.text(value);
    if (column.right == 0)
        return text;
    const std::string unit = suffix.substr(0, suffix.find_last_not_of(' ') + 1);
    // The text's cell ends before the next text, and its ink a pixel column earlier still.
    const int room = column.right - column.x;
    const auto fits = [&](const std::string& figure) {
        const Canvas::Extent extent = canvas.extentOf(figure + unit);
        return extent.width <= room && extent.ink <= room - 1;
    };
    for (int decimals = column.decimals; !fits(text) && decimals > 0; --decimals)
        text = formatNumber(value, column.width, decimals - 1);
    for (int hashes = column.width; !fits(text) && hashes > 0; --hashes)
        text = std::string(static_cast<std::size_t>(column.width - hashes + 1), ' ') +
               std::string(static_cast<std::size_t>(hashes - 1), '#');
    return text;
}

void showTitleFigure(Canvas& canvas, const TitleColumn& column, double value, const std::string& suffix) {
    showFittedFigure(canvas, column, titleValueY, value, suffix);
}

void showFittedFigure(Canvas& canvas, const TitleColumn& column, int y, double value, const std::string& suffix) {
    canvas.replaceText(column.x, y, fittedTitleFigure(canvas, column, value, suffix) + suffix);
}

void showTitleText(Canvas& canvas, int x, const std::string& text) {
    canvas.replaceText(x, titleValueY, text);
}

void showTitleName(Canvas& canvas, const std::string& name) {
    showTitleText(canvas, titleDateX, std::string(25, ' '));
    // Eight wide letters run past the window's edge in the standard face; such a name is written
    // whole in the small face, which is narrower.
    const FontRole font = canvas.font();
    if (titleDateX + canvas.textWidth(name) > Canvas::width)
        canvas.selectFont(FontRole::Small);
    showTitleText(canvas, titleDateX, name);
    canvas.selectFont(font);
}

void showTitleDate(Canvas& canvas, const Today& today) {
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(darkRed);
    canvas.setTextBackground(lightGrey);
    canvas.drawText(titleDateX, titleHeadingY, todayText(today));
}

} // namespace tarvolix
