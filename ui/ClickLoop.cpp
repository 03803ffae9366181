#include "ui/ClickLoop.h"

#include "app/Program.h"
#include "ui/Toolkit.h"

namespace tarvolix {

int clickDirectionOf(int buttons) {
    return buttons == RightButton ? -1 : 1;
}

ScreenEvent waitForClick(Program& program) {
    for (;;) {
        const Event event = program.platform.waitEvent();
        if (event.kind == Event::Close) {
            confirmQuit(program);
            return ScreenEvent::stayed;
        }
        if (event.kind == Event::Redraw)
            return ScreenEvent::repaint;
        if (event.kind == Event::Mouse) {
            program.mouseX = static_cast<int16_t>(event.x);
            program.mouseY = static_cast<int16_t>(event.y);
        }
        program.mouseButtons = static_cast<int16_t>(program.platform.mouseButtons());
        if (program.mouseButtons == 0)
            continue;
        program.clickDirection = static_cast<int16_t>(clickDirectionOf(program.mouseButtons));
        pause(program, clickPauseTicks);
        return ScreenEvent::click;
    }
}

} // namespace tarvolix
