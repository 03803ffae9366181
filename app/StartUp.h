#pragma once

#include "ui/Platform.h"

#include <string>

namespace tarvolix {

struct Program;
struct Securities;

// The start-up sequence up to the open window and today's date. Returns false when the
// display is too small; the program has then told the user and released everything.
bool startUp(Program& program);

// Reads today's date from the program's clock.
void readToday(Program& program);

// The exit code of a run the program refused: a display below 640 x 480, too little memory.
inline constexpr int refusedExitCode = 1;

// The whole run: start-up, the main menu, and the end when the user quits. Returns the exit code:
// 0 after the user's quit, refusedExitCode after a refusal. A security file given opens first
// (openSecurityAtStart).
int runProgram(Platform& platform, const std::string& securityFile = {});

} // namespace tarvolix
