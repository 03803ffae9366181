#pragma once

namespace tarvolix {

struct Program;

// What the wait of a screen's or dialog's click loop ended with.
enum class ScreenEvent {
    click,   // a button is held: mouseX/mouseY, mouseButtons and clickDirection are set, the pause is over
    repaint, // the window asked to be redrawn
    stayed,  // the user closed the window and then declined to quit
};

// The direction of one click: -1 when exactly the right button is held, else +1 (left, middle or
// several buttons).
int clickDirectionOf(int buttons);

// Waits for the next click of a screen's loop. Mouse messages store the position; messages
// without a button held are skipped. A close request asks whether to quit (ProgramEnd on "Yes").
ScreenEvent waitForClick(Program& program);

} // namespace tarvolix
