#include "app/ValueCommand.h"

#include "base/PrintableText.h"
#include "model/report/ReportWriter.h"
#include "model/warrant/NormalTable.h"
#include "storage/SecurityFileOnDisk.h"
#include "texts/TextCatalogue.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace tarvolix {

bool flushedOrReported(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out)
        return true;
    // A stream that failed without a system call (a test's) has no reason of its own.
    err << "tarvolix: write error: " << std::strerror(errno != 0 ? errno : EIO) << '\n';
    return false;
}

std::optional<CommandValuation> commandValuation(const CommandLine& command, std::ostream& err) {
    const DayToValue day = valuationDay(command, computerToday());
    if (!day.today) {
        err << "tarvolix: " << day.error << '\n';
        return std::nullopt;
    }
    CommandValuation valuation{*day.today, {}, std::make_unique<NormalTable>(buildNormalTable())};
    loadTexts(valuation.texts, command.language);
    return valuation;
}

int runValueCommand(const CommandLine& command, std::ostream& out, std::ostream& err) {
    const std::optional<CommandValuation> valuation = commandValuation(command, err);
    if (!valuation)
        return exitFailed;
    const Today& today = valuation->today;
    const TextCatalogue& texts = valuation->texts;
    const NormalTable& normalTable = *valuation->normalTable;
    ReportWriter writer(out, command.format, command.table);
    errno = 0;
    writer.begin();
    if (!flushedOrReported(out, err))
        return exitFailed;
    int status = 0;
    for (const std::string& path : command.files) {
        const ValuationOutcome outcome = valueSecurityFile(path, today, command.futures, normalTable, texts);
        if (!outcome.security) {
            err << "tarvolix: " << withControlsEscaped(path) << ": " << outcome.error << '\n';
            status = exitFailed;
            continue;
        }
        errno = 0;
        writer.record(securityReport(*outcome.security, today, texts, command.table));
        if (!flushedOrReported(out, err))
            return exitFailed;
    }
    errno = 0;
    writer.end();
    return flushedOrReported(out, err) ? status : exitFailed;
}

} // namespace tarvolix
