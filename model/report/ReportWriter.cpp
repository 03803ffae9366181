/*
 * Writes finished reports to one stream as text, csv, json or one json object a line. begin()
 * writes what stands before the first record, record() one report in the chosen form, and end()
 * closes the json array and flushes; they have to be called in that order, because the csv header
 * and the opening bracket come from begin() alone. The header and the csv lines are put together
 * in separate places from the same column lists, which keeps them aligned. Figures arrive as
 * formatted text, so the writers only pad, quote or change the decimal mark. `first` steers the
 * separators between records as well as the first flush.
 */
#include "model/report/ReportWriter.h"

#include "base/PrintableText.h"
#include "base/Text.h"

#include <algorithm>
#include <cstdio>

namespace tarvolix {

namespace {

// The columns of the csv form: every kind's keys in one order, then the table's.
const std::vector<std::string>& csvColumns() {
    // begin() and writeCsv() both walk this list, so a key added here appears in the header and
    // the lines together. A key that a record lacks, such as the gearing of a bond, gives an empty
    // field.
    static const std::vector<std::string> columns = {
        "file",       "kind",          "name",     "type",
        "computes",   "today",         "maturity", "remainingLife",
        "underlying", "spot",          "price",    "futurePrice",
        "rate",       "expenses",      "net",      "impliedVolatility",
        "delta",      "vega",          "theta",    "gearing",
        "premium",    "yearlyPremium", "yield",    "interest",
        "loss",       "vola",          "duration"};
    return columns;
}
const std::vector<std::string>& csvTableColumns() {
    // The keys of the three securities' tables merged into one list: a bond row can fill rate,
    // price, vola and duration, and its other six fields stay empty.
    static const std::vector<std::string> columns = {"underlying", "spot", "rate",  "value", "price",
                                                     "future",     "net",  "delta", "vola",  "duration"};
    return columns;
}
// Columns added later stand after all others, the table's too, so that a script that counts the
// columns keeps finding its own.
const std::vector<std::string>& csvLastColumns() {
    static const std::vector<std::string> columns = {
        "expired",       "strike",           "ratio",           "dividend",
        "interestRate",  "expensePercent",   "fixedExpenses",   "minimumExpenses",
        "premiumDiscountPercent", "futurePriceInput", "couponPerYear", "redemption",
        "marketRate",    "bondPrice",        "whatIf",          "whatIfVolatility",
        "whatIfRate",    "whatIfShortening", "shortenedLife", "outsideInputLimits", "heldOnReading"};
    return columns;
}
std::string csvTableColumn(const std::string& key) {
    // Some table keys are also record keys, so the prefix keeps the header names apart: "net"
    // becomes "rowNet". The key must not be empty and must start with a small ASCII letter, or the
    // shift gives no capital.
    std::string column = "row";
    column += static_cast<char>(key.front() - 'a' + 'A');
    column.append(key, 1);
    return column;
}

// The number of characters of UTF-8 text, for the text form's columns.
std::size_t textWidth(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: "Prämie" has 7 bytes
    // but counts as 6, so an umlaut does not shift the columns.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Appends `text` to `line`, blanks before it up to `width` characters.
void appendPaddedLeft(std::string& line, std::string_view text, std::size_t width) {
    const std::size_t length = textWidth(text);
    // The sizes are unsigned, so the test must come before the subtraction; a text wider than its
    // column is appended whole.
    if (length < width)
        line.append(width - length, ' ');
    line += text;
}
// Appends `text` to `line`, blanks after it up to `width` characters.
void appendPaddedRight(std::string& line, std::string_view text, std::size_t width) {
    line += text;
    const std::size_t length = textWidth(text);
    if (length < width)
        line.append(width - length, ' ');
}

std::string jsonValue(const std::string& value, bool number) {
    // A blank figure becomes null, which a reader can tell from 0. Other numbers go out unquoted,
    // so their text must already be a json number with a decimal point.
    if (value.empty())
        return number ? "null" : "\"\"";
    return number ? value : jsonString(value);
}

// The block is built whole and written at once.
void writeText(std::ostream& out, const SecurityReport& report, bool withTable) {
    std::size_t labelWidth = 0;
    std::size_t valueWidth = 0;
    // Fields without a label, such as file and kind, are meant for the machine forms, and truth
    // fields appear in the title line instead. Both passes use this test, so the widths are
    // measured on exactly the lines that are written.
    const auto listed = [](const ReportField& field) {
        return !field.label.empty() && !field.value.empty() && !field.truth;
    };
    for (const ReportField& field : report.fields) {
        if (!listed(field))
            continue;
        labelWidth = std::max(labelWidth, textWidth(field.label));
        // Only figures are aligned to the right; a date or a list of names does not widen their
        // column.
        if (field.number)
            valueWidth = std::max(valueWidth, field.value.size());
    }
    std::string_view path;
    std::string expired;
    for (const ReportField& field : report.fields) {
        if (field.key == "file")
            path = field.value;
        // This holds for every truth field with a label, so a what-if run is named in the title
        // line in the same way as an expired security.
        if (field.truth && field.value == "true" && !field.label.empty()) {
            expired += "  ";
            expired += withoutBlanks(field.label);
        }
    }
    std::string text;
    text.reserve(64 * (report.fields.size() + (withTable ? report.table.rows.size() + 2 : 0)));
    text += report.title;
    if (!path.empty()) {
        text += "  (";
        text += withControlsEscaped(path);
        text += ')';
    }
    text += expired;
    text += '\n';
    for (const ReportField& field : report.fields) {
        if (!listed(field))
            continue;
        text += "  ";
        appendPaddedRight(text, field.label, labelWidth + 2);
        if (field.number)
            appendPaddedLeft(text, field.value, valueWidth);
        else
            text += field.value;
        text += field.unit;
        text += '\n';
    }
    if (withTable) {
        const ReportTable& table = report.table;
        std::vector<std::size_t> widths;
        // A column is as wide as its heading or its longest cell. Each row needs at least as many
        // cells as there are headings, since row[c] is read without a test.
        for (std::size_t c = 0; c < table.headings.size(); ++c) {
            std::size_t width = textWidth(table.headings[c]);
            for (const auto& row : table.rows)
                width = std::max(width, row[c].size());
            widths.push_back(width);
        }
        const auto line = [&](const std::vector<std::string>& cells) {
            text += ' ';
            for (std::size_t c = 0; c < cells.size(); ++c) {
                text += "  ";
                appendPaddedLeft(text, cells[c], widths[c]);
            }
            // Cuts the padding of empty cells at the end of a line, as in bond rows without vola
            // and duration. The search stops at the latest at the line feed before this line, so
            // earlier lines stay whole.
            text.erase(text.find_last_not_of(' ') + 1);
            text += '\n';
        };
        text += '\n';
        line(table.headings);
        for (const auto& row : table.rows)
            line(row);
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void writeJson(std::ostream& out, const SecurityReport& report, bool withTable, const ReportStyle& style) {
    out << "{";
    bool firstField = true;
    for (const ReportField& field : report.fields) {
        // An empty list of names is left out with its key, so a reader has to take an absent key
        // as "none".
        if (field.names && field.value.empty())
            continue;
        out << (firstField ? "" : ", ") << jsonString(field.key) << ": ";
        firstField = false;
        if (!field.names) {
            out << jsonValue(field.value, field.number);
            continue;
        }
        out << '[';
        std::size_t start = 0;
        // Splits at single blanks. For "ab c" the ends are 2 and 4: the second find() gives npos,
        // which min() cuts to the size, and the next start of 5 ends the loop.
        for (std::size_t end; start <= field.value.size(); start = end + 1) {
            end = std::min(field.value.find(' ', start), field.value.size());
            out << (start == 0 ? "" : ", ") << jsonString(field.value.substr(start, end - start));
        }
        out << ']';
    }
    if (withTable) {
        out << ", \"table\": [";
        for (std::size_t r = 0; r < report.table.rows.size(); ++r) {
            out << (r == 0 ? "{" : ", {");
            for (std::size_t c = 0; c < report.table.keys.size(); ++c)
                out << (c == 0 ? "" : ", ") << jsonString(report.table.keys[c]) << ": "
                    << jsonValue(report.table.rows[r][c], true);
            out << '}';
        }
        out << ']';
    }
    if (!style.program.empty()) {
        out << ", \"program\": " << jsonString(style.program) << ", \"version\": " << jsonString(style.version)
            << ", \"options\": [";
        for (std::size_t i = 0; i < style.options.size(); ++i)
            out << (i == 0 ? "" : ", ") << jsonString(style.options[i]);
        out << ']';
    }
    out << '}';
}

// A number with a decimal comma, for the German csv.
std::string withDecimalComma(std::string text) {
    // Changes every point in the text, so it may be given figures only, not names or paths.
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

void writeCsv(std::ostream& out, const SecurityReport& report, bool withTable, const ReportStyle& style) {
    const char separator = style.germanCsv ? ';' : ',';
    const auto number = [&](const std::string& text) {
        return style.germanCsv ? withDecimalComma(text) : text;
    };
    // The first field with the key counts. A column the report does not have yields an empty
    // field, which keeps the later columns in their places.
    const auto value = [&](const std::string& column) {
        const auto field = std::find_if(report.fields.begin(), report.fields.end(),
                                        [&](const ReportField& f) { return f.key == column; });
        if (field == report.fields.end())
            return std::string();
        // Truth fields carry the number flag too, so that json writes true and false without
        // quotes; here they pass through as plain text.
        return csvField(field->number && !field->truth ? number(field->value) : field->value, separator);
    };
    const bool ownColumns = !style.columns.empty();
    const std::vector<std::string>& columns = ownColumns ? style.columns : csvColumns();
    std::string line;
    for (const std::string& column : columns) {
        // The address tells the first column, not an empty `line`: the first value may itself be
        // empty, and the separator after it is still needed. This works because `columns` refers
        // to the list and is no copy.
        if (&column != &columns.front())
            line += separator;
        line += value(column);
    }
    // These fields stand behind the table's columns, so they are collected once and added to the
    // end of each line. A style with its own columns gets none of them.
    std::string last;
    if (!ownColumns)
        for (const std::string& column : csvLastColumns())
            last += separator + value(column);
    if (!withTable) {
        out << line << last << '\n';
        return;
    }
    const ReportTable& table = report.table;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // Row numbers count from 1, from the top row down; the record's figures are repeated
        // before each of them.
        std::string row = line + separator + std::to_string(r + 1);
        for (const std::string& column : ownColumns ? style.tableColumns : csvTableColumns()) {
            // The table's cells are found by key and not by position, so kinds with different
            // tables can share one csv; a column this table does not have stays empty.
            const auto at = std::find(table.keys.begin(), table.keys.end(), column);
            row += separator;
            if (at != table.keys.end())
                row += number(table.rows[r][static_cast<std::size_t>(at - table.keys.begin())]);
        }
        out << row << last << '\n';
    }
}

} // namespace

ReportWriter::ReportWriter(std::ostream& out, ReportFormat format, bool withTable, ReportStyle style,
                           std::chrono::steady_clock::duration flushInterval)
    : out(out), format(format), withTable(withTable), style(std::move(style)), flushInterval(flushInterval) {}

void ReportWriter::begin() {
    if (format == ReportFormat::json) {
        out << "[\n";
    } else if (format == ReportFormat::csv) {
        const char separator = style.germanCsv ? ';' : ',';
        const bool ownColumns = !style.columns.empty();
        std::string header;
        // The order has to match writeCsv(): the record's columns, then "row" and the table's
        // columns, then those added later. An empty header can mark the first column here, as the
        // names themselves are not empty.
        for (const std::string& column : ownColumns ? style.columns : csvColumns()) {
            if (!header.empty())
                header += separator;
            header += column;
        }
        if (withTable) {
            header += separator;
            header += "row";
            for (const std::string& column : ownColumns ? style.tableColumns : csvTableColumns()) {
                header += separator;
                header += csvTableColumn(column);
            }
        }
        if (!ownColumns)
            for (const std::string& column : csvLastColumns())
                header += separator + column;
        out << header << '\n';
    }
}

void ReportWriter::record(const SecurityReport& report) {
    switch (format) {
    case ReportFormat::text:
        if (!first)
            out << '\n';
        writeText(out, report, withTable);
        break;
    case ReportFormat::csv:
        writeCsv(out, report, withTable, style);
        break;
    case ReportFormat::json:
        // The comma goes before each later record and not after each one, because the writer
        // cannot know which record is the last.
        out << (first ? "  " : ",\n  ");
        writeJson(out, report, withTable, style);
        break;
    case ReportFormat::jsonl:
        writeJson(out, report, withTable, style);
        out << '\n';
        break;
    }
    const auto now = std::chrono::steady_clock::now();
    // With an interval of 100 ms, records at 0, 40, 90 and 120 ms are flushed at 0 and 120. The
    // time is tested only when a record comes, so the last ones may wait for end(). `first` is
    // tested before `lastFlush`, which holds no real time until then.
    if (first || now - lastFlush >= flushInterval) {
        out.flush();
        lastFlush = now;
    }
    first = false;
}

void ReportWriter::end() {
    // The last record has no line feed of its own; with no record at all the output is still a
    // valid, empty array.
    if (format == ReportFormat::json)
        out << (first ? "]\n" : "\n]\n");
    out.flush();
}

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A plain char may be signed, and bytes from 0x80 up would then be negative and pass the
        // test for control characters below.
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '"':
            quoted += "\\\"";
            continue;
        case '\\':
            quoted += "\\\\";
            continue;
        case '\n':
            quoted += "\\n";
            continue;
        case '\r':
            quoted += "\\r";
            continue;
        case '\t':
            quoted += "\\t";
            continue;
        default:
            break;
        }
        if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
            continue;
        }
        if (c < 0x80) {
            quoted += static_cast<char>(c);
            continue;
        }
        // A valid UTF-8 sequence goes through as it is; any other byte (a file name in another
        // encoding) becomes U+FFFD, so the document stays valid.
        const std::size_t length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        // A sequence cut off by the end of the text is invalid; testing this first also keeps the
        // reads of the following bytes within the text.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        // After 0xE0 a second byte below 0xA0 would be an overlong form, and after 0xED one from
        // 0xA0 up a surrogate; UTF-8 allows neither.
        if (valid && length == 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            valid = !(c == 0xE0 && second < 0xA0) && !(c == 0xED && second >= 0xA0);
        }
        // After 0xF0 a second byte below 0x90 is overlong, and after 0xF4 one from 0x90 up lies
        // beyond U+10FFFF.
        if (valid && length == 4) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            valid = !(c == 0xF0 && second < 0x90) && !(c == 0xF4 && second >= 0x90);
        }
        // Only this one byte is replaced and the scan goes on with the next, so the "r" in a
        // Latin-1 "für" is kept.
        if (!valid) {
            quoted += "\xEF\xBF\xBD";
            continue;
        }
        quoted.append(text.substr(i, length));
        // The loop's own step covers the last byte of the sequence.
        i += length - 1;
    }
    return quoted + "\"";
}

std::string csvField(std::string_view text, char separator) {
    // find_first_of() reads a C string, so the zero ends the list. The separator in use decides:
    // "a;b" stays plain between commas and is quoted between semicolons. Blanks at either end are
    // quoted as well, since some readers trim them.
    const char special[] = {separator, '"', '\r', '\n', '\0'};
    if (text.find_first_of(special) == std::string_view::npos &&
        (text.empty() || (text.front() != ' ' && text.back() != ' ')))
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // A quote inside a quoted field is doubled: 6" becomes "6""".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace tarvolix
