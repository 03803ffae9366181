#include "ui/Toolkit.h"

#include "app/Program.h"

namespace tarvolix {

namespace {

// Both buttons put their caption at the same place, centred by the raised button's rule.
void drawCaption(Canvas& canvas, int x1, int x2, int y1, int y2, const std::string& caption) {
    canvas.selectFont(FontRole::Standard);
    const int x = x1 + ((x2 - x1) - canvas.textWidth(caption)) / 2;
    const int y = static_cast<int>(y1 + (y2 - y1) * 0.5 - 7);
    canvas.drawText(x, y, caption);
}

} // namespace

void drawRaisedButton(Canvas& canvas, int x1, int x2, int y1, int y2, const std::string& caption) {
    canvas.setFill(solidFill);
    canvas.setLineWidth(1);
    canvas.setColour(black);
    canvas.drawBox(x1, y1, x2, y2);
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

    canvas.setColour(darkGrey);
    canvas.drawLine(x1 + 2, y2 - 2, x2 - 2, y2 - 2);
    canvas.drawLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
    canvas.drawLine(x2 - 2, y2 - 2, x2 - 2, y1 + 2);
    canvas.drawLine(x2 - 1, y2 - 1, x2 - 1, y1 + 1);

    canvas.setColour(darkRed);
    canvas.setTextBackground(lightGrey);
    drawCaption(canvas, x1, x2, y1, y2, caption);
}

void drawPressedButton(Canvas& canvas, int x1, int x2, int y1, int y2, const std::string& caption) {
    canvas.setFill(solidFill);
    canvas.setLineWidth(1);
    canvas.setColour(red);
    canvas.setTextBackground(red);
    canvas.fillBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1);

    canvas.setColour(black);
    canvas.drawLine(x1 + 1, y2 - 1, x1 + 1, y1 + 1);
    canvas.drawLine(x1 + 1, y1 + 1, x2, y1 + 1);

    drawCaption(canvas, x1, x2, y1, y2, caption);
}

int alert(Program& program, AlertIcon icon, const std::string& text, int defaultButton,
          const std::string& buttons) {
    return program.platform.alert(icon, text, defaultButton, buttons);
}

std::uint64_t freeMemory(Program& program) {
    return program.platform.freeMemory();
}

bool fullScreenCopyFits(Program& program) {
    return freeMemory(program) >= program.canvas.copySize(0, 0, 637, 399);
}

void reportInsufficientMemory(Program& program) {
    alert(program, AlertIcon::Exclamation, program.texts.messages[59], 1, "    OK    ");
}

void showCursor(Program& program, Cursor cursor) {
    program.platform.showCursor(cursor);
}

void pause(Program& program, int ticks) {
    program.platform.pause(ticks);
}

void setWindowEnabled(Program& program, bool enabled) {
    program.platform.setWindowEnabled(enabled);
}

void keepWindowOnScreen(Program& program) {
    WindowRect window = program.platform.windowRect();
    const int screenWidth = program.screenWidth;
    const int screenHeight = program.screenHeight;
    if (window.left < 0)
        program.platform.moveWindow(window.left = 0, window.top);
    if (window.top < 0)
        program.platform.moveWindow(window.left, window.top = 0);
    if (window.left > screenWidth - window.width)
        program.platform.moveWindow(window.left = screenWidth - window.width, window.top);
    if (window.top > screenHeight - window.height)
        program.platform.moveWindow(window.left, window.top = screenHeight - window.height);
}

void confirmQuit(Program& program) {
    program.dialogAnswer = 0;
    program.dialogAnswer = static_cast<uint8_t>(
        alert(program, AlertIcon::Question, program.texts.messages[64], 2, program.texts.messages[63]));
    if (program.dialogAnswer == 1) {
        releaseAndClose(program);
        throw ProgramEnd{};
    }
}

void releaseAndClose(Program& program) {
    program.canvas.releaseFonts();
    program.canvas.selectFont(FontRole::Standard);
    program.screenCopy.reset();
    program.moduleScreen.reset();
    program.tableScreen.reset();
    program.platform.closeWindow();
}

void repaintFrom(Program& program, const ScreenCopy& copy) {
    setWindowEnabled(program, false);
    program.canvas.paintCopy(0, 0, copy);
    setWindowEnabled(program, true);
}

} // namespace tarvolix
