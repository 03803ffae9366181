#pragma once

#include "ui/Colours.h"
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

// The colours of a chosen face and its caption; a face not chosen is white with a black caption.
struct ChoiceColours {
    int face = black;
    int caption = yellow;
};

// A choice face as a row of choices draws it: its rectangle and where its caption starts, on the
// face's second row; a chosen caption may stand elsewhere.
struct ChoiceFace {
    Rect rect;
    int captionX;
    int chosenCaptionX;

    constexpr ChoiceFace(Rect rect, int captionX)
        : rect(rect), captionX(captionX), chosenCaptionX(captionX) {}
    constexpr ChoiceFace(Rect rect, int captionX, int chosenCaptionX)
        : rect(rect), captionX(captionX), chosenCaptionX(chosenCaptionX) {}

    constexpr ChoiceFace moved(int dx, int dy) const {
        return {rect.moved(dx, dy), captionX + dx, chosenCaptionX + dx};
    }
    // In the current font, the fill solid.
    void draw(Canvas& canvas, const std::string& caption, bool chosen, ChoiceColours colours = {}) const;
};

// A choice that its selector hit-tests itself: the face and the area that takes its clicks.
struct ChoiceButton {
    ChoiceFace face;
    Rect clickArea;

    constexpr bool contains(int x, int y) const { return clickArea.contains(x, y); }
};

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
