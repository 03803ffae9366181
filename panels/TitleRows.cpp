/*
 * Writes figures, names and today's date into the title rows, at positions shared through the
 * header.
 */
#include "panels/TitleRows.h"

#include "base/DateArithmetic.h"
#include "ui/Canvas.h"

namespace tarvolix {

void showTitleFigure(Canvas& canvas, const TitleColumn& column, double value, const std::string& suffix) {
    showTitleText(canvas, column.x, column.text(value) + suffix);
}

// Sets no font or colours, so the caller must have chosen them; showTitleDate sets its own.
void showTitleText(Canvas& canvas, int x, const std::string& text) {
    canvas.drawText(x, titleValueY, text);
}

void showTitleName(Canvas& canvas, const std::string& name) {
    // Blanks the place first, since a shorter name would leave the end of the longer one before
    // it.
    showTitleText(canvas, titleDateX, std::string(25, ' '));
    showTitleText(canvas, titleDateX, name);
}

void showTitleDate(Canvas& canvas, const Today& today) {
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(darkRed);
    canvas.setTextBackground(lightGrey);
    canvas.drawText(titleDateX, titleHeadingY, todayText(today));
}

} // namespace tarvolix
