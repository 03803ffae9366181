#include "model/files/SecurityFile.h"

#include "base/DateArithmetic.h"
#include "base/Text.h"
#include "model/bond/BondLimits.h"
#include "model/files/SecurityName.h"
#include "model/future/FutureLimits.h"
#include "model/warrant/OptionLimits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace tarvolix {

namespace {

// --- Writing ---

std::string rightAligned(std::string text, int width) {
    const auto length = static_cast<int>(text.size());
    // Text longer than the width is kept whole: 1234567 at width 6 takes seven characters. The
    // reader goes by lines and not by columns, so this does no harm there.
    return length >= width ? text : std::string(static_cast<std::size_t>(width - length), ' ') + text;
}

std::string integerText(long long value, int width) {
    return rightAligned(std::to_string(value), width);
}

// Four decimals, rounded, with "." whatever the locale of the process. A value that rounds to
// zero is written without its "-".
std::string fixedText(double value, int width) {
    // Large enough for any finite double: the largest has 309 digits before the point, and sign,
    // point and four decimals bring it to 315 characters.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    std::string text(buffer, result.ptr);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return rightAligned(text, width);
}

// Collects a file's text in bytes, line by line. The order of the calls is the file format, since
// a value is known only by its line number.
class FileWriter {
  public:
    void line(std::string_view text) {
        bytes += text;
        // The line end is part of the text whatever the platform, so the bytes have to reach the
        // disk without newline translation.
        bytes += "\r\n";
    }
    void integer(long long value, int width) { line(integerText(value, width)); }
    void fixed(double value, int width) { line(fixedText(value, width)); }
    // The kind code and the name twice, the second time padded to eight characters.
    void heading(SecurityKind kind, const std::string& name) {
        integer(static_cast<int>(kind), 2);
        line(utf8ToWindows1252(name));
        line(utf8ToWindows1252(paddedName(name)));
    }
    std::string bytes;
};

// --- Reading ---

// A number too large or too small for a double: its sign and whether it grew or shrank past the
// range, told from its text.
double outOfRange(std::string_view text) {
    const bool negative = text.front() == '-';
    const std::size_t exponent = text.find_first_of("eE");
    // from_chars leaves the value untouched when it is out of range, so the direction has to come
    // from the text. With an exponent its sign decides: "1e-400" becomes 0 and "-1e400" minus
    // infinity. Without one, a nonzero digit before the point means too large, and none means too
    // small.
    bool shrank = false;
    if (exponent != std::string_view::npos)
        shrank = exponent + 1 < text.size() && text[exponent + 1] == '-';
    else
        shrank = text.substr(0, text.find('.')).find_first_of("123456789") == std::string_view::npos;
    const double magnitude = shrank ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -magnitude : magnitude;
}

// The number at the start of the text (after blanks and an optional "+"), and where it ends.
struct LeadingNumber {
    bool found = false;
    double value = 0;
    // Points into the text that was parsed, just past the number; null while found is false.
    const char* end = nullptr;
};
LeadingNumber leadingNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    // from_chars takes no leading "+", so it is dropped here. Before a "-" it stays, which makes
    // "+-5" invalid instead of reading it as -5.
    if (!text.empty() && text.front() == '+' && (text.size() < 2 || text[1] != '-'))
        text.remove_prefix(1);
    LeadingNumber number;
    if (text.empty())
        return number;
    // Parsing stops at the first character that cannot belong to the number, so "1 abc" gives 1
    // with end at the blank. Whether a rest is allowed is left to the caller: kindCodeOf accepts
    // one, readNumber does not.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number.value);
    if (error == std::errc::invalid_argument)
        return number;
    if (error == std::errc::result_out_of_range)
        number.value = outOfRange(text.substr(0, static_cast<std::size_t>(end - text.data())));
    number.found = true;
    number.end = end;
    return number;
}

// A numeric line: one finite decimal number and nothing else but blanks; "nan", "inf" and a
// number too large for a double are none.
bool readNumber(std::string_view line, double& value) {
    line = withoutBlanks(line);
    const LeadingNumber number = leadingNumber(line);
    // Both pointers lie in the same characters, so their equality means that nothing follows the
    // number. from_chars itself accepts "inf" and "nan", which the finite test turns away. A
    // number too small for a double passes as 0.
    if (!number.found || number.end != line.data() + line.size() || !std::isfinite(number.value))
        return false;
    value = number.value;
    return true;
}

// The kind code of the first line: the number it starts with truncated, 0 when it starts with
// none, so that any other file reads as one of the wrong kind.
int kindCodeOf(std::string_view line) {
    const LeadingNumber number = leadingNumber(line);
    // Written as a negated comparison so that a NaN, for which every comparison is false, also
    // gives 0. The bound keeps the conversion to int within range. "1.9" gives 1, "1000" gives 0.
    if (!number.found || !(std::fabs(number.value) < 1000))
        return 0;
    return static_cast<int>(std::trunc(number.value));
}

// The lines are views into bytes and must not outlive them. Both "\n" and "\r\n" end a line, and a
// line end at the very end adds no empty line: "a\r\nb\r\n" gives two lines.
std::vector<std::string_view> linesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A line quoted in a message, cut where it runs long.
std::string quotedLine(std::string_view line) {
    constexpr std::size_t shown = 40;
    std::string text(line.substr(0, shown));
    // Control characters become "?" so that the quoted text stays on one line of the message.
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be replaced
    // too.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return "\"" + text + (line.size() > shown ? "...\"" : "\"");
}

// A file of one kind as read: the name of line 2 and the numbers of lines 4 on (every line
// from 4 on is a number in each kind).
class ReadFile {
  public:
    // The order of the tests matters. The kind comes before the line count, so that a bond file of
    // 13 lines given to the option reader is wrongKind, which lets readSecurityText try the next
    // reader, and not an option file that ends early. Lines after lineCount are ignored.
    FileReadResult read(std::string_view bytes, SecurityKind kind, int lineCount, FileReadReport& report) {
        const std::vector<std::string_view> lines = linesOf(bytes);
        const auto stop = [&](FileReadResult result, int line, std::string problem) {
            report.result = result;
            report.line = line;
            report.problem = std::move(problem);
            return result;
        };
        // An empty file has no first line to take a kind code from. It gives wrongFile, so no
        // other reader is tried.
        if (lines.empty())
            return stop(FileReadResult::wrongFile, 1, "the file is empty");
        if (kindCodeOf(lines[0]) != static_cast<int>(kind))
            return stop(FileReadResult::wrongKind, 1,
                        quotedLine(withoutBlanks(lines[0])) +
                            " is no kind code of a security file (1 option, 2 future, 3 bond)");
        if (static_cast<int>(lines.size()) < lineCount)
            return stop(FileReadResult::wrongFile, static_cast<int>(lines.size()) + 1,
                        "the file ends after " + std::to_string(lines.size()) + " lines; " + kindWithArticle(kind) +
                            " file has " + std::to_string(lineCount));
        numbers.assign(static_cast<std::size_t>(lineCount) + 1, 0.0);
        texts.assign(static_cast<std::size_t>(lineCount) + 1, {});
        for (int line = 4; line <= lineCount; ++line) {
            const std::string_view text = lines[static_cast<std::size_t>(line - 1)];
            texts[static_cast<std::size_t>(line)] = withoutBlanks(text);
            if (!readNumber(text, numbers[static_cast<std::size_t>(line)]))
                return stop(FileReadResult::wrongFile, line,
                            quotedLine(withoutBlanks(text)) + " is no finite decimal number");
        }
        const std::string written = windows1252ToUtf8(lines[1]);
        name = cleanedName(written);
        if (name != written)
            report.changed.push_back({2, "name", written, name, {}});
        report.result = FileReadResult::ok;
        return FileReadResult::ok;
    }
    double number(int line) const { return numbers[static_cast<std::size_t>(line)]; }
    std::string_view text(int line) const { return texts[static_cast<std::size_t>(line)]; }

    std::string name;

  private:
    std::vector<double> numbers;
    // Views into the bytes given to read, which have to stay alive as long as text() is used.
    std::vector<std::string_view> texts;
};

// The inputs of a kind's table by the line of the file they stand on (none on a line no input
// names). The kind's table is the same for every file, so this is made once per kind, and the
// reader, the writer and fileInputs read it.
template <typename Record>
const std::vector<const LimitedInput<Record>*>& inputsByLine(std::span<const LimitedInput<Record>> inputs) {
    static const std::vector<const LimitedInput<Record>*> byLine = [&] {
        std::vector<const LimitedInput<Record>*> lines;
        for (const LimitedInput<Record>& input : inputs)
            if (input.fileLine != 0) {
                const auto line = static_cast<std::size_t>(input.fileLine);
                lines.resize(std::max(lines.size(), line + 1));
                lines[line] = &input;
            }
        return lines;
    }();
    return byLine;
}

template <typename Record> std::vector<FileInput> linesOf(std::span<const LimitedInput<Record>> inputs) {
    std::vector<FileInput> lines;
    const auto& byLine = inputsByLine(inputs);
    for (std::size_t line = 0; line < byLine.size(); ++line)
        if (byLine[line])
            lines.push_back({static_cast<int>(line), byLine[line]->name});
    return lines;
}

// Reads the file into a copy of the record and puts the copy in place only when the whole file
// read. Each value is held to its input's limits, so that a file written elsewhere cannot put into
// a slot what no click could (an integer field truncated toward zero), except
// that a year long past is kept, so that an expired security stays expired.
template <typename Record>
FileReadResult readRecord(const std::string& bytes, SecurityKind kind, int lineCount,
                          std::span<const LimitedInput<Record>> limited, Record& into, FileReadReport& report) {
    report = {};
    ReadFile file;
    if (const FileReadResult result = file.read(bytes, kind, lineCount, report); result != FileReadResult::ok)
        return result;
    Record read = into;
    read.name = file.name;
    // The values in the order of their lines, as the report names them.
    for (const LimitedInput<Record>* kept : inputsByLine(limited)) {
        if (!kept)
            continue;
        const LimitedInput<Record>& input = *kept;
        const Limits limits = input.maturityYear ? acceptedYearLimits : input.limits;
        const double number = file.number(input.fileLine);
        const double clamped = limits.clamped(number);
        input.set(read, clamped);
        if (const double stored = input.get(read); stored != number)
            report.changed.push_back({input.fileLine, input.name, std::string(file.text(input.fileLine)),
                                      shortestText(stored), limits, clamped != number});
    }
    into = std::move(read);
    return FileReadResult::ok;
}

// How each line of a kind's file from line 4 on is written: a whole number or one with four
// decimals, right-aligned to its width. A line that no input of the kind's table names holds 0.
struct LineFormat {
    bool fixed;
    int width;
};
constexpr LineFormat optionLines[] = {
    {false, 6}, {false, 6}, {false, 6}, {false, 6}, {false, 6}, {false, 6}, {false, 6}, {false, 6},
    {true, 12}, {true, 12}, {true, 12}, {true, 12}, {true, 12}, {true, 12}, {true, 12}, {false, 10},
};
constexpr LineFormat futureLines[] = {
    {false, 6}, {false, 6}, {false, 6}, {false, 6}, {false, 6}, {false, 6}, {false, 6},
    {true, 13}, {true, 13}, {true, 13}, {true, 13}, {true, 13}, {false, 8}, {false, 8},
};
constexpr LineFormat bondLines[] = {
    {false, 6}, {false, 6}, {false, 6}, {false, 6}, {true, 12}, {true, 12}, {true, 12}, {true, 12}, {false, 0}, {false, 8},
};
constexpr int firstNumberLine = 4;
constexpr int optionLineCount = firstNumberLine - 1 + static_cast<int>(std::size(optionLines));
constexpr int futureLineCount = firstNumberLine - 1 + static_cast<int>(std::size(futureLines));
constexpr int bondLineCount = firstNumberLine - 1 + static_cast<int>(std::size(bondLines));

// The file of a record: the heading, then each line as its format says, with the value of the
// input its table keeps on it.
template <typename Record>
std::string fileText(SecurityKind kind, const Record& record, std::span<const LimitedInput<Record>> inputs,
                     std::span<const LineFormat> lines) {
    FileWriter file;
    file.heading(kind, record.name);
    const auto& byLine = inputsByLine(inputs);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t line = firstNumberLine + i;
        const double value = line < byLine.size() && byLine[line] ? byLine[line]->get(record) : 0;
        if (lines[i].fixed)
            file.fixed(value, lines[i].width);
        else
            file.integer(static_cast<long long>(value), lines[i].width);
    }
    return file.bytes;
}

} // namespace

std::string shortestText(double value) {
    // Written out as the fields write numbers ("100000", "0.001") where that stays short; a value of
    // more digits than a field holds keeps its exponent.
    char buffer[400];
    const auto plain = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (plain.ec == std::errc{} && plain.ptr - buffer <= 20)
        return std::string(buffer, plain.ptr);
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

const char* kindWithArticle(SecurityKind kind) {
    switch (kind) {
    case SecurityKind::option:
        return "an option";
    case SecurityKind::future:
        return "a future";
    case SecurityKind::bond:
        break;
    }
    return "a bond";
}

// Upper case is relied on by kindOfExtension, which folds a path's extension to upper case before
// comparing.
const char* fileExtension(SecurityKind kind) {
    switch (kind) {
    case SecurityKind::option:
        return ".OPT";
    case SecurityKind::future:
        return ".FUT";
    case SecurityKind::bond:
        break;
    }
    return ".BON";
}

const char* loadFilter(SecurityKind kind) {
    switch (kind) {
    case SecurityKind::option:
        return "*.opt";
    case SecurityKind::future:
        return "*.fut";
    case SecurityKind::bond:
        break;
    }
    return "*.bon";
}

std::string proposedFileName(const std::string& name, SecurityKind kind) {
    return paddedName(name) + fileExtension(kind);
}

std::string optionFileText(const OptionRecord& record) {
    return fileText(SecurityKind::option, record, OptionLimits::inputs(), optionLines);
}

std::string futureFileText(const FutureRecord& record) {
    return fileText(SecurityKind::future, record, FutureLimits::inputs(), futureLines);
}

std::string bondFileText(const BondRecord& record) {
    return fileText(SecurityKind::bond, record, BondLimits::inputs(), bondLines);
}

std::span<const FileInput> fileInputs(SecurityKind kind) {
    static const std::vector<FileInput> option = linesOf(OptionLimits::inputs());
    static const std::vector<FileInput> future = linesOf(FutureLimits::inputs());
    static const std::vector<FileInput> bond = linesOf(BondLimits::inputs());
    switch (kind) {
    case SecurityKind::option:
        return option;
    case SecurityKind::future:
        return future;
    case SecurityKind::bond:
        break;
    }
    return bond;
}

// This and the next two tie a kind to its line count and limits. When the result is not ok, the
// record is left as it was and the report names the line.
FileReadResult readOptionFile(const std::string& bytes, OptionRecord& into, FileReadReport& report) {
    return readRecord(bytes, SecurityKind::option, optionLineCount, OptionLimits::inputs(), into, report);
}
FileReadResult readFutureFile(const std::string& bytes, FutureRecord& into, FileReadReport& report) {
    return readRecord(bytes, SecurityKind::future, futureLineCount, FutureLimits::inputs(), into, report);
}
FileReadResult readBondFile(const std::string& bytes, BondRecord& into, FileReadReport& report) {
    return readRecord(bytes, SecurityKind::bond, bondLineCount, BondLimits::inputs(), into, report);
}

// For callers that need just the result: changes made to fit the limits go unnoticed here, since
// the report is dropped.
FileReadResult readOptionFile(const std::string& bytes, OptionRecord& into) {
    FileReadReport report;
    return readOptionFile(bytes, into, report);
}
FileReadResult readFutureFile(const std::string& bytes, FutureRecord& into) {
    FileReadReport report;
    return readFutureFile(bytes, into, report);
}
FileReadResult readBondFile(const std::string& bytes, BondRecord& into) {
    FileReadReport report;
    return readBondFile(bytes, into, report);
}

} // namespace tarvolix
