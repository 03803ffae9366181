#pragma once

namespace tarvolix {

struct Shell;

// What the wait of a screen's or dialog's click loop ended with.
enum class ScreenEvent {
    click,   // a button was pressed or is held while the mouse moves; the pause is over
    repaint, // the window asked to be redrawn
    stayed,  // the user closed the window and then declined to quit
};

// One round of a click loop: how it ended and, for a click, where and with which buttons.
struct Click {
    ScreenEvent event = ScreenEvent::click;
    int x = 0;
    int y = 0;
    int buttons = 0;
    int direction = 1; // +1 raises a value, -1 lowers it
};

// Whether a click loop pauses after each click. The table sheets scroll on every message while
// a button is held, without the pause.
enum class ClickPause { after, none };

// The direction of one click: -1 when exactly the right button is held, else +1 (left, middle or
// several buttons).
int clickDirectionOf(int buttons);

// Waits for the next click of a screen's loop. Messages without a button held and the letting
// go of a button are skipped. A close request asks whether to quit (ProgramEnd on "Yes"). The
// direction is decided after the pause, so that the second button of a press of both, which
// always goes down a little later, joins the click.
Click waitForClick(Shell& shell, ClickPause pause = ClickPause::after);

} // namespace tarvolix
