/*
 * Pins down how a list of argument strings becomes a command or an error message, which dates are
 * accepted, and which day a valuation uses. The parser is given plain vectors without the
 * program's name, so no process is started and no security file is needed. Most tests walk a table
 * of cases, and SCOPED_TRACE or a streamed value names the case that failed. Error messages are
 * compared whole, so a change of wording in the parser has to be made here too.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolix {
namespace {

using Arguments = std::vector<std::string>;

// Each row gives the complete expected command, defaults included, so an option that disturbs an
// unrelated field is caught as well. For "value A.OPT --format csv B.FUT" the word csv must be
// taken as the option's value and must not turn up among the files.
TEST(CommandLine, ReadsTheCommandsAndTheirOptionsWhereverTheyStand) {
    // The rows are positional: a new field must stand at the same place in the struct and in each
    // row. `pdf` stays empty for commands that were given no --pdf.
    const struct {
        const char* why;
        Arguments arguments;
        CommandKind kind;
        Arguments files;
        ReportFormat format;
        int language;
        bool table;
        FutureComputation futures;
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
        // The fatal check has to come first, because the lines below dereference the command. It
        // leaves the whole test, so the rows after a failing one are not run.
        ASSERT_TRUE(parsed.command) << parsed.error;
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.command->kind, c.kind);
        EXPECT_EQ(parsed.command->files, c.files);
        EXPECT_EQ(parsed.command->format, c.format);
        EXPECT_EQ(parsed.command->language, c.language);
        EXPECT_EQ(parsed.command->table, c.table);
        EXPECT_EQ(parsed.command->futures, c.futures);
        EXPECT_EQ(parsed.command->pdfPath, c.pdf);
        // No row gives --today, so the day must stay unset here; valuationDay then falls back on
        // the clock.
        EXPECT_FALSE(parsed.command->today);
    }
}

TEST(CommandLine, TodayIsTheDateOfTheOption) {
    const ParsedCommandLine parsed = parseCommandLine({"value", "--today", "1994-01-01", "A.OPT"});
    // Both levels are checked before either is dereferenced: the command itself and the optional
    // day inside it.
    ASSERT_TRUE(parsed.command && parsed.command->today);
    EXPECT_EQ(parsed.command->today->todayDay, 1);
    EXPECT_EQ(parsed.command->today->todayMonth, 1);
    EXPECT_EQ(parsed.command->today->todayYear, 1994);
    // The day number counts 30.43 days for each full month before the date and adds the day of the
    // month. January has no month before it, so 1 January gives 0 * 30.43 + 1 = 1.
    EXPECT_DOUBLE_EQ(parsed.command->today->todayDayNumber, 1);
}

// A refused command line yields no command and one exact message. The message quotes the argument
// as it was typed, so "--table=yes" appears with its value, while an unknown option followed by a
// separate value, as in "--pdf x.pdf", is named alone.
TEST(CommandLine, ArgumentsThatMakeNoCommandAreNamedInTheMessage) {
    const struct {
        const char* why;
        Arguments arguments;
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
         "--format: \"xml\" is none of text, csv and json"},
        {"an unknown language",
         {"value", "A.OPT", "--language", "fr"},
         "--language: \"fr\" is neither en nor de"},
        {"value without a file", {"value", "--table"}, "value: no security file given"},
        {"print without a file", {"print", "--pdf", "x.pdf"}, "print: no security file given"},
        {"print without --pdf", {"print", "A.OPT"}, "print: --pdf OUT.pdf is missing"},
        {"print with an empty --pdf", {"print", "A.OPT", "--pdf="}, "--pdf needs a file name"},
        {"print of two files",
         {"print", "A.OPT", "B.OPT", "--pdf", "x.pdf"},
         "print: one security file at a time"},
    };
    // Only non-fatal checks are used, as nothing is dereferenced, so one wrong message does not
    // hide the rows after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ParsedCommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_FALSE(parsed.command);
        EXPECT_EQ(parsed.error, c.error);
    }
}

// The pairs around 1900 and 2200 test both limits from each side. The rest separates the calendar
// from the notation: 2023-02-29 is well formed but 2023 is no leap year, whereas "+024-01-01" has
// the right length but a sign where a digit belongs.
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
    // Being accepted is not enough: the parts must also land in the right fields. With 29, 2 and
    // 2024 no two values are equal, so a swap of day and month would show.
    const std::optional<Today> leapDay = parseIsoDate("2024-02-29");
    ASSERT_TRUE(leapDay);
    EXPECT_EQ(leapDay->todayDay, 29);
    EXPECT_EQ(leapDay->todayMonth, 2);
    EXPECT_EQ(leapDay->todayYear, 2024);
}

// The computer's clock is held to the years --today accepts; --today itself needs no clock.
TEST(CommandLine, TheClocksDateCountsOnlyInTheYearsTodayAccepts) {
    // Left at its defaults, the command carries no day of its own, and the clock passed to
    // valuationDay decides. The same object gets a day further down, so the order of these steps
    // matters.
    CommandLine command;
    const struct {
        Today clock;
        bool taken;
    } cases[] = {{makeToday(1, 6, 2201), false}, {makeToday(31, 12, 1899), false},
                 {makeToday(31, 12, 2200), true}, {makeToday(1, 1, 1900), true}};
    for (const auto& c : cases) {
        // The result holds either a day or an error: `taken` is the expected answer to both
        // checks, so a refused clock without a message fails too.
        const DayToValue day = valuationDay(command, c.clock);
        EXPECT_EQ(day.today.has_value(), c.taken) << c.clock.todayYear;
        EXPECT_EQ(day.error.empty(), c.taken) << day.error;
    }
    // makeToday takes day, month and year, so (1, 6, 2201) is 1 June, and the message writes it in
    // the notation that --today expects.
    EXPECT_EQ(valuationDay(command, makeToday(1, 6, 2201)).error,
              "the computer's date 2201-06-01 is not from 1900 to 2200; give the date with --today YYYY-MM-DD");
    // With a day given, the same clock of 2201 that was refused just above must no longer matter.
    command.today = makeToday(1, 1, 1994);
    const DayToValue given = valuationDay(command, makeToday(1, 6, 2201));
    ASSERT_TRUE(given.today);
    EXPECT_EQ(given.today->todayYear, 1994);
}

// Holds the help text and the parser together in both directions: the options listed here must
// appear in the text, and the parser must accept them in a full command line for value and for
// print. A new option has to be added to these lists by hand.
TEST(CommandLine, HelpNamesEveryOptionTheCommandsAccept) {
    const std::string help = helpText();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the usage line.
    EXPECT_EQ(help.rfind("Usage: tarvolix [FILE]\n", 0), 0u);
    for (const char* option :
         {"--today", "--format", "--language", "--table", "--implied-rate", "--pdf", "--help", "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // Each option of the help is one the parser takes.
    for (const Arguments& arguments : {Arguments{"value", "A", "--today", "2024-01-01", "--format", "csv",
                                                 "--language", "de", "--table", "--implied-rate"},
                                       Arguments{"print", "A", "--pdf", "x.pdf", "--today", "2024-01-01",
                                                 "--language", "en", "--implied-rate"}})
        EXPECT_TRUE(parseCommandLine(arguments).command) << arguments.front();
    EXPECT_EQ(versionText(), "tarvolix (Tarvolix 1) Aug93\n");
}

} // namespace
} // namespace tarvolix
