/*
 * Values a security and turns its record into the labelled figures, table rows and marks that a
 * report consists of. valueSecurityText() reads the file's text, valueReadSecurity() keeps a copy
 * of the inputs, runs the calculation and, where the request asks for it, the what-if run after
 * it; securityReport() then only reads the valued record. The copy in `asRead` is needed because a
 * result can take the place of an input, as a fair price does in `futurePrice`. So results are
 * taken from the record itself and the file's inputs from the copy. A switch on `kind` picks the
 * functions for warrants, futures and bonds at each stage.
 */
#include "model/report/SecurityReport.h"

#include "model/bond/BondLimits.h"

#include "model/future/FutureLimits.h"

#include "model/warrant/OptionLimits.h"

#include "base/FormatNumber.h"
#include "base/DateArithmetic.h"
#include "base/ModelArithmetic.h"
#include "base/Text.h"
#include "model/warrant/OptionTypeLabel.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace tarvolix {

namespace {

// A catalogue text as a table heading: without its blanks.
std::string tableHeading(const std::string& text) {
    return std::string(withoutBlanks(text));
}

// --- Valuation, as each screen's GO runs it ---

void valueOption(OptionRecord& record, const Today& today, const NormalTable& normalTable) {
    // The run parameters serve this one run and are dropped; whatever the report needs later has
    // to stand in the record.
    OptionRunParameters run;
    runNormalValuation(record, run, normalTable, today);
}

void valueBond(BondRecord& bond, const Today& today) {
    // runBondGo() is given no date, so the remaining life must be in the record before it runs.
    bondRemainingLife(bond, today);
    runBondGo(bond);
}

// The files do not store the mode: the command chooses it, as the selector does on the screen.
void valueFuture(FutureRecord& future, const Today& today, FutureComputation computation) {
    // As for bonds, the life comes first, because runFutureGo() does not get today's date.
    futureRemainingLife(future, today);
    future.computeMode =
        computation == FutureComputation::impliedRate ? FutureComputeMode::impliedRate : FutureComputeMode::fairPrice;
    FutureRun run;
    runFutureGo(future, run);
}

// The what-if GO as each screen runs it after a GO, with the what-if inputs RESTORE leaves
// (the implied volatility, the interest rate, no shortening) where the request gives none. A
// shortening is cut to the remaining life, as its field cuts it.
void valueOptionWhatIf(OptionRecord& record, const Today& today, const NormalTable& normalTable,
                       const WhatIfRequest& whatIf) {
    // The fallback is the volatility that the GO has just found, so this function has to follow
    // valueOption() on the same record.
    record.whatIfVolatility = static_cast<int16_t>(whatIf.volatility.value_or(record.impliedVolatility));
    record.whatIfInterestRate = whatIf.rate.value_or(record.interestRate);
    // With 40 whole weeks left, a request for 60 is cut to 40; no request gives 0, which leaves
    // the life as it is.
    record.whatIfShortening = static_cast<int16_t>(
        std::min(whatIf.weeks.value_or(0), truncateKeepingWhole(record.remainingLife * weeksPerYear)));
    OptionRunParameters run;
    runWhatIfValuation(record, run, normalTable, today);
}

void valueBondWhatIf(BondRecord& bond, const WhatIfRequest& whatIf) {
    // The same cut as for warrants, but in whole months; the other values of the request play no
    // part for a bond.
    bond.shorteningMonths = static_cast<int16_t>(
        std::min(whatIf.months.value_or(0), truncateKeepingWhole(bond.remainingLife * monthsPerYear)));
    runBondWhatIfGo(bond);
}

void valueFutureWhatIf(FutureRecord& future, const WhatIfRequest& whatIf) {
    // The request gives the expected rate in percent and the record holds a fraction: 5 becomes
    // 0.05. The warrant's what-if rate, in contrast, is kept in percent and copied unchanged.
    future.whatIfRate = whatIf.expectedRate ? *whatIf.expectedRate / 100 : whatIfRateToStartFrom(future);
    future.shorteningWeeks = static_cast<int16_t>(
        std::min(whatIf.weeks.value_or(0), truncateKeepingWhole(future.remainingLife * weeksPerYear)));
    FutureRun run;
    runFutureWhatIfGo(future, run);
}

// --- The record's figures ---

class FieldList {
  public:
    // Room for the most fields a record has, so that none is moved while the list grows.
    FieldList() { fields.reserve(64); }
    // A field made here has no label, so it reaches the csv and json forms but gets no line of its
    // own in the text form.
    void text(const char* key, std::string value) {
        fields.push_back({key, {}, std::move(value), false, {}});
    }
    // A figure to the screen's decimals; nothing is a figure the screen leaves blank.
    void number(const char* key, const std::string& labelText, std::optional<double> x, int decimals,
                std::string unit = {}) {
        // The unrounded number and its decimals travel with the formatted text. A blank figure
        // stores 0 there, so only its empty text tells it from a real zero.
        fields.push_back({key, reportLabel(labelText), x ? formatFigure(*x, decimals) : std::string(), true,
                          std::move(unit), x.value_or(0), decimals});
    }
    void date(const char* key, const std::string& labelText, std::string value) {
        fields.push_back({key, reportLabel(labelText), std::move(value), false, {}});
    }
    // The text and json forms follow the order in which fields were added, while the csv form
    // looks them up by key. A key may therefore occur only once in a record.
    std::vector<ReportField> fields;
};

const char* optionTypeKey(uint8_t type) {
    // These keys stay the same in every language, unlike the label in the title. A value that is
    // neither of the two puts counts as a call.
    switch (type) {
    case OptionType::americanPut:
        return "americanPut";
    case OptionType::europeanPut:
        return "europeanPut";
    default:
        return "call";
    }
}

void heading(FieldList& list, const ValuedSecurity& security, const std::string& name, const char* kind) {
    list.text("file", security.path);
    list.text("kind", kind);
    list.text("name", name);
}

// An expired security's life is 0, as a maturity at today gives; the text form names it with a
// word after its heading, the machine forms with true or false.
void dates(FieldList& list, const TextCatalogue& texts, const Today& today, int day, int month, int year) {
    list.date("today", texts.messages[Message::todaysDate],
              reportDate(today.todayDay, today.todayMonth, today.todayYear));
    list.date("maturity", texts.messages[Message::maturityDate], reportDate(day, month, year));
    // The flag after the value marks it as a number, so json writes it unquoted; the last one
    // marks it as a truth value, which moves its label to the title line when it is true.
    list.fields.push_back({"expired", texts.messages[Message::expired],
                           hasNoLifeLeft(day, month, year, today) ? "true" : "false", true, {}, 0, 0, true});
}

// The warrant screen's title band and results box.
void optionFields(FieldList& list, const ValuedSecurity& security, const Today& today,
                  const TextCatalogue& texts) {
    const OptionRecord& r = security.option;
    const auto& w = texts.warrantTexts;
    const auto& m = texts.messages;
    const bool call = r.optionType == OptionType::call;
    heading(list, security, r.name, "option");
    list.text("type", optionTypeKey(r.optionType));
    dates(list, texts, today, r.maturityDay, r.maturityMonth, r.maturityYear);
    list.number("underlying", w[WarrantText::underlying], r.underlyingPrice, 1);
    list.number("price", w[WarrantText::warrant], r.warrantPrice, 1);
    list.number("expenses", m[Message::expenses], r.expenses, 1);
    // The net at the current price is the expenses with their sign turned: expenses of 12.5 give
    // -12.5.
    list.number("net", w[WarrantText::net], -r.expenses, 1);
    list.number("remainingLife", m[Message::remainingLife], r.remainingLife, 3, m[Message::years]);
    list.number("impliedVolatility", m[Message::volatility], r.impliedVolatility, 0, " %");
    list.number("delta", w[WarrantText::delta], r.delta, 2);
    list.number("vega", w[WarrantText::vega], r.vega, 2);
    list.number("theta", w[WarrantText::theta], r.theta, 2);
    list.number("gearing", w[WarrantText::gearing], gearing(r), 1);
    // Both premiums exist for calls only. For a put the fields stay in the record without a value:
    // null in json, empty in csv and no line in the text form.
    list.number("premium", w[WarrantText::premium], call ? std::optional(premiumPercent(r)) : std::nullopt, 1,
                " %");
    list.number("yearlyPremium", w[WarrantText::yearly],
                call ? std::optional(yearlyPremiumPercent(r)) : std::nullopt, 1, " %");
    list.number("yield", m[Message::yield], yieldPercent(r), 2, " %");
    list.number("interest", w[WarrantText::interest], yearlyInterest(r), 2);
    list.number("loss", w[WarrantText::lossInValue], yearlyLoss(r), 2);
}

// The bond screen's title rows; vola and duration stay blank where the screen leaves them so.
void bondFields(FieldList& list, const ValuedSecurity& security, const Today& today,
                const TextCatalogue& texts) {
    const BondRecord& b = security.bond;
    const auto& m = texts.messages;
    // The mode decides which of the two main figures is the result: the price from a market rate,
    // or the yield from a price. The keys `rate` and `price` stay the same and only their labels
    // change, so a script has to read `computes` to know which one was calculated.
    const bool fairValue = b.computeMode == BondComputeMode::fairValue;
    heading(list, security, b.name, "bond");
    list.text("computes", fairValue ? "fairValue" : "yield");
    dates(list, texts, today, b.maturityDay, b.maturityMonth, b.maturityYear);
    // bondRate() gives a fraction, and 0.0525 is shown as 5.25 %.
    list.number("rate", fairValue ? m[Message::marketInterestRate] : m[Message::yield],
                bondRate(b) * 100, 2, " %");
    list.number("price", fairValue ? m[Message::fairValue] : texts.bondTexts[BondText::bondPrice],
                b.bondPrice, 2);
    // A vola or duration of 0 or below means that there is none, and it is passed on as blank
    // rather than as 0.00.
    list.number("vola", m[Message::volatility], b.vola > 0 ? std::optional(b.vola) : std::nullopt, 2);
    list.number("duration", m[Message::duration], b.duration > 0 ? std::optional(b.duration) : std::nullopt,
                2);
    list.number("remainingLife", m[Message::remainingLife], b.remainingLife, 3, m[Message::years]);
}

// The future screen's title row and its rate field, which holds the implied rate after GO.
void futureFields(FieldList& list, const ValuedSecurity& security, const Today& today,
                  const TextCatalogue& texts) {
    const FutureRecord& f = security.future;
    const auto& m = texts.messages;
    // The choice is taken from the security, where valueReadSecurity() put it, and it has to be
    // the one the record was valued with, or labels and figures would not belong together.
    const bool implied = security.futureComputation == FutureComputation::impliedRate;
    heading(list, security, f.name, "future");
    list.text("computes", implied ? "impliedRate" : "fairPrice");
    dates(list, texts, today, f.maturityDay, f.maturityMonth, f.maturityYear);
    list.number("spot", m[Message::spotPrice], f.spotPrice, 1);
    // `futurePrice` holds the price from the file when the implied rate is computed, and the
    // computed fair price otherwise; the label follows.
    list.number("futurePrice", implied ? texts.futureTexts[FutureText::futurePrice] : m[Message::fairValue],
                f.futurePrice, 1);
    // The implied rate is a result and stands as computed, also where the rate field holds it at a limit.
    list.number("rate", m[Message::calculationInterest], (implied ? f.impliedRate : f.interestRate) * 100, 1,
                " %");
    list.number("expenses", m[Message::expenses], f.expenses, 1);
    list.number("net", texts.futureTexts[FutureText::net], -f.expenses, 1);
    list.number("remainingLife", m[Message::remainingLife], f.remainingLife, 3, m[Message::years]);
}

// A label of the what-if box's figures: "What-if-calculations Volatility:".
std::string whatIfLabel(const TextCatalogue& texts, const std::string& labelText) {
    // The heading may end in a colon of its own, which would stand in the middle of the joined
    // label; reportLabel() sees to the one at the end.
    std::string heading(withoutBlanks(texts.messages[Message::whatIfCalculations]));
    if (!heading.empty() && heading.back() == ':')
        heading.pop_back();
    return heading + " " + reportLabel(labelText);
}

void whatIfFlag(FieldList& list, const ValuedSecurity& security, const TextCatalogue& texts) {
    // The flag is added to every security, also when it is false, so a reader need not infer a
    // what-if run from the figures that follow it.
    list.fields.push_back({"whatIf", texts.messages[Message::whatIfCalculations], security.whatIf ? "true" : "false",
                           true, {}, 0, 0, true});
}

// The inputs of the file beside the results; an input the results already show under its own
// label stays out of the text form.
void optionInputFigures(FieldList& list, const ValuedSecurity& security, const TextCatalogue& texts) {
    // The inputs come from the copy made before the valuation; the what-if figures further down
    // come from the valued record, as the copy was made before they were set.
    const OptionRecord& r = security.asRead.option;
    const auto& w = texts.warrantTexts;
    const auto& m = texts.messages;
    list.number("strike", w[WarrantText::strikePrice], r.strike, 1);
    list.number("ratio", w[WarrantText::numberOfAssets], r.ratio, 2);
    // The record holds the dividend in tenths: 25 is shown as 2.5. Dividing by 10.0 keeps the
    // fraction even if the field is a whole number.
    list.number("dividend", w[WarrantText::dividend], r.dividend / 10.0, 1);
    list.number("interestRate", m[Message::interestRate], r.interestRate, 1, " %");
    list.number("expensePercent", m[Message::expenses], r.expensePercent, 1, " %");
    list.number("fixedExpenses", m[Message::fixed], r.fixedExpenses, 0);
    list.number("minimumExpenses", m[Message::minimum], r.minimumExpenses, 0);
    whatIfFlag(list, security, texts);
    // Without a what-if run the keys below are absent from the json object, while the csv form
    // keeps their columns and leaves them empty.
    if (!security.whatIf)
        return;
    const OptionRecord& v = security.option;
    list.number("whatIfVolatility", whatIfLabel(texts, m[Message::volatility]), v.whatIfVolatility, 0, " %");
    list.number("whatIfRate", whatIfLabel(texts, m[Message::interestRate]), v.whatIfInterestRate, 1, " %");
    list.number("whatIfShortening", whatIfLabel(texts, m[Message::shorteningOfLifeInWeeks]), v.whatIfShortening,
                0);
    list.number("shortenedLife", whatIfLabel(texts, m[Message::remainingLife]), v.shortenedLife, 3,
                m[Message::years]);
}

void bondInputFigures(FieldList& list, const ValuedSecurity& security, const TextCatalogue& texts) {
    const BondRecord& b = security.asRead.bond;
    const auto& m = texts.messages;
    const bool fairValue = b.computeMode == BondComputeMode::fairValue;
    list.number("couponPerYear", texts.bondTexts[BondText::couponPerYear], b.couponPerYear, 2);
    list.number("redemption", texts.bondTexts[BondText::redemption], b.redemption, 1);
    // An empty label stays empty in reportLabel(), and the text form then skips the line, while
    // csv and json still get the figure. With a fair value the market rate already stands under
    // `rate`.
    list.number("marketRate", fairValue ? std::string() : m[Message::marketInterestRate], b.marketRate * 100, 2,
                " %");
    // The reverse case: when the yield is computed, the price from the file already stands under
    // `price`. When the fair value is computed, this is the price as read, next to the calculated
    // one.
    list.number("bondPrice", fairValue ? texts.bondTexts[BondText::bondPrice] : std::string(), b.bondPrice, 2);
    whatIfFlag(list, security, texts);
    if (!security.whatIf)
        return;
    const BondRecord& v = security.bond;
    list.number("whatIfShortening", whatIfLabel(texts, m[Message::shorteningOfLifeInMonths]), v.shorteningMonths,
                0);
    list.number("shortenedLife", whatIfLabel(texts, m[Message::remainingLife]), v.effectiveLife, 3,
                m[Message::years]);
}

void futureInputFigures(FieldList& list, const ValuedSecurity& security, const TextCatalogue& texts) {
    const FutureRecord& f = security.asRead.future;
    const auto& m = texts.messages;
    const bool implied = security.futureComputation == FutureComputation::impliedRate;
    list.number("premiumDiscountPercent", texts.futureTexts[FutureText::premiumOrDiscount],
                f.premiumDiscountPercent, 1);
    // The rate and the price below take turns, as in bondInputFigures(): the one the calculation
    // starts from is already among the results and loses its label here.
    list.number("interestRate", implied ? m[Message::interestRate] : std::string(), f.interestRate * 100, 1, " %");
    // `futurePrice` is the key of the figure after the GO, so the price as read needs a key of its
    // own.
    list.number("futurePriceInput", implied ? std::string() : texts.futureTexts[FutureText::futurePrice],
                f.futurePrice, 1);
    list.number("expensePercent", m[Message::expenses], f.expensePercent, 1, " %");
    list.number("fixedExpenses", m[Message::fixed], f.expenseFixed, 0);
    list.number("minimumExpenses", m[Message::minimum], f.expenseMinimum, 0);
    whatIfFlag(list, security, texts);
    if (!security.whatIf)
        return;
    const FutureRecord& v = security.future;
    // Turns the fraction set by valueFutureWhatIf() back into percent.
    list.number("whatIfRate", whatIfLabel(texts, m[Message::calculationInterest]), v.whatIfRate * 100, 1, " %");
    list.number("whatIfShortening", whatIfLabel(texts, m[Message::shorteningOfLifeInWeeks]), v.shorteningWeeks,
                0);
    list.number("shortenedLife", whatIfLabel(texts, m[Message::remainingLife]), v.effectiveLife, 3,
                m[Message::years]);
}

} // namespace

std::string reportTitle(const std::string& kind, const std::string& name) {
    // Without a name the kind stands alone, with no blank after it.
    return name.empty() ? kind : kind + " " + name;
}

bool WhatIfRequest::appliesTo(SecurityKind kind) const {
    switch (kind) {
    case SecurityKind::option:
        // What counts is that a value was given, not its size: a shortening of 0 weeks still asks
        // for a what-if run. Values meant for other kinds are ignored, so months alone start none
        // for a warrant.
        return volatility || rate || weeks;
    case SecurityKind::future:
        return expectedRate || weeks;
    case SecurityKind::bond:
        // Leaves the switch for the return below it, which answers for bonds.
        break;
    }
    return months.has_value();
}

std::string reportLabel(const std::string& text) {
    std::string trimmed(withoutBlanks(text));
    // Exactly one colon ends a label, whether the catalogue has it or not. An empty text gets
    // none: the input figures rely on this to keep a line out of the text form.
    if (!trimmed.empty() && trimmed.back() != ':')
        trimmed += ':';
    return trimmed;
}

std::string reportDate(int day, int month, int year) {
    // The year comes first and the parts are padded with zeros, day 5 as 05, so that the dates
    // sort correctly as plain text.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

ValuationOutcome valueReadSecurity(std::unique_ptr<ValuedSecurity> security, std::optional<std::string> error,
                                   const Today& today, FutureComputation futures,
                                   const NormalTable& normalTable, const WhatIfRequest& whatIf) {
    // A failed reading gives no security but the message; the caller has to test the pointer
    // before using it.
    if (error)
        return {nullptr, std::move(*error)};
    security->futureComputation = futures;
    // A request can hold values for several kinds; each security runs its what-if only if one of
    // them concerns its own kind.
    security->whatIf = whatIf.appliesTo(security->kind);
    switch (security->kind) {
    case SecurityKind::option:
        // Copied before the valuation, which works on the record itself; taken later, the copy
        // could show results as if they were inputs.
        security->asRead.option = security->option;
        valueOption(security->option, today, normalTable);
        // The what-if run comes second because it starts from the results of the first, such as
        // the implied volatility.
        if (security->whatIf)
            valueOptionWhatIf(security->option, today, normalTable, whatIf);
        break;
    case SecurityKind::future:
        security->asRead.future = security->future;
        valueFuture(security->future, today, futures);
        if (security->whatIf)
            valueFutureWhatIf(security->future, whatIf);
        break;
    case SecurityKind::bond:
        security->asRead.bond = security->bond;
        valueBond(security->bond, today);
        if (security->whatIf)
            valueBondWhatIf(security->bond, whatIf);
        break;
    }
    return {std::move(security), {}};
}

ValuationOutcome valueSecurityText(const std::string& path, const std::string& bytes, const Today& today,
                                   FutureComputation futures, const NormalTable& normalTable,
                                   const TextCatalogue& texts, const WhatIfRequest& whatIf) {
    auto security = std::make_unique<ValuedSecurity>();
    FileReadReport report;
    std::optional<std::string> error = readSecurityText(path, bytes, texts, *security, report);
    // The list of changed inputs is handed to the security while this function still owns it; the
    // next line gives the security away.
    security->changedOnReading = std::move(report.changed);
    return valueReadSecurity(std::move(security), std::move(error), today, futures, normalTable, whatIf);
}

ReportTable warrantTableRows(const OptionRecord& record, const TextCatalogue& texts) {
    // The sheet gives an unvalued record a bound of 100.
    OptionRecord r = record;
    // The bound is set in a copy, as the record belongs to the caller, and before the copy goes to
    // the row functions below.
    if (r.tableBound == 0)
        r.tableBound = 100;
    const int first = std::max(openingTableRow(r), 0);
    const auto& w = texts.warrantTexts;
    ReportTable table{{"underlying", "value", "net", "delta"},
                      {tableHeading(w[WarrantText::underlying]), tableHeading(w[WarrantText::warrant]),
                       tableHeading(w[WarrantText::net]), tableHeading(w[WarrantText::delta])},
                      {}};
    // 21 rows with the highest price first. Row k stands for a price of 10 * k, so k = 12 is
    // 120.0.
    for (int j = 20; j >= 0; --j) {
        // Row 0 is replaced by row 1: a table that opens at 0 ends with the price 10.0 twice and
        // still has its 21 rows.
        const int k = std::max(first + j, 1);
        table.rows.push_back({formatFigure(10.0 * k, 1),
                              formatFigure(r.valueTable[static_cast<std::size_t>(k)] / 10.0, 1),
                              formatFigure(rowNet(r, k), 1), formatFigure(rowDelta(r, k), 2)});
    }
    return table;
}

ReportTable bondTableRows(const BondRecord& bond, const TextCatalogue& texts) {
    // The sheet opens one point below the rate or yield, so that they stand in its middle.
    const int start = std::clamp(bondTableStart(bond), 1, 280);
    const auto& m = texts.messages;
    const bool fairValue = bond.computeMode == BondComputeMode::fairValue;
    ReportTable table{
        {"rate", "price", "vola", "duration"},
        {tableHeading((fairValue ? m[Message::interestRate] : m[Message::yield]) + m[Message::percent]),
         tableHeading(fairValue ? m[Message::fairValue] : m[Message::bondPrice]),
         tableHeading(m[Message::volatility]), tableHeading(m[Message::duration])},
        {}};
    // The opening row is held to 1 ... 280, so j stays within 1 ... 300, which is 0.1 % to 30.0 %.
    // A start of 42 gives the rates 6.2 down to 4.2.
    for (int k = 20; k >= 0; --k) {
        const int j = start + k;
        // The prices are stored in hundredths: 9875 is shown as 98.75. The two empty cells are
        // placeholders, as the writers expect a cell for every heading and key.
        std::vector<std::string> row = {
            formatFigure(j / 10.0, 1), formatFigure(bond.priceTable[static_cast<std::size_t>(j)] / 100.0, 2), {}, {}};
        // A row for which there are no figures keeps both cells empty, which json writes as null.
        if (const auto figures = bondRowFigures(bond, j)) {
            row[2] = formatFigure(figures->vola, 2);
            row[3] = formatFigure(figures->duration, 2);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

ReportTable futureTableRows(const FutureRecord& future, const TextCatalogue& texts) {
    // The sheet opens 100 currency units below the spot price.
    const int start = std::clamp(futureTableStart(future), 1, 980);
    const auto& f = texts.futureTexts;
    ReportTable table{{"spot", "future", "net"},
                      {tableHeading(f[FutureText::spotPrice]), tableHeading(f[FutureText::future]),
                       tableHeading(f[FutureText::net])},
                      {}};
    // With the start held to 1 ... 980, j stays within 1 ... 1000 and the spot prices within 10.0
    // and 10000.0; a start of 90 gives 1100.0 down to 900.0.
    for (int k = 20; k >= 0; --k) {
        const int j = start + k;
        table.rows.push_back(
            {formatFigure(10.0 * j, 1), formatFigure(futureRowPrice(future, j), 1), formatFigure(futureRowNet(future, j), 1)});
    }
    return table;
}

namespace {

// The names of the inputs of a record that GO found beyond their fields' limits (an implied rate,
// a fair price below 1).
template <typename Record>
std::string outsideTheirFields(std::span<const LimitedInput<Record>> inputs, const Record& record) {
    std::string names;
    // Both conditions are needed: the input must be one that is marked as computable beyond its
    // field, and its present value must lie outside the limits. Other inputs are passed over even
    // if they are outside.
    for (const LimitedInput<Record>& input : inputs)
        if (input.computedBeyond && !input.limits.contains(input.get(record))) {
            // writeJson() splits the list at these blanks again, so the name of an input must not
            // contain one.
            if (!names.empty())
                names += ' ';
            names += input.name;
        }
    return names;
}

// What marks the figures: the inputs GO found beyond their fields' limits, and those that reading
// the file held to their limits or cut to whole numbers; empty where there are none.
void marks(FieldList& list, const ValuedSecurity& security, const TextCatalogue& texts) {
    // The valued record is tested and not the copy in `asRead`, because these values arise only in
    // the calculation.
    std::string outside;
    switch (security.kind) {
    case SecurityKind::option:
        outside = outsideTheirFields(OptionLimits::inputs(), security.option);
        break;
    case SecurityKind::future:
        outside = outsideTheirFields(FutureLimits::inputs(), security.future);
        break;
    case SecurityKind::bond:
        outside = outsideTheirFields(BondLimits::inputs(), security.bond);
        break;
    }
    std::string held;
    for (const ChangedValue& change : security.changedOnReading) {
        if (!held.empty())
            held += ' ';
        held += change.input;
    }
    // The last flag marks a list of names: json writes it as an array and drops it when it is
    // empty, the csv form keeps it as one field, and the text form shows it only when it has a
    // value.
    list.fields.push_back({"outsideInputLimits", reportLabel(texts.messages[Message::outsideInputLimits]), outside,
                           false, {}, 0, 0, false, true});
    list.fields.push_back(
        {"heldOnReading", reportLabel(texts.messages[Message::heldOnReading]), held, false, {}, 0, 0, false, true});
}

} // namespace

SecurityReport securityReport(const ValuedSecurity& security, const Today& today, const TextCatalogue& texts,
                              bool withTable) {
    SecurityReport report;
    FieldList list;
    // In each case the results are added before the inputs and the what-if figures, and this is
    // the order in which the text and json forms show them.
    switch (security.kind) {
    case SecurityKind::option:
        report.title = reportTitle(optionTypeLabel(texts, security.option.optionType) + ":", security.option.name);
        optionFields(list, security, today, texts);
        optionInputFigures(list, security, texts);
        // A writer that prints tables needs a report made with this flag: the csv form writes one
        // line per table row, so an empty table would leave the record without a line.
        if (withTable)
            report.table = warrantTableRows(security.option, texts);
        break;
    case SecurityKind::future:
        report.title = reportTitle(texts.futureTexts[FutureText::future] + ":", security.future.name);
        futureFields(list, security, today, texts);
        futureInputFigures(list, security, texts);
        if (withTable)
            report.table = futureTableRows(security.future, texts);
        break;
    case SecurityKind::bond:
        // The bond's catalogue text is taken as it stands, while the other two kinds have a colon
        // added.
        report.title = reportTitle(texts.bondTexts[BondText::bond], security.bond.name);
        bondFields(list, security, today, texts);
        bondInputFigures(list, security, texts);
        if (withTable)
            report.table = bondTableRows(security.bond, texts);
        break;
    }
    // The marks come last for every kind, after all the figures they refer to.
    marks(list, security, texts);
    // The list is moved and not copied, so it must be complete at this point.
    report.fields = std::move(list.fields);
    return report;
}

} // namespace tarvolix
