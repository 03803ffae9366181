/*
 * Feeds argument lists to parseCommandLine and checks its result, which holds either a filled-in
 * command or an error text. The larger tests walk tables whose rows carry a label for the failure
 * output, so a new case is usually a new row. No test here creates the files it names, so parsing
 * has to work on the words alone. Dates have their own tests, one for the ISO text behind --today
 * and one for the clock's date that stands in when the option is not given. The last test ties the
 * help text to the options the parser takes.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolix {
namespace {

using Arguments = std::vector<std::string>;

// Each row spells out the whole expected command, defaults included: text format, English, no
// table and the fair price for a future. The row with --bogus shows that --help wins even over an
// option the parser would otherwise refuse. After a bare -- the remaining words are files although
// they begin with a dash, so "--table" becomes a file there and the table flag stays false.
TEST(CommandLine, ReadsTheCommandsAndTheirOptionsWhereverTheyStand) {
    const struct {
        // Printed by SCOPED_TRACE when a check fails, as the loop's line number alone would not
        // tell which row it was.
        const char* why;
        Arguments arguments;
        CommandKind kind;
        Arguments files;
        ReportFormat format;
        int language;
        bool table;
        FutureComputation futures;
        // Empty where the row gives no --pdf. An empty path cannot be asked for on the command
        // line, because "--pdf=" is refused with an error of its own.
        std::string pdf;
    } cases[] = {
        {"no arguments open the window",
         {},
         CommandKind::window,
         {},
         ReportFormat::text,
         englishLanguage,
         false,
         FutureComputation::fairPrice,
         ""},
        {"a security file alone opens the window with it",
         {"ABC_____.OPT"},
         CommandKind::window,
         {"ABC_____.OPT"},
         ReportFormat::text,
         englishLanguage,
         false,
         FutureComputation::fairPrice,
         ""},
        {"--help alone",
         {"--help"},
         CommandKind::help,
         {},
         ReportFormat::text,
         englishLanguage,
         false,
         FutureComputation::fairPrice,
         ""},
        {"--version alone",
         {"--version"},
         CommandKind::version,
         {},
         ReportFormat::text,
         englishLanguage,
         false,
         FutureComputation::fairPrice,
         ""},
        {"--help after a command and a wrong option",
         {"value", "--bogus", "--help"},
         CommandKind::help,
         {},
         ReportFormat::text,
         englishLanguage,
         false,
         FutureComputation::fairPrice,
         ""},
        {"value with its defaults",
         {"value", "A.OPT", "B.BON"},
         CommandKind::value,
         {"A.OPT", "B.BON"},
         ReportFormat::text,
         englishLanguage,
         false,
         FutureComputation::fairPrice,
         ""},
        {"options between the files, with and without =",
         {"value", "A.OPT", "--format", "csv", "B.FUT", "--language=de", "--table", "--implied-rate"},
         CommandKind::value,
         {"A.OPT", "B.FUT"},
         ReportFormat::csv,
         germanLanguage,
         true,
         FutureComputation::impliedRate,
         ""},
        {"json",
         {"value", "--format=json", "A.OPT"},
         CommandKind::value,
         {"A.OPT"},
         ReportFormat::json,
         englishLanguage,
         false,
         FutureComputation::fairPrice,
         ""},
        {"-- ends the options",
         {"value", "--", "--table", "-x.OPT"},
         CommandKind::value,
         {"--table", "-x.OPT"},
         ReportFormat::text,
         englishLanguage,
         false,
         FutureComputation::fairPrice,
         ""},
        {"print with its PDF before the file",
         {"print", "--pdf", "out.pdf", "A.OPT", "--language", "de"},
         CommandKind::print,
         {"A.OPT"},
         ReportFormat::text,
         germanLanguage,
         false,
         FutureComputation::fairPrice,
         "out.pdf"},
        {"print of a future for its implied rate",
         {"print", "F.FUT", "--pdf=f.pdf", "--implied-rate"},
         CommandKind::print,
         {"F.FUT"},
         ReportFormat::text,
         englishLanguage,
         false,
         FutureComputation::impliedRate,
         "f.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ParsedCommandLine parsed = parseCommandLine(c.arguments);
        // The lines below dereference the command, so this must be an ASSERT. A failure leaves the
        // whole test function, and the rows after it are not run.
        ASSERT_TRUE(parsed.command) << parsed.error;
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.command->kind, c.kind);
        EXPECT_EQ(parsed.command->files, c.files);
        EXPECT_EQ(parsed.command->format, c.format);
        EXPECT_EQ(parsed.command->language, c.language);
        EXPECT_EQ(parsed.command->table, c.table);
        EXPECT_EQ(parsed.command->futures, c.futures);
        EXPECT_EQ(parsed.command->pdfPath, c.pdf);
        // No row gives --today, so the date has to stay unset. The parser does not fill in the
        // clock's date; valuationDay chooses between the two later.
        EXPECT_FALSE(parsed.command->today);
    }
}

// Takes one command line after another through the fields that the table above does not cover.
// Where a field is optional or a list, an ASSERT on its presence or size comes before the access.
TEST(CommandLine, TheNewCommandsReadTheirInputsLegsAndWhatIf) {
    // The strike comes as two words and the interest rate with =, and both must end up in the same
    // list. The words after "new" are taken by position, first the kind and then the name, so ABC
    // is not counted as a file.
    const ParsedCommandLine created =
        parseCommandLine({"new", "option", "ABC", "--strike", "110", "--interest-rate=7", "-o", "x.OPT", "--force"});
    ASSERT_TRUE(created.command) << created.error;
    EXPECT_EQ(created.command->kind, CommandKind::newFile);
    EXPECT_EQ(created.command->newKind, SecurityKind::option);
    EXPECT_EQ(created.command->newName, "ABC");
    // The inputs keep the order in which they were given, and their names lose the leading dashes.
    // The values stay text at this stage: "110" is compared as a string, and the rules for the
    // number are applied when the command runs.
    ASSERT_EQ(created.command->inputs.size(), 2u);
    EXPECT_EQ(created.command->inputs[0].name, "strike");
    EXPECT_EQ(created.command->inputs[0].value, "110");
    EXPECT_EQ(created.command->inputs[1].name, "interest-rate");
    EXPECT_EQ(created.command->inputs[1].value, "7");
    EXPECT_EQ(created.command->output, "x.OPT");
    EXPECT_TRUE(created.command->force);
    EXPECT_TRUE(created.command->files.empty());

    // The first word after "set" is the file, and each further word is split at its = into name
    // and value. The result has the same form as the options of new: "name=XYZ" gives the name
    // "name" and the value "XYZ".
    const ParsedCommandLine set = parseCommandLine({"set", "A.OPT", "strike=120", "name=XYZ"});
    ASSERT_TRUE(set.command) << set.error;
    EXPECT_EQ(set.command->files, Arguments{"A.OPT"});
    ASSERT_EQ(set.command->inputs.size(), 2u);
    EXPECT_EQ(set.command->inputs[1].name, "name");
    EXPECT_EQ(set.command->inputs[1].value, "XYZ");
    EXPECT_FALSE(set.command->force);

    // Several values here begin with a dash, such as -500 for the account and -1.5 for the rate.
    // The word after an option that needs a value is taken as that value, even if it looks like an
    // option itself.
    const ParsedCommandLine combined =
        parseCommandLine({"combine", "--shares", "100", "--option", "A.OPT:-10", "--option=dir:x/B.OPT:5",
                          "--future", "F.FUT:1", "--bond", "B.BON:2", "--account", "-500", "--mode", "actual",
                          "--volatility", "5", "--rate", "-1.5", "--shorten-weeks", "4", "--table", "--format=jsonl",
                          "--csv-style", "de"});
    ASSERT_TRUE(combined.command) << combined.error;
    const CommandLine& c = *combined.command;
    EXPECT_EQ(c.shares, 100);
    // --option may be repeated and fills a list in the order given, up to three legs. The future
    // and the bond are single optional legs, hence the different check further down.
    ASSERT_EQ(c.options.size(), 2u);
    EXPECT_EQ(c.options[0].file, "A.OPT");
    EXPECT_EQ(c.options[0].count, -10);
    // "dir:x/B.OPT:5" has two colons. Splitting at the first would give the file "dir" and leave
    // "x/B.OPT:5" as a count, so paths that hold a colon depend on the search from the end.
    EXPECT_EQ(c.options[1].file, "dir:x/B.OPT") << "the count follows the last colon";
    ASSERT_TRUE(c.future && c.bond);
    EXPECT_EQ(c.future->count, 1);
    EXPECT_EQ(c.bond->file, "B.BON");
    EXPECT_EQ(c.account, -500);
    EXPECT_TRUE(c.actual);
    // For a combination these are changes, not levels. A volatility may run from -50 to 50 here,
    // while value takes one from 0 to 200, and a rate of -1.5 is accepted although print refuses
    // even 0.
    EXPECT_EQ(c.whatIf.volatility, 5);
    EXPECT_EQ(c.whatIf.rate, -1.5);
    EXPECT_EQ(c.whatIf.weeks, 4);
    EXPECT_TRUE(c.table);
    EXPECT_EQ(c.format, ReportFormat::jsonl);
    // The German CSV style comes from --csv-style by itself; this command line gives no
    // --language.
    EXPECT_TRUE(c.style.germanCsv);

    // Mixes the two ways of writing an option on purpose. The recorded list has them all as
    // --name=value in the order given, so "--volatility", "40" becomes "--volatility=40", and the
    // file A.OPT is left out of it.
    const ParsedCommandLine whatIf = parseCommandLine(
        {"value", "A.OPT", "--today", "1994-01-01", "--volatility", "40", "--expected-rate=5.5", "--shorten-months", "3"});
    ASSERT_TRUE(whatIf.command) << whatIf.error;
    EXPECT_EQ(whatIf.command->whatIf.volatility, 40);
    EXPECT_EQ(whatIf.command->whatIf.expectedRate, 5.5);
    EXPECT_EQ(whatIf.command->whatIf.months, 3);
    // What-if inputs that were not given stay unset instead of becoming 0, so that a later step
    // can tell "no change asked for" from a value of zero.
    EXPECT_FALSE(whatIf.command->whatIf.rate || whatIf.command->whatIf.weeks);
    // The options as given, for the json records.
    EXPECT_EQ(whatIf.command->style.options,
              (Arguments{"--today=1994-01-01", "--volatility=40", "--expected-rate=5.5", "--shorten-months=3"}));

    // A single dash is an ordinary word, not an option: it may stand among the files, and further
    // down it is the value of --pdf. With --out-dir, print takes several files and needs no --pdf.
    const ParsedCommandLine pages = parseCommandLine({"print", "A.OPT", "-", "--out-dir", "pages"});
    ASSERT_TRUE(pages.command) << pages.error;
    EXPECT_EQ(pages.command->files, (Arguments{"A.OPT", "-"}));
    EXPECT_EQ(pages.command->outDir, "pages");
    const ParsedCommandLine piped = parseCommandLine({"print", "A.OPT", "--pdf", "-"});
    ASSERT_TRUE(piped.command) << piped.error;
    EXPECT_EQ(piped.command->pdfPath, "-");
    const ParsedCommandLine checked = parseCommandLine({"check", "A.OPT", "B.BON"});
    ASSERT_TRUE(checked.command) << checked.error;
    EXPECT_EQ(checked.command->kind, CommandKind::check);
}

// The date stands before the file here, so its value must not be mistaken for a file. Day and
// month are both 1, which would hide a swap of the two; the check of 2024-02-29 further down tells
// them apart.
TEST(CommandLine, TodayIsTheDateOfTheOption) {
    const ParsedCommandLine parsed = parseCommandLine({"value", "--today", "1994-01-01", "A.OPT"});
    ASSERT_TRUE(parsed.command && parsed.command->today);
    EXPECT_EQ(parsed.command->today->todayDay, 1);
    EXPECT_EQ(parsed.command->today->todayMonth, 1);
    EXPECT_EQ(parsed.command->today->todayYear, 1994);
    EXPECT_DOUBLE_EQ(parsed.command->today->todayDayNumber, 1);
}

// A refused command line gives no command and one message that names the offending word. The rows
// also fix which options belong to which command: --table is fine for value but unknown to print
// and set, and --shorten-months is unknown to combine.
TEST(CommandLine, ArgumentsThatMakeNoCommandAreNamedInTheMessage) {
    const struct {
        const char* why;
        Arguments arguments;
        // Compared as a whole, so any change of wording in the parser needs the same change here.
        // The limits are part of the text: 100001 shares must be reported with "from 0 to 100000",
        // in plain digits without an exponent.
        std::string error;
    } cases[] = {
        {"an unknown command", {"valuate", "A.OPT"}, "unknown command \"valuate\""},
        {"a mistyped command alone", {"vaule"}, "unknown command \"vaule\""},
        {"an unknown option first", {"-platform", "offscreen"}, "unknown option -platform"},
        {"Qt's own option before a file", {"-reverse", "A.OPT"}, "unknown option -reverse"},
        {"Qt's own option alone", {"-reverse"}, "unknown option -reverse"},
        {"an unknown option of value", {"value", "A.OPT", "--pdf", "x.pdf"}, "unknown option --pdf"},
        {"an option of value given to print",
         {"print", "A.OPT", "--pdf", "x.pdf", "--table"},
         "unknown option --table"},
        {"a flag given a value", {"value", "A.OPT", "--table=yes"}, "unknown option --table=yes"},
        {"an impossible date",
         {"value", "A.OPT", "--today", "2023-02-29"},
         "--today: \"2023-02-29\" is no date of the calendar from 1900 to 2200 written YYYY-MM-DD"},
        {"a date in another form",
         {"value", "A.OPT", "--today=01.01.1994"},
         "--today: \"01.01.1994\" is no date of the calendar from 1900 to 2200 written YYYY-MM-DD"},
        {"an option without its value", {"value", "A.OPT", "--format"}, "option --format needs a value"},
        {"an unknown format",
         {"value", "A.OPT", "--format", "xml"},
         "--format: \"xml\" is none of text, csv, json and jsonl"},
        {"an unknown language",
         {"value", "A.OPT", "--language", "fr"},
         "--language: \"fr\" is neither en nor de"},
        {"value without a file", {"value", "--table"}, "value: no security file given"},
        {"print without a file", {"print", "--pdf", "x.pdf"}, "print: no security file given"},
        {"print without --pdf", {"print", "A.OPT"}, "print: --pdf OUT.pdf or --out-dir DIR is missing"},
        {"print with an empty --pdf", {"print", "A.OPT", "--pdf="}, "--pdf needs a file name"},
        {"print into a file and a folder at once",
         {"print", "A.OPT", "B.OPT", "--pdf", "x.pdf", "--out-dir", "pages"},
         "print: --pdf and --out-dir exclude each other"},
        {"a flag of value given to set", {"set", "A.OPT", "strike=1", "--table"}, "unknown option --table"},
        {"new without its kind", {"new"}, "new: the kind (option, future or bond) is missing"},
        {"new of an unknown kind", {"new", "warrant", "ABC"}, "new: \"warrant\" is none of option, future and bond"},
        {"new without a name", {"new", "bond"}, "new: the NAME of the security is missing"},
        {"new with two names", {"new", "bond", "A", "B"}, "new: one NAME, not \"B\""},
        {"new with an input without its value", {"new", "bond", "A", "--redemption"},
         "option --redemption needs a value"},
        {"set without a file", {"set"}, "set: no security file given"},
        {"set without an input", {"set", "A.OPT"}, "set: no FIELD=VALUE given"},
        {"set with a word that is no assignment", {"set", "A.OPT", "strike"}, "set: \"strike\" is not FIELD=VALUE"},
        {"check without a file", {"check", "--today=2024-01-01"}, "check: no security file given"},
        {"check takes no format", {"check", "A.OPT", "--format", "csv"}, "unknown option --format"},
        {"an unknown csv style", {"value", "A.OPT", "--csv-style", "fr"}, "--csv-style: \"fr\" is neither en nor de"},
        {"a what-if volatility beyond the field's",
         {"value", "A.OPT", "--volatility", "201"},
         "--volatility: 201 is outside its limits from 0 to 200"},
        {"a what-if volatility with decimals", {"value", "A.OPT", "--volatility=20.5"},
         "--volatility: 20.5 is not a whole number"},
        {"a what-if rate below the field's", {"print", "A.OPT", "--pdf=x", "--rate", "0"},
         "--rate: 0 is outside its limits from 0.1 to 99"},
        {"an expected rate beyond 50 %", {"value", "F.FUT", "--expected-rate", "51"},
         "--expected-rate: 51 is outside its limits from -50 to 50"},
        {"a shortening that is no number", {"value", "F.FUT", "--shorten-weeks", "ten"},
         "--shorten-weeks: \"ten\" is not a number"},
        {"months for the combination", {"combine", "--shorten-months", "3"}, "unknown option --shorten-months"},
        {"the combination's volatility change beyond 50 points", {"combine", "--volatility", "-51"},
         "--volatility: -51 is outside its limits from -50 to 50"},
        {"a fourth option", {"combine", "--option=A:1", "--option=B:1", "--option=C:1", "--option=D:1"},
         "--option: a combination holds three options at most"},
        {"a leg without its count", {"combine", "--option", "A.OPT"}, "--option: \"A.OPT\" is not FILE:COUNT"},
        {"a count beyond the field's", {"combine", "--bond", "B.BON:-1"},
         "--bond: -1 is outside its limits from 0 to 10000"},
        {"limits written as the fields write numbers", {"combine", "--shares", "100001"},
         "--shares: 100001 is outside its limits from 0 to 100000"},
        {"an account beyond ten million", {"combine", "--account", "-10000001"},
         "--account: -10000001 is outside its limits from -10000000 to 10000000"},
        {"an unknown mode", {"combine", "--mode", "today"}, "--mode: \"today\" is neither final nor actual"},
        {"a dividend beside the options that give it", {"combine", "--option", "A.OPT:1", "--dividend", "1"},
         "combine: --dividend is the first option's; give it in its file"},
        {"a file given as a leg without its option", {"combine", "A.OPT"},
         "combine: the legs are given with --option, --future and --bond, not as \"A.OPT\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ParsedCommandLine parsed = parseCommandLine(c.arguments);
        // An EXPECT is enough, since the message can be compared whether or not a command came
        // back, and the remaining rows still run.
        EXPECT_FALSE(parsed.command);
        EXPECT_EQ(parsed.error, c.error);
    }
}

// A date must have the exact form YYYY-MM-DD as well as exist. "2024-1-01" lacks a zero,
// "2024-01-01x" has a character too many, and "+024-01-01" has the right length but a sign in
// place of a digit. Both ends of the range are tested with the last day inside and the first day
// outside.
TEST(CommandLine, IsoDatesMustExistInTheCalendarBetween1900And2200) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"2024-02-29", true},  {"2023-02-29", false}, {"1900-01-01", true},   {"1899-12-31", false},
        {"2200-12-31", true},  {"2201-01-01", false}, {"2024-13-01", false},  {"2024-00-10", false},
        {"2024-04-31", false}, {"2024-1-01", false},  {"2024-01-01x", false}, {"+024-01-01", false},
        {"2024/01/01", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseIsoDate(c.text).has_value(), c.valid) << c.text;
    // The table above tests only whether a date is accepted. This one has a different number in
    // each part, so a mix-up of day, month and year would show.
    const std::optional<Today> leapDay = parseIsoDate("2024-02-29");
    ASSERT_TRUE(leapDay);
    EXPECT_EQ(leapDay->todayDay, 29);
    EXPECT_EQ(leapDay->todayMonth, 2);
    EXPECT_EQ(leapDay->todayYear, 2024);
}

// The computer's clock is held to the years --today accepts; --today itself needs no clock.
TEST(CommandLine, TheClocksDateCountsOnlyInTheYearsTodayAccepts) {
    // Has no date of its own at first, so valuationDay must fall back on the clock passed to it.
    // The date is set further down for the opposite case.
    CommandLine command;
    const struct {
        Today clock;
        bool taken;
    } cases[] = {{makeToday(1, 6, 2201), false}, {makeToday(31, 12, 1899), false},
                 {makeToday(31, 12, 2200), true}, {makeToday(1, 1, 1900), true}};
    for (const auto& c : cases) {
        // The clock is passed in as an argument, so the years at the limits can be tried without
        // touching the computer's time.
        const DayToValue day = valuationDay(command, c.clock);
        EXPECT_EQ(day.today.has_value(), c.taken) << c.clock.todayYear;
        // Together with the check above, this demands exactly one of the two: a date with an empty
        // error, or an error without a date.
        EXPECT_EQ(day.error.empty(), c.taken) << day.error;
    }
    // makeToday takes day, month and year, while the message writes the date in ISO order with
    // leading zeros: 1, 6, 2201 becomes 2201-06-01.
    EXPECT_EQ(valuationDay(command, makeToday(1, 6, 2201)).error,
              "the computer's date 2201-06-01 is not from 1900 to 2200; give the date with --today YYYY-MM-DD");
    // A date given with the command takes precedence. The clock still stands at 2201, which was
    // refused above, but now it must not cause an error.
    command.today = makeToday(1, 1, 1994);
    const DayToValue given = valuationDay(command, makeToday(1, 6, 2201));
    ASSERT_TRUE(given.today);
    EXPECT_EQ(given.today->todayYear, 1994);
}

// Works in both directions: the listed words must occur in the help, and sample command lines that
// use the options must parse. An option added to the parser has to be added to these lists by
// hand. combine has a second sample because --dividend is refused beside --option.
TEST(CommandLine, HelpNamesEveryOptionTheCommandsAccept) {
    const std::string help = helpText();
    // rfind with start position 0 can match only at the beginning of the text, so this tests the
    // first line as a prefix.
    EXPECT_EQ(help.rfind("Usage: tarvolix [FILE]\n", 0), 0u);
    for (const char* option :
         {"--today", "--format", "--language", "--table", "--implied-rate", "--pdf", "--help", "--version",
          "--csv-style", "jsonl", "--out-dir", "--volatility", "--rate", "--expected-rate", "--shorten-weeks",
          "--shorten-months", "--output", "--force", "--shares", "--option", "--future", "--bond", "--account",
          "--mode", "--underlying-price", "--dividend", "new", "set", "check", "combine"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Each option of the help is one the parser takes.
    for (const Arguments& arguments : {Arguments{"value", "A", "--today", "2024-01-01", "--format", "csv",
                                                 "--language", "de", "--table", "--implied-rate"},
                                       Arguments{"print", "A", "--pdf", "x.pdf", "--today", "2024-01-01",
                                                 "--language", "en", "--implied-rate", "--volatility", "20",
                                                 "--rate", "5", "--expected-rate", "4", "--shorten-weeks", "2",
                                                 "--shorten-months", "1"},
                                       Arguments{"value", "A", "--csv-style", "de", "--format", "jsonl"},
                                       Arguments{"print", "A", "B", "--out-dir", "pages"},
                                       Arguments{"new", "bond", "B", "--redemption", "100", "-o", "x", "--force"},
                                       Arguments{"set", "A", "strike=100", "--output", "x", "--today=2024-01-01"},
                                       Arguments{"check", "A", "--today", "2024-01-01"},
                                       Arguments{"combine", "--shares", "1", "--option", "A:1", "--future", "F:1",
                                                 "--bond", "B:1", "--account", "5", "--mode", "actual",
                                                 "--volatility", "1", "--rate", "1", "--shorten-weeks", "1",
                                                 "--table", "--format", "csv", "--csv-style", "de", "--pdf",
                                                 "c.pdf", "--language", "de", "--implied-rate"},
                                       Arguments{"combine", "--shares", "1", "--underlying-price", "100",
                                                 "--dividend", "1"}})
        EXPECT_TRUE(parseCommandLine(arguments).command) << arguments.front();
    EXPECT_EQ(versionText(), "tarvolix (Tarvolix 1) Aug93\n");
}

} // namespace
} // namespace tarvolix
