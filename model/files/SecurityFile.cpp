#include "model/files/SecurityFile.h"

#include "base/DateArithmetic.h"
#include "base/Text.h"
#include "model/bond/BondLimits.h"
#include "model/files/SecurityName.h"
#include "model/future/FutureLimits.h"
#include "model/warrant/OptionLimits.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace tarvolix {

namespace {

// A value read from a file is clamped to its input's limits, so that a file written elsewhere
// cannot put into a slot what no click could.
template <typename Integer> Integer clampedInteger(double value, Limits limits) {
    return static_cast<Integer>(std::trunc(limits.clamped(value)));
}

// --- Writing ---

std::string rightAligned(std::string text, int width) {
    const auto length = static_cast<int>(text.size());
    return length >= width ? text : std::string(static_cast<std::size_t>(width - length), ' ') + text;
}

std::string integerText(long long value, int width) {
    return rightAligned(std::to_string(value), width);
}

// Four decimals, rounded, with "." whatever the locale of the process. A value that rounds to
// zero is written without its "-".
std::string fixedText(double value, int width) {
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    std::string text(buffer, result.ptr);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return rightAligned(text, width);
}

class FileWriter {
  public:
    void line(std::string_view text) {
        bytes += text;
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
    const char* end = nullptr;
};
LeadingNumber leadingNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+' && (text.size() < 2 || text[1] != '-'))
        text.remove_prefix(1);
    LeadingNumber number;
    if (text.empty())
        return number;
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
    if (!number.found || number.end != line.data() + line.size() || !std::isfinite(number.value))
        return false;
    value = number.value;
    return true;
}

// The kind code of the first line: the number it starts with truncated, 0 when it starts with
// none, so that any other file reads as one of the wrong kind.
int kindCodeOf(std::string_view line) {
    const LeadingNumber number = leadingNumber(line);
    if (!number.found || !(std::fabs(number.value) < 1000))
        return 0;
    return static_cast<int>(std::trunc(number.value));
}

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

// A file of one kind as read: the name of line 2 and the numbers of lines 4 on (every line
// from 4 on is a number in each kind).
class ReadFile {
  public:
    FileReadResult read(std::string_view bytes, SecurityKind kind, int lineCount) {
        const std::vector<std::string_view> lines = linesOf(bytes);
        if (lines.empty())
            return FileReadResult::wrongFile;
        if (kindCodeOf(lines[0]) != static_cast<int>(kind))
            return FileReadResult::wrongKind;
        if (static_cast<int>(lines.size()) < lineCount)
            return FileReadResult::wrongFile;
        numbers.assign(static_cast<std::size_t>(lineCount) + 1, 0.0);
        for (int line = 4; line <= lineCount; ++line)
            if (!readNumber(lines[static_cast<std::size_t>(line - 1)],
                            numbers[static_cast<std::size_t>(line)]))
                return FileReadResult::wrongFile;
        name = cleanedName(windows1252ToUtf8(lines[1]));
        return FileReadResult::ok;
    }
    double number(int line) const { return numbers[static_cast<std::size_t>(line)]; }

    std::string name;

  private:
    std::vector<double> numbers;
};

constexpr int optionLineCount = 19;
constexpr int futureLineCount = 17;
constexpr int bondLineCount = 13;

} // namespace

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
    FileWriter file;
    file.heading(SecurityKind::option, record.name);
    file.integer(record.dividend, 6);
    file.integer(record.optionType, 6);
    file.integer(record.maturityDay, 6);
    file.integer(record.maturityMonth, 6);
    file.integer(record.maturityYear, 6);
    file.integer(record.fixedExpenses, 6);
    file.integer(record.minimumExpenses, 6);
    file.integer(0, 6);
    file.fixed(record.interestRate, 12);
    file.fixed(record.underlyingPrice, 12);
    file.fixed(record.warrantPrice, 12);
    file.fixed(record.strike, 12);
    file.fixed(record.expensePercent, 12);
    file.fixed(0, 12);
    file.fixed(record.ratio, 12);
    file.integer(0, 10);
    return file.bytes;
}

std::string futureFileText(const FutureRecord& record) {
    FileWriter file;
    file.heading(SecurityKind::future, record.name);
    file.integer(record.premiumDiscountPercent, 6);
    file.integer(record.maturityDay, 6);
    file.integer(record.maturityMonth, 6);
    file.integer(record.maturityYear, 6);
    file.integer(record.expenseFixed, 6);
    file.integer(record.expenseMinimum, 6);
    file.integer(0, 6);
    file.fixed(record.interestRate, 13);
    file.fixed(record.spotPrice, 13);
    file.fixed(record.futurePrice, 13);
    file.fixed(record.expensePercent, 13);
    file.fixed(0, 13);
    file.integer(0, 8);
    file.integer(0, 8);
    return file.bytes;
}

std::string bondFileText(const BondRecord& record) {
    FileWriter file;
    file.heading(SecurityKind::bond, record.name);
    file.integer(record.maturityDay, 6);
    file.integer(record.maturityMonth, 6);
    file.integer(record.maturityYear, 6);
    file.integer(record.computeMode, 6);
    file.fixed(record.couponPerYear, 12);
    file.fixed(record.redemption, 12);
    file.fixed(record.marketRate, 12);
    file.fixed(record.bondPrice, 12);
    file.line("0");
    file.integer(0, 8);
    return file.bytes;
}

// A maturity date from three lines of the file, from `firstLine` on: day, month and year. A year
// long past is kept, so that an expired security stays expired.
template <typename Record> void readMaturity(const ReadFile& file, int firstLine, Record& read) {
    read.maturityDay = clampedInteger<int16_t>(file.number(firstLine), maturityDayLimits);
    read.maturityMonth = clampedInteger<int16_t>(file.number(firstLine + 1), maturityMonthLimits);
    read.maturityYear = clampedInteger<int16_t>(file.number(firstLine + 2), acceptedYearLimits);
}

FileReadResult readOptionFile(const std::string& bytes, OptionRecord& into) {
    ReadFile file;
    if (const FileReadResult result = file.read(bytes, SecurityKind::option, optionLineCount);
        result != FileReadResult::ok)
        return result;
    OptionRecord read = into;
    read.name = file.name;
    read.dividend = clampedInteger<int32_t>(file.number(4), OptionLimits::dividend);
    read.optionType = clampedInteger<uint8_t>(file.number(5), OptionLimits::optionType);
    readMaturity(file, 6, read);
    read.fixedExpenses = clampedInteger<int16_t>(file.number(9), OptionLimits::fixedExpenses);
    read.minimumExpenses = clampedInteger<int16_t>(file.number(10), OptionLimits::minimumExpenses);
    read.interestRate = OptionLimits::interestRate.clamped(file.number(12));
    read.underlyingPrice = OptionLimits::underlyingPrice.clamped(file.number(13));
    read.warrantPrice = OptionLimits::warrantPrice.clamped(file.number(14));
    read.strike = OptionLimits::strike.clamped(file.number(15));
    read.expensePercent = OptionLimits::expensePercent.clamped(file.number(16));
    read.ratio = OptionLimits::ratio.clamped(file.number(18));
    into = std::move(read);
    return FileReadResult::ok;
}

FileReadResult readFutureFile(const std::string& bytes, FutureRecord& into) {
    ReadFile file;
    if (const FileReadResult result = file.read(bytes, SecurityKind::future, futureLineCount);
        result != FileReadResult::ok)
        return result;
    FutureRecord read = into;
    read.name = file.name;
    read.premiumDiscountPercent =
        clampedInteger<int16_t>(file.number(4), FutureLimits::premiumDiscountPercent);
    readMaturity(file, 5, read);
    read.expenseFixed = clampedInteger<int16_t>(file.number(8), FutureLimits::expenseFixed);
    read.expenseMinimum = clampedInteger<int16_t>(file.number(9), FutureLimits::expenseMinimum);
    read.interestRate = FutureLimits::interestRate.clamped(file.number(11));
    read.spotPrice = FutureLimits::spotPrice.clamped(file.number(12));
    read.futurePrice = FutureLimits::futurePrice.clamped(file.number(13));
    read.expensePercent = FutureLimits::expensePercent.clamped(file.number(14));
    into = std::move(read);
    return FileReadResult::ok;
}

FileReadResult readBondFile(const std::string& bytes, BondRecord& into) {
    ReadFile file;
    if (const FileReadResult result = file.read(bytes, SecurityKind::bond, bondLineCount);
        result != FileReadResult::ok)
        return result;
    BondRecord read = into;
    read.name = file.name;
    readMaturity(file, 4, read);
    read.computeMode = clampedInteger<uint8_t>(file.number(7), BondLimits::computeMode);
    read.couponPerYear = BondLimits::couponPerYear.clamped(file.number(8));
    read.redemption = BondLimits::redemption.clamped(file.number(9));
    read.marketRate = BondLimits::marketRate.clamped(file.number(10));
    read.bondPrice = BondLimits::bondPrice.clamped(file.number(11));
    into = std::move(read);
    return FileReadResult::ok;
}

} // namespace tarvolix
