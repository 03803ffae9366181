/*
 * Compares the combine command with the combination screen on the same holdings. Each case writes
 * three options, a future and a bond to files and has the command's functions turn them into a
 * report, then loads the same files into the program's slots and runs the screen. The texts drawn
 * at fixed positions must equal the report's fields and table rows, so moving them on the screen
 * fails the test as a wrong figure does. The date, counts and amounts are given separately to each
 * side and have to be changed together.
 */
#include "cli/CombineCommand.h"
#include "screens/combination/CombinationScreen.h"
#include "model/report/CombinationReport.h"

#include "support/ModelFixtures.h"
#include "support/ScreenTest.h"
#include "tests/support/SecurityRecords.h"
#include "tests/support/TemporaryFolder.h"

#include <map>
#include <sstream>
#include <string>

namespace tarvolix {
namespace {

constexpr ClockTime newYear2024{1, 1, 2024, 12, 0, 0};

// Three options, a future and a bond as files, combined by `combine` and, read into the slots and
// valued by GO as their own screens value them, by the combination screen: the command must give
// each cash flow, the total cash investment and the profit table's rows as the screen shows them.
class CombineCommandScreenTest : public AnalysisScreenTest {
  protected:
    struct Legs {
        std::array<OptionRecord, 3> options;
        FutureRecord future = futureOfFile();
        BondRecord bond = bondOfFile();
    };
    static Legs legs() {
        Legs l;
        l.options = {workedExampleOption(), workedExampleOption(OptionType::europeanPut, 120),
                     workedExampleOption(OptionType::call, 25)};
        const char* names[] = {"CALL", "PUT", "CALL2"};
        for (std::size_t i = 0; i < 3; ++i) {
            l.options[i].name = names[i];
            l.options[i].expensePercent = 1;
            l.options[i].fixedExpenses = 10;
        }
        l.options[2].strike = 1000;
        return l;
    }

    struct Case {
        const char* why;
        // False is Final, where the report has no cash flow for the future and the bond; true is
        // Actual, where both appear.
        bool actual;
        WhatIfRequest whatIf;
    };

    // An ASSERT that fails leaves only this function, so the caller's loop goes on with the next
    // case.
    void expectSameAsTheScreen(const Case& c) {
        SCOPED_TRACE(c.why);
        const Legs l = legs();
        TemporaryFolder folder;
        CommandLine command;
        command.kind = CommandKind::combine;
        command.today = makeToday(1, 1, 2024);
        command.shares = 100;
        const double counts[] = {-10, 5, 3};
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string name = "O" + std::to_string(i) + ".OPT";
            folder.write(name, optionFileText(l.options[i]));
            command.options.push_back({folder.path(name), counts[i]});
        }
        folder.write("F.FUT", futureFileText(l.future));
        folder.write("B.BON", bondFileText(l.bond));
        command.future = CombinationLegFile{folder.path("F.FUT"), 2};
        command.bond = CombinationLegFile{folder.path("B.BON"), 10};
        command.account = 5000;
        command.actual = c.actual;
        command.whatIf = c.whatIf;
        std::ostringstream err;
        const std::optional<CommandValuation> valuation = commandValuation(command, err);
        ASSERT_TRUE(valuation) << err.str();
        int status = 0;
        const std::optional<ValuedCombination> valued =
            valueCommandCombination(command, *valuation, err, status);
        ASSERT_TRUE(valued) << err.str();
        const SecurityReport report = combinationReport(valued->securities->combination, valued->reportLegs(),
                                                        valuation->today, valuation->texts, true);
        // Looking up a missing key with [] gives an empty text and adds the key. The check below
        // that futureCash and bondCash are absent holds only as long as neither is looked up
        // before it.
        std::map<std::string, std::string> values;
        for (const ReportField& field : report.fields)
            values[field.key] = field.value;

        // The screen: the files loaded into the slots, each valued by its screen's GO.
        platform.clock = newYear2024;
        // The clock has to be set ahead of start(): s.today, which the valuations below use, is
        // not set anywhere here.
        start();
        ASSERT_TRUE(started);
        Securities& s = program->securities;
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_EQ(readOptionFile(folder.read("O" + std::to_string(i) + ".OPT"), s.options[i]),
                      FileReadResult::ok);
            runNormalValuation(s.options[i], s.optionRun, *s.normalTable, s.today);
        }
        ASSERT_EQ(readFutureFile(folder.read("F.FUT"), s.futures[0]), FileReadResult::ok);
        futureRemainingLife(s.futures[0], s.today);
        s.futures[0].computeMode = FutureComputeMode::fairPrice;
        runFutureGo(s.futures[0], s.futureRun);
        ASSERT_EQ(readBondFile(folder.read("B.BON"), s.bonds[0]), FileReadResult::ok);
        bondRemainingLife(s.bonds[0], s.today);
        runBondGo(s.bonds[0]);
        CombinationRecord& combination = s.combination;
        combination.shareCount = 100;
        combination.optionCount = {-10, 5, 3};
        combination.futureCount = 2;
        combination.bondCount = 10;
        combination.accountAmount = 5000;
        combination.combinationMode = c.actual ? 1 : 0;
        // The clicks are given before combinationScreen runs below, and the screen takes them once
        // it runs: GO first, then the what-if GO, whose inputs already stand in the record by
        // then.
        clickGo();
        if (c.whatIf.any()) {
            // An input left out counts as 0, no change. Volatility and weeks are cast to whole
            // numbers, so a case with a fraction there would give the two sides different inputs;
            // the rate keeps its decimals, as in -1.5.
            combination.whatIfVolatilityChange = static_cast<int16_t>(c.whatIf.volatility.value_or(0));
            combination.whatIfRateChange = c.whatIf.rate.value_or(0);
            combination.whatIfWeeks = static_cast<int16_t>(c.whatIf.weeks.value_or(0));
            clickWhatIfGo();
        }
        ASSERT_TRUE(run([](Program& p) { combinationScreen(p.context(), p.profitDisplay); }));

        EXPECT_EQ(shown(265, 23), values["shareCash"]);
        // The options lie 65 apart: y is 70, 135 and 200, while their keys in the report count
        // from 1.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shown(265, 34 + 65 * i + 36), values["option" + std::to_string(i + 1) + "Cash"]) << i;
        if (c.actual) {
            EXPECT_EQ(shown(265, 249), values["futureCash"]);
            EXPECT_EQ(shown(265, 298), values["bondCash"]);
        } else {
            EXPECT_FALSE(values.count("futureCash") || values.count("bondCash"));
        }
        const std::string label = program->shell.texts.combinationTexts[CombinationText::totalCashInvestment];
        const std::string total = stringAt(5, c.actual ? 346 : 230);
        // The label and the amount are one string on the screen. Without the label at its start,
        // substr would cut in the wrong place or throw, so the case ends here.
        ASSERT_EQ(total.rfind(label, 0), 0u) << total;
        EXPECT_EQ(trimmed(total.substr(label.size())), values["totalCash"]);
        ASSERT_EQ(report.table.rows.size(), 14u);
        for (int r = 0; r < 14; ++r) {
            // Rows are 14 apart: r = 0 gives y = 20 and r = 13 gives y = 202.
            const int y = 202 - 14 * (13 - r); // the report's first row is the screen's top row
            EXPECT_EQ(shown(413, y), report.table.rows[static_cast<std::size_t>(r)][0]) << "row " << r;
            EXPECT_EQ(shown(470, y), report.table.rows[static_cast<std::size_t>(r)][1]) << "row " << r;
            EXPECT_EQ(shown(553, y), report.table.rows[static_cast<std::size_t>(r)][2]) << "row " << r;
        }
    }
};

TEST_F(CombineCommandScreenTest, FinalActualAndWhatIfAreTheScreens) {
    WhatIfRequest whatIf;
    whatIf.volatility = 5;
    whatIf.rate = -1.5;
    whatIf.weeks = 4;
    const Case cases[] = {
        {"Final", false, {}},
        {"Actual", true, {}},
        {"Actual after the what-if GO", true, whatIf},
    };
    for (const Case& c : cases)
        expectSameAsTheScreen(c);
}

} // namespace
} // namespace tarvolix
