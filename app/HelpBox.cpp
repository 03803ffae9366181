#include "app/HelpBox.h"

#include "app/Program.h"
#include "ui/ClickLoop.h"
#include "ui/Label.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace tarvolix {

namespace {

constexpr int shownLines = 11;
constexpr int lastScroll = 73;
// The lines of the box: from x 40, the first at y 25, 16 pixels apart.
constexpr int lineX = 40;
constexpr int firstLineY = 25;
constexpr int lineHeight = 16;

// Each line first blanks out the one drawn before it; the box clips what runs over.
void drawHelpLines(Program& program) {
    Canvas& canvas = program.shell.canvas;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(darkRed);
    canvas.setTextBackground(white);
    const std::string blanks(155, ' ');
    for (int i = 0; i < shownLines; ++i) {
        const int y = firstLineY + lineHeight * i;
        canvas.drawText(lineX, y, blanks);
        canvas.drawText(lineX, y, program.shell.texts.helpLines[static_cast<size_t>(program.helpScroll + i)]);
    }
}

// Drawing stays inside the text field for as long as the box is open, however it is left.
class ClipToHelpBox {
  public:
    explicit ClipToHelpBox(Canvas& canvas) : canvas(canvas) { canvas.clipTo(30, 20, 580, 205); }
    ~ClipToHelpBox() { canvas.unclip(); }
    ClipToHelpBox(const ClipToHelpBox&) = delete;
    ClipToHelpBox& operator=(const ClipToHelpBox&) = delete;

  private:
    Canvas& canvas;
};

bool outsidePanel(int x, int y) {
    return !informationPanel.clickArea.grown(1).contains(x, y);
}

constexpr Label scrollHint{160, 208, {TextArray::menuTexts, MenuText::helpBoxFooter}, FontRole::Small};

} // namespace

void showHelpBox(Program& program) {
    Shell& shell = program.shell;
    Canvas& canvas = shell.canvas;
    const ClipToHelpBox clip(canvas);

    canvas.setLineWidth(1);
    canvas.setFill(whiteFill);
    canvas.setColour(white);
    canvas.fillBox(29, 19, 610, 221);

    drawLabel(canvas, shell.texts, scrollHint);
    drawHelpLines(program);

    showCursor(shell, Cursor::Arrow);
    for (;;) {
        // A redraw request or a declined quit leaves the box; the menu repaints itself.
        const Click input = waitForClick(shell);
        if (input.event != ScreenEvent::click || outsidePanel(input.x, input.y))
            return;
        program.helpScroll =
            static_cast<int16_t>(std::clamp(program.helpScroll + input.direction, 0, lastScroll));
        drawHelpLines(program);
    }
}

} // namespace tarvolix
