/*
 * Reduces the platform's events to one click, repaint or declined close per call, so a screen's
 * loop calls again after handling each result.
 */
#include "ui/ClickLoop.h"

#include "ui/Toolkit.h"

namespace tarvolix {

int clickDirectionOf(int buttons) {
    return buttons == RightButton ? -1 : 1;
}

Click waitForClick(Shell& shell, ClickPause clickPause) {
    Platform& platform = shell.platform;
    for (;;) {
        const Event event = platform.waitEvent();
        if (event.kind == Event::Close) {
            confirmQuit(shell);
            return {ScreenEvent::stayed};
        }
        if (event.kind == Event::Redraw)
            return {ScreenEvent::repaint};
        if (event.kind != Event::Mouse || event.action == Event::Release)
            continue;
        int buttons = platform.mouseButtons();
        if (buttons == 0)
            continue;
        if (clickPause == ClickPause::after)
            pause(shell, clickPauseTicks);
        // A left press merged into a held right one no longer equals RightButton alone, so the
        // direction turns from -1 to +1; x and y remain those of the event before the pause.
        buttons |= platform.takePressesDuringPause();
        return {ScreenEvent::click, event.x, event.y, buttons, clickDirectionOf(buttons)};
    }
}

} // namespace tarvolix
