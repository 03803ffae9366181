#include "screens/frame/TitleRows.h"

#include "base/DateArithmetic.h"
#include "ui/Canvas.h"

namespace tarvolix {

void showTitleFigure(Canvas& canvas, const TitleColumn& column, double value, const std::string& suffix) {
    showTitleText(canvas, column.x, column.text(value) + suffix);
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
