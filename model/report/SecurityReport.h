#pragma once

#include "model/files/AnySecurityFile.h"
#include "model/warrant/NormalTable.h"
#include "texts/TextCatalogue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvolix {

// The futures' files do not store whether the fair price or the implied rate is wanted; the
// screen's start value (the fair price) holds unless the command asks for the rate.
enum class FutureComputation { fairPrice, impliedRate };

// The what-if inputs of the screens, as a command gives them: each applies to the kinds whose
// screen has it (the shortening in weeks to options and futures, in months to bonds, the
// volatility and the interest rate to options, the expected rate to futures). Rates and the
// volatility in per cent. What is not given keeps the value RESTORE gives it.
struct WhatIfRequest {
    std::optional<double> volatility;
    std::optional<double> rate;
    std::optional<double> expectedRate;
    std::optional<double> weeks;
    std::optional<double> months;

    bool any() const { return volatility || rate || expectedRate || weeks || months; }
    // Whether it changes anything for a security of the kind.
    bool appliesTo(SecurityKind kind) const;
};

// One security file read and valued as GO on its screen values it: the record of its kind holds
// the file's inputs and the results.
struct ValuedSecurity : SecurityOfFile {
    // What a future was valued for; after GO its screen holds an implied rate as its input.
    FutureComputation futureComputation = FutureComputation::fairPrice;
    // The inputs as the file gave them, before GO wrote its results into the record: the record
    // of the file's kind; the others stay as they start.
    SecurityOfFile asRead;
    // A what-if GO followed the GO: the table rows are the what-if run's.
    bool whatIf = false;
    // The values that reading the file changed: held to their limits, or cut to whole numbers.
    std::vector<ChangedValue> changedOnReading;
};

// The valued security, or the message that tells why the file gave none.
struct ValuationOutcome {
    std::unique_ptr<ValuedSecurity> security;
    std::string error;
};

// The security a reader gave, valued on the given day as GO on its screen values it; or, when the
// reader gave the message `error` instead, that message.
// With what-if inputs that apply to its kind, the what-if GO of its screen follows the GO.
ValuationOutcome valueReadSecurity(std::unique_ptr<ValuedSecurity> security, std::optional<std::string> error,
                                   const Today& today, FutureComputation futures,
                                   const NormalTable& normalTable, const WhatIfRequest& whatIf = {});
// Reads the file's bytes as readSecurityText does and values the record so;
// storage/SecurityFileOnDisk values a file on disk.
ValuationOutcome valueSecurityText(const std::string& path, const std::string& bytes, const Today& today,
                                   FutureComputation futures, const NormalTable& normalTable,
                                   const TextCatalogue& texts, const WhatIfRequest& whatIf = {});

// One figure of a record: its key in the csv and json forms, its label in the text form, its
// value as the screens write it (trimmed) and its unit in the text form. An empty value is a
// figure the screen leaves blank for this security (a put's premium): null in json, an empty
// csv field, no line in the text form.
struct ReportField {
    std::string key;
    std::string label;
    std::string value;
    bool number = true; // written bare in json, as a truth value is too
    std::string unit;
    // A number's value was written from this figure to this many decimals.
    double figure = 0;
    int decimals = 0;
    bool truth = false; // "true" or "false", not a figure
    // Names parted by blanks: json writes them as a list, and leaves out a field without any.
    bool names = false;
};

// The rows of the table sheet as it opens, from its top row down; an empty cell is one the sheet
// leaves blank.
struct ReportTable {
    std::vector<std::string> keys;
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
};

struct SecurityReport {
    std::string title; // "Call: ABC", as the printed page's first line
    std::vector<ReportField> fields;
    ReportTable table;
};

// A catalogue label as a record's text form shows it: without its blanks, ending in a colon.
std::string reportLabel(const std::string& text);
// A security's title, "Call: ABC"; a security without a name has only its kind.
std::string reportTitle(const std::string& kind, const std::string& name);
// A date as the records write it, YYYY-MM-DD.
std::string reportDate(int day, int month, int year);

// The figures of the valued security as its screen shows them, to the screen's decimals;
// with `withTable` also the table sheet's 21 rows.
SecurityReport securityReport(const ValuedSecurity& security, const Today& today, const TextCatalogue& texts,
                              bool withTable);

// The table sheet's rows as they open: where the sheet starts and what each row shows.
ReportTable warrantTableRows(const OptionRecord& record, const TextCatalogue& texts);
ReportTable bondTableRows(const BondRecord& bond, const TextCatalogue& texts);
ReportTable futureTableRows(const FutureRecord& future, const TextCatalogue& texts);

} // namespace tarvolix
