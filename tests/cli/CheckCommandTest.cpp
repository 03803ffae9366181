/*
 * Tests the check command at two levels. Two tests hand the bytes of one security file to
 * checkSecurityText and compare its whole report text and its flag for a load without changes; the
 * third runs runCheckCommand over files on disk and compares its status and both output streams.
 * All three pass the same fixed date, so the remarks on expired options do not depend on the day
 * of the run.
 */
#include "cli/CheckCommand.h"

#include "tests/support/ModelFixtures.h"
#include "tests/support/SecurityRecords.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace tarvolix {
namespace {

const Today newYear2024 = makeToday(1, 1, 2024);

// A file that cannot be opened gives an empty string, the same as an empty file; the count of the
// corpus below catches one that is gone.
std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file of the fuzzer's corpus: what check says about it and whether it loads unchanged.
TEST(CheckCommand, TheFuzzersCorpusGetsALineNumberAndAReasonForEachFault) {
    const struct {
        const char* file;
        std::string lines;
        // True also for an expired security or a name ending that does not fit the kind: the
        // report remarks on both, yet no value changes on loading.
        bool unchanged;
    } cases[] = {
        {"binary.FUT",
         "binary.FUT: line 1: \"?????????\" is no kind code of a security file (1 option, 2 future, 3 "
         "bond)\n",
         false},
        {"empty.OPT", "empty.OPT: line 1: the file is empty\n", false},
        {"huge-values.BON", "huge-values.BON: line 4: \"-inf\" is no finite decimal number\n", false},
        {"huge-values.FUT", "huge-values.FUT: line 4: \"inf\" is no finite decimal number\n", false},
        {"huge-values.OPT", "huge-values.OPT: line 4: \"1e400\" is no finite decimal number\n", false},
        {"lf-only.BON", "lf-only.BON: ok\n", true},
        {"long-name.BON",
         "long-name.BON: line 2: name "
         "\"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\" loads as \"ABCDEFGH\"\n",
         false},
        {"not-a-number.BON", "not-a-number.BON: line 9: \"seven\" is no finite decimal number\n", false},
        {"truncated.OPT", "truncated.OPT: line 13: the file ends after 12 lines; an option file has 19\n",
         false},
        {"umlaut-name.OPT", "umlaut-name.OPT: ok, expired on 1994-06-15\n", true},
        {"valid-bond.BON", "valid-bond.BON: ok\n", true},
        {"valid-call.OPT", "valid-call.OPT: ok, expired on 1994-06-15\n", true},
        {"valid-future.FUT", "valid-future.FUT: ok\n", true},
        {"wrong-kind.FUT", "wrong-kind.FUT: ok, a bond file, although its name ends in .FUT\n", true},
    };
    // The iterator goes through the folder only once, so counting uses it up; the loop below opens
    // the files by the names in the table instead.
    const auto corpus = std::filesystem::directory_iterator(TARVOLIX_FUZZ_CORPUS);
    EXPECT_EQ(static_cast<std::size_t>(std::distance(begin(corpus), end(corpus))), std::size(cases))
        << "a file of the corpus without its case";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const FileCheck check = checkSecurityText(
            c.file, bytesOf(std::filesystem::path(TARVOLIX_FUZZ_CORPUS) / c.file), newYear2024);
        EXPECT_EQ(check.lines, c.lines);
        EXPECT_EQ(check.unchanged, c.unchanged);
    }
}

// The values LOAD would change are named with their line, what the file holds and what the
// record gets, the limits where it was held to them.
TEST(CheckCommand, EveryValueALoadWouldChangeIsNamedWithWhatItBecomes) {
    // Each case replaces one or two lines of these texts, and the report must name just those
    // lines. A value beyond its range becomes the nearer limit: marketRate 0.5 loads as 0.3,
    // strike 0.5 as 1. Decimals of a whole number are cut off, not rounded, so 15.7 becomes 15.
    const std::string call = optionFileText(exampleCall());
    const std::string bond = bondFileText(bondOfFile());
    const struct {
        const char* why;
        std::string bytes;
        std::string lines;
    } cases[] = {
        {"a strike below its limit", withLine(call, 15, "0.5"),
         "F: line 15: strike 0.5 loads as 1 (its limits run from 1 to 9999999)\nF: expired on 1994-06-15\n"},
        {"a dividend in tenths with decimals", withLine(call, 4, " 15.7"),
         "F: line 4: dividend 15.7 loads as 15 (a whole number)\nF: expired on 1994-06-15\n"},
        {"two values of a bond beyond their limits", withLine(withLine(bond, 10, "0.5"), 7, "3"),
         "F: line 7: computeMode 3 loads as 2 (its limits run from 1 to 2)\n"
         "F: line 10: marketRate 0.5 loads as 0.3 (its limits run from 0.001 to 0.3)\n"},
        {"a name the name dialog could not give", withLine(bond, 2, "bu-nd 1"),
         "F: line 2: name \"bu-nd 1\" loads as \"bund1\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const FileCheck check = checkSecurityText("F", c.bytes, newYear2024);
        EXPECT_EQ(check.lines, c.lines);
        EXPECT_FALSE(check.unchanged);
    }
}

// The command over files on disk and the standard input's stand-in: the answer is 0 only when
// every file loads unchanged, and a file that cannot be read at all is an error of its own.
TEST(CheckCommand, OnlyFilesThatAllLoadUnchangedAnswerZero) {
    TemporaryFolder folder;
    folder.write("GOOD.BON", bondFileText(bondOfFile()));
    folder.write("HELD.BON", withLine(bondFileText(bondOfFile()), 9, "300000"));
    CommandLine command;
    command.kind = CommandKind::check;
    command.today = newYear2024;
    // Replaces the file list and both texts on each call, so nothing of an earlier run is left in
    // what the next one compares.
    const auto run = [&](std::vector<std::string> names, std::string& out, std::string& err) {
        command.files.clear();
        for (const std::string& name : names)
            command.files.push_back(folder.path(name));
        std::ostringstream o, e;
        const int status = runCheckCommand(command, o, e);
        out = o.str();
        err = e.str();
        return status;
    };
    std::string out, err;
    EXPECT_EQ(run({"GOOD.BON"}, out, err), 0);
    EXPECT_EQ(out, folder.path("GOOD.BON") + ": ok\n");
    EXPECT_EQ(run({"GOOD.BON", "HELD.BON"}, out, err), exitFailed);
    EXPECT_EQ(out, folder.path("GOOD.BON") + ": ok\n" + folder.path("HELD.BON") +
                       ": line 9: redemption 300000 loads as 250000 (its limits run from 1 to 250000)\n");
    // A value held to its limit is a finding for the standard output; the error stream stays empty
    // although the status is exitFailed.
    EXPECT_EQ(err, "");
    // The missing file comes first, so the line for GOOD.BON proves that the command goes on after
    // an error.
    EXPECT_EQ(run({"GONE.BON", "GOOD.BON"}, out, err), exitFailed);
    EXPECT_EQ(err, "tarvolix: " + folder.path("GONE.BON") + ": no such file\n");
    EXPECT_EQ(out, folder.path("GOOD.BON") + ": ok\n");
    EXPECT_EQ(folder.contents(), (std::set<std::string>{"GOOD.BON", "HELD.BON"}));
}

} // namespace
} // namespace tarvolix
