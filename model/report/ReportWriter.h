#pragma once

#include "model/report/SecurityReport.h"

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolix {

// The forms of a record: a block of lines to read, a csv line, a json object in an array, or one
// json object a line.
enum class ReportFormat { text, csv, json, jsonl };

// How the records are written besides their form.
struct ReportStyle {
    // csv for a spreadsheet that reads "," as the decimal mark: ";" between the fields and a
    // decimal comma in the numbers.
    bool germanCsv = false;
    // What each json record says about the run: the program, its version and the options given.
    std::string program;
    std::string version;
    std::vector<std::string> options;
    // The csv columns of another kind of record than a security's (the combination's), in order,
    // and those of its table rows.
    std::vector<std::string> columns;
    std::vector<std::string> tableColumns;
};

// Writes the records as they come. The first record is handed on at once, and later ones whenever
// `flushInterval` has passed since the last hand-over, so that a long run shows its records as it
// goes while a quick one writes in large pieces; end() hands on the rest:
//   text: a block per record, the title (with "expired" after it for a security that has), then
//         one "label  value unit" line per figure;
//   csv:  one header line with every kind's columns, one line per record (with the table, one
//         line per table row with the record's figures repeated), fields quoted where needed;
//         "expired" is the last column;
//   json: an array with one object per record, numbers with the screens' decimals; with a
//         program in the style, each object ends with "program", "version" and "options";
//   jsonl: the same objects, one a line, without the array.
class ReportWriter {
  public:
    static constexpr std::chrono::milliseconds defaultFlushInterval{100};

    ReportWriter(std::ostream& out, ReportFormat format, bool withTable, ReportStyle style = {},
                 std::chrono::steady_clock::duration flushInterval = defaultFlushInterval);
    void begin();
    void record(const SecurityReport& report);
    void end();

  private:
    std::ostream& out;
    ReportFormat format;
    bool withTable;
    ReportStyle style;
    bool first = true;
    std::chrono::steady_clock::duration flushInterval;
    std::chrono::steady_clock::time_point lastFlush;
};

// Text made safe for the two machine forms.
std::string jsonString(std::string_view text);
std::string csvField(std::string_view text, char separator = ',');

} // namespace tarvolix
