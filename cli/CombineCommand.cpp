/*
 * Values a combination of options, a future, a bond, shares and an account from the command line
 * and writes its report. Each leg's file is valued on its own first and copied into the slot of a
 * fresh Securities that the combination reads; then the combination is valued over those slots,
 * and once more if what-if inputs are given. Failures travel as an empty optional with the exit
 * status set beside it, and the report is begun only when everything has been valued.
 */
#include "cli/CombineCommand.h"

#include "cli/SecurityFileCommands.h"
#include "base/PrintableText.h"

#include <cerrno>

namespace tarvolix {

// Options are passed as a whole array because optionFiles runs parallel to it; future and bond
// come from the fixed slots that valueCommandCombination fills. The securities pointer must not
// have been moved away.
CombinationReportLegs ValuedCombination::reportLegs() const {
    return {securities->options,
            securities->futures[Securities::combinationFutureSlot],
            securities->bonds[Securities::combinationBondSlot],
            optionFiles,
            futureFile,
            bondFile,
            whatIf};
}

// On success status is 0. An empty answer comes with exitUsage for wrong inputs or exitFailed for
// a leg that could not be used, and the message is already on err.
std::optional<ValuedCombination> valueCommandCombination(const CommandLine& command,
                                                         const CommandValuation& valuation, std::ostream& err,
                                                         int& status) {
    if (command.whatIf.any() && !command.actual) {
        err << "tarvolix: combine: the what-if inputs need --mode actual, as the screen's what-if box does\n"
               "Try 'tarvolix --help' for more information.\n";
        status = exitUsage;
        return std::nullopt;
    }
    const Today& today = valuation.today;
    ValuedCombination valued;
    // Held on the heap, so the records stay at their addresses when the ValuedCombination is moved
    // into its caller's result.
    valued.securities = std::make_unique<Securities>();
    Securities& s = *valued.securities;
    *s.normalTable = *valuation.normalTable;
    setStartValues(s, today);
    s.today = today;
    // The legs are valued as on their own screens; the what-if inputs are the combination's.
    CommandLine legCommand = command;
    legCommand.whatIf = {};
    // Reports its own failure and returns null; setting the status is left to the caller. The kind
    // is checked because the file's content decides it, whatever option of the command named the
    // file.
    const auto leg = [&](const std::string& file, SecurityKind kind) -> std::unique_ptr<ValuedSecurity> {
        ValuationOutcome outcome = valueCommandFile(file, legCommand, valuation);
        const std::string shown = withControlsEscaped(file);
        if (!outcome.security) {
            err << "tarvolix: " << shown << ": " << outcome.error << '\n';
            return nullptr;
        }
        if (outcome.security->kind != kind) {
            err << "tarvolix: " << shown << ": is not " << kindWithArticle(kind) << " file\n";
            return nullptr;
        }
        // The pointer is a member of a local, which a return does not move by itself.
        return std::move(outcome.security);
    };
    CombinationRecord& c = s.combination;
    // Without options the shares' price and dividend are those given for option slot 0.
    if (!setOptionInputs(s.options[0], command.inputs, today.todayYear, "combine: --", err)) {
        status = exitUsage;
        return std::nullopt;
    }
    // From here failures are gathered, so that one run names all unusable legs. The half-filled
    // records are dropped after the last leg.
    status = 0;
    // The same index links record, count and file name; the report depends on it.
    for (std::size_t i = 0; i < command.options.size(); ++i) {
        if (const auto option = leg(command.options[i].file, SecurityKind::option)) {
            s.options[i] = option->option;
            c.optionCount[i] = static_cast<int32_t>(command.options[i].count);
            valued.optionFiles[i] = command.options[i].file;
        } else {
            status = exitFailed;
        }
    }
    if (command.future) {
        if (const auto future = leg(command.future->file, SecurityKind::future)) {
            s.futures[Securities::combinationFutureSlot] = future->future;
            c.futureCount = static_cast<int32_t>(command.future->count);
            valued.futureFile = command.future->file;
        } else {
            status = exitFailed;
        }
    }
    if (command.bond) {
        if (const auto bond = leg(command.bond->file, SecurityKind::bond)) {
            s.bonds[Securities::combinationBondSlot] = bond->bond;
            c.bondCount = static_cast<int32_t>(command.bond->count);
            valued.bondFile = command.bond->file;
        } else {
            status = exitFailed;
        }
    }
    if (status != 0)
        return std::nullopt;
    c.shareCount = static_cast<int32_t>(command.shares.value_or(0));
    c.accountAmount = static_cast<int32_t>(command.account.value_or(0));
    c.combinationMode = command.actual ? 1 : 0;
    // As the screen runs it: GO, and with what-if inputs the what-if GO; each checks the legs and
    // computes the cash of its own valuation.
    const CombinationLegs legs = s.combinationLegs();
    valueCombination(c, legs);
    if (command.whatIf.any()) {
        c.whatIfVolatilityChange = static_cast<int16_t>(command.whatIf.volatility.value_or(0));
        // The three what-if inputs are independent, and one left out counts as 0, meaning no
        // change.
        c.whatIfRateChange = command.whatIf.rate.value_or(0);
        // The field holds the shortening to the shortest life of the legs.
        c.whatIfWeeks =
            static_cast<int16_t>(std::min<double>(command.whatIf.weeks.value_or(0), c.maxWhatIfWeeks));
        valueCombinationWhatIf(c, legs);
        valued.whatIf = true;
    }
    return valued;
}

std::optional<CommandCombination> commandCombination(const CommandLine& command, std::ostream& err,
                                                     int& status) {
    std::optional<CommandValuation> valuation = commandValuation(command, err);
    // Set ahead of the test so that a failed preparation already carries its status;
    // valueCommandCombination then sets its own.
    status = exitFailed;
    if (!valuation)
        return std::nullopt;
    std::optional<ValuedCombination> combination = valueCommandCombination(command, *valuation, err, status);
    if (!combination)
        return std::nullopt;
    // The valuation travels along because the report needs its day and texts. It is moved only
    // now, after its last use here.
    return CommandCombination{std::move(*valuation), std::move(*combination)};
}

int runCombineCommand(const CommandLine& command, std::ostream& out, std::ostream& err) {
    int status = 0;
    const std::optional<CommandCombination> run = commandCombination(command, err, status);
    if (!run)
        return status;
    const CommandValuation* valuation = &run->valuation;
    const ValuedCombination* combination = &run->combination;
    ReportStyle style = reportStyle(command);
    // The combination has columns of its own, which must be in place before the writer is given
    // the style.
    style.columns = combinationCsvColumns();
    style.tableColumns = combinationCsvTableColumns();
    ReportWriter writer(out, command.format, command.table, style);
    errno = 0;
    writer.begin();
    writer.record(combinationReport(combination->securities->combination, combination->reportLegs(),
                                    valuation->today, valuation->texts, command.table));
    writer.end();
    // A report that could not be written out fails the command even though the valuation
    // succeeded.
    return flushedOrReported(out, err) ? 0 : exitFailed;
}

} // namespace tarvolix
