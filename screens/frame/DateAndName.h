#pragma once

#include "ui/Rect.h"

#include <string>

namespace tarvolix {

class Canvas;
struct Today;

// The boxes of today's date and the security's name in an analysis screen's input box: fields
// that open the date screen and the name dialog (actionField), and that the screen's display
// writes into, black on white three pixels below the frame's top, the date two pixels in and the
// name five, over the blanks of a longer name from nameBlanksX.
struct DateAndNameBoxes {
    Rect date;
    Rect name;
    int nameBlanksX;
};

// The boxes of the bond and future screens, side by side.
inline constexpr DateAndNameBoxes bondAndFutureDateAndName{{90, 92, 165, 112}, {210, 92, 330, 112}, 215};

void showDateAndName(Canvas& canvas, const DateAndNameBoxes& boxes, const Today& today,
                     const std::string& name);

} // namespace tarvolix
