#include "model/report/SecurityReport.h"

#include "base/FormatNumber.h"
#include "base/PrintableText.h"
#include "model/files/FileStore.h"
#include "base/ModelArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace tarvolix {

namespace {

// Indices into messages.
constexpr int optionFileMessage = 67;
constexpr int futureFileMessage = 68;
constexpr int bondFileMessage = 69;
constexpr int wrongFileMessage = 70;

// The future screen's rate field holds rates from -50 % to 50 %.
constexpr double lowestFutureRate = -0.5;
constexpr double highestFutureRate = 0.5;

// A figure to the screen's decimals with the screens' rounding, without the screen's field
// width, so that no digit of a large figure is cut off.
std::string figure(double x, int decimals) {
    const std::string text = formatFixed(x, 400, decimals);
    return text.substr(text.find_first_not_of(' '));
}

std::string isoDate(int day, int month, int year) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string withoutBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A catalogue label as the record's text form shows it: without its blanks, ending in a colon.
std::string label(const std::string& text) {
    std::string trimmed = withoutBlanks(text);
    if (!trimmed.empty() && trimmed.back() != ':')
        trimmed += ':';
    return trimmed;
}

// --- Valuation, as each screen's GO runs it ---

void valueOption(OptionRecord& record, const Today& today, const NormalTable& normalTable) {
    OptionRunParameters run;
    runNormalValuation(record, run, normalTable, today);
}

void valueBond(BondRecord& bond, const Today& today) {
    bondRemainingLife(bond, today);
    bond.effectiveLife = bond.remainingLife;
    bond.shorteningMonths = 0;
    bond.whatIf = 0;
    computeBond(bond);
}

// In mode 2 the screen makes the implied rate its input and turns to mode 1, as GO does.
void valueFuture(FutureRecord& future, const Today& today, FutureComputation computation) {
    futureRemainingLife(future, today);
    future.computeMode = computation == FutureComputation::impliedRate ? 2 : 1;
    future.shorteningWeeks = 0;
    future.whatIf = 0;
    FutureRun run;
    run.rateInUse = future.interestRate;
    computeFuture(future, run);
    if (computation == FutureComputation::impliedRate) {
        future.interestRate = std::clamp(run.rateInUse, lowestFutureRate, highestFutureRate);
        future.computeMode = 1;
    }
}

// The kind a file's name promises, from its extension in any case.
std::optional<SecurityKind> kindOfExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (SecurityKind kind : {SecurityKind::option, SecurityKind::future, SecurityKind::bond})
        if (extension == fileExtension(kind))
            return kind;
    return std::nullopt;
}

int wrongKindMessage(SecurityKind kind) {
    switch (kind) {
    case SecurityKind::option:
        return optionFileMessage;
    case SecurityKind::future:
        return futureFileMessage;
    case SecurityKind::bond:
        break;
    }
    return bondFileMessage;
}

// --- The record's figures ---

class FieldList {
  public:
    void text(const char* key, std::string value) {
        fields.push_back({key, {}, std::move(value), false, {}});
    }
    void number(const char* key, const std::string& labelText, std::string value, std::string unit = {}) {
        fields.push_back({key, label(labelText), std::move(value), true, std::move(unit)});
    }
    void date(const char* key, const std::string& labelText, std::string value) {
        fields.push_back({key, label(labelText), std::move(value), false, {}});
    }
    std::vector<ReportField> fields;
};

const char* optionTypeKey(uint8_t type) {
    switch (type) {
    case OptionType::americanPut:
        return "americanPut";
    case OptionType::europeanPut:
        return "europeanPut";
    default:
        return "call";
    }
}

const std::string& optionTypeLabel(const TextCatalogue& texts, uint8_t type) {
    switch (type) {
    case OptionType::americanPut:
        return texts.warrantTexts[8];
    case OptionType::europeanPut:
        return texts.warrantTexts[9];
    default:
        return texts.warrantTexts[7];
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
    list.date("today", texts.messages[38], isoDate(today.todayDay, today.todayMonth, today.todayYear));
    list.date("maturity", texts.messages[45], isoDate(day, month, year));
    list.fields.push_back(
        {"expired", texts.messages[72], isBeforeToday(day, month, year, today) ? "true" : "false", true, {}});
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
    list.number("underlying", w[33], figure(r.underlyingPrice, 1));
    list.number("price", w[21], figure(r.warrantPrice, 1));
    list.number("expenses", m[52], figure(r.expenses, 1));
    list.number("net", w[32], figure(-r.expenses, 1));
    list.number("remainingLife", m[28], figure(r.remainingLife, 3), m[29]);
    list.number("impliedVolatility", m[46], figure(r.impliedVolatility, 0), " %");
    list.number("delta", w[25], figure(r.delta, 2));
    list.number("vega", w[28], figure(r.vega, 2));
    list.number("theta", w[26], figure(r.theta, 2));
    list.number("gearing", w[29], figure(gearing(r), 1));
    list.number("premium", w[30], call ? figure(premiumPercent(r), 1) : std::string(), " %");
    list.number("yearlyPremium", w[31], call ? figure(yearlyPremiumPercent(r), 1) : std::string(), " %");
    list.number("yield", m[30], figure(yieldPercent(r), 2), " %");
    list.number("interest", w[12], figure(yearlyInterest(r), 2));
    list.number("loss", w[13], figure(yearlyLoss(r), 2));
}

// The bond screen's title rows; vola and duration stay blank where the screen leaves them so.
void bondFields(FieldList& list, const ValuedSecurity& security, const Today& today,
                const TextCatalogue& texts) {
    const BondRecord& b = security.bond;
    const auto& m = texts.messages;
    const bool fairValue = b.computeMode == 1;
    heading(list, security, b.name, "bond");
    list.text("computes", fairValue ? "fairValue" : "yield");
    dates(list, texts, today, b.maturityDay, b.maturityMonth, b.maturityYear);
    list.number("rate", fairValue ? m[31] : m[30],
                figure((fairValue ? b.marketRate : b.yieldToMaturity) * 100, 2), " %");
    list.number("price", fairValue ? m[55] : texts.bondTexts[14], figure(b.bondPrice, 2));
    list.number("vola", m[46], b.vola > 0 ? figure(b.vola, 2) : std::string());
    list.number("duration", m[58], b.duration > 0 ? figure(b.duration, 2) : std::string());
    list.number("remainingLife", m[28], figure(b.remainingLife, 3), m[29]);
}

// The future screen's title row and its rate field, which holds the implied rate after GO.
void futureFields(FieldList& list, const ValuedSecurity& security, const Today& today,
                  const TextCatalogue& texts) {
    const FutureRecord& f = security.future;
    const auto& m = texts.messages;
    const bool implied = security.futureComputation == FutureComputation::impliedRate;
    heading(list, security, f.name, "future");
    list.text("computes", implied ? "impliedRate" : "fairPrice");
    dates(list, texts, today, f.maturityDay, f.maturityMonth, f.maturityYear);
    list.number("spot", m[36], figure(f.spotPrice, 1));
    list.number("futurePrice", implied ? texts.futureTexts[12] : m[55], figure(f.futurePrice, 1));
    list.number("rate", m[47], figure(f.interestRate * 100, 1), " %");
    list.number("expenses", m[52], figure(f.expenses, 1));
    list.number("net", texts.futureTexts[15], figure(-f.expenses, 1));
    list.number("remainingLife", m[28], figure(f.remainingLife, 3), m[29]);
}

// The printed page's first line, "Call: ABC"; a security without a name has only its kind.
std::string titled(const std::string& kind, const std::string& name) {
    return name.empty() ? kind : kind + " " + name;
}

// --- The three forms ---

// The columns of the csv form: every kind's keys in one order, then the table's.
const std::vector<std::string>& csvColumns() {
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
    static const std::vector<std::string> columns = {"underlying", "spot", "rate",  "value", "price",
                                                     "future",     "net",  "delta", "vola",  "duration"};
    return columns;
}
// Columns added later stand after all others, the table's too, so that a script that counts the
// columns keeps finding its own.
const std::vector<std::string>& csvLastColumns() {
    static const std::vector<std::string> columns = {"expired"};
    return columns;
}
std::string csvTableColumn(const std::string& key) {
    std::string column = "row";
    column += static_cast<char>(key.front() - 'a' + 'A');
    column.append(key, 1);
    return column;
}

// The number of characters of UTF-8 text, for the text form's columns.
std::size_t textWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t length = textWidth(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}
std::string padRight(const std::string& text, std::size_t width) {
    const std::size_t length = textWidth(text);
    return length >= width ? text : text + std::string(width - length, ' ');
}

std::string jsonValue(const std::string& value, bool number) {
    if (value.empty())
        return number ? "null" : "\"\"";
    return number ? value : jsonString(value);
}

void writeText(std::ostream& out, const SecurityReport& report, bool withTable) {
    std::size_t labelWidth = 0;
    std::size_t valueWidth = 0;
    const auto listed = [](const ReportField& field) {
        return !field.label.empty() && !field.value.empty() && field.key != "expired";
    };
    for (const ReportField& field : report.fields) {
        if (!listed(field))
            continue;
        labelWidth = std::max(labelWidth, textWidth(field.label));
        if (field.number)
            valueWidth = std::max(valueWidth, field.value.size());
    }
    std::string path;
    std::string expired;
    for (const ReportField& field : report.fields) {
        if (field.key == "file")
            path = field.value;
        if (field.key == "expired" && field.value == "true")
            expired = "  " + field.label;
    }
    out << report.title << "  (" << withControlsEscaped(path) << ")" << expired << "\n";
    for (const ReportField& field : report.fields) {
        if (!listed(field))
            continue;
        const std::string value = field.number ? padLeft(field.value, valueWidth) : field.value;
        out << "  " << padRight(field.label, labelWidth + 2) << value << field.unit << '\n';
    }
    if (!withTable)
        return;
    const ReportTable& table = report.table;
    std::vector<std::size_t> widths;
    for (std::size_t c = 0; c < table.headings.size(); ++c) {
        std::size_t width = textWidth(table.headings[c]);
        for (const auto& row : table.rows)
            width = std::max(width, row[c].size());
        widths.push_back(width);
    }
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text = " ";
        for (std::size_t c = 0; c < cells.size(); ++c)
            text += "  " + padLeft(cells[c], widths[c]);
        out << text.substr(0, text.find_last_not_of(' ') + 1) << '\n';
    };
    out << '\n';
    line(table.headings);
    for (const auto& row : table.rows)
        line(row);
}

void writeJson(std::ostream& out, const SecurityReport& report, bool withTable) {
    out << "  {";
    bool firstField = true;
    for (const ReportField& field : report.fields) {
        out << (firstField ? "" : ", ") << jsonString(field.key) << ": "
            << jsonValue(field.value, field.number);
        firstField = false;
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
    out << '}';
}

void writeCsv(std::ostream& out, const SecurityReport& report, bool withTable) {
    const auto value = [&](const std::string& column) {
        const auto field = std::find_if(report.fields.begin(), report.fields.end(),
                                        [&](const ReportField& f) { return f.key == column; });
        return field != report.fields.end() ? csvField(field->value) : std::string();
    };
    std::string line;
    for (const std::string& column : csvColumns()) {
        if (&column != &csvColumns().front())
            line += ',';
        line += value(column);
    }
    std::string last;
    for (const std::string& column : csvLastColumns())
        last += ',' + value(column);
    if (!withTable) {
        out << line << last << '\n';
        return;
    }
    const ReportTable& table = report.table;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        std::string row = line + ',' + std::to_string(r + 1);
        for (const std::string& column : csvTableColumns()) {
            const auto at = std::find(table.keys.begin(), table.keys.end(), column);
            row += ',';
            if (at != table.keys.end())
                row += table.rows[r][static_cast<std::size_t>(at - table.keys.begin())];
        }
        out << row << last << '\n';
    }
}

} // namespace

ValuationOutcome valueSecurityText(const std::string& path, const std::string& bytes, const Today& today,
                                   FutureComputation futures, const NormalTable& normalTable,
                                   const TextCatalogue& texts) {
    auto security = std::make_unique<ValuedSecurity>();
    security->path = path;
    security->futureComputation = futures;
    const int year = today.todayYear;
    // Each reader checks the kind code of the first line first, so trying them in turn reads the
    // file as the kind it names.
    FileReadResult result = readOptionFile(bytes, security->option, year);
    security->kind = SecurityKind::option;
    if (result == FileReadResult::wrongKind) {
        result = readFutureFile(bytes, security->future, year);
        security->kind = SecurityKind::future;
    }
    if (result == FileReadResult::wrongKind) {
        result = readBondFile(bytes, security->bond, year);
        security->kind = SecurityKind::bond;
    }
    switch (result) {
    case FileReadResult::ok:
        break;
    case FileReadResult::wrongKind:
        if (const std::optional<SecurityKind> promised = kindOfExtension(path))
            return {nullptr, texts.messages[static_cast<std::size_t>(wrongKindMessage(*promised))]};
        return {nullptr, texts.messages[wrongFileMessage]};
    case FileReadResult::wrongFile:
        return {nullptr, texts.messages[wrongFileMessage]};
    }
    switch (security->kind) {
    case SecurityKind::option:
        valueOption(security->option, today, normalTable);
        break;
    case SecurityKind::future:
        valueFuture(security->future, today, futures);
        break;
    case SecurityKind::bond:
        valueBond(security->bond, today);
        break;
    }
    return {std::move(security), {}};
}

ValuationOutcome valueSecurityFile(const std::string& path, const Today& today, FutureComputation futures,
                                   const NormalTable& normalTable, const TextCatalogue& texts) {
    const ReadResult read = readFile(path);
    if (!read.bytes) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        if (!std::filesystem::exists(status))
            return {nullptr, "no such file"};
        if (std::filesystem::is_directory(status))
            return {nullptr, "is a folder, not a security file"};
        return {nullptr, "cannot be read: " + read.reason};
    }
    return valueSecurityText(path, *read.bytes, today, futures, normalTable, texts);
}

ReportTable warrantTableRows(const OptionRecord& record, const TextCatalogue& texts) {
    // The sheet gives an unvalued record a bound of 100.
    OptionRecord r = record;
    if (r.tableBound == 0)
        r.tableBound = 100;
    const int first = std::max(openingTableRow(r), 0);
    const auto& w = texts.warrantTexts;
    ReportTable table{
        {"underlying", "value", "net", "delta"},
        {withoutBlanks(w[33]), withoutBlanks(w[21]), withoutBlanks(w[32]), withoutBlanks(w[25])},
        {}};
    for (int j = 20; j >= 0; --j) {
        const int k = std::max(first + j, 1);
        table.rows.push_back({figure(10.0 * k, 1),
                              figure(r.valueTable[static_cast<std::size_t>(k)] / 10.0, 1),
                              figure(rowNet(r, k), 1), figure(rowDelta(r, k), 2)});
    }
    return table;
}

ReportTable bondTableRows(const BondRecord& bond, const TextCatalogue& texts) {
    // The sheet opens one point below the rate or yield, so that they stand in its middle.
    const int start = std::clamp(bondTableStart(bond), 1, 280);
    const auto& m = texts.messages;
    const bool fairValue = bond.computeMode == 1;
    ReportTable table{{"rate", "price", "vola", "duration"},
                      {withoutBlanks((fairValue ? m[26] : m[30]) + m[11]),
                       withoutBlanks(fairValue ? m[55] : m[35]), withoutBlanks(m[46]), withoutBlanks(m[58])},
                      {}};
    for (int k = 20; k >= 0; --k) {
        const int j = start + k;
        std::vector<std::string> row = {
            figure(j / 10.0, 1), figure(bond.priceTable[static_cast<std::size_t>(j)] / 100.0, 2), {}, {}};
        if (const auto figures = bondRowFigures(bond, j)) {
            row[2] = figure(figures->vola, 2);
            row[3] = figure(figures->duration, 2);
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

ReportTable futureTableRows(const FutureRecord& future, const TextCatalogue& texts) {
    // The sheet opens 100 currency units below the spot price.
    const int start = std::clamp(futureTableStart(future), 1, 980);
    const auto& f = texts.futureTexts;
    ReportTable table{
        {"spot", "future", "net"}, {withoutBlanks(f[14]), withoutBlanks(f[13]), withoutBlanks(f[15])}, {}};
    for (int k = 20; k >= 0; --k) {
        const int j = start + k;
        table.rows.push_back(
            {figure(10.0 * j, 1), figure(futureRowPrice(future, j), 1), figure(futureRowNet(future, j), 1)});
    }
    return table;
}

SecurityReport securityReport(const ValuedSecurity& security, const Today& today, const TextCatalogue& texts,
                              bool withTable) {
    SecurityReport report;
    FieldList list;
    switch (security.kind) {
    case SecurityKind::option:
        report.title = titled(optionTypeLabel(texts, security.option.optionType) + ":", security.option.name);
        optionFields(list, security, today, texts);
        if (withTable)
            report.table = warrantTableRows(security.option, texts);
        break;
    case SecurityKind::future:
        report.title = titled(texts.futureTexts[13] + ":", security.future.name);
        futureFields(list, security, today, texts);
        if (withTable)
            report.table = futureTableRows(security.future, texts);
        break;
    case SecurityKind::bond:
        report.title = titled(texts.bondTexts[13], security.bond.name);
        bondFields(list, security, today, texts);
        if (withTable)
            report.table = bondTableRows(security.bond, texts);
        break;
    }
    report.fields = std::move(list.fields);
    return report;
}

ReportWriter::ReportWriter(std::ostream& out, ReportFormat format, bool withTable)
    : out(out), format(format), withTable(withTable) {}

void ReportWriter::begin() {
    if (format == ReportFormat::json) {
        out << "[\n";
    } else if (format == ReportFormat::csv) {
        std::string header;
        for (const std::string& column : csvColumns()) {
            if (!header.empty())
                header += ',';
            header += column;
        }
        if (withTable) {
            header += ",row";
            for (const std::string& column : csvTableColumns()) {
                header += ',';
                header += csvTableColumn(column);
            }
        }
        for (const std::string& column : csvLastColumns())
            header += ',' + column;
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
        writeCsv(out, report, withTable);
        break;
    case ReportFormat::json:
        if (!first)
            out << ",\n";
        writeJson(out, report, withTable);
        break;
    }
    first = false;
    out.flush();
}

void ReportWriter::end() {
    if (format == ReportFormat::json)
        out << (first ? "]\n" : "\n]\n");
    out.flush();
}

std::string jsonString(std::string_view text) {
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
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
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (valid && length == 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            valid = !(c == 0xE0 && second < 0xA0) && !(c == 0xED && second >= 0xA0);
        }
        if (valid && length == 4) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            valid = !(c == 0xF0 && second < 0x90) && !(c == 0xF4 && second >= 0x90);
        }
        if (!valid) {
            quoted += "\xEF\xBF\xBD";
            continue;
        }
        quoted.append(text.substr(i, length));
        i += length - 1;
    }
    return quoted + "\"";
}

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos &&
        (text.empty() || (text.front() != ' ' && text.back() != ' ')))
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace tarvolix
