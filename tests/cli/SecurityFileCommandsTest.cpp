/*
 * Runs the new, set, value and combine commands in one process on real files in a temporary
 * folder. Each call goes through the parser first, as a typed command line would, and its status
 * and two output streams are captured. The steps build on each other: the file written by new is
 * changed by set, read back by value and finally used as a leg by combine, so their order matters.
 */
#include "cli/CombineCommand.h"
#include "cli/CommandLine.h"
#include "cli/SecurityFileCommands.h"
#include "cli/ValueCommand.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Arguments the parser refuses give exitUsage and its bare message, and the command is not called.
// Messages that begin with "tarvolix: " in the test below therefore come from the command itself.
Outcome run(const std::function<int(const CommandLine&, std::ostream&, std::ostream&)>& command,
            const std::vector<std::string>& arguments) {
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.command)
        return {exitUsage, "", parsed.error};
    std::ostringstream out, err;
    const int status = command(*parsed.command, out, err);
    return {status, out.str(), err.str()};
}

// new, set and combine are the command line's own: they write, change and value security files in
// a build without the window as in the window's, by the rules of the screens' fields.
TEST(SecurityFileCommands, NewSetAndCombineRunWithoutTheWindow) {
    TemporaryFolder folder;
    const std::string file = folder.path("ABC.OPT");
    // The fixed --today keeps the result independent of the computer's clock.
    const Outcome made = run(runNewCommand, {"new", "option", "ABC", "--strike", "1100", "--maturity", "2028-01-01",
                                             "--today", "2027-01-05", "-o", file});
    ASSERT_EQ(made.status, 0) << made.err;
    const Outcome valued = run(runValueCommand, {"value", file, "--today", "2027-01-05", "--format", "json"});
    ASSERT_EQ(valued.status, 0) << valued.err;
    EXPECT_NE(valued.out.find("\"strike\": 1100.0"), std::string::npos) << valued.out;

    // Without an output option, set writes back to the file it read, which the second valuation
    // shows.
    const Outcome changed = run(runSetCommand, {"set", file, "strike=1234.5"});
    ASSERT_EQ(changed.status, 0) << changed.err;
    const Outcome again = run(runValueCommand, {"value", file, "--today", "2027-01-05", "--format", "json"});
    EXPECT_NE(again.out.find("\"strike\": 1234.5"), std::string::npos) << again.out;

    // 110.05 lies between the steps 110.0 and 110.1, so the command refuses it.
    const Outcome refused = run(runNewCommand, {"new", "option", "XYZ", "--strike", "110.05", "-o", folder.path("X.OPT")});
    EXPECT_EQ(refused.status, exitUsage);
    EXPECT_EQ(refused.err.rfind("tarvolix: new: --strike: 110.05 is not on its steps of 0.1", 0), 0u) << refused.err;

    // A maturity is a date of the calendar.
    const Outcome noSuchDay = run(runNewCommand, {"new", "option", "XYZ", "--maturity", "2027-02-30", "--today",
                                                  "2027-01-05", "-o", folder.path("Y.OPT")});
    EXPECT_EQ(noSuchDay.status, exitUsage);
    EXPECT_EQ(noSuchDay.err.rfind("tarvolix: new: --maturity: 2027-02-30 is no date of the calendar", 0), 0u)
        << noSuchDay.err;
    // 31 and 4 are each possible alone, but April has 30 days, so the date has to be judged after
    // both inputs are in.
    const Outcome noSuchDaySet = run(runSetCommand, {"set", file, "maturity-day=31", "maturity-month=4"});
    EXPECT_EQ(noSuchDaySet.status, exitUsage);
    EXPECT_NE(noSuchDaySet.err.find("is no date of the calendar"), std::string::npos) << noSuchDaySet.err;
    const Outcome leapDay = run(runSetCommand, {"set", file, "maturity=2028-02-29"});
    EXPECT_EQ(leapDay.status, 0) << leapDay.err;

    // The count follows the last colon, so the folder's path may hold colons too.
    const Outcome combined = run(runCombineCommand, {"combine", "--option", file + ":10", "--today", "2027-01-05"});
    ASSERT_EQ(combined.status, 0) << combined.err;
    EXPECT_EQ(combined.out.rfind("Final-Combination", 0), 0u) << combined.out;
}

} // namespace
} // namespace tarvolix
