#pragma once

// The window and the print job are everything of the program that needs Qt. They are built as a
// module of their own (tarvolix-window.so), which the command loads only for them, so that the
// other commands start without loading a Qt library. No Qt in this header: the
// command includes it.

extern "C" {

// The module's one entry: the program's arguments as main() got them, and the command they make
// (a CommandKind: window, print, or combine with its page). The module reads the arguments again for the command's
// options and answers the program's exit code. The number in the name changes with the entry's
// form, so that a module of another form is refused by name instead of being called wrongly.
int tarvolix_window_main_1(int argc, char** argv, int command);

} // extern "C"

namespace tarvolix {

inline constexpr const char* windowModuleEntry = "tarvolix_window_main_1";

// Loads the module from where `cmake --install` puts it, ../libexec/tarvolix/ beside the installed
// program's folder, or else from beside the program (the build tree): found from the program's own
// file, never through the current folder, the environment or the library search path. Runs the
// command there. A module that is missing or cannot be loaded is reported on stderr in one line,
// with exitFailed.
int runInWindowModule(int argc, char** argv, int command);

} // namespace tarvolix
