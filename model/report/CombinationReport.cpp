/*
 * Turns a calculated combination and its legs into a flat list of keyed fields and, on request,
 * the rows of a profit table. Fields gathers the entries in the order they are to appear, and
 * combinationReport moves them into the report once the last one is in. The two csv column lists
 * at the end name the same keys as the fields and the table, so a key changed in one place has to
 * change in the other.
 */
#include "model/report/CombinationReport.h"

#include "base/FormatNumber.h"
#include "base/Text.h"
#include "model/warrant/OptionTypeLabel.h"

#include <algorithm>

namespace tarvolix {

namespace {

// Blanks go first because the colon is looked for as the last character: "Number: " becomes
// "Number", which can then stand inside a longer label. One colon at most is dropped.
std::string withoutColon(const std::string& text) {
    std::string trimmed(withoutBlanks(text));
    if (!trimmed.empty() && trimmed.back() == ':')
        trimmed.pop_back();
    return trimmed;
}

class Fields {
  public:
    // The label stays empty, so the text form does not list such a field, while JSON still carries
    // it under its key.
    void text(std::string key, std::string value) {
        fields.push_back({std::move(key), {}, std::move(value), false, {}});
    }
    void number(std::string key, const std::string& labelText, double x, int decimals) {
        fields.push_back(
            {std::move(key), reportLabel(labelText), formatFigure(x, decimals), true, {}, x, decimals});
    }
    // Marked as a number as well, so that JSON gets a bare true or false instead of a quoted
    // string.
    void truth(std::string key, bool value) {
        fields.push_back({std::move(key), {}, value ? "true" : "false", true, {}, 0, 0, true});
    }
    // A leg: its file, its count and its cash flow, labelled by what it is ("Call ABC").
    void leg(const std::string& key, const std::string& what, const std::string& file, double count,
             double cash, bool valid, const TextCatalogue& texts) {
        text(key + "File", file);
        // With the key "option1" the entries are option1File, option1Count, option1Cash and
        // option1Valid, the names combinationCsvColumns puts together from the same parts.
        number(key + "Count", what + " " + withoutColon(texts.combinationTexts[CombinationText::number]),
               count, 0);
        number(key + "Cash", what, cash, 1);
        truth(key + "Valid", valid);
    }
    std::vector<ReportField> fields;
};

} // namespace

// Slot 0 of the options supplies the underlying price and the dividend even when its file name is
// empty and the leg itself is left out.
SecurityReport combinationReport(const CombinationRecord& c, const CombinationReportLegs& legs,
                                 const Today& today, const TextCatalogue& texts, bool withTable) {
    const auto& t = texts.combinationTexts;
    // Any mode other than 1 is reported as final, without future, bond and account.
    const bool actual = c.combinationMode == 1;
    SecurityReport report;
    report.title = std::string(
        withoutBlanks(t[actual ? CombinationText::actualCombination : CombinationText::finalCombination]));
    Fields list;
    list.text("kind", "combination");
    list.text("mode", actual ? "actual" : "final");
    // Added directly because text() would leave the label empty, and the date would then be
    // missing from the text form.
    list.fields.push_back({"today",
                           reportLabel(texts.messages[Message::todaysDate]),
                           reportDate(today.todayDay, today.todayMonth, today.todayYear),
                           false,
                           {}});
    // The underlying and its dividend, as the share row shows them: option slot 0's.
    list.number("underlying", texts.warrantTexts[WarrantText::underlying], legs.options[0].underlyingPrice, 1);
    // The record holds ten times the figure shown: 35 is reported as 3.5.
    list.number("dividend", texts.warrantTexts[WarrantText::dividend], legs.options[0].dividend / 10.0, 1);
    list.number("shareCount",
                withoutColon(t[CombinationText::shares]) + " " + withoutColon(t[CombinationText::number]),
                c.shareCount, 0);
    list.number("shareCash", t[CombinationText::shares], c.shareCash, 1);
    for (std::size_t i = 0; i < 3; ++i) {
        // A leg that is not held adds no fields, so its csv cells come out empty. The key keeps
        // the slot's number, so slot 2 is option3 even if slot 1 is empty.
        if (legs.optionFiles[i].empty())
            continue;
        const OptionRecord& option = legs.options[i];
        list.leg("option" + std::to_string(i + 1),
                 reportTitle(optionTypeLabel(texts, option.optionType), option.name), legs.optionFiles[i],
                 c.optionCount[i], c.optionCash[i], c.legValid[i] != 0, texts);
    }
    // The future and the bond count in Actual only, the future as its margin.
    if (actual && !legs.futureFile.empty())
        list.leg("future", reportTitle(withoutColon(texts.futureTexts[FutureText::future]), legs.future.name),
                 legs.futureFile, c.futureCount, c.futureMarginCash, c.legValid[futureLeg] != 0, texts);
    if (actual && !legs.bondFile.empty())
        list.leg("bond", reportTitle(withoutColon(texts.bondTexts[BondText::bond]), legs.bond.name), legs.bondFile,
                 c.bondCount, c.bondCash, c.legValid[bondLeg] != 0, texts);
    if (actual)
        list.number("account", t[CombinationText::account], c.accountAmount, 0);
    list.number("totalCash", t[CombinationText::totalCashInvestment], c.totalCash, 1);
    // Present in every report, so a reader can tell a run without what-if from one whose changes
    // are zero.
    list.truth("whatIf", legs.whatIf);
    if (legs.whatIf) {
        list.number("whatIfVolatilityChange", texts.messages[Message::volatility], c.whatIfVolatilityChange,
                    0);
        list.number("whatIfRateChange", texts.messages[Message::interestRate], c.whatIfRateChange, 1);
        list.number("whatIfWeeks", texts.messages[Message::shorteningOfLifeInWeeks], c.whatIfWeeks, 0);
    }
    report.fields = std::move(list.fields);
    if (!withTable)
        return report;
    const ProfitTableRange range = profitTableRange(0, legs.options);
    std::vector<std::string> headings;
    // Cuts the heading text into words. Blanks are stripped before each search, so a word is at
    // least one character long and the loop moves on; for the last word find() gives npos, which
    // min() turns into the rest of the text. The text has to yield three words, one per key,
    // because the text form pairs headings and cells by index.
    for (std::string_view words = t[CombinationText::titleHeadings]; !withoutBlanks(words).empty();) {
        words = withoutBlanks(words);
        const std::size_t end = std::min(words.find(' '), words.size());
        headings.emplace_back(words.substr(0, end));
        words.remove_prefix(end);
    }
    report.table.keys = {"underlying", "combination", "net"};
    report.table.headings = headings;
    // Counts down so that the highest price comes first. The grid index is a tenth of the price:
    // with a start of 5 and 14 rows, the first row is index 18 at 180.0 and the last is index 5 at
    // 50.0. An index below 1 is raised to 1.
    for (int r = profitTableRows - 1; r >= 0; --r) {
        const int k = std::max(range.start + r, 1);
        const double value = c.valueGrid[static_cast<std::size_t>(k)];
        report.table.rows.push_back(
            {formatFigure(10.0 * k, 1), formatFigure(value, 1), formatFigure(value + c.netBase, 1)});
    }
    return report;
}

// Built on the first call and kept for the rest of the run, so the reference stays valid.
const std::vector<std::string>& combinationCsvColumns() {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> keys = {"kind",     "mode",       "today",    "underlying",
                                         "dividend", "shareCount", "shareCash"};
        for (const std::string leg : {"option1", "option2", "option3", "future", "bond"})
            for (const char* part : {"File", "Count", "Cash", "Valid"})
                keys.push_back(leg + part);
        for (const char* key :
             {"account", "totalCash", "whatIf", "whatIfVolatilityChange", "whatIfRateChange", "whatIfWeeks"})
            keys.emplace_back(key);
        return keys;
    }();
    return columns;
}

const std::vector<std::string>& combinationCsvTableColumns() {
    static const std::vector<std::string> columns = {"underlying", "combination", "net"};
    return columns;
}

} // namespace tarvolix
