/*
 * Gives the screens and dialogs their common steps, passed on to the platform and the Canvas held
 * in the Shell. The program ends from here by an exception: confirmQuit and captureScreenOrEnd
 * first call releaseAndClose and then throw ProgramEnd, so code after such a call runs only if the
 * program goes on.
 */
#include "ui/Toolkit.h"

#include "base/Limits.h"

namespace tarvolix {

int alert(Shell& shell, AlertIcon icon, const std::string& text, int defaultButton,
          const std::string& buttons) {
    return shell.platform.alert(icon, text, defaultButton, buttons);
}

// Measures the same area that captureScreenOrEnd copies; the two sets of coordinates must change
// together.
bool fullScreenCopyFits(Shell& shell) {
    return shell.platform.freeMemory() >= shell.canvas.copySize(0, 0, 637, 399);
}

void reportInsufficientMemory(Shell& shell) {
    alert(shell, AlertIcon::Exclamation, shell.texts.messages[Message::insufficientMemory], 1, "    OK    ");
}

ScreenCopy captureScreenOrEnd(Shell& shell) {
    if (!fullScreenCopyFits(shell)) {
        reportInsufficientMemory(shell);
        // The alert comes before this, while the window is still open.
        releaseAndClose(shell);
        throw ProgramEnd{.refused = true};
    }
    return shell.canvas.copyArea(0, 0, 637, 399);
}

void showCursor(Shell& shell, Cursor cursor) {
    shell.platform.showCursor(cursor);
}

void pause(Shell& shell, int ticks) {
    shell.platform.pause(ticks);
}

void setWindowEnabled(Shell& shell, bool enabled) {
    shell.platform.setWindowEnabled(enabled);
}

void keepWindowOnScreen(Shell& shell) {
    Platform& platform = shell.platform;
    WindowRect window = platform.windowRect();
    const int screenWidth = shell.screenWidth;
    const int screenHeight = shell.screenHeight;
    // Each correction is also kept in `window`, so that the next move does not undo it. On a
    // display 800 wide, a window 640 wide at left 200 moves to 160.
    if (window.left < 0)
        platform.moveWindow(window.left = 0, window.top);
    if (window.top < 0)
        platform.moveWindow(window.left, window.top = 0);
    if (window.left > screenWidth - window.width)
        platform.moveWindow(window.left = screenWidth - window.width, window.top);
    if (window.top > screenHeight - window.height)
        platform.moveWindow(window.left, window.top = screenHeight - window.height);
}

void confirmQuit(Shell& shell) {
    shell.dialogAnswer = 0;
    shell.dialogAnswer =
        static_cast<uint8_t>(alert(shell, AlertIcon::Question, shell.texts.messages[Message::quitQuestion], 2,
                                   shell.texts.messages[Message::quitButtons]));
    // Button 2 is the default; an answer other than 1 returns to the caller and stays in
    // dialogAnswer.
    if (shell.dialogAnswer == 1) {
        releaseAndClose(shell);
        throw ProgramEnd{};
    }
}

// Destroys the copies held in the Shell, so a reference into one of them must not be used
// afterwards.
void releaseAndClose(Shell& shell) {
    shell.canvas.releaseFonts();
    shell.canvas.selectFont(FontRole::Standard);
    shell.screenCopy.reset();
    shell.moduleScreen.reset();
    shell.tableScreen.reset();
    shell.platform.closeWindow();
}

// Input is enabled at the end even if it was disabled before the call.
void repaintFrom(Shell& shell, const ScreenCopy& copy) {
    setWindowEnabled(shell, false);
    shell.canvas.paintCopy(0, 0, copy);
    setWindowEnabled(shell, true);
}

void fillScreenBackground(Canvas& canvas, int colour) {
    canvas.setLineWidth(1);
    canvas.setFill(checkerFill);
    canvas.setColour(colour);
    canvas.setTextBackground(white);
    canvas.fillBox(0, 0, Canvas::width - 1, Canvas::height - 1);
}

void drawWhiteBox(Canvas& canvas, const Rect& box) {
    canvas.setFill(whiteFill);
    canvas.setColour(black);
    canvas.fillBox(box);
}

// Clamps before the cast, since converting a double beyond the range of int is undefined: with
// centre 300, a coordinate of 1e12 becomes 4300.
int graphCoordinate(double coordinate, double centre) {
    constexpr double farOutside = 4000;
    return static_cast<int>(Limits{centre - farOutside, centre + farOutside}.clamped(coordinate));
}

} // namespace tarvolix
