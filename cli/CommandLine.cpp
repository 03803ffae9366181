/*
 * Turns the program's arguments into a CommandLine, or into one message saying why they make no
 * command. parseCommandLine settles the cases that need no command word and hands the rest to
 * Parser, which walks the arguments once, lets the option table's functions fill the command and
 * judges it as a whole after the last argument. A refusal travels up as false or an empty optional
 * while its text waits in Parser's error. The date, clock and number helpers stand beside it, with
 * the help text, whose list of options is built from that same table.
 */
#include "cli/CommandLine.h"

#include "cli/CommandOptions.h"

#include "base/Version.h"
#include "base/ClockOffset.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace tarvolix {

namespace {

// substr stops at the end of the text, so a text shorter than the prefix compares unequal instead
// of being read past its end.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A whole number of exactly `digits` digits.
std::optional<int> digitsValue(std::string_view text, std::size_t digits) {
    if (text.size() != digits)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character it cannot use: "1a" gives 1 with
    // `end` before the text's end. Comparing `end` is what refuses such a text.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> numberValue(std::string_view text) {
    // from_chars takes a leading minus but no plus, so the plus is cut off here: "+5" gives 5.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested after the plus is gone, so "+" alone counts as empty. from_chars also reads "inf" and
    // "nan" as numbers; isfinite refuses them, so a caller can compare the result with limits
    // without a NaN slipping through.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

// Reads the options and files after the command word.
class Parser {
  public:
    // Keeps a reference to the arguments, so they must outlive the parser. The kind is set before
    // parse() because option() looks names up for this command only.
    Parser(CommandKind kind, const std::vector<std::string>& arguments) : arguments(arguments) {
        command.kind = kind;
    }

    ParsedCommandLine parse() {
        bool optionsEnded = false;
        // Starts behind the command word. valueOf moves `next` on as well when it takes an
        // argument as a value, so that argument is not read again as a file or an option.
        for (next = 1; next < arguments.size(); ++next) {
            const std::string& argument = arguments[next];
            // "-" alone is a file (the standard input). After "--" an argument is a file even when
            // it starts with "-".
            if (optionsEnded || argument == "-" || !startsWith(argument, "-")) {
                command.files.push_back(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (!option(argument)) {
                return {std::nullopt, error};
            }
        }
        // The checks across several arguments wait until here, as options and files may come in
        // any order.
        if (!finish())
            return {std::nullopt, error};
        return {command, {}};
    }

  private:
    // Returns false so that a check can store its message and end in one statement: return
    // fail(...).
    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }

    // The value of an option that takes one: after "=", or the next argument.
    std::optional<std::string> valueOf(std::string_view name, std::string_view argument) {
        // `name` ends at the first "=", so a longer argument has its value one character behind
        // it: "--pdf=a=b.pdf" gives "a=b.pdf", and "--pdf=" gives an empty value, not the next
        // argument.
        if (argument.size() > name.size())
            return std::string(argument.substr(name.size() + 1));
        if (next + 1 >= arguments.size()) {
            fail("option " + std::string(name) + " needs a value");
            return std::nullopt;
        }
        // The next argument is taken whatever it starts with, so "--account -500" gives -500.
        return arguments[++next];
    }

    // The option's name as written, without its "=value".
    static std::string_view nameOf(std::string_view argument) {
        return argument.substr(0, argument.find('='));
    }

    bool option(std::string_view argument) {
        const std::string_view name = nameOf(argument);
        // Null also for an option that belongs to another command only, so such an option is
        // refused as unknown, or under `new` taken as an input.
        const CommandOption* known = findCommandOption(name, command.kind);
        // Every other option of `new` names an input of the security.
        const bool input =
            !known && command.kind == CommandKind::newFile && startsWith(name, "--") && name.size() > 2;
        if (known && known->value.empty()) {
            // An option without a value is refused when one is attached: for "--table=yes" the
            // name "--table" differs from the argument.
            if (name != argument)
                return fail("unknown option " + std::string(argument));
            command.style.options.emplace_back(name);
            return known->apply(command, name, {}, error);
        }
        if (!known && !input)
            return fail("unknown option " + std::string(argument));
        const std::optional<std::string> value = valueOf(name, argument);
        if (!value)
            return false;
        // Both spellings are kept in one form: "--format csv" and "--format=csv" become
        // "--format=csv".
        command.style.options.push_back(std::string(name) + "=" + *value);
        if (input) {
            command.inputs.push_back({std::string(name.substr(2)), *value});
            return true;
        }
        return known->apply(command, name, *value, error);
    }

    bool finish() {
        const std::string word = commandWord(command.kind);
        switch (command.kind) {
        case CommandKind::newFile:
            return finishNew();
        case CommandKind::set:
            if (command.files.empty())
                return fail("set: no security file given");
            // The first word is the security file, the others are assignments. Each is split at
            // its first "=", so "name=A=B" gives the input "name" with the value "A=B"; an empty
            // name is refused, an empty value is kept.
            for (std::size_t i = 1; i < command.files.size(); ++i) {
                const std::string& assignment = command.files[i];
                const std::size_t equals = assignment.find('=');
                if (equals == std::string::npos || equals == 0)
                    return fail("set: \"" + assignment + "\" is not FIELD=VALUE");
                command.inputs.push_back({assignment.substr(0, equals), assignment.substr(equals + 1)});
            }
            if (command.inputs.empty())
                return fail("set: no FIELD=VALUE given");
            // The assignments now stand in `inputs`; only the security file stays in `files`.
            command.files.resize(1);
            return true;
        case CommandKind::combine:
            // For `combine`, `inputs` holds just what --underlying-price and --dividend put there.
            // Whether an --option stands beside them is known only now, since it may follow them.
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
            // Equal when both are missing or both are given, so exactly one passes. An empty path
            // can stand for "not given" because the options refuse an empty value.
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

    // Moves the two words of `new` out of `files`: "option MYOPT" becomes newKind option and
    // newName "MYOPT".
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
        // `kind` refers to the first element of `files` and must not be used after this.
        command.files.clear();
        return true;
    }

    const std::vector<std::string>& arguments;
    // The argument being read, shared by parse()'s loop and valueOf.
    std::size_t next = 1;
    CommandLine command;
    std::string error;
};

} // namespace

std::string limitsText(Limits limits) {
    // The threshold lies below noUpperLimit itself, so a limit need not equal it exactly to read
    // as "up".
    if (limits.high >= noUpperLimit / 10)
        return "from " + shortestText(limits.low) + " up";
    return "from " + shortestText(limits.low) + " to " + shortestText(limits.high);
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return {CommandLine{}, {}};
    // GNU programs answer --help and --version wherever they stand among the options.
    for (const std::string& argument : arguments) {
        // Arguments after "--" are files, so a "--help" there is no request for help.
        if (argument == "--")
            break;
        // Looked for before the command word is judged and before options take their values: a
        // mistyped command with --help still gets the help, and so does "--pdf --help".
        if (argument == "--help" || argument == "--version") {
            CommandLine answer;
            answer.kind = argument == "--help" ? CommandKind::help : CommandKind::version;
            return {answer, {}};
        }
    }
    const std::string& word = arguments.front();
    for (CommandKind kind : commandsWithWords())
        if (word == commandWord(kind))
            return Parser(kind, arguments).parse();
    if (startsWith(word, "-"))
        return {std::nullopt, "unknown option " + word};
    // A file manager opens a security with its path alone: the window starts with it. A word with
    // neither a folder nor an extension, as "vaule", is a mistyped command, not a security file.
    if (arguments.size() == 1 && word.find_first_of("./") != std::string::npos) {
        // The kind stays `window`. A file named like a command can be opened as "./value", which
        // matches no command word.
        CommandLine open;
        open.files.push_back(word);
        return {open, {}};
    }
    return {std::nullopt, "unknown command \"" + word + "\""};
}

std::optional<Today> parseIsoDate(std::string_view text) {
    // The length is tested first, which makes the two index reads and the substr calls below
    // valid. "2024-2-5" fails here with its 8 characters.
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
    // std::tm counts months from 0 and years from 1900: tm_mon 0 and tm_year 124 are January 2024.
    return makeToday(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

DayToValue valuationDay(const CommandLine& command, const Today& clock) {
    // Taken without a second check, as parseIsoDate has already held it to the accepted dates.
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

// The usage lines and descriptions are fixed text, so a new option or command must be added to
// them by hand; optionsHelp() follows the table.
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
           "\n" +
           optionsHelp() +
           "\n"
           "Exit status: 0 when every file was valued, printed, written or loads unchanged,\n"
           "1 when a file could not be, 2 for arguments that make no command or an input\n"
           "outside its field's limits. Nothing is written when a command fails.\n";
}

std::string versionText() {
    return std::string("tarvolix (Tarvolix 1) ") + programVersion + "\n";
}

} // namespace tarvolix
