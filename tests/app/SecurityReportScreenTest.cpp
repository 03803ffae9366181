/*
 * Runs a security through its analysis screen and through the text valuation, then compares the
 * two character by character. A case carries the bytes of a file; one fixture method puts the
 * record read from them into slot 0, plays the clicks up to the open table, values the same bytes
 * again without the screen and looks up each report figure at its screen position. The position
 * tables tie the two sides together through the report's field keys. No expected amounts are
 * written down, so the tests hold the agreement of both outputs, not the amounts themselves.
 */
#include "model/report/SecurityReport.h"

#include "support/ModelFixtures.h"
#include "support/ScreenTest.h"
#include "tests/support/SecurityRecords.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

// Where each analysis screen shows a figure of the record: its title band or title rows, its
// results box and, for the future, the rate field that holds the implied rate after GO. Figures
// in per cent are shown with " %".
struct ShownAt {
    // Must equal the key of a report field exactly; a key the report lacks fails the case.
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
// The x positions repeat those of the title figures: the table stands below them, so the bond's 2,
// 68, 165 and 228 serve both.
const std::vector<int> bondColumns = {2, 68, 165, 228};
const std::vector<int> futureColumns = {4, 80, 160};

// A security file read into slot 0 and valued by GO on its screen, against the same file valued
// by the command line: both run the screen's GO, and the report must write each figure and table
// row as the screen shows it.
class SecurityReportScreenTest : public AnalysisScreenTest {
  protected:
    // Warrant and bond cases leave the last member out, as only the future's branch clicks by it.
    struct Case {
        const char* why;
        ClockTime clock;
        std::string bytes;
        FutureComputation futures = FutureComputation::fairPrice;
    };

    // A failed ASSERT returns from this method only, so the calling loop goes on to its next case,
    // with a newly started program.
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
        // No value means no error; file.kind is used only after that.
        ASSERT_EQ(readSecurityText("S", c.bytes, program->shell.texts, file),
                  std::nullopt);
        const std::vector<ShownAt>* figures = nullptr;
        const std::vector<int>* columns = nullptr;
        // The record goes into its slot before the queued clicks are played, so the screen opens
        // on it. Each branch also sets both position tables, which are dereferenced below without
        // a null check.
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
            // The click comes after the menu's, since the selector belongs to the future's screen.
            // The valuation below gets the same choice as an argument.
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
        openTable();
        // Plays all the clicks queued above in one run; what is compared below is read from the
        // screen it leaves.
        ASSERT_TRUE(runMainMenu());

        // Takes today from the running program, so both sides count the remaining life from the
        // same day.
        const ValuationOutcome outcome =
            valueSecurityText("S", c.bytes, s.today, c.futures, normalTable(), program->shell.texts);
        ASSERT_TRUE(outcome.security) << outcome.error;
        const SecurityReport report = securityReport(*outcome.security, s.today, program->shell.texts, true);
        std::map<std::string, std::string> values;
        for (const ReportField& field : report.fields)
            values[field.key] = field.value;
        for (const ShownAt& at : *figures) {
            // Checked first because operator[] would add an empty text for a missing key, which a
            // blank place on the screen would match.
            ASSERT_TRUE(values.count(at.key)) << at.key;
            const std::string& value = values[at.key];
            // An empty figure is expected blank even where per cent is shown: "5.00" becomes "5.00
            // %", but "" stays "".
            EXPECT_EQ(shown(at.x, at.y), value.empty() || !at.percent ? value : value + " %") << at.key;
        }
        // The loop indexes the rows unchecked, so their number must be right first.
        ASSERT_EQ(report.table.rows.size(), 21u);
        for (std::size_t row = 0; row < 21; ++row) {
            // Rows are 14 pixels apart: row 0 stands at y 41, row 20 at 41 + 280 = 321.
            const int y = 41 + 14 * static_cast<int>(row);
            for (std::size_t column = 0; column < columns->size(); ++column)
                EXPECT_EQ(shown((*columns)[column], y), report.table.rows[row][column])
                    << "row " << row << ", column " << report.table.keys[column];
        }
    }
};

// Works on its own copy, so the record passed in keeps its expenses.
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
// The case names count from this day: a bond maturing in 2029 has five years left in 2024. Another
// date changes both sides alike but makes those names wrong.
constexpr ClockTime newYear2024{1, 1, 2024, 12, 0, 0};

TEST_F(SecurityReportScreenTest, WarrantFiguresAndTableRowsAreTheScreens) {
    const Case cases[] = {
        {"the example call on 1 January 1994", newYear1994, optionFileText(exampleCall())},
        {"the worked call with expenses", newYear2024, optionFileText(withExpenses(workedExampleOption()))},
        {"the worked American put", newYear2024,
         optionFileText(workedExampleOption(OptionType::americanPut, 120))},
        {"the worked European put", newYear2024,
         optionFileText(workedExampleOption(OptionType::europeanPut, 120))},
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
    };
    for (const Case& c : cases)
        expectSameAsTheScreen(c);
}

// The first two cases rely on the default fair price; the last two name the implied rate, which
// adds the selector click.
TEST_F(SecurityReportScreenTest, FutureFiguresAndTableRowsAreTheScreens) {
    const Case cases[] = {
        {"the one-year future's fair price", newYear2024, futureFileText(oneYearFuture(1))},
        {"its fair price with expenses", newYear2024, futureFileText(futureWithExpenses(1000))},
        {"the rate implied by 1050", newYear2024, futureFileText(futureWithExpenses(1050)),
         FutureComputation::impliedRate},
        {"the rate implied by 980", newYear2024, futureFileText(futureWithExpenses(980)),
         FutureComputation::impliedRate},
    };
    for (const Case& c : cases)
        expectSameAsTheScreen(c);
}

} // namespace
} // namespace tarvolix
