#include "cli/CommandLine.h"

#include "base/Version.h"
#include "base/ClockOffset.h"
#include "model/combination/CombinationLimits.h"
#include "model/future/FutureLimits.h"
#include "model/warrant/OptionLimits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace tarvolix {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A whole number of exactly `digits` digits.
std::optional<int> digitsValue(std::string_view text, std::size_t digits) {
    if (text.size() != digits)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> numberValue(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

using Kinds = std::initializer_list<CommandKind>;

// The options of the commands: whether each takes a value and which commands take it.
struct OptionRule {
    std::string_view name;
    bool takesValue;
    Kinds commands;
};
constexpr CommandKind valueCmd = CommandKind::value;
constexpr CommandKind printCmd = CommandKind::print;
constexpr CommandKind newCmd = CommandKind::newFile;
constexpr CommandKind setCmd = CommandKind::set;
constexpr CommandKind checkCmd = CommandKind::check;
constexpr CommandKind combineCmd = CommandKind::combine;

const OptionRule* optionRule(std::string_view name, CommandKind kind) {
    static const OptionRule rules[] = {
        {"--today", true, {valueCmd, printCmd, newCmd, setCmd, checkCmd, combineCmd}},
        {"--language", true, {valueCmd, printCmd, combineCmd}},
        {"--implied-rate", false, {valueCmd, printCmd, combineCmd}},
        {"--format", true, {valueCmd, combineCmd}},
        {"--csv-style", true, {valueCmd, combineCmd}},
        {"--table", false, {valueCmd, combineCmd}},
        {"--pdf", true, {printCmd, combineCmd}},
        {"--out-dir", true, {printCmd}},
        {"--volatility", true, {valueCmd, printCmd, combineCmd}},
        {"--rate", true, {valueCmd, printCmd, combineCmd}},
        {"--shorten-weeks", true, {valueCmd, printCmd, combineCmd}},
        {"--shorten-months", true, {valueCmd, printCmd}},
        {"--expected-rate", true, {valueCmd, printCmd}},
        {"-o", true, {newCmd, setCmd}},
        {"--output", true, {newCmd, setCmd}},
        {"--force", false, {newCmd, setCmd}},
        {"--shares", true, {combineCmd}},
        {"--option", true, {combineCmd}},
        {"--future", true, {combineCmd}},
        {"--bond", true, {combineCmd}},
        {"--account", true, {combineCmd}},
        {"--mode", true, {combineCmd}},
        {"--underlying-price", true, {combineCmd}},
        {"--dividend", true, {combineCmd}},
    };
    for (const OptionRule& rule : rules)
        if (rule.name == name)
            for (CommandKind command : rule.commands)
                if (command == kind)
                    return &rule;
    return nullptr;
}

const char* commandWord(CommandKind kind) {
    switch (kind) {
    case CommandKind::print:
        return "print";
    case CommandKind::newFile:
        return "new";
    case CommandKind::set:
        return "set";
    case CommandKind::check:
        return "check";
    case CommandKind::combine:
        return "combine";
    default:
        return "value";
    }
}

// Reads the options and files after the command word.
class Parser {
  public:
    Parser(CommandKind kind, const std::vector<std::string>& arguments) : arguments(arguments) {
        command.kind = kind;
    }

    ParsedCommandLine parse() {
        bool optionsEnded = false;
        for (next = 1; next < arguments.size(); ++next) {
            const std::string& argument = arguments[next];
            if (optionsEnded || argument == "-" || !startsWith(argument, "-")) {
                command.files.push_back(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (!option(argument)) {
                return {std::nullopt, error};
            }
        }
        if (!finish())
            return {std::nullopt, error};
        return {command, {}};
    }

  private:
    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }

    // The value of an option that takes one: after "=", or the next argument.
    std::optional<std::string> valueOf(std::string_view name, std::string_view argument) {
        if (argument.size() > name.size())
            return std::string(argument.substr(name.size() + 1));
        if (next + 1 >= arguments.size()) {
            fail("option " + std::string(name) + " needs a value");
            return std::nullopt;
        }
        return arguments[++next];
    }

    // The option's name as written, without its "=value".
    static std::string_view nameOf(std::string_view argument) {
        return argument.substr(0, argument.find('='));
    }

    // A number of the option held to the limits (times `scale`, for a rate kept as a fraction);
    // `whole` for a field that holds whole numbers.
    std::optional<double> limitedNumber(std::string_view name, const std::string& value, Limits limits,
                                        double scale = 1, bool whole = false) {
        const std::optional<double> number = numberValue(value);
        if (!number) {
            fail(std::string(name) + ": \"" + value + "\" is not a number");
            return std::nullopt;
        }
        const Limits shown{limits.low * scale, limits.high * scale};
        if (*number < shown.low || *number > shown.high) {
            fail(std::string(name) + ": " + value + " is outside its limits " + limitsText(shown));
            return std::nullopt;
        }
        if (whole && *number != std::trunc(*number)) {
            fail(std::string(name) + ": " + value + " is not a whole number");
            return std::nullopt;
        }
        return number;
    }

    // "FILE:COUNT" of a combination's leg.
    std::optional<CombinationLegFile> leg(std::string_view name, const std::string& value, Limits limits) {
        const std::size_t colon = value.rfind(':');
        if (colon == std::string::npos || colon == 0) {
            fail(std::string(name) + ": \"" + value + "\" is not FILE:COUNT");
            return std::nullopt;
        }
        const std::optional<double> count = limitedNumber(name, value.substr(colon + 1), limits, 1, true);
        if (!count)
            return std::nullopt;
        return CombinationLegFile{value.substr(0, colon), *count};
    }

    bool option(std::string_view argument) {
        const std::string_view name = nameOf(argument);
        const OptionRule* rule = optionRule(name, command.kind);
        // Every other option of `new` names an input of the security.
        const bool input = !rule && command.kind == CommandKind::newFile && startsWith(name, "--") && name.size() > 2;
        if (rule && !rule->takesValue) {
            if (name != argument)
                return fail("unknown option " + std::string(argument));
            command.style.options.emplace_back(name);
            if (name == "--table")
                command.table = true;
            else if (name == "--force")
                command.force = true;
            else
                command.futures = FutureComputation::impliedRate;
            return true;
        }
        if (!rule && !input)
            return fail("unknown option " + std::string(argument));
        const std::optional<std::string> value = valueOf(name, argument);
        if (!value)
            return false;
        command.style.options.push_back(std::string(name) + "=" + *value);
        if (input) {
            command.inputs.push_back({std::string(name.substr(2)), *value});
            return true;
        }
        const bool combine = command.kind == CommandKind::combine;
        if (name == "--today") {
            command.today = parseIsoDate(*value);
            if (!command.today)
                return fail("--today: \"" + *value + "\" is no date of the calendar from " +
                            std::to_string(firstAcceptedYear) + " to " + std::to_string(lastMaturityYear) +
                            " written YYYY-MM-DD");
        } else if (name == "--language") {
            if (*value == "en")
                command.language = englishLanguage;
            else if (*value == "de")
                command.language = germanLanguage;
            else
                return fail("--language: \"" + *value + "\" is neither en nor de");
        } else if (name == "--format") {
            if (*value == "text")
                command.format = ReportFormat::text;
            else if (*value == "csv")
                command.format = ReportFormat::csv;
            else if (*value == "json")
                command.format = ReportFormat::json;
            else if (*value == "jsonl")
                command.format = ReportFormat::jsonl;
            else
                return fail("--format: \"" + *value + "\" is none of text, csv, json and jsonl");
        } else if (name == "--csv-style") {
            if (*value != "en" && *value != "de")
                return fail("--csv-style: \"" + *value + "\" is neither en nor de");
            command.style.germanCsv = *value == "de";
        } else if (name == "--pdf") {
            if (value->empty())
                return fail("--pdf needs a file name");
            command.pdfPath = *value;
        } else if (name == "--out-dir") {
            if (value->empty())
                return fail("--out-dir needs a folder");
            command.outDir = *value;
        } else if (name == "-o" || name == "--output") {
            if (value->empty())
                return fail(std::string(name) + " needs a file name");
            command.output = *value;
        } else if (name == "--volatility") {
            command.whatIf.volatility =
                limitedNumber(name, *value,
                              combine ? CombinationLimits::whatIfVolatilityChange : OptionLimits::whatIfVolatility,
                              1, true);
            return command.whatIf.volatility.has_value();
        } else if (name == "--rate") {
            command.whatIf.rate = limitedNumber(
                name, *value, combine ? CombinationLimits::whatIfRateChange : OptionLimits::whatIfInterestRate);
            return command.whatIf.rate.has_value();
        } else if (name == "--expected-rate") {
            command.whatIf.expectedRate = limitedNumber(name, *value, FutureLimits::whatIfRate, 100);
            return command.whatIf.expectedRate.has_value();
        } else if (name == "--shorten-weeks") {
            command.whatIf.weeks = limitedNumber(name, *value, shorteningLimits, 1, true);
            return command.whatIf.weeks.has_value();
        } else if (name == "--shorten-months") {
            command.whatIf.months = limitedNumber(name, *value, shorteningLimits, 1, true);
            return command.whatIf.months.has_value();
        } else if (name == "--shares") {
            command.shares = limitedNumber(name, *value, CombinationLimits::shareCount, 1, true);
            return command.shares.has_value();
        } else if (name == "--account") {
            command.account = limitedNumber(name, *value, CombinationLimits::accountAmount, 1, true);
            return command.account.has_value();
        } else if (name == "--option") {
            if (command.options.size() == 3)
                return fail("--option: a combination holds three options at most");
            const std::optional<CombinationLegFile> option = leg(name, *value, CombinationLimits::optionCount);
            if (!option)
                return false;
            command.options.push_back(*option);
        } else if (name == "--future") {
            command.future = leg(name, *value, CombinationLimits::futureCount);
            return command.future.has_value();
        } else if (name == "--bond") {
            command.bond = leg(name, *value, CombinationLimits::bondCount);
            return command.bond.has_value();
        } else if (name == "--underlying-price" || name == "--dividend") {
            // The shares' price and dividend are option slot 0's, as on the combination screen.
            command.inputs.push_back({std::string(name.substr(2)), *value});
        } else if (name == "--mode") {
            if (*value != "final" && *value != "actual")
                return fail("--mode: \"" + *value + "\" is neither final nor actual");
            command.actual = *value == "actual";
        }
        return true;
    }

    bool finish() {
        const std::string word = commandWord(command.kind);
        switch (command.kind) {
        case CommandKind::newFile:
            return finishNew();
        case CommandKind::set:
            if (command.files.empty())
                return fail("set: no security file given");
            for (std::size_t i = 1; i < command.files.size(); ++i) {
                const std::string& assignment = command.files[i];
                const std::size_t equals = assignment.find('=');
                if (equals == std::string::npos || equals == 0)
                    return fail("set: \"" + assignment + "\" is not FIELD=VALUE");
                command.inputs.push_back({assignment.substr(0, equals), assignment.substr(equals + 1)});
            }
            if (command.inputs.empty())
                return fail("set: no FIELD=VALUE given");
            command.files.resize(1);
            return true;
        case CommandKind::combine:
            if (!command.inputs.empty() && !command.options.empty())
                return fail(command.inputs.front().name == "dividend"
                                ? "combine: --dividend is the first option's; give it in its file"
                                : "combine: --underlying-price is the first option's; give it in its file");
            if (!command.files.empty())
                return fail("combine: the legs are given with --option, --future and --bond, not as \"" +
                            command.files.front() + "\"");
            return true;
        case CommandKind::print:
            if (command.files.empty())
                return fail("print: no security file given");
            if (command.pdfPath.empty() == command.outDir.empty())
                return fail(command.pdfPath.empty() ? "print: --pdf OUT.pdf or --out-dir DIR is missing"
                                                    : "print: --pdf and --out-dir exclude each other");
            return true;
        default:
            if (command.files.empty())
                return fail(word + ": no security file given");
            return true;
        }
    }

    bool finishNew() {
        if (command.files.empty())
            return fail("new: the kind (option, future or bond) is missing");
        const std::string& kind = command.files.front();
        if (kind == "option")
            command.newKind = SecurityKind::option;
        else if (kind == "future")
            command.newKind = SecurityKind::future;
        else if (kind == "bond")
            command.newKind = SecurityKind::bond;
        else
            return fail("new: \"" + kind + "\" is none of option, future and bond");
        if (command.files.size() < 2)
            return fail("new: the NAME of the security is missing");
        if (command.files.size() > 2)
            return fail("new: one NAME, not \"" + command.files[2] + "\"");
        command.newName = command.files[1];
        command.files.clear();
        return true;
    }

    const std::vector<std::string>& arguments;
    std::size_t next = 1;
    CommandLine command;
    std::string error;
};

} // namespace

std::string limitsText(Limits limits) {
    if (limits.high >= noUpperLimit / 10)
        return "from " + shortestText(limits.low) + " up";
    return "from " + shortestText(limits.low) + " to " + shortestText(limits.high);
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return {CommandLine{}, {}};
    // GNU programs answer --help and --version wherever they stand among the options.
    for (const std::string& argument : arguments) {
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "--version") {
            CommandLine answer;
            answer.kind = argument == "--help" ? CommandKind::help : CommandKind::version;
            return {answer, {}};
        }
    }
    const std::string& word = arguments.front();
    for (CommandKind kind : {CommandKind::value, CommandKind::print, CommandKind::newFile, CommandKind::set,
                             CommandKind::check, CommandKind::combine})
        if (word == commandWord(kind))
            return Parser(kind, arguments).parse();
    if (startsWith(word, "-"))
        return {std::nullopt, "unknown option " + word};
    // A file manager opens a security with its path alone: the window starts with it. A word with
    // neither a folder nor an extension, as "vaule", is a mistyped command, not a security file.
    if (arguments.size() == 1 && word.find_first_of("./") != std::string::npos) {
        CommandLine open;
        open.files.push_back(word);
        return {open, {}};
    }
    return {std::nullopt, "unknown command \"" + word + "\""};
}

std::optional<Today> parseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> year = digitsValue(text.substr(0, 4), 4);
    const std::optional<int> month = digitsValue(text.substr(5, 2), 2);
    const std::optional<int> day = digitsValue(text.substr(8, 2), 2);
    if (!year || !month || !day || !isPossibleToday(*day, *month, *year))
        return std::nullopt;
    return makeToday(*day, *month, *year);
}

Today computerToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return makeToday(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

DayToValue valuationDay(const CommandLine& command, const Today& clock) {
    if (command.today)
        return {command.today, {}};
    if (clock.todayYear >= firstAcceptedYear && clock.todayYear <= lastMaturityYear)
        return {clock, {}};
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", clock.todayYear, clock.todayMonth, clock.todayDay);
    return {std::nullopt, "the computer's date " + std::string(date) + " is not from " +
                              std::to_string(firstAcceptedYear) + " to " + std::to_string(lastMaturityYear) +
                              "; give the date with --today YYYY-MM-DD"};
}

std::string helpText() {
    return "Usage: tarvolix [FILE]\n"
           "  or:  tarvolix value FILE... [--today YYYY-MM-DD] [--format FORMAT]\n"
           "                [--csv-style en|de] [--language en|de] [--table]\n"
           "                [--implied-rate] [WHAT-IF...]\n"
           "  or:  tarvolix print FILE... (--pdf OUT.pdf | --out-dir DIR)\n"
           "                [--today YYYY-MM-DD] [--language en|de] [--implied-rate]\n"
           "                [WHAT-IF...]\n"
           "  or:  tarvolix new option|future|bond NAME [--INPUT VALUE...] [-o FILE]\n"
           "                [--force] [--today YYYY-MM-DD]\n"
           "  or:  tarvolix set FILE INPUT=VALUE... [-o FILE] [--force]\n"
           "                [--today YYYY-MM-DD]\n"
           "  or:  tarvolix check FILE... [--today YYYY-MM-DD]\n"
           "  or:  tarvolix combine [--shares N] [--underlying-price PRICE] [--dividend D]\n"
           "                [--option FILE:COUNT]...\n"
           "                [--future FILE:COUNT] [--bond FILE:COUNT] [--account AMOUNT]\n"
           "                [--mode final|actual] [--volatility POINTS] [--rate POINTS]\n"
           "                [--shorten-weeks N] [--table] [--format FORMAT]\n"
           "                [--csv-style en|de] [--language en|de] [--pdf OUT.pdf]\n"
           "Without arguments Tarvolix 1 opens its window; with a security file it opens\n"
           "the window with that file loaded on its screen.\n"
           "\n"
           "value    reads each security file (.OPT, .FUT, .BON; the kind from its first\n"
           "         line), values it as GO on its screen does and writes one record per\n"
           "         file: its inputs and its results.\n"
           "print    writes the detailed printed page of each security into one PDF file, a\n"
           "         page per file, or one PDF per file into a folder.\n"
           "new      writes a security file with a new slot's start values and the inputs\n"
           "         given, through the same safe save as SAVE.\n"
           "set      changes inputs of a security file in place.\n"
           "check    says for each file \"ok\", or the line and what is wrong on it, the\n"
           "         values a load would hold to their limits, and whether the security\n"
           "         has expired.\n"
           "combine  values the combination of shares, up to three options, a future, a bond\n"
           "         and an account as its screen's GO does, or prints its page with --pdf.\n"
           "A FILE of \"-\" is the standard input; \"--pdf -\" writes to the standard output.\n"
           "\n"
           "  --today YYYY-MM-DD   the date to value on (default: the computer's date)\n"
           "  --format FORMAT      text (default), csv with a header line, json, or jsonl\n"
           "                       (one json record a line, written as it is valued)\n"
           "  --csv-style STYLE    en (default) or de: \";\" between the fields and decimal\n"
           "                       commas, for a spreadsheet that reads \",\" as the\n"
           "                       decimal mark\n"
           "  --language LANGUAGE  en (default) or de: the labels, the page and the\n"
           "                       file reader's messages\n"
           "  --table              add the 21 rows of the table sheet as it opens (combine:\n"
           "                       the 14 rows of the profit table)\n"
           "  --implied-rate       value futures for the implied interest rate from their\n"
           "                       future price instead of the fair price\n"
           "  --pdf OUT.pdf        the PDF file to write; an old one is replaced only once\n"
           "                       the new pages are complete\n"
           "  --out-dir DIR        print: one PDF per file into DIR, named after the file\n"
           "\n"
           "What-if inputs (value and print; the what-if GO of each file's screen follows\n"
           "its GO; an input applies to the kinds whose screen has it):\n"
           "  --volatility PCT     options: the expected volatility in whole per cent\n"
           "  --rate PCT           options: the expected interest rate in per cent\n"
           "  --expected-rate PCT  futures: the expected rate in per cent\n"
           "  --shorten-weeks N    options and futures: the life shortened by N weeks\n"
           "  --shorten-months N   bonds: the life shortened by N months\n"
           "With combine, in --mode actual, --volatility and --rate are changes in\n"
           "percentage points and --shorten-weeks the shortening of every leg.\n"
           "\n"
           "new and set:\n"
           "  --INPUT VALUE        an input of the file, named after its field with \"-\"\n"
           "                       between the words (--strike, --underlying-price,\n"
           "                       --warrant-price, --ratio, --dividend, --interest-rate,\n"
           "                       --option-type call|american-put|european-put,\n"
           "                       --expense-percent, --fixed-expenses, --minimum-expenses;\n"
           "                       --spot-price, --future-price, --premium-discount-percent,\n"
           "                       --expense-fixed, --expense-minimum; --redemption,\n"
           "                       --coupon-per-year, --market-rate, --bond-price,\n"
           "                       --compute-mode fair-value|yield; --maturity YYYY-MM-DD,\n"
           "                       --maturity-day, --maturity-month, --maturity-year), in\n"
           "                       the units and steps of its field and within its limits;\n"
           "                       set takes the same names as INPUT=VALUE, and name=NAME\n"
           "  -o, --output FILE    the file to write (new: the name SAVE proposes)\n"
           "  --force              replace a file that exists already\n"
           "\n"
           "combine:\n"
           "  --shares N           the number of shares of the underlying\n"
           "  --underlying-price PRICE, --dividend D\n"
           "                       the underlying's price and dividend without options\n"
           "                       (with options, the first option's file gives them)\n"
           "  --option FILE:COUNT  an option leg, up to three; a negative count is sold\n"
           "  --future FILE:COUNT  the future leg (Actual only)\n"
           "  --bond FILE:COUNT    the bond leg (Actual only)\n"
           "  --account AMOUNT     the cash account, negative for a loan (Actual only)\n"
           "  --mode MODE          final (default: at maturity) or actual (today)\n"
           "\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "\n"
           "Exit status: 0 when every file was valued, printed, written or loads unchanged,\n"
           "1 when a file could not be, 2 for arguments that make no command or an input\n"
           "outside its field's limits. Nothing is written when a command fails.\n";
}

std::string versionText() {
    return std::string("tarvolix (Tarvolix 1) ") + programVersion + "\n";
}

} // namespace tarvolix
