#pragma once

#include "model/report/SecurityReport.h"

#include <ostream>
#include <string>
#include <string_view>

namespace tarvolix {

// The three forms of a record: a block of lines to read, a csv line, a json object.
enum class ReportFormat { text, csv, json };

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
