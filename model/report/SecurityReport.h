#pragma once

#include "model/bond/BondModel.h"
#include "model/files/SecurityFile.h"
#include "model/future/FutureModel.h"
#include "texts/TextCatalogue.h"
#include "model/warrant/NormalTable.h"
#include "model/warrant/OptionModel.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarvolix {

// The three forms of a record: a block of lines to read, a csv line, a json object.
enum class ReportFormat { text, csv, json };

// The futures' files do not store whether the fair price or the implied rate is wanted; the
// screen's start value (the fair price) holds unless the command asks for the rate.
enum class FutureComputation { fairPrice, impliedRate };

// One security file read and valued as GO on its screen values it: the record of its kind holds
// the file's inputs and the results; the other two records stay empty.
struct ValuedSecurity {
    std::string path;
    SecurityKind kind = SecurityKind::option;
    // What a future was valued for; after GO its screen holds an implied rate as its input.
    FutureComputation futureComputation = FutureComputation::fairPrice;
    OptionRecord option;
    FutureRecord future;
    BondRecord bond;
};

// The valued security, or the message that tells why the file gave none.
struct ValuationOutcome {
    std::unique_ptr<ValuedSecurity> security;
    std::string error;
};

// Reads the file's bytes with the file reader of the kind its first line names, on the given
// day, and values the record. A file whose first line names no kind gets the message of the
// kind its extension promises (".OPT": "This is not an option file !"), or the wrong-file
// message; the messages are the catalogue's.
ValuationOutcome valueSecurityText(const std::string& path, const std::string& bytes, const Today& today,
                                   FutureComputation futures, const NormalTable& normalTable,
                                   const TextCatalogue& texts);
// The same for a file on disk; a missing or unreadable file gets a message of its own.
ValuationOutcome valueSecurityFile(const std::string& path, const Today& today, FutureComputation futures,
                                   const NormalTable& normalTable, const TextCatalogue& texts);

// One figure of a record: its key in the csv and json forms, its label in the text form, its
// value as the screens write it (trimmed) and its unit in the text form. An empty value is a
// figure the screen leaves blank for this security (a put's premium): null in json, an empty
// csv field, no line in the text form.
struct ReportField {
    std::string key;
    std::string label;
    std::string value;
    bool number = true;
    std::string unit;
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

// The figures of the valued security as its screen shows them, to the screen's decimals;
// with `withTable` also the table sheet's 21 rows.
SecurityReport securityReport(const ValuedSecurity& security, const Today& today, const TextCatalogue& texts,
                              bool withTable);

// The table sheet's rows as they open: where the sheet starts and what each row shows.
ReportTable warrantTableRows(const OptionRecord& record, const TextCatalogue& texts);
ReportTable bondTableRows(const BondRecord& bond, const TextCatalogue& texts);
ReportTable futureTableRows(const FutureRecord& future, const TextCatalogue& texts);

// Writes the records as they come, so a long run shows its first records at once:
//   text: a block per record, the title (with "expired" after it for a security that has), then
//         one "label  value unit" line per figure;
//   csv:  one header line with every kind's columns, one line per record (with the table, one
//         line per table row with the record's figures repeated), fields quoted where needed;
//         "expired" is the last column;
//   json: an array with one object per record, numbers with the screens' decimals.
class ReportWriter {
  public:
    ReportWriter(std::ostream& out, ReportFormat format, bool withTable);
    void begin();
    void record(const SecurityReport& report);
    void end();

  private:
    std::ostream& out;
    ReportFormat format;
    bool withTable;
    bool first = true;
};

// Text made safe for the two machine forms.
std::string jsonString(std::string_view text);
std::string csvField(std::string_view text);

} // namespace tarvolix
