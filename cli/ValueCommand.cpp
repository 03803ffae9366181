/*
 * Values the files of a command and writes a record for each, and holds the helpers for the day,
 * the standard input and failed output that go with it. runValueCommand gets day, texts and normal
 * table from commandValuation, values each path through valueCommandFile and passes the result to
 * the report writer. A file that cannot be valued is reported and passed over, while a failed
 * output ends the command. The reason for a failed write is taken from errno, so errno is cleared
 * before each stretch of writing.
 */
#include "cli/ValueCommand.h"

#include "cli/CheckCommand.h"

#include "base/Version.h"
#include "base/PrintableText.h"
#include "storage/FileStore.h"
#include "model/report/ReportWriter.h"
#include "model/warrant/NormalTable.h"
#include "storage/SecurityFileOnDisk.h"
#include "texts/TextCatalogue.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>

namespace tarvolix {

// The flush comes first because a stream may hold text in its buffer, and a full disk then shows
// only when the buffer is written.
bool flushedOrReported(std::ostream& out, std::ostream& err) {
    out.flush();
    return writtenOrReported(out, err);
}

// A stream stays failed until its state is cleared, so this also notices a write that failed some
// calls ago.
bool writtenOrReported(std::ostream& out, std::ostream& err) {
    if (out)
        return true;
    // A stream that failed without a system call (a test's) has no reason of its own.
    err << "tarvolix: write error: " << std::strerror(errno != 0 ? errno : EIO) << '\n';
    return false;
}

std::optional<Today> commandDay(const CommandLine& command, std::ostream& err) {
    const DayToValue day = valuationDay(command, computerToday());
    if (!day.today)
        err << "tarvolix: " << day.error << '\n';
    return day.today;
}

// The day is settled first, so a refused day costs neither the table nor the texts. The last
// member starts empty: the standard input has not been read.
std::optional<CommandValuation> commandValuation(const CommandLine& command, std::ostream& err) {
    const std::optional<Today> today = commandDay(command, err);
    if (!today)
        return std::nullopt;
    CommandValuation valuation{*today, {}, std::make_unique<NormalTable>(buildNormalTable()), {}};
    loadTexts(valuation.texts, command.language);
    return valuation;
}

ReportStyle reportStyle(const CommandLine& command) {
    ReportStyle style = command.style;
    style.program = "tarvolix";
    style.version = programVersion;
    return style;
}

std::optional<std::string> standardInput(std::istream& in) {
    std::string bytes;
    char buffer[4096];
    // The last read usually comes up short and fails, yet gcount still tells how many bytes it
    // brought: 5000 bytes arrive as 4096 and then 904. The loop ends when a read brings none.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Tested after each block, so an endless input stops soon after the limit instead of
        // filling the memory.
        if (bytes.size() > securityFileLimit)
            return std::nullopt;
    }
    return bytes;
}

ValuationOutcome valueCommandFile(const std::string& path, const CommandLine& command,
                                  const CommandValuation& valuation) {
    if (path != "-")
        return valueSecurityFile(path, valuation.today, command.futures, *valuation.normalTable, valuation.texts,
                                 command.whatIf);
    // The standard input is read once, by the first "-".
    std::optional<std::optional<std::string>>& input = valuation.standardInputBytes;
    // The outer optional tells whether the input was read, the inner one whether it was small
    // enough. A second "-" therefore gets the same bytes, or the same refusal, instead of an input
    // already at its end.
    if (!input)
        input = standardInput(std::cin);
    if (!*input)
        return {nullptr, "the standard input holds more than a security file can"};
    return valueSecurityText(path, **input, valuation.today, command.futures, *valuation.normalTable,
                             valuation.texts, command.whatIf);
}

int runValueCommand(const CommandLine& command, std::ostream& out, std::ostream& err) {
    const std::optional<CommandValuation> valuation = commandValuation(command, err);
    if (!valuation)
        return exitFailed;
    const Today& today = valuation->today;
    const TextCatalogue& texts = valuation->texts;
    ReportWriter writer(out, command.format, command.table, reportStyle(command));
    errno = 0;
    writer.begin();
    // Flushed before the first file, so an output that is already unusable ends the command before
    // any valuation.
    if (!flushedOrReported(out, err))
        return exitFailed;
    int status = 0;
    for (const std::string& path : command.files) {
        const ValuationOutcome outcome = valueCommandFile(path, command, *valuation);
        if (!outcome.security) {
            err << "tarvolix: " << withControlsEscaped(path) << ": " << outcome.error << '\n';
            // Remembered for the exit code; a later file that succeeds does not set it back.
            status = exitFailed;
            continue;
        }
        // What reading changed is said, as check says it: the figures are those of the values held.
        for (const ChangedValue& change : outcome.security->changedOnReading)
            err << "tarvolix: " << withControlsEscaped(path) << ": warning: " << changeLine(change) << '\n';
        // Reading and valuing the file may have left an errno of their own, which would otherwise
        // be given as the reason for a failed write.
        errno = 0;
        writer.record(securityReport(*outcome.security, today, texts, command.table));
        if (!writtenOrReported(out, err))
            return exitFailed;
    }
    errno = 0;
    writer.end();
    // The closing flush can still fail, and then outranks the status of the files.
    return flushedOrReported(out, err) ? status : exitFailed;
}

} // namespace tarvolix
