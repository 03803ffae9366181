#pragma once

#include "ui/Rect.h"

#include <string>

namespace tarvolix {

class Canvas;

// The raised 3-D button, or a panel when the caption is empty.
void drawRaisedButton(Canvas& canvas, const Rect& face, const std::string& caption);
// The same button pressed: red face, sunken top and left edge, black caption.
void drawPressedButton(Canvas& canvas, const Rect& face, const std::string& caption);

// A face of a row of choices (option type, compute mode, table or graph): black with its caption
// in yellow when chosen, white with a black caption otherwise; the caption at (x, y).
void drawChoiceFace(Canvas& canvas, const Rect& face, int x, int y, const std::string& caption, bool chosen);

// A button of a screen: the face it is drawn on, raised or pressed, and the area that takes
// its clicks, which is the face itself unless the screen's layout gives another.
struct Button {
    Rect face;
    Rect clickArea;

    constexpr explicit Button(Rect face) : face(face), clickArea(face) {}
    constexpr Button(Rect face, Rect clickArea) : face(face), clickArea(clickArea) {}

    constexpr bool contains(int x, int y) const { return clickArea.contains(x, y); }
    void draw(Canvas& canvas, const std::string& caption, bool pressed) const {
        if (pressed)
            drawPressedButton(canvas, face, caption);
        else
            drawRaisedButton(canvas, face, caption);
    }
};

} // namespace tarvolix
