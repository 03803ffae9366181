#pragma once

namespace tarvolix {

struct Program;

// The warrant analysis screen (module code 1). Runs until the user returns to the main menu
// (moduleCode 0) or picks another analysis in the side panel (moduleCode 2, 3 or 4).
void warrantScreen(Program& program);

} // namespace tarvolix
