#pragma once

#include "ui/Button.h"

namespace tarvolix {

struct Program;

// The main menu's information panel: a click on it opens the help box, and the box stays open
// while the clicks land on the panel, its outline included.
inline constexpr Button informationPanel{{20, 10, 619, 230}, {20, 10, 620, 230}};

// The scrolling help text over the main menu's information panel. Left click scrolls forward,
// right click back; a click outside the panel, a redraw request or a declined quit confirmation
// leaves. helpScroll keeps its value for the next opening. The caller repaints from screenCopy.
void showHelpBox(Program& program);

} // namespace tarvolix
