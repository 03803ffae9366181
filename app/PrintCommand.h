#pragma once

#include "cli/CommandLine.h"

#include <ostream>

namespace tarvolix {

// `print`: values the security files as `value` does and writes their detailed printed pages as
// PDF through the Qt print job, on the offscreen platform, so no display is needed: one page per
// file into the --pdf file ("-": onto `out`), or one PDF per file into the --out-dir folder, named
// after the file. Every page goes first into a file of a private temporary folder and replaces
// its target only when all are complete, so a failed print leaves old PDFs as they were and a
// file that cannot be valued prints nothing. Answers 0, or exitFailed with a message on `err`.
int runPrintCommand(const CommandLine& command, const char* programName, std::ostream& out, std::ostream& err);

} // namespace tarvolix
