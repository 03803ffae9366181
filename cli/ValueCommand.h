#pragma once

#include "cli/CommandLine.h"
#include "model/warrant/NormalTable.h"
#include "texts/TextCatalogue.h"

#include <memory>
#include <optional>
#include <istream>
#include <ostream>
#include <string>

namespace tarvolix {

// `value`: values each file of the command and writes its record to `out`, a message for each file
// that gives none to `err` ("tarvolix: FILE: This is not a bond file !"). The other files are
// valued all the same; the answer is 0 when every file was valued, exitFailed otherwise.
// The records go out as the report writer hands them on; once `out` fails (a full disk, a closed
// output) the command stops with "tarvolix: write error: REASON" and exitFailed.
int runValueCommand(const CommandLine& command, std::ostream& out, std::ostream& err);

// Flushes `out`; when anything written to it was lost, says so on `err` and answers false.
bool flushedOrReported(std::ostream& out, std::ostream& err);
// The same without the flush: whether `out` has failed so far.
bool writtenOrReported(std::ostream& out, std::ostream& err);

// What `value` and `print` value with: the day, the texts of the command's language and the
// normal table.
struct CommandValuation {
    Today today;
    TextCatalogue texts;
    std::unique_ptr<NormalTable> normalTable;
    // The standard input's bytes once a "-" read them.
    mutable std::optional<std::optional<std::string>> standardInputBytes;
};
// The day the command values on (--today, or the computer's), or nothing after saying on `err` why
// the day is refused.
std::optional<Today> commandDay(const CommandLine& command, std::ostream& err);
// The valuation of the command, or nothing after saying on `err` why the day is refused.
std::optional<CommandValuation> commandValuation(const CommandLine& command, std::ostream& err);

// The style of the command's records: its csv style, and the program, its version and the
// options given for json.
ReportStyle reportStyle(const CommandLine& command);

// The file of the command valued with its what-if inputs; "-" is the standard input, read once.
ValuationOutcome valueCommandFile(const std::string& path, const CommandLine& command,
                                  const CommandValuation& valuation);

// What `in` holds up to its end, or nothing when that is more than a security file can hold.
std::optional<std::string> standardInput(std::istream& in);

} // namespace tarvolix
