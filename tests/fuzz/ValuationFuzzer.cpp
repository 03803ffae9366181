// Any bytes as a security file, and every file the reader accepts valued as the screens value it:
// GO (a future for its fair price and for its implied rate), the what-if GO, and the combination
// with the security as a leg in both its modes and its what-if run, on the first and the last day
// today can be. Every figure of every record must be finite, and every number of the reports,
// written in all three forms, must read back as the figure it was written from. The printed pages
// are written too.

#include "base/ModelArithmetic.h"
#include "fuzz/FuzzCheck.h"
#include "model/files/AnySecurityFile.h"
#include "model/pages/PrintedTables.h"
#include "model/report/ReportWriter.h"
#include "model/report/SecurityReport.h"
#include "support/LimitChecks.h"
#include "support/ModelFixtures.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

const TextCatalogue& englishTexts() {
    static const TextCatalogue texts = [] {
        TextCatalogue t;
        loadEnglishTexts(t);
        return t;
    }();
    return texts;
}

class Findings {
  public:
    void finite(const std::vector<double>& numbers, const std::string& what) {
        for (double x : numbers)
            if (!std::isfinite(x)) {
                out.push_back(what + " holds " + std::to_string(x));
                return;
            }
    }
    void add(std::string finding) { out.push_back(std::move(finding)); }
    void stopIfAny() const { stopOnFindings(out); }

  private:
    std::vector<std::string> out;
};

template <typename Record>
void checkRecord(Findings& findings, const Record& record, const std::string& what) {
    std::vector<double> numbers;
    collectDoubles(record, numbers);
    findings.finite(numbers, what);
}

// The whole text is one finite number.
bool readsAsNumber(const std::string& text, double& value) {
    if (text.empty() || text.front() == ' ')
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

// The valued security's report with its table in the three forms: each number reads back as its
// figure rounded to its decimals and stands in each form as it is; each table cell is a number.
void checkReport(Findings& findings, const ValuedSecurity& security, const Today& today) {
    const SecurityReport report = securityReport(security, today, englishTexts(), true);
    std::string forms[3];
    const ReportFormat formats[] = {ReportFormat::text, ReportFormat::csv, ReportFormat::json};
    for (int i = 0; i < 3; ++i) {
        std::ostringstream out;
        ReportWriter writer(out, formats[i], true);
        writer.begin();
        writer.record(report);
        writer.end();
        forms[i] = out.str();
    }
    for (const ReportField& field : report.fields) {
        if (field.truth) {
            if (field.value != "true" && field.value != "false")
                findings.add("report " + field.key + " \"" + field.value + "\" is no truth value");
            continue;
        }
        if (!field.number || field.value.empty())
            continue;
        double read = 0;
        const double unit = std::pow(10.0, -field.decimals);
        if (!readsAsNumber(field.value, read))
            findings.add("report " + field.key + " \"" + field.value + "\" is no number");
        else if (!(std::fabs(read - field.figure) <=
                   unit / 2 * (1 + 1e-9) + std::fabs(field.figure) * 0x1p-50))
            findings.add("report " + field.key + " \"" + field.value + "\" for the figure " +
                         std::to_string(field.figure));
        if (forms[2].find("\"" + field.key + "\": " + field.value) == std::string::npos)
            findings.add("json lacks " + field.key + " " + field.value);
        for (int i = 0; i < 2; ++i)
            if (forms[i].find(field.value) == std::string::npos)
                findings.add("report form " + std::to_string(i) + " lacks " + field.key + " " + field.value);
    }
    for (const auto& row : report.table.rows)
        for (const std::string& cell : row) {
            double read = 0;
            if (!cell.empty() && !readsAsNumber(cell, read))
                findings.add("table cell \"" + cell + "\" is no number");
            if (!cell.empty() && forms[2].find(cell) == std::string::npos)
                findings.add("json lacks the table cell " + cell);
        }
}

// The printed pages are written for the sanitizers' sake; their figures are formatFixed's, which
// writes no number that is no figure.
class DiscardedPage : public Page {
  public:
    int verticalResolution() override { return 300; }
    void text(int, int, const std::string&) override {}
};

// The other legs of the combination: the worked-example call in the option slots, the one-year
// future and the five-year bond; the security of the file takes its own slot.
struct Legs {
    std::array<OptionRecord, 3> options{workedExampleOption(), workedExampleOption(), workedExampleOption()};
    OptionRunParameters optionRun;
    FutureRecord future = oneYearFuture(1);
    FutureRun futureRun;
    BondRecord bond = fiveYearBond();
};

// The combination at the inputs' far ends, in Final and Actual mode and after its what-if runs.
void valueCombinationWith(Findings& findings, Legs& legs, const Today& today) {
    runNormalValuation(legs.options[1], legs.optionRun, normalTable(), today);
    runNormalValuation(legs.options[2], legs.optionRun, normalTable(), today);
    futureRemainingLife(legs.future, today);
    runFutureGo(legs.future, legs.futureRun);
    bondRemainingLife(legs.bond, today);
    runBondGo(legs.bond);
    CombinationLegs combinationLegs{legs.options, legs.optionRun, legs.future, legs.futureRun,
                                    legs.bond,    normalTable(),  today};
    CombinationRecord c;
    c.shareCount = 100000;
    c.optionCount = {10000, -10000, 10000};
    c.futureCount = -10000;
    c.bondCount = 10000;
    c.accountAmount = -10000000;
    c.shareExpensePercent = c.bondExpensePercent = c.accountInterestPercent = 90;
    c.futureMarginPercent = 100;
    DiscardedPage page;
    for (uint8_t mode : {0, 1}) {
        c.combinationMode = mode;
        validateCombinationLegs(c, combinationLegs);
        computeCombinationCash(c, combinationLegs);
        valueCombination(c, combinationLegs);
        checkRecord(findings, c, mode ? "the combination (Actual)" : "the combination (Final)");
        printCombinationTable(page, englishTexts(), c, {legs.options, legs.future, legs.bond, 1000}, today);
    }
    for (double change : {30.0, -30.0}) {
        c.whatIfVolatilityChange = static_cast<int16_t>(change * 5 / 3);
        c.whatIfRateChange = change;
        c.whatIfWeeks = c.maxWhatIfWeeks;
        valueCombinationWhatIf(c, combinationLegs);
        checkRecord(findings, c, "the combination's what-if run");
        printCombinationTable(page, englishTexts(), c, {legs.options, legs.future, legs.bond, 1000}, today);
        restoreCombinationWhatIf(c, combinationLegs);
    }
    releaseCombination(c, combinationLegs);
    for (const OptionRecord& option : legs.options)
        checkRecord(findings, option, "an option leg");
    checkRecord(findings, legs.future, "the future leg");
    checkRecord(findings, legs.futureRun, "the future run");
    checkRecord(findings, legs.bond, "the bond leg");
}

void valueFile(Findings& findings, const std::string& bytes, const Today& today) {
    const TextCatalogue& texts = englishTexts();
    for (FutureComputation computation : {FutureComputation::fairPrice, FutureComputation::impliedRate}) {
        ValuationOutcome outcome = valueSecurityText("F", bytes, today, computation, normalTable(), texts);
        if (!outcome.security)
            return;
        ValuedSecurity& security = *outcome.security;
        checkReport(findings, security, today);
        DiscardedPage page;
        Legs legs;
        switch (security.kind) {
        case SecurityKind::option: {
            OptionRecord& r = security.option;
            checkRecord(findings, r, "the option after GO");
            printWarrantTable(page, texts, r, today);
            // The what-if GO at the far ends of its inputs, over the whole life and half of it.
            OptionRunParameters run;
            for (double part : {1.0, 0.5}) {
                r.whatIfVolatility = part == 1 ? 200 : 0;
                r.whatIfInterestRate = part == 1 ? 99 : 0.1;
                r.whatIfShortening = static_cast<int16_t>(truncateKeepingWhole(r.remainingLife * 52 * part));
                runWhatIfValuation(r, run, normalTable(), today);
                checkRecord(findings, r, "the option after the what-if GO");
                printWarrantTable(page, texts, r, today);
            }
            legs.options[0] = r;
            runNormalValuation(legs.options[0], legs.optionRun, normalTable(), today);
            break;
        }
        case SecurityKind::future: {
            FutureRecord& f = security.future;
            FutureRun run;
            checkRecord(findings, f, "the future after GO");
            printFutureTable(page, texts, f, today);
            for (double rate : {0.5, -0.5}) {
                f.whatIfRate = rate;
                f.shorteningWeeks = static_cast<int16_t>(truncateKeepingWhole(f.remainingLife * 26));
                runFutureWhatIfGo(f, run);
                checkRecord(findings, f, "the future after the what-if GO");
                checkRecord(findings, run, "the future's what-if run");
                printFutureTable(page, texts, f, today);
            }
            legs.future = f;
            break;
        }
        case SecurityKind::bond: {
            BondRecord& b = security.bond;
            checkRecord(findings, b, "the bond after GO");
            printBondTable(page, texts, b, today);
            b.shorteningMonths = static_cast<int16_t>(truncateKeepingWhole(b.remainingLife * 6));
            runBondWhatIfGo(b);
            checkRecord(findings, b, "the bond after the what-if GO");
            printBondTable(page, texts, b, today);
            legs.bond = b;
            break;
        }
        }
        valueCombinationWith(findings, legs, today);
        // Only a future is valued in two ways.
        if (security.kind != SecurityKind::future)
            return;
    }
}

} // namespace
} // namespace tarvolix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tarvolix;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Findings findings;
    // The longest lives the files allow, from 1 January 1900 to 2200, and the shortest.
    for (const Today& today : {makeToday(1, 1, firstAcceptedYear), makeToday(31, 12, lastMaturityYear)})
        valueFile(findings, bytes, today);
    findings.stopIfAny();
    return 0;
}
