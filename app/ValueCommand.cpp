#include "app/ValueCommand.h"

#include "model/report/ReportWriter.h"
#include "model/warrant/NormalTable.h"
#include "texts/TextCatalogue.h"

#include <memory>

namespace tarvolix {

int runValueCommand(const CommandLine& command, std::ostream& out, std::ostream& err) {
    const Today today = command.today ? *command.today : computerToday();
    TextCatalogue texts;
    loadTexts(texts, command.language);
    const auto normalTable = std::make_unique<NormalTable>(buildNormalTable());
    ReportWriter writer(out, command.format, command.table);
    writer.begin();
    int status = 0;
    for (const std::string& path : command.files) {
        const ValuationOutcome outcome = valueSecurityFile(path, today, command.futures, *normalTable, texts);
        if (!outcome.security) {
            out.flush();
            err << "tarvolix: " << path << ": " << outcome.error << '\n';
            status = exitFailed;
            continue;
        }
        writer.record(securityReport(*outcome.security, today, texts, command.table));
    }
    writer.end();
    return status;
}

} // namespace tarvolix
