#pragma once

#include "model/combination/CombinationModel.h"
#include "model/report/SecurityReport.h"
#include "texts/TextCatalogue.h"

#include <array>
#include <string>
#include <vector>

namespace tarvolix {

// The combination as its screen shows it after GO (and the what-if GO): the legs with their
// counts, cash flows and validity, the account, the total cash investment and, with `withTable`,
// the 14 rows of the profit table as it opens, from its top row down.
struct CombinationReportLegs {
    const std::array<OptionRecord, 3>& options;
    const FutureRecord& future;
    const BondRecord& bond;
    // The files the legs were read from; an empty name is a leg not held.
    std::array<std::string, 3> optionFiles;
    std::string futureFile;
    std::string bondFile;
    bool whatIf = false; // the what-if GO followed the GO
};
SecurityReport combinationReport(const CombinationRecord& combination, const CombinationReportLegs& legs,
                                 const Today& today, const TextCatalogue& texts, bool withTable);

// The csv columns of the combination's record and of its table rows.
const std::vector<std::string>& combinationCsvColumns();
const std::vector<std::string>& combinationCsvTableColumns();

} // namespace tarvolix
