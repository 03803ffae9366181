#include "cli/ValueCommand.h"

#include "tests/support/ModelFixtures.h"
#include "tests/support/SecurityRecords.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

const Today newYear1994 = makeToday(1, 1, 1994);

class ValueCommandTest : public ::testing::Test {
  protected:
    struct Run {
        int status;
        std::string out;
        std::string err;
    };
    Run value(const std::vector<std::string>& names, ReportFormat format = ReportFormat::csv,
              int language = englishLanguage, const WhatIfRequest& whatIf = {}) {
        CommandLine command;
        command.kind = CommandKind::value;
        for (const std::string& name : names)
            command.files.push_back(folder.path(name));
        command.today = newYear1994;
        command.format = format;
        command.language = language;
        command.whatIf = whatIf;
        std::ostringstream out;
        std::ostringstream err;
        const int status = runValueCommand(command, out, err);
        return {status, out.str(), err.str()};
    }

    TemporaryFolder folder;
};

TEST_F(ValueCommandTest, EachBadFileGetsItsMessageAndTheOthersAreValued) {
    const std::string call = optionFileText(exampleCall());
    const std::string future = futureFileText(futureOfFile());
    const struct {
        const char* why;
        const char* name;
        std::optional<std::string> bytes; // nothing: no file of that name
        std::string message;
    } cases[] = {
        {"a missing file", "MISSING.OPT", std::nullopt, "no such file"},
        {"a folder", "FOLDER.OPT", std::nullopt, "is a folder, not a security file"},
        {"an empty file", "EMPTY.OPT", "", "Wrong file or reading error !"},
        {"an option file whose first line names no kind", "TEXT.OPT", "hello\r\n",
         "This is not an option file !"},
        {"a future file whose first line names no kind", "TEXT.fut", " 7\r\n", "This is not a future file !"},
        {"a bond file whose first line names no kind", "TEXT.Bon", "x\r\n", "This is not a bond file !"},
        {"a file of no kind under another name", "NOTES.TXT", "notes\r\n", "Wrong file or reading error !"},
        {"an option file cut short", "SHORT.OPT", firstLines(call, 12), "Wrong file or reading error !"},
        {"a future file with a line that is no number", "BROKEN.FUT", withLine(future, 12, "1000,5"),
         "Wrong file or reading error !"},
    };
    std::filesystem::create_directory(folder.path("FOLDER.OPT"));
    folder.write("GOOD.OPT", call);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.bytes)
            folder.write(c.name, *c.bytes);
        const Run run = value({"GOOD.OPT", c.name, "GOOD.OPT"});
        EXPECT_EQ(run.status, exitFailed);
        EXPECT_EQ(run.err, "tarvolix: " + folder.path(c.name) + ": " + c.message + "\n");
        // The header and both records of the good file.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3) << run.out;
        EXPECT_EQ(run.out.find(folder.path(c.name)), std::string::npos);
    }
    // Nothing was written beside the files.
    std::set<std::string> names = {"GOOD.OPT", "FOLDER.OPT"};
    for (const auto& c : cases)
        if (c.bytes)
            names.insert(c.name);
    EXPECT_EQ(folder.contents(), names);
}

TEST_F(ValueCommandTest, TheFileReadersMessagesFollowTheLanguage) {
    folder.write("TEXT.OPT", "hello\r\n");
    folder.write("EMPTY.BON", "");
    const Run run = value({"TEXT.OPT", "EMPTY.BON"}, ReportFormat::json, germanLanguage);
    EXPECT_EQ(run.status, exitFailed);
    EXPECT_EQ(run.err, "tarvolix: " + folder.path("TEXT.OPT") + ": Dies ist keine Options-Datei !\n" +
                           "tarvolix: " + folder.path("EMPTY.BON") + ": Falsche Datei oder Lesefehler !\n");
    EXPECT_EQ(run.out, "[\n]\n");
}

TEST_F(ValueCommandTest, FilesOfEveryKindAreValuedInTheOrderGiven) {
    folder.write("ABC_____.OPT", optionFileText(exampleCall()));
    // Names need not promise the kind; the first line tells it.
    folder.write("bund.txt", bondFileText(bondOfFile()));
    folder.write("FDAX____.FUT", futureFileText(futureOfFile()));
    const Run run = value({"bund.txt", "ABC_____.OPT", "FDAX____.FUT"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::vector<std::string> kinds;
    std::istringstream in(run.out);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line))
        kinds.push_back(
            line.substr(line.find(',') + 1, line.find(',', line.find(',') + 1) - line.find(',') - 1));
    EXPECT_EQ(kinds, (std::vector<std::string>{"bond", "option", "future"}));
}

// A what-if input counts for the files whose screen has it: the option's volatility leaves the
// bond as GO alone values it, and the option's other what-if inputs keep what RESTORE gives them.
TEST_F(ValueCommandTest, WhatIfInputsApplyToTheKindsWhoseScreenHasThem) {
    folder.write("ABC_____.OPT", optionFileText(exampleCall()));
    folder.write("BUND____.BON", bondFileText(bondOfFile()));
    WhatIfRequest whatIf;
    whatIf.volatility = 40;
    const Run run = value({"ABC_____.OPT", "BUND____.BON"}, ReportFormat::json, englishLanguage, whatIf);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"whatIf\": true, \"whatIfVolatility\": 40, \"whatIfRate\": 7.0, "
                           "\"whatIfShortening\": 0, \"shortenedLife\": 0.455, "),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"bondPrice\": 100.00, \"whatIf\": false, \"program\""), std::string::npos) << run.out;
    // A shortening longer than the life is cut to it, as the field cuts it: 0.455 years hold 23 weeks.
    whatIf.weeks = 60;
    EXPECT_NE(value({"ABC_____.OPT"}, ReportFormat::json, englishLanguage, whatIf)
                  .out.find("\"whatIfShortening\": 23, \"shortenedLife\": 0.013, "),
              std::string::npos);
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

// A value that reading held to its limits is valued as held, and value says so on the standard
// error as check does; a file read as written says nothing.
TEST_F(ValueCommandTest, AValueHeldOnReadingIsSaid) {
    folder.write("HELD.OPT", withLine(optionFileText(exampleCall()), 15, "0.5"));
    folder.write("ABC.OPT", optionFileText(exampleCall()));
    const Run run = value({"HELD.OPT", "ABC.OPT"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "tarvolix: " + folder.path("HELD.OPT") +
                           ": warning: line 15: strike 0.5 loads as 1 (its limits run from 1 to 9999999)\n");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3) << "a header and both records";
    // The record says it too: in json as a list, only where reading held a value.
    const Run json = value({"HELD.OPT", "ABC.OPT"}, ReportFormat::json);
    EXPECT_NE(json.out.find("\"heldOnReading\": [\"strike\"]"), std::string::npos) << json.out;
    EXPECT_EQ(json.out.find("heldOnReading"), json.out.rfind("heldOnReading")) << "in the held record alone";
}

// A fair value below the price field's limit of 1 is reported as computed, and marked: its input
// lies outside the field's limits, in every form.
TEST_F(ValueCommandTest, AFigureOutsideItsFieldIsReportedAsComputedAndMarked) {
    BondRecord bond = bondMaturing2029(1, 100, 0);
    bond.redemption = 1;
    bond.marketRate = 0.3;
    folder.write("LOW.BON", bondFileText(bond));
    const Run json = value({"LOW.BON"}, ReportFormat::json);
    EXPECT_NE(json.out.find("\"price\": 0.00"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"outsideInputLimits\": [\"bondPrice\"]"), std::string::npos) << json.out;
    const Run text = value({"LOW.BON"}, ReportFormat::text);
    EXPECT_NE(text.out.find("Outside input limits:  bondPrice\n"), std::string::npos) << text.out;
    const Run csv = value({"LOW.BON"}, ReportFormat::csv);
    EXPECT_NE(csv.out.find(",outsideInputLimits,heldOnReading\n"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find(",bondPrice,\n"), std::string::npos) << csv.out;
}

} // namespace
} // namespace tarvolix
