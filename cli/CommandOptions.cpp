/*
 * Holds the command line's options in one table: names, the commands that take them, the form of
 * their value, their help and the function that applies them. The parser finds a row with
 * findCommandOption and calls its function, which writes into the CommandLine or leaves a message
 * in `error` and returns false. optionsHelp builds the option lists from the same rows, so a row's
 * place in the table is its place in the help. The command words and their order live here too,
 * for the parser to match against.
 */
#include "cli/CommandOptions.h"

#include "model/combination/CombinationLimits.h"
#include "model/future/FutureLimits.h"
#include "model/warrant/OptionLimits.h"

#include <cmath>

namespace tarvolix {

namespace {

// One bit per command, so that a row names all the commands that take its option in a single mask.
constexpr std::uint16_t valueCmd = commandBit(CommandKind::value);
constexpr std::uint16_t printCmd = commandBit(CommandKind::print);
constexpr std::uint16_t newCmd = commandBit(CommandKind::newFile);
constexpr std::uint16_t setCmd = commandBit(CommandKind::set);
constexpr std::uint16_t checkCmd = commandBit(CommandKind::check);
constexpr std::uint16_t combineCmd = commandBit(CommandKind::combine);
// Covers the commands that have a word; window, help and version are not among them.
constexpr std::uint16_t everyCommand = valueCmd | printCmd | newCmd | setCmd | checkCmd | combineCmd;

using Apply = bool (*)(CommandLine&, std::string_view, const std::string&, std::string&);

// Returns false so that a row's function can store its message and fail in one statement.
bool refuse(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// A number of the option held to the limits (times `scale`, for a rate kept as a fraction);
// `whole` for a field that holds whole numbers.
std::optional<double> limitedNumber(std::string_view name, const std::string& value, Limits limits,
                                    std::string& error, double scale = 1, bool whole = false) {
    // The checks run from the text to the number to its steps, and the first that fails gives the
    // message. The number comes back as it was typed, not divided by `scale`.
    const std::optional<double> number = numberValue(value);
    if (!number) {
        refuse(error, std::string(name) + ": \"" + value + "\" is not a number");
        return std::nullopt;
    }
    // The limits are brought to the unit the user types, for the test as well as for the message:
    // with scale 100 a limit of 0.25 is tested and shown as 25. Both ends are allowed values.
    const Limits shown{limits.low * scale, limits.high * scale};
    if (*number < shown.low || *number > shown.high) {
        refuse(error, std::string(name) + ": " + value + " is outside its limits " + limitsText(shown));
        return std::nullopt;
    }
    // trunc cuts towards zero, so -3 passes and -3.5 is refused.
    if (whole && *number != std::trunc(*number)) {
        refuse(error, std::string(name) + ": " + value + " is not a whole number");
        return std::nullopt;
    }
    return number;
}

// "FILE:COUNT" of a combination's leg.
std::optional<CombinationLegFile> leg(std::string_view name, const std::string& value, Limits limits,
                                      std::string& error) {
    // Searched from the end, because a path may hold colons itself: "a:b.OPT:-2" is the file
    // "a:b.OPT" with the count -2. A colon in first place would leave no file name and is refused.
    const std::size_t colon = value.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        refuse(error, std::string(name) + ": \"" + value + "\" is not FILE:COUNT");
        return std::nullopt;
    }
    // An empty count, as in "A.OPT:", is refused here as not a number.
    const std::optional<double> count = limitedNumber(name, value.substr(colon + 1), limits, error, 1, true);
    if (!count)
        return std::nullopt;
    return CombinationLegFile{value.substr(0, colon), *count};
}

// A value that names a file or a folder, which must not be empty.
template <std::string CommandLine::*target>
bool pathValue(CommandLine& c, std::string_view name, const std::string& value, std::string& error, const char* what) {
    // "--pdf=" arrives here with an empty value. Refusing it lets the rest of the program read an
    // empty path as "not given", as the check of `print` does.
    if (value.empty())
        return refuse(error, std::string(name) + " needs " + what);
    // The member to fill is a template argument, so one function serves pdfPath, outDir and
    // output.
    c.*target = value;
    return true;
}

// A row whose value text is empty is a switch, and the parser then accepts no "=value". A row
// whose help is empty shares the description of the row before it, so the two must stay
// neighbours. Options given twice mostly overwrite, so the last one counts; --option,
// --underlying-price and --dividend append instead.
const CommandOption options[] = {
    {"--today", "", everyCommand, "YYYY-MM-DD", OptionValues::date, "", HelpPart::common,
     "the date to value on (default: the computer's date)",
     [](CommandLine& c, std::string_view, const std::string& value, std::string& error) {
         // Stored before it is tested; after a refusal the parser gives no command back, so the
         // empty date is not used.
         c.today = parseIsoDate(value);
         if (!c.today)
             return refuse(error, "--today: \"" + value + "\" is no date of the calendar from " +
                                      std::to_string(firstAcceptedYear) + " to " + std::to_string(lastMaturityYear) +
                                      " written YYYY-MM-DD");
         return true;
     }},
    {"--format", "", valueCmd | combineCmd, "FORMAT", OptionValues::words, "text csv json jsonl", HelpPart::common,
     "text (default), csv with a header line, json, or jsonl\n"
     "(one json record a line, written as it is valued)",
     [](CommandLine& c, std::string_view, const std::string& value, std::string& error) {
         // The accepted words stand in this chain, in the row's word list, in its help and in the
         // message; a new format has to be added to all four.
         if (value == "text")
             c.format = ReportFormat::text;
         else if (value == "csv")
             c.format = ReportFormat::csv;
         else if (value == "json")
             c.format = ReportFormat::json;
         else if (value == "jsonl")
             c.format = ReportFormat::jsonl;
         else
             return refuse(error, "--format: \"" + value + "\" is none of text, csv, json and jsonl");
         return true;
     }},
    {"--csv-style", "", valueCmd | combineCmd, "STYLE", OptionValues::words, "en de", HelpPart::common,
     "en (default) or de: \";\" between the fields and decimal\n"
     "commas, for a spreadsheet that reads \",\" as the\n"
     "decimal mark",
     [](CommandLine& c, std::string_view, const std::string& value, std::string& error) {
         if (value != "en" && value != "de")
             return refuse(error, "--csv-style: \"" + value + "\" is neither en nor de");
         // Only en and de get this far, so en sets the flag back to false after an earlier de.
         c.style.germanCsv = value == "de";
         return true;
     }},
    {"--language", "", valueCmd | printCmd | combineCmd, "LANGUAGE", OptionValues::words, "en de", HelpPart::common,
     "en (default) or de: the labels, the page and the\n"
     "file reader's messages",
     [](CommandLine& c, std::string_view, const std::string& value, std::string& error) {
         if (value == "en")
             c.language = englishLanguage;
         else if (value == "de")
             c.language = germanLanguage;
         else
             return refuse(error, "--language: \"" + value + "\" is neither en nor de");
         return true;
     }},
    {"--table", "", valueCmd | combineCmd, "", OptionValues::none, "", HelpPart::common,
     "add the 21 rows of the table sheet as it opens (combine:\n"
     "the 14 rows of the profit table)",
     [](CommandLine& c, std::string_view, const std::string&, std::string&) {
         c.table = true;
         return true;
     }},
    {"--implied-rate", "", valueCmd | printCmd | combineCmd, "", OptionValues::none, "", HelpPart::common,
     "value futures for the implied interest rate from their\n"
     "future price instead of the fair price",
     [](CommandLine& c, std::string_view, const std::string&, std::string&) {
         // Without the option the command keeps its start value, fairPrice.
         c.futures = FutureComputation::impliedRate;
         return true;
     }},
    {"--pdf", "", printCmd | combineCmd, "OUT.pdf", OptionValues::pdfFile, "", HelpPart::common,
     "the PDF file to write; an old one is replaced only once\n"
     "the new pages are complete",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         return pathValue<&CommandLine::pdfPath>(c, name, value, error, "a file name");
     }},
    {"--out-dir", "", printCmd, "DIR", OptionValues::folder, "", HelpPart::common,
     "print: one PDF per file into DIR, named after the file",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         return pathValue<&CommandLine::outDir>(c, name, value, error, "a folder");
     }},

    {"--volatility", "", valueCmd | printCmd | combineCmd, "PCT", OptionValues::anything, "", HelpPart::whatIf,
     "options: the expected volatility in whole per cent",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         // The same option means a change in percentage points under `combine` and the expected
         // level elsewhere, so each has its own limits. This relies on the kind being set before
         // the options are read.
         const bool combine = c.kind == CommandKind::combine;
         c.whatIf.volatility = limitedNumber(
             name, value, combine ? CombinationLimits::whatIfVolatilityChange : OptionLimits::whatIfVolatility, error,
             1, true);
         // Empty exactly when limitedNumber refused, and then the message is already in `error`.
         return c.whatIf.volatility.has_value();
     }},
    {"--rate", "", valueCmd | printCmd | combineCmd, "PCT", OptionValues::anything, "", HelpPart::whatIf,
     "options: the expected interest rate in per cent",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         const bool combine = c.kind == CommandKind::combine;
         // Unlike the volatility, the rate may have decimals: `whole` keeps its default, so 4.5 is
         // not refused for its fraction.
         c.whatIf.rate = limitedNumber(
             name, value, combine ? CombinationLimits::whatIfRateChange : OptionLimits::whatIfInterestRate, error);
         return c.whatIf.rate.has_value();
     }},
    {"--expected-rate", "", valueCmd | printCmd, "PCT", OptionValues::anything, "", HelpPart::whatIf,
     "futures: the expected rate in per cent",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         // The field's limits are fractions and the option is in per cent, hence the scale of 100.
         // The command keeps the per cent figure: 5 stays 5, not 0.05.
         c.whatIf.expectedRate = limitedNumber(name, value, FutureLimits::whatIfRate, error, 100);
         return c.whatIf.expectedRate.has_value();
     }},
    {"--shorten-weeks", "", valueCmd | printCmd | combineCmd, "N", OptionValues::anything, "", HelpPart::whatIf,
     "options and futures: the life shortened by N weeks",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         c.whatIf.weeks = limitedNumber(name, value, shorteningLimits, error, 1, true);
         return c.whatIf.weeks.has_value();
     }},
    {"--shorten-months", "", valueCmd | printCmd, "N", OptionValues::anything, "", HelpPart::whatIf,
     "bonds: the life shortened by N months",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         // Weeks and months share the same limits and are both whole numbers.
         c.whatIf.months = limitedNumber(name, value, shorteningLimits, error, 1, true);
         return c.whatIf.months.has_value();
     }},

    {"--output", "-o", newCmd | setCmd, "FILE", OptionValues::securityFile, "", HelpPart::newAndSet,
     "the file to write (new: the name SAVE proposes)",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         // `name` is the spelling the user chose, so the message says "-o" or "--output"
         // accordingly.
         return pathValue<&CommandLine::output>(c, name, value, error, "a file name");
     }},
    {"--force", "", newCmd | setCmd, "", OptionValues::none, "", HelpPart::newAndSet,
     "replace a file that exists already",
     [](CommandLine& c, std::string_view, const std::string&, std::string&) {
         c.force = true;
         return true;
     }},

    {"--shares", "", combineCmd, "N", OptionValues::anything, "", HelpPart::combine,
     "the number of shares of the underlying",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         c.shares = limitedNumber(name, value, CombinationLimits::shareCount, error, 1, true);
         return c.shares.has_value();
     }},
    // The shares' price and dividend are option slot 0's, as on the combination screen.
    {"--underlying-price", "", combineCmd, "PRICE", OptionValues::anything, "", HelpPart::combine,
     "the underlying's price and dividend without options\n"
     "(with options, the first option's file gives them)",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string&) {
         // Kept as text, neither parsed nor held to limits here. The name loses its two dashes,
         // giving "underlying-price", the form in which `new` stores its inputs as well.
         c.inputs.push_back({std::string(name.substr(2)), value});
         return true;
     }},
    {"--dividend", "", combineCmd, "D", OptionValues::anything, "", HelpPart::combine, "",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string&) {
         // The parser's final check compares this name with "dividend" to choose its message, so
         // the two must stay in step.
         c.inputs.push_back({std::string(name.substr(2)), value});
         return true;
     }},
    {"--option", "", combineCmd, "FILE:COUNT", OptionValues::securityFile, "", HelpPart::combine,
     "an option leg, up to three; a negative count is sold",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         // Tested before the new leg is added: with three held, a fourth is refused whatever its
         // value says.
         if (c.options.size() == 3)
             return refuse(error, "--option: a combination holds three options at most");
         const std::optional<CombinationLegFile> option = leg(name, value, CombinationLimits::optionCount, error);
         if (!option)
             return false;
         // The legs keep the order in which they were given; the first is the one that gives the
         // underlying's price and dividend.
         c.options.push_back(*option);
         return true;
     }},
    {"--future", "", combineCmd, "FILE:COUNT", OptionValues::securityFile, "", HelpPart::combine,
     "the future leg (Actual only)",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         // A second --future replaces the first, as there is one place for it; the same holds for
         // --bond.
         c.future = leg(name, value, CombinationLimits::futureCount, error);
         return c.future.has_value();
     }},
    {"--bond", "", combineCmd, "FILE:COUNT", OptionValues::securityFile, "", HelpPart::combine,
     "the bond leg (Actual only)",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         c.bond = leg(name, value, CombinationLimits::bondCount, error);
         return c.bond.has_value();
     }},
    {"--account", "", combineCmd, "AMOUNT", OptionValues::anything, "", HelpPart::combine,
     "the cash account, negative for a loan (Actual only)",
     [](CommandLine& c, std::string_view name, const std::string& value, std::string& error) {
         // Whole amounts only: "-500" may pass, "-500.5" is refused.
         c.account = limitedNumber(name, value, CombinationLimits::accountAmount, error, 1, true);
         return c.account.has_value();
     }},
    {"--mode", "", combineCmd, "MODE", OptionValues::words, "final actual", HelpPart::combine,
     "final (default: at maturity) or actual (today)",
     [](CommandLine& c, std::string_view, const std::string& value, std::string& error) {
         if (value != "final" && value != "actual")
             return refuse(error, "--mode: \"" + value + "\" is neither final nor actual");
         // Assigned either way, so a later "--mode final" undoes an earlier "--mode actual".
         c.actual = value == "actual";
         return true;
     }},

    {"--help", "", everyCommand, "", OptionValues::none, "", HelpPart::program, "show this help and exit"},
    {"--version", "", 0, "", OptionValues::none, "", HelpPart::program, "show the version and exit"},
};

// The parser compares the first argument with the words of these kinds, in this order. A kind
// added here needs its own case in commandWord too: without one it would get the word "value", and
// the real `value`, which comes first, would be chosen instead.
constexpr CommandKind commandsInOrder[] = {CommandKind::value, CommandKind::print, CommandKind::newFile,
                                           CommandKind::set,   CommandKind::check, CommandKind::combine};

// An option's names as --help shows them: "-o, --output FILE".
std::string namesOf(const CommandOption& option) {
    // optionsHelp counts on these two spaces: they indent a line, and one of them is dropped when
    // names are joined.
    std::string names = "  ";
    if (!option.alias.empty()) {
        names += option.alias;
        names += ", ";
    }
    names += option.name;
    if (!option.value.empty()) {
        names += ' ';
        names += option.value;
    }
    return names;
}

} // namespace

// The table is static, so the span and pointers to its rows stay valid while the program runs.
std::span<const CommandOption> commandOptions() {
    return options;
}

const CommandOption* findCommandOption(std::string_view name, CommandKind kind) {
    // An empty alias means the option has none and must not match. Rows without a function, --help
    // and --version, are passed over, so a caller can call `apply` on the result without testing
    // it.
    for (const CommandOption& option : options)
        if ((option.name == name || (!option.alias.empty() && option.alias == name)) &&
            (option.commands & commandBit(kind)) != 0 && option.apply)
            return &option;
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
    // Serves `value` and also window, help and version, which have no word of their own.
    default:
        return "value";
    }
}

std::span<const CommandKind> commandsWithWords() {
    return commandsInOrder;
}

std::string optionsHelp() {
    // A description starts in column 23; names too long for it stand on a line of their own.
    constexpr std::size_t column = 23;
    const std::string indent(column, ' ');
    const auto describe = [&](HelpPart part) {
        std::string text;
        // Counted by index because the rows that follow may have to be joined to this one.
        for (std::size_t i = 0; i < std::size(options); ++i) {
            const CommandOption& option = options[i];
            // A row with empty help is skipped here, since the row before it has already written
            // its names.
            if (option.part != part || option.help.empty())
                continue;
            std::string names = namesOf(option);
            // Joins the names of the following rows without help: "  --underlying-price PRICE"
            // becomes "  --underlying-price PRICE, --dividend D". Their `part` is not compared, so
            // such a row must stand behind one of its own part.
            for (std::size_t k = i + 1; k < std::size(options) && options[k].help.empty(); ++k) {
                names += ',';
                // The 1 is a start position: it drops one of the two leading spaces and leaves a
                // single one after the comma.
                names.append(namesOf(options[k]), 1);
            }
            text += names;
            // Keeps at least two spaces before the description. "  --expected-rate PCT" has 21
            // characters and just fits; the joined names of --underlying-price and --dividend have
            // 40 and get a line of their own.
            if (names.size() + 2 <= column) {
                text.append(column - names.size(), ' ');
            } else {
                text += '\n';
                text += indent;
            }
            std::string_view help = option.help;
            // Writes a description line by line, each new line indented to the column. `end` is
            // the place of the next line break, and remove_prefix drops the part written together
            // with that break; what remains at the end is the last line, added below.
            for (std::size_t end; (end = help.find('\n')) != std::string_view::npos; help.remove_prefix(end + 1)) {
                text += help.substr(0, end);
                text += '\n';
                text += indent;
            }
            text += help;
            text += '\n';
        }
        return text;
    };
    // Each part is listed by a call of its own, so a row of a new HelpPart would not show until it
    // is added here. The input names of `new` and `set` are fixed text, as the table has no rows
    // for them, and their lines keep to column 23 by hand.
    return describe(HelpPart::common) + "\n" +
           "What-if inputs (value and print; the what-if GO of each file's screen follows\n"
           "its GO; an input applies to the kinds whose screen has it):\n" +
           describe(HelpPart::whatIf) +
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
           "                       set takes the same names as INPUT=VALUE, and name=NAME\n" +
           describe(HelpPart::newAndSet) + "\n" + "combine:\n" + describe(HelpPart::combine) + "\n" +
           describe(HelpPart::program);
}

} // namespace tarvolix
