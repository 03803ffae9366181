#pragma once

#include "base/DateArithmetic.h"
#include "model/files/SecurityFile.h"
#include "model/report/ReportWriter.h"
#include "texts/TextCatalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolix {

// What the program was asked to do by its arguments. Without arguments it opens its window, and
// with one security file alone the window opens that file; the other commands work on saved
// security files without one.
enum class CommandKind { window, help, version, value, print, newFile, set, check, combine };

// A leg of `combine`: a security file and how many of it are held (negative: sold).
struct CombinationLegFile {
    std::string file;
    double count = 0;
};

// An input given by its name: `new`'s "--strike 110", `set`'s "strike=110".
struct NamedInput {
    std::string name;
    std::string value;
};

struct CommandLine {
    CommandKind kind = CommandKind::window;
    std::vector<std::string> files;
    std::optional<Today> today; // --today; the computer's date when not given
    ReportFormat format = ReportFormat::text;
    ReportStyle style;
    int language = englishLanguage;
    bool table = false;
    FutureComputation futures = FutureComputation::fairPrice;
    std::string pdfPath;
    std::string outDir;   // print --out-dir: one PDF per file in it
    WhatIfRequest whatIf; // --volatility and the other what-if inputs
    // new and set.
    std::optional<SecurityKind> newKind;
    std::string newName;
    std::vector<NamedInput> inputs;
    std::string output; // -o FILE
    bool force = false;
    // combine.
    std::optional<double> shares;
    std::vector<CombinationLegFile> options;
    std::optional<CombinationLegFile> future;
    std::optional<CombinationLegFile> bond;
    std::optional<double> account;
    bool actual = false; // --mode actual; Final otherwise
};

// The exit codes besides 0: a file that could not be valued, printed, written or checked, and
// arguments that make no command (an unknown option, an impossible date, a missing file name, a
// value outside its field's limits).
inline constexpr int exitFailed = 1;
inline constexpr int exitUsage = 2;

// The command, or the message why the arguments make none.
struct ParsedCommandLine {
    std::optional<CommandLine> command;
    std::string error;
};

// Reads the arguments after the program's name. Options may stand before, between or after the
// files, as "--format csv" or "--format=csv"; "--" ends the options. The options given are kept
// in style.options as "--name=value", for the json records.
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

// A number as the command line takes it: a finite decimal number and nothing else ("+" allowed).
std::optional<double> numberValue(std::string_view text);

// Limits for a message: "from 1 to 9999", or "from 1 up" without an upper limit.
std::string limitsText(Limits limits);

std::string helpText();
std::string versionText();

} // namespace tarvolix
