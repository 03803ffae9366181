#pragma once

#include "cli/CommandLine.h"
#include "model/files/SecurityFile.h"

#include <ostream>
#include <string>

namespace tarvolix {

// A value that reading a file changed, as check and value name it: "line 15: strike 0.5 loads as 1
// (its limits run from 1 to 9999999)".
std::string changeLine(const ChangedValue& change);

struct FileReadReport;

// `check`: reads each file as LOAD reads it and says on `out`, a line each, "FILE: ok", or on
// which line the read stopped and why, every value a load would hold to its limits and to what,
// and whether the security has expired by the command's day. A file that cannot be read at all
// (a missing one, a folder) gets its message on `err`. The answer is 0 only when every file
// loads unchanged, exitFailed otherwise.
int runCheckCommand(const CommandLine& command, std::ostream& out, std::ostream& err);

// The lines `check` writes for one file's bytes, each ending in a newline, and whether the file
// loads unchanged.
struct FileCheck {
    std::string lines;
    bool unchanged = false;
};
FileCheck checkSecurityText(const std::string& shownPath, const std::string& bytes, const Today& today);

} // namespace tarvolix
