/*
 * Writes the date and name into their boxes in the canvas's current font.
 */
#include "screens/frame/DateAndName.h"

#include "base/DateArithmetic.h"
#include "ui/Canvas.h"

namespace tarvolix {

void showDateAndName(Canvas& canvas, const DateAndNameBoxes& boxes, const Today& today,
                     const std::string& name) {
    canvas.setColour(black);
    canvas.setTextBackground(white);
    canvas.drawText(boxes.date.x1 + 2, boxes.date.y1 + 3, todayText(today));
    // The blanks must come first, since drawn after the name they would wipe it out.
    canvas.drawText(boxes.nameBlanksX, boxes.name.y1 + 3, std::string(28, ' '));
    canvas.drawText(boxes.name.x1 + 5, boxes.name.y1 + 3, name);
}

} // namespace tarvolix
