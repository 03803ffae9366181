#include "app/WindowModule.h"
#include "cli/CommandLine.h"

#include <iostream>

namespace tarvolix {

// Built without the UI, the program is its command line: the window and the printed pages are
// refused in one line.
int runInWindowModule(int, char**, int command) {
    std::cerr << "tarvolix: this build has no "
              << (static_cast<CommandKind>(command) == CommandKind::window ? "window" : "printed pages")
              << " (built without the UI); it runs value, check, new, set and combine\n";
    return exitFailed;
}

} // namespace tarvolix
