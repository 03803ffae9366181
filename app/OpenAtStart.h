#pragma once

#include <string>

namespace tarvolix {

struct Program;

// `tarvolix FILE`, as a file manager starts the program: reads the security file into slot 1 of
// its kind as LOAD reads a file into a slot (the kind from the file's first line) and leaves for
// that analysis, whose GO values it first. A file that gives no record shows LOAD's message over
// the main menu, and the program goes on from the menu.
void openSecurityAtStart(Program& program, const std::string& path);

} // namespace tarvolix
