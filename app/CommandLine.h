#pragma once

#include "base/DateArithmetic.h"
#include "model/report/ReportWriter.h"
#include "texts/TextCatalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolix {

// What the program was asked to do by its arguments. Without arguments it opens its window, and
// with one security file alone the window opens that file; `value` and `print` work on saved
// security files without one.
enum class CommandKind { window, help, version, value, print };

struct CommandLine {
    CommandKind kind = CommandKind::window;
    std::vector<std::string> files;
    std::optional<Today> today; // --today; the computer's date when not given
    ReportFormat format = ReportFormat::text;
    int language = englishLanguage;
    bool table = false;
    FutureComputation futures = FutureComputation::fairPrice;
    std::string pdfPath;
};

// The exit codes besides 0: a file that could not be valued or printed, and arguments that make
// no command (an unknown option, an impossible date, a missing file name).
inline constexpr int exitFailed = 1;
inline constexpr int exitUsage = 2;

// The command, or the message why the arguments make none.
struct ParsedCommandLine {
    std::optional<CommandLine> command;
    std::string error;
};

// Reads the arguments after the program's name. Options may stand before, between or after the
// files, as "--format csv" or "--format=csv"; "--" ends the options.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// A date written YYYY-MM-DD that may be today (isPossibleToday: it exists in the calendar, with a
// year from 1900 to the last maturity year); nothing otherwise.
std::optional<Today> parseIsoDate(std::string_view text);

// Today's date by the computer's clock.
Today computerToday();

// The day `value` and `print` value on: --today, or the computer's date when its year is one that
// --today accepts; otherwise nothing and the message why.
struct DayToValue {
    std::optional<Today> today;
    std::string error;
};
DayToValue valuationDay(const CommandLine& command, const Today& clock);

std::string helpText();
std::string versionText();

} // namespace tarvolix
