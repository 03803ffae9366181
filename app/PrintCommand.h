#pragma once

#include "app/CommandLine.h"

#include <ostream>

namespace tarvolix {

// `print`: values the security file as `value` does and writes its detailed printed page as a
// PDF file through the Qt print job, on the offscreen platform, so no display is needed. The page
// goes first into a file of a private temporary folder and then replaces the target only when it
// is complete, so a failed print leaves an old PDF as it was. Answers 0, or exitFailed with a
// message on `err`.
int runPrintCommand(const CommandLine& command, const char* programName, std::ostream& err);

} // namespace tarvolix
