/*
 * Paints buttons and choice faces as layers of fills and lines, with the caption last. Text is
 * opaque on the canvas, so each look sets the text background to its face colour before the
 * caption is drawn. The canvas keeps the colours, fill and pen set here after the call.
 */
#include "ui/Button.h"

#include "ui/Canvas.h"

namespace tarvolix {

namespace {

// Both looks put their caption at the same place, centred by the raised button's rule.
void drawCaption(Canvas& canvas, const Rect& face, const std::string& caption) {
    // The font comes first because textWidth measures in the current one. A face from 10 to 110
    // and a caption 40 wide give x = 10 + (100 - 40) / 2 = 40.
    canvas.selectFont(FontRole::Standard);
    const int x = face.x1 + ((face.x2 - face.x1) - canvas.textWidth(caption)) / 2;
    const int y = static_cast<int>(face.y1 + (face.y2 - face.y1) * 0.5 - 7);
    canvas.drawText(x, y, caption);
}

} // namespace

void drawRaisedButton(Canvas& canvas, const Rect& face, const std::string& caption) {
    const auto [x1, y1, x2, y2] = face;
    canvas.setFill(solidFill);
    canvas.setLineWidth(1);
    canvas.setColour(black);
    canvas.drawBox(x1, y1, x2, y2);
    // A second black ring one pixel outside the face; only its top left corner stays open.
    canvas.drawLine(x1, y1 - 1, x2 + 1, y1 - 1);
    canvas.drawLine(x1, y2 + 1, x2 + 1, y2 + 1);
    canvas.drawLine(x1 - 1, y1, x1 - 1, y2 + 1);
    canvas.drawLine(x2 + 1, y1, x2 + 1, y2 + 1);

    canvas.setColour(lightGrey);
    canvas.fillBox(x1 + 3, y1 + 3, x2 - 3, y2 - 3);

    canvas.setColour(white);
    canvas.drawLine(x1 + 2, y2 - 3, x1 + 2, y1 + 2);
    canvas.drawLine(x1 + 1, y2 - 2, x1 + 1, y1 + 1);
    canvas.drawLine(x1 + 2, y1 + 2, x2 - 1, y1 + 2);
    canvas.drawLine(x1 + 2, y1 + 1, x2, y1 + 1);

    // Drawn after the white edges, so grey wins where the two meet at the top right.
    canvas.setColour(darkGrey);
    canvas.drawLine(x1 + 2, y2 - 2, x2 - 2, y2 - 2);
    canvas.drawLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
    canvas.drawLine(x2 - 2, y2 - 2, x2 - 2, y1 + 2);
    canvas.drawLine(x2 - 1, y2 - 1, x2 - 1, y1 + 1);

    canvas.setColour(darkRed);
    canvas.setTextBackground(lightGrey);
    drawCaption(canvas, face, caption);
}

namespace {

// The fill takes the current colour, so the caption's colour may only be set after it.
void fillChoice(Canvas& canvas, const Rect& face, int x, int y, const std::string& caption, int faceColour,
                int captionColour) {
    canvas.setFill(solidFill);
    canvas.setColour(faceColour);
    canvas.fillBox(face);
    canvas.setColour(captionColour);
    canvas.setTextBackground(faceColour);
    canvas.drawText(x, y, caption);
}

} // namespace

void drawChoiceFace(Canvas& canvas, const Rect& face, int x, int y, const std::string& caption, bool chosen) {
    const ChoiceColours colours;
    fillChoice(canvas, face, x, y, caption, chosen ? colours.face : white, chosen ? colours.caption : black);
}

void ChoiceFace::draw(Canvas& canvas, const std::string& caption, bool chosen, ChoiceColours colours) const {
    if (chosen)
        fillChoice(canvas, rect, chosenCaptionX, rect.y1 + 1, caption, colours.face, colours.caption);
    else
        fillChoice(canvas, rect, captionX, rect.y1 + 1, caption, white, black);
}

// The fill starts one pixel inside the face and no outline is drawn, so the black frame of an
// earlier raised button stays visible.
void drawPressedButton(Canvas& canvas, const Rect& face, const std::string& caption) {
    const auto [x1, y1, x2, y2] = face;
    canvas.setFill(solidFill);
    canvas.setLineWidth(1);
    canvas.setColour(red);
    canvas.setTextBackground(red);
    canvas.fillBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1);

    canvas.setColour(black);
    canvas.drawLine(x1 + 1, y2 - 1, x1 + 1, y1 + 1);
    canvas.drawLine(x1 + 1, y1 + 1, x2, y1 + 1);

    drawCaption(canvas, face, caption);
}

} // namespace tarvolix
