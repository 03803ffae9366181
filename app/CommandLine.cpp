/*
 * Turns the program's arguments into a command or a message saying why they make none, and settles
 * the day to value on. parseCommandLine answers help and version first, then goes by the first
 * word and hands `value` and `print` to a Parser. The Parser walks the remaining arguments once,
 * collects what it reads in one CommandLine and stops at the first error. Checks that depend on
 * several arguments wait until the walk is over, because options and files may come in any order.
 * valuationDay prefers the date in the command to the clock's date it is handed.
 */
#include "app/CommandLine.h"

#include "app/Version.h"
#include "base/ClockOffset.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace tarvolix {

namespace {

// substr cuts the length to what the text has, so a text shorter than the prefix compares unequal
// and needs no check of its own.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A whole number of exactly `digits` digits.
std::optional<int> digitsValue(std::string_view text, std::size_t digits) {
    if (text.size() != digits)
        return std::nullopt;
    int value = 0;
    // from_chars stops at the first character that does not fit without calling it an error: "2x"
    // gives 2 with `end` one short of the text's end. The comparison of `end` is what refuses such
    // a text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Reads the options and files after the command word.
class Parser {
  public:
    // The Parser keeps a reference to the arguments, so the vector must outlive it;
    // parseCommandLine uses each Parser up within one expression.
    Parser(CommandKind kind, const std::vector<std::string>& arguments) : arguments(arguments) {
        command.kind = kind;
    }

    // Starts at 1 because argument 0 is the command word. The index is a member, not a local,
    // since valueOf moves it on when an option takes the following argument as its value.
    ParsedCommandLine parse() {
        bool optionsEnded = false;
        for (next = 1; next < arguments.size(); ++next) {
            const std::string& argument = arguments[next];
            // A lone "-" counts as a file, as does everything after the first "--", even with a
            // leading dash. An empty argument has no dash and lands among the files too.
            if (optionsEnded || argument == "-" || !startsWith(argument, "-")) {
                command.files.push_back(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (!option(argument)) {
                return {std::nullopt, error};
            }
        }
        // Comes after the loop because a missing file or --pdf shows only once all arguments are
        // read.
        if (!finish())
            return {std::nullopt, error};
        return {command, {}};
    }

  private:
    // Returns false in every case, so that a check can store its message and give up in a single
    // return statement.
    bool fail(std::string message) {
        error = std::move(message);
        return false;
    }

    // The value of an option that takes one: after "=", or the next argument.
    std::optional<std::string> valueOf(std::string_view name, std::string_view argument) {
        // The name ends at the first "=", so a longer argument must have one right after it. In
        // "--format=csv" the name has 8 characters and the value starts at index 9. "--format="
        // gives an empty value, which is not the same as a missing one.
        if (argument.size() > name.size())
            return std::string(argument.substr(name.size() + 1));
        if (next + 1 >= arguments.size()) {
            fail("option " + std::string(name) + " needs a value");
            return std::nullopt;
        }
        // Moves `next` onto the value, so the loop in parse() does not read it again as a file.
        // The argument is taken whatever it looks like: "--pdf --table" names a file "--table".
        return arguments[++next];
    }

    // The option's name as written, without its "=value".
    static std::string_view nameOf(std::string_view argument) {
        // Without "=", find returns npos and substr yields the whole argument.
        return argument.substr(0, argument.find('='));
    }

    // Handles one option and stores its effect in `command`; false means that `error` holds the
    // message. An option given twice overwrites its earlier value, so the last one counts.
    bool option(std::string_view argument) {
        const std::string_view name = nameOf(argument);
        const bool forValue = command.kind == CommandKind::value;
        // Which options exist depends on the command: --format and --table belong to `value`,
        // --pdf to `print`, the others to both. An option of the other command is reported as
        // unknown.
        const bool takesValue = name == "--today" || name == "--language" ||
                                (forValue && name == "--format") ||
                                (command.kind == CommandKind::print && name == "--pdf");
        const bool flag = (forValue && name == "--table") || name == "--implied-rate";
        // A flag must be the whole argument. "--table=1" has the right name but fails this
        // comparison, and since it takes no value either, it ends as an unknown option.
        if (flag && name == argument) {
            if (name == "--table")
                command.table = true;
            else
                command.futures = FutureComputation::impliedRate;
            return true;
        }
        if (!takesValue)
            return fail("unknown option " + std::string(argument));
        const std::optional<std::string> value = valueOf(name, argument);
        if (!value)
            return false;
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
            else
                return fail("--format: \"" + *value + "\" is none of text, csv and json");
        } else {
            // Only --pdf gets here, the last name that takesValue lets through. Refusing an empty
            // name lets finish() read an empty pdfPath as "--pdf was not given".
            if (value->empty())
                return fail("--pdf needs a file name");
            command.pdfPath = *value;
        }
        return true;
    }

    bool finish() {
        if (command.files.empty())
            return fail(command.kind == CommandKind::value ? "value: no security file given"
                                                           : "print: no security file given");
        // At least one file is certain by now, so ruling out more than one leaves `print` with
        // exactly one.
        if (command.kind == CommandKind::print) {
            if (command.files.size() > 1)
                return fail("print: one security file at a time");
            if (command.pdfPath.empty())
                return fail("print: --pdf OUT.pdf is missing");
        }
        return true;
    }

    const std::vector<std::string>& arguments;
    // Index of the argument being read, shared by parse() and valueOf().
    std::size_t next = 1;
    CommandLine command;
    std::string error;
};

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // A default CommandLine has the kind `window`, so no arguments at all open the window.
    if (arguments.empty())
        return {CommandLine{}, {}};
    // GNU programs answer --help and --version wherever they stand among the options.
    for (const std::string& argument : arguments) {
        // What follows "--" is a file name, so a file called "--help" can still be given there.
        if (argument == "--")
            break;
        // This search runs before any option is checked: "value --format bad --help" shows the
        // help and does not complain about "bad".
        if (argument == "--help" || argument == "--version") {
            CommandLine answer;
            answer.kind = argument == "--help" ? CommandKind::help : CommandKind::version;
            return {answer, {}};
        }
    }
    const std::string& word = arguments.front();
    if (word == "value")
        return Parser(CommandKind::value, arguments).parse();
    if (word == "print")
        return Parser(CommandKind::print, arguments).parse();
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
    // The length comes first, since it makes the indexes 4 and 7 and the substr positions below
    // valid. "2024-02-30" has the right shape and splits into 2024, 2 and 30; isPossibleToday then
    // has to refuse it, as the calendar has no such day.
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
    // tm counts months from 0 and years from 1900, so March 2024 arrives as 2 and 124 and needs
    // both corrections.
    return makeToday(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

DayToValue valuationDay(const CommandLine& command, const Today& clock) {
    // A date in the command went through parseIsoDate and is used as it is. The clock has had no
    // such check, so its year is held to the same limits below.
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

// The options, defaults and exit codes are written out by hand here, so a change to
// Parser::option, to the defaults in CommandLine or to the exit codes has to be repeated in this
// text.
std::string helpText() {
    return "Usage: tarvolix [FILE]\n"
           "  or:  tarvolix value FILE... [--today YYYY-MM-DD] [--format text|csv|json]\n"
           "                             [--language en|de] [--table] [--implied-rate]\n"
           "  or:  tarvolix print FILE --pdf OUT.pdf [--today YYYY-MM-DD] [--language en|de]\n"
           "                                         [--implied-rate]\n"
           "Without arguments Tarvolix 1 opens its window; with a security file it opens\n"
           "the window with that file loaded on its screen.\n"
           "\n"
           "value  reads each security file (.OPT, .FUT, .BON; the kind from its first line),\n"
           "       values it as GO on its screen does and writes one record per file.\n"
           "print  writes the detailed printed page of the security as a PDF file.\n"
           "\n"
           "  --today YYYY-MM-DD   the date to value on (default: the computer's date)\n"
           "  --format FORMAT      text (default), csv with a header line, or json\n"
           "  --language LANGUAGE  en (default) or de: the labels, the page and the\n"
           "                       file reader's messages\n"
           "  --table              add the 21 rows of the table sheet as it opens\n"
           "  --implied-rate       value futures for the implied interest rate from their\n"
           "                       future price instead of the fair price\n"
           "  --pdf OUT.pdf        the PDF file to write; an old one is replaced only once\n"
           "                       the new page is complete\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "\n"
           "Exit status: 0 when every file was valued or printed, 1 when a file could not\n"
           "be, 2 for arguments that make no command.\n";
}

std::string versionText() {
    return std::string("tarvolix (Tarvolix 1) ") + programVersion + "\n";
}

} // namespace tarvolix
