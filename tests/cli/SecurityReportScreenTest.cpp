#include "cli/SecurityFileCommands.h"
#include "model/report/SecurityReport.h"

#include "support/ModelFixtures.h"
#include "support/ScreenTest.h"
#include "tests/support/SecurityRecords.h"
#include "tests/support/TemporaryFolder.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

// Where each analysis screen shows a figure of the record: its title band or title rows, its
// results box and, for the future, the rate field that holds the implied rate after GO. Figures
// in per cent are shown with " %".
struct ShownAt {
    const char* key;
    int x, y;
    bool percent = false;
};
const std::vector<ShownAt> warrantFigures = {
    {"underlying", 4, 21},
    {"price", 68, 21},
    {"net", 140, 21},
    {"delta", 218, 21},
    {"vega", 263, 21},
    {"theta", 308, 21},
    {"gearing", 353, 21},
    {"premium", 408, 21, true},
    {"yearlyPremium", 468, 21, true},
    {"remainingLife", 520, 87},
    {"impliedVolatility", 520, 117},
    {"yield", 520, 147},
    {"interest", 520, 177},
    {"loss", 520, 207},
};
const std::vector<ShownAt> bondFigures = {
    {"rate", 2, 21}, {"price", 68, 21}, {"vola", 165, 21}, {"duration", 228, 21}, {"remainingLife", 290, 21},
};
const std::vector<ShownAt> futureFigures = {
    {"spot", 4, 21},          {"futurePrice", 80, 21}, {"net", 160, 21}, {"remainingLife", 225, 21},
    {"rate", 230, 235, true},
};
// The columns of each table sheet, left to right as the report's table keys.
const std::vector<int> warrantColumns = {4, 68, 140, 218};
const std::vector<int> bondColumns = {2, 68, 165, 228};
const std::vector<int> futureColumns = {4, 80, 160};

// A security file read into slot 0 and valued by GO on its screen, against the same file valued
// by the command line: both run the screen's GO, and the report must write each figure and table
// row as the screen shows it.
class SecurityReportScreenTest : public AnalysisScreenTest {
  protected:
    struct Case {
        const char* why;
        ClockTime clock;
        std::string bytes;
        FutureComputation futures = FutureComputation::fairPrice;
        // With what-if inputs, the screen's what-if GO follows its GO with them.
        WhatIfRequest whatIf = {};
    };

    void expectSameAsTheScreen(const Case& c) {
        SCOPED_TRACE(c.why);
        platform.clock = c.clock;
        start();
        ASSERT_TRUE(started);
        Securities& s = program->securities;
        // The reader keeps what a file does not hold, so the slots' start values go in with it.
        SecurityOfFile file;
        file.option = s.options[0];
        file.future = s.futures[0];
        file.bond = s.bonds[0];
        ASSERT_EQ(readSecurityText("S", c.bytes, program->shell.texts, file),
                  std::nullopt);
        const std::vector<ShownAt>* figures = nullptr;
        const std::vector<int>* columns = nullptr;
        switch (file.kind) {
        case SecurityKind::option:
            s.options[0] = file.option;
            platform.click(100, 267);
            figures = &warrantFigures;
            columns = &warrantColumns;
            break;
        case SecurityKind::future:
            s.futures[0] = file.future;
            platform.click(100, 327);
            if (c.futures == FutureComputation::impliedRate)
                platform.click(280, 207); // the selector's second choice
            figures = &futureFigures;
            columns = &futureColumns;
            break;
        case SecurityKind::bond:
            s.bonds[0] = file.bond;
            platform.click(100, 297);
            figures = &bondFigures;
            columns = &bondColumns;
            break;
        }
        clickGo();
        if (!c.whatIf.any())
            openTable();
        ASSERT_TRUE(runMainMenu());
        if (c.whatIf.any()) {
            // The main loop goes back into the screen it left, whose what-if fields hold what GO
            // left in them.
            enterWhatIf(c.whatIf, file.kind);
            clickWhatIfGo();
            openTable();
            ASSERT_TRUE(runMainMenu());
        }

        const ValuationOutcome outcome =
            valueSecurityText("S", c.bytes, s.today, c.futures, normalTable(), program->shell.texts, c.whatIf);
        ASSERT_TRUE(outcome.security) << outcome.error;
        expectShown(securityReport(*outcome.security, s.today, program->shell.texts, true), *figures, *columns);
    }

    // Clicks the what-if fields from the values GO left in them to the request's: whole units on
    // the left part of a field, tenths on its right part, with STEP 1.
    void enterWhatIf(const WhatIfRequest& whatIf, SecurityKind kind) {
        const auto towards = [&](int x, int y, double change) {
            const int n = static_cast<int>(std::lround(change));
            clicks(x, y, std::abs(n), n >= 0 ? LeftButton : RightButton);
        };
        const auto split = [&](int wholeX, int tenthsX, int y, double change) {
            const double whole = std::trunc(change);
            towards(wholeX, y, whole);
            towards(tenthsX, y, (change - whole) * 10);
        };
        const Securities& s = program->securities;
        switch (kind) {
        case SecurityKind::option: {
            const OptionRecord& r = s.options[0];
            if (whatIf.volatility)
                towards(550, 287, *whatIf.volatility - r.whatIfVolatility);
            if (whatIf.rate)
                split(540, 575, 317, *whatIf.rate - r.whatIfInterestRate);
            towards(550, 347, whatIf.weeks.value_or(0) - r.whatIfShortening);
            break;
        }
        case SecurityKind::future: {
            const FutureRecord& f = s.futures[0];
            towards(530, 287, whatIf.weeks.value_or(0) - f.shorteningWeeks);
            if (whatIf.expectedRate)
                split(530, 565, 317, *whatIf.expectedRate - f.whatIfRate * 100);
            break;
        }
        case SecurityKind::bond:
            towards(530, 287, whatIf.months.value_or(0) - s.bonds[0].shorteningMonths);
            break;
        }
    }

    // The report's figures and table rows against the screen as it stands.
    void expectShown(const SecurityReport& report, const std::vector<ShownAt>& figures,
                     const std::vector<int>& columns) {
        std::map<std::string, std::string> values;
        for (const ReportField& field : report.fields)
            values[field.key] = field.value;
        for (const ShownAt& at : figures) {
            ASSERT_TRUE(values.count(at.key)) << at.key;
            const std::string& value = values[at.key];
            EXPECT_EQ(shown(at.x, at.y), value.empty() || !at.percent ? value : value + " %") << at.key;
        }
        ASSERT_EQ(report.table.rows.size(), 21u);
        for (std::size_t row = 0; row < 21; ++row) {
            const int y = 41 + 14 * static_cast<int>(row);
            for (std::size_t column = 0; column < columns.size(); ++column)
                EXPECT_EQ(shown(columns[column], y), report.table.rows[row][column])
                    << "row " << row << ", column " << report.table.keys[column];
        }
    }
};

OptionRecord withExpenses(OptionRecord r) {
    r.expensePercent = 1;
    r.fixedExpenses = 10;
    r.minimumExpenses = 50;
    return r;
}

FutureRecord futureWithExpenses(double futurePrice) {
    FutureRecord f = oneYearFuture(1, futurePrice);
    f.expensePercent = 1;
    f.expenseFixed = 5;
    return f;
}

constexpr ClockTime newYear1994{1, 1, 1994, 12, 0, 0};
constexpr ClockTime newYear2024{1, 1, 2024, 12, 0, 0};

TEST_F(SecurityReportScreenTest, WarrantFiguresAndTableRowsAreTheScreens) {
    const Case cases[] = {
        {"the example call on 1 January 1994", newYear1994, optionFileText(exampleCall())},
        {"the worked call with expenses", newYear2024, optionFileText(withExpenses(workedExampleOption()))},
        {"the worked American put", newYear2024,
         optionFileText(workedExampleOption(OptionType::americanPut, 120))},
        {"the worked European put", newYear2024,
         optionFileText(workedExampleOption(OptionType::europeanPut, 120))},
        {"the worked call's what-if at 40 %, 5.5 % and four weeks less", newYear2024,
         optionFileText(workedExampleOption()), FutureComputation::fairPrice, [] {
             WhatIfRequest w;
             w.volatility = 40;
             w.rate = 5.5;
             w.weeks = 4;
             return w;
         }()},
        {"the example put's what-if with the volatility alone", newYear1994,
         optionFileText(workedExampleOption(OptionType::americanPut, 120)), FutureComputation::fairPrice, [] {
             WhatIfRequest w;
             w.volatility = 12;
             return w;
         }()},
    };
    for (const Case& c : cases)
        expectSameAsTheScreen(c);
}

TEST_F(SecurityReportScreenTest, BondFiguresAndTableRowsAreTheScreens) {
    const Case cases[] = {
        {"the five-year bond's fair value", newYear2024, bondFileText(bondMaturing2029(1, 100))},
        {"its yield at 95", newYear2024, bondFileText(bondMaturing2029(2, 95))},
        {"a zero bond", newYear2024, bondFileText(bondMaturing2029(1, 100, 0))},
        {"a price above every table entry", newYear2024, bondFileText(bondMaturing2029(2, 200))},
        {"the bond's what-if 30 months shorter", newYear2024, bondFileText(bondMaturing2029(1, 100)),
         FutureComputation::fairPrice, [] {
             WhatIfRequest w;
             w.months = 30;
             return w;
         }()},
    };
    for (const Case& c : cases)
        expectSameAsTheScreen(c);
}

TEST_F(SecurityReportScreenTest, FutureFiguresAndTableRowsAreTheScreens) {
    const Case cases[] = {
        {"the one-year future's fair price", newYear2024, futureFileText(oneYearFuture(1))},
        {"its fair price with expenses", newYear2024, futureFileText(futureWithExpenses(1000))},
        {"the rate implied by 1050", newYear2024, futureFileText(futureWithExpenses(1050)),
         FutureComputation::impliedRate},
        {"the rate implied by 980", newYear2024, futureFileText(futureWithExpenses(980)),
         FutureComputation::impliedRate},
        {"the future's what-if at 4.5 % and ten weeks less", newYear2024, futureFileText(futureWithExpenses(1000)),
         FutureComputation::fairPrice, [] {
             WhatIfRequest w;
             w.expectedRate = 4.5;
             w.weeks = 10;
             return w;
         }()},
    };
    for (const Case& c : cases)
        expectSameAsTheScreen(c);
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

// A security entered by clicks on its screen from a new slot's start values, and the same inputs
// given to `new`: the file holds the slot's inputs, and `value` of it shows what the screen shows.
TEST_F(SecurityReportScreenTest, ANewFileIsTheSecurityEnteredOnItsScreen) {
    const struct {
        const char* why;
        int menuY;
        std::function<void()> enter;
        SecurityKind kind;
        std::vector<NamedInput> inputs;
    } cases[] = {
        {"a call: strike 1000, price 35, 8 %, maturing 1 March 2025", 267,
         [this] {
             chooseStep(100);
             platform.rightClick(100, 242); // strike 1100 - 100
             chooseStep(10);
             platform.click(100, 172); // warrant price 25 + 10
             platform.click(270, 102); // interest rate 7 + 1
             platform.click(280, 293); // the year
             clicks(200, 293, 2);      // the month
         },
         SecurityKind::option,
         {{"strike", "1000"}, {"warrant-price", "35"}, {"interest-rate", "8"}, {"maturity", "2025-03-01"}}},
        {"a bond: coupon 8.5, maturing 1 January 2029", 297,
         [this] {
             platform.click(220, 172); // coupon 7.5 + 1
             clicks(280, 292, 5);      // the year
         },
         SecurityKind::bond,
         {{"coupon-per-year", "8.5"}, {"maturity-year", "2029"}}},
        {"a future: spot 1100, 5 %, maturing 1 July 2024", 327,
         [this] {
             platform.rightClick(220, 242); // rate 6 % - 1 point, at STEP 1
             chooseStep(100);
             platform.click(220, 137); // spot price 1000 + 100
             clicks(200, 292, 6);      // the month
         },
         SecurityKind::future,
         {{"spot-price", "1100"}, {"interest-rate", "5"}, {"maturity-month", "7"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        platform.clock = newYear2024;
        start();
        ASSERT_TRUE(started);
        platform.click(100, c.menuY);
        c.enter();
        ASSERT_TRUE(runMainMenu());
        // The slot's inputs as entered, before GO writes its results into the record; the main
        // loop then goes back into the screen it left.
        Securities& s = program->securities;
        const SecurityOfFile entered{"", c.kind, s.options[0], s.futures[0], s.bonds[0]};
        clickGo();
        openTable();
        ASSERT_TRUE(runMainMenu());

        TemporaryFolder folder;
        CommandLine command;
        command.kind = CommandKind::newFile;
        command.newKind = c.kind;
        command.newName = "NEW";
        command.inputs = c.inputs;
        command.today = s.today;
        command.output = folder.path("NEW");
        std::ostringstream out, err;
        ASSERT_EQ(runNewCommand(command, out, err), 0) << err.str();
        const std::string written = folder.read("NEW");
        const std::vector<ShownAt>* figures = &warrantFigures;
        const std::vector<int>* columns = &warrantColumns;
        switch (c.kind) {
        case SecurityKind::option: {
            OptionRecord slot = entered.option;
            slot.name = "NEW";
            EXPECT_EQ(written, optionFileText(slot));
            break;
        }
        case SecurityKind::future: {
            FutureRecord slot = entered.future;
            slot.name = "NEW";
            EXPECT_EQ(written, futureFileText(slot));
            figures = &futureFigures;
            columns = &futureColumns;
            break;
        }
        case SecurityKind::bond: {
            BondRecord slot = entered.bond;
            slot.name = "NEW";
            EXPECT_EQ(written, bondFileText(slot));
            figures = &bondFigures;
            columns = &bondColumns;
            break;
        }
        }
        const ValuationOutcome outcome = valueSecurityText("NEW", written, s.today, FutureComputation::fairPrice,
                                                           normalTable(), program->shell.texts);
        ASSERT_TRUE(outcome.security) << outcome.error;
        expectShown(securityReport(*outcome.security, s.today, program->shell.texts, true), *figures, *columns);
    }
}

} // namespace
} // namespace tarvolix
