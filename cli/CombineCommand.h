#pragma once

#include "cli/CommandLine.h"
#include "cli/ValueCommand.h"
#include "model/Securities.h"
#include "model/report/CombinationReport.h"

#include <memory>
#include <optional>
#include <ostream>

namespace tarvolix {

// The combination of `combine` as its screen values it: each leg's file read and valued by GO on
// its own screen into the slot the combination reads (option slots 0 ... 2, future and bond slot
// 0; the slots not given keep a new slot's start values and count nothing), the counts and the
// mode set, then GO and, in Actual with what-if inputs, the what-if GO.
struct ValuedCombination {
    std::unique_ptr<Securities> securities;
    std::array<std::string, 3> optionFiles;
    std::string futureFile;
    std::string bondFile;
    bool whatIf = false;

    CombinationReportLegs reportLegs() const;
};
// The combination, or nothing after saying on `err` why a leg gave none (exitFailed) or why the
// options make no combination (exitUsage) in `status`.
std::optional<ValuedCombination> valueCommandCombination(const CommandLine& command,
                                                         const CommandValuation& valuation, std::ostream& err,
                                                         int& status);

// The command's day, texts and normal table, and its combination valued with them; or nothing
// after saying on `err` why, with the exit code in `status`: exitFailed for a day refused.
struct CommandCombination {
    CommandValuation valuation;
    ValuedCombination combination;
};
std::optional<CommandCombination> commandCombination(const CommandLine& command, std::ostream& err,
                                                     int& status);

// `combine` without --pdf: the combination's record on `out` in the command's form.
int runCombineCommand(const CommandLine& command, std::ostream& out, std::ostream& err);

} // namespace tarvolix
