#pragma once

#include "app/CommandLine.h"

#include <ostream>

namespace tarvolix {

// `value`: values each file of the command and writes its record to `out`, a message for each file
// that gives none to `err` ("tarvolix: FILE: This is not a bond file !"). The other files are
// valued all the same; the answer is 0 when every file was valued, exitFailed otherwise.
int runValueCommand(const CommandLine& command, std::ostream& out, std::ostream& err);

} // namespace tarvolix
