#pragma once

namespace tarvolix {

struct Program;

// The scrolling help text over the main menu's information panel. Left click scrolls forward,
// right click back; a click outside the panel, a redraw request or a declined quit confirmation
// leaves. helpScroll keeps its value for the next opening. The caller repaints from screenCopy.
void showHelpBox(Program& program);

} // namespace tarvolix
