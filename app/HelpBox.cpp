#include "app/HelpBox.h"

#include "app/Program.h"
#include "ui/ClickLoop.h"
#include "ui/Toolkit.h"

#include <algorithm>

namespace tarvolix {

namespace {

constexpr int shownLines = 11;
constexpr int lastScroll = 73;

// Each line first blanks out the one drawn before it; the box clips what runs over.
void drawHelpLines(Program& program) {
    Canvas& canvas = program.shell.canvas;
    canvas.selectFont(FontRole::Standard);
    canvas.setColour(darkRed);
    canvas.setTextBackground(white);
    const std::string blanks(155, ' ');
    for (int i = 0; i < shownLines; ++i) {
        const int y = 25 + 16 * i;
        canvas.drawText(40, y, blanks);
        canvas.drawText(40, y, program.shell.texts.helpLines[static_cast<size_t>(program.helpScroll + i)]);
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
    return y > 230 || y < 10 || x < 20 || x > 620;
}

} // namespace

void showHelpBox(Program& program) {
    Shell& shell = program.shell;
    Canvas& canvas = shell.canvas;
    const ClipToHelpBox clip(canvas);

    canvas.setLineWidth(1);
    canvas.setFill(whiteFill);
    canvas.setColour(white);
    canvas.fillBox(29, 19, 610, 221);

    canvas.selectFont(FontRole::Small);
    canvas.setColour(darkRed);
    canvas.setTextBackground(white);
    canvas.drawText(160, 208, shell.texts.menuTexts[MenuText::helpBoxFooter]);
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
