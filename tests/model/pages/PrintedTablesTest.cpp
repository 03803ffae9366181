/*
 * Checks the printed warrant, future, bond and combination pages text by text, position and blanks
 * included. A fixture builds a worked-example record and values it, a print function writes the
 * page into a RecordedPage, and the helpers cut the recorded texts into a band, a row or a column
 * for comparison. Printing is separate from valuing: the tests change a record between the two
 * steps to see what the page takes from the record and what from the earlier run. The fixtures
 * share one text catalogue, loaded with English texts in SetUp and reloaded by the tests that need
 * German.
 */
#include "model/pages/PrintedTables.h"

#include "base/FormatNumber.h"
#include "tests/support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace tarvolix {
namespace {

// The rules are compared as whole strings, so a rule one dash too long or too short fails. The
// warrant, future and bond pages use 139 dashes; the combination page uses 133, 134 and 120,
// depending on what the rule closes.
const std::string rule139(139, '-');
const std::string rule133(133, '-');
const std::string rule134(134, '-');
const std::string rule120(120, '-');

// The columns of the blocks, as the pages place their texts in them.
constexpr int margin = pageColumns::margin;
// The x positions come from the same constants the pages use, so shifting a column there needs no
// change here. The heights are written out as numbers in the tests, so a change of line spacing or
// block height does.
constexpr auto& fig = pageColumns::figures;
constexpr auto& exp = pageColumns::expenses;
constexpr auto& whatIf = pageColumns::whatIf;
constexpr auto& basis = pageColumns::basis;
constexpr auto& wt = pageColumns::warrantTable;
constexpr auto& ft = pageColumns::futureTable;
constexpr auto& bt = pageColumns::bondTable;
constexpr auto& comb = pageColumns::combination;
constexpr auto& ct = pageColumns::combinationTable;

// One printed text as the tests write it: "y x 'text'", so that a failing comparison lists
// the page line by line.
struct Text {
    // Initialised as {x, y, text}, with x first, although line() prints y first and lines() sorts
    // by y first.
    int x;
    int y;
    std::string text;
};
std::string line(int x, int y, const std::string& text) {
    // The quotes make blanks at either end visible in a failure message. They matter, since
    // figures are padded on the left and some labels, such as "Interest rate: ", end in a blank.
    std::ostringstream out;
    out << y << " " << x << " '" << text << "'";
    return out.str();
}
// Takes its own copy because it sorts it. Expected and recorded texts both pass through here, so a
// test may list its texts in another order than the page prints them.
std::vector<std::string> lines(std::vector<Text> texts) {
    // Sorts down the page, then from left to right. Two texts at the same position both stay in
    // the list, in their original order, so a text printed twice makes a comparison fail.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const Text& a, const Text& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    std::vector<std::string> result;
    for (const Text& t : texts)
        result.push_back(line(t.x, t.y, t.text));
    return result;
}

// A page that records every text with its position, in the order printed.
class RecordedPage : public Page {
  public:
    // One fixed resolution, so that the heights written in the tests do not depend on a real
    // printer.
    int verticalResolution() override { return 300; }
    // Stores its own copy of the string and drops nothing, not even a second text at the same
    // place, so the number of entries is the number of calls.
    void text(int x, int y, const std::string& text) override { texts.push_back({x, y, text}); }

    std::vector<Text> texts;
};

// The texts of the page between the heights `from` and `to`, both included.
std::vector<std::string> band(const std::vector<Text>& page, int from, int to) {
    // The whole band is compared as one list, so a text the test did not expect fails it just as a
    // missing one does.
    std::vector<Text> inside;
    for (const Text& t : page)
        if (t.y >= from && t.y <= to)
            inside.push_back(t);
    return lines(inside);
}
// The texts printed at one height, by x.
std::map<int, std::string> row(const std::vector<Text>& page, int y) {
    // The map holds one text per x, so a second text at the same position replaces the first
    // without notice. The tests that also compare page.size() with a full count catch such
    // doubles. A height without texts gives an empty map, which is how the tests show that a table
    // has ended.
    std::map<int, std::string> result;
    for (const Text& t : page)
        if (t.y == y)
            result[t.x] = t.text;
    return result;
}
// The heights of the texts printed at x, in the order printed.
std::vector<int> heightsAt(const std::vector<Text>& page, int x) {
    // Not sorted: the last entry is the text printed last at this x, which is the lowest one only
    // where the page prints downwards.
    std::vector<int> result;
    for (const Text& t : page)
        if (t.x == x)
            result.push_back(t.y);
    return result;
}

// The securities of the worked examples, valued as their screens value them, on 1 January 2024.
class PrintedTablesTest : public ::testing::Test {
  protected:
    void SetUp() override { loadEnglishTexts(texts); }

    // Rebuilds the record from the worked example on each call, so what-if inputs must be set on
    // the returned reference afterwards. The reference is to the fixture's own option, the one
    // warrantPage() prints.
    OptionRecord& valuedOption(uint8_t type = OptionType::call, double warrantPrice = 25) {
        option = workedExampleOption(type, warrantPrice);
        option.name = "BASF";
        runNormalValuation(option, optionRun, normalTable(), today);
        return option;
    }
    // Prints the option as it stands, without valuing it again, on a new page each time. A test
    // can therefore change the record after the valuation and print it in that state.
    std::vector<Text> warrantPage() {
        RecordedPage page;
        printWarrantTable(page, texts, option, today);
        return page.texts;
    }

    TextCatalogue texts;
    const Today today = workedExampleToday();
    OptionRecord option;
    // Shared by the normal run and the what-if run that follows it, so a test passes the same
    // object to both, in that order.
    OptionRunParameters optionRun;
};

TEST_F(PrintedTablesTest, WarrantHeaderOfTheWorkedExampleCall) {
    valuedOption();
    const std::vector<Text> expected = {
        {fig.label, 100, "Call: BASF"},
        {fig.rightLabel, 100, "01.01.2024"},
        {margin, 150, rule139},
        {fig.label, 200, "Underlying:"},
        {fig.value, 200, " 1000.0"},
        {fig.rightLabel, 200, "Dividend:"},
        {fig.rightValue, 200, "    0"},
        {fig.label, 260, "Warrant:"},
        {fig.value, 260, "   25.0"},
        {fig.rightLabel, 260, "Strike price:"},
        {fig.rightValue, 260, " 1100.0"},
        {fig.label, 320, "No. of Assets:"},
        {fig.value, 320, "    1.00"},
        {fig.rightLabel, 320, "Interest rate: "},
        {fig.rightValue, 320, "    7.0 %"},
        {fig.label, 380, "Maturity date:"},
        {fig.value, 380, "    1. Apr  2024"},
        // No expenses: no expenses line, and the rule stays where it is.
        {margin, 490, rule139},
        {fig.label, 540, "Actual values:"},
        {fig.label, 600, "Option:"},
        {fig.value, 600, "    27 %"},
        {fig.rightLabel, 600, "Life:"},
        {fig.rightValue, 600, "     0.250 Years"},
        {fig.label, 660, "Delta:"},
        {fig.value, 660, "     0.29"},
        {fig.rightLabel, 660, "Vega:"},
        {fig.rightValue, 660, "     1.75"},
        {fig.label, 720, "Theta:"},
        {fig.value, 720, "    -0.30"},
        {fig.rightLabel, 720, "Gearing:"},
        {fig.rightValue, 720, "    40.00"},
        {fig.label, 780, "Premium:"},
        {fig.value, 780, "     2.50 %"},
        {fig.rightLabel, 780, "Yearly:"},
        {fig.rightValue, 780, "    10.00 %"},
        {fig.label, 840, "Yield:"},
        {fig.value, 840, "    -3.17 %"},
        {fig.label, 900, "Interest:"},
        {fig.value, 900, "    68.25"},
        {fig.rightLabel, 900, "Loss in value:"},
        {fig.rightValue, 900, "   -99.96"},
        {margin, 950, rule139},
    };
    // The band ends just above 1000, the height where a what-if block would start, and so covers
    // the header alone.
    EXPECT_EQ(band(warrantPage(), 0, 999), lines(expected));
}

TEST_F(PrintedTablesTest, WarrantTableAroundTheUnderlyingPriceAndItsBasis) {
    valuedOption();
    const std::vector<Text> page = warrantPage();
    EXPECT_EQ(row(page, 1100), (std::map<int, std::string>{{wt.underlying, "Underlying:"},
                                                           {wt.warrant, "Warrant:"},
                                                           {wt.net, "Net:"},
                                                           {wt.delta, "Delta:"}}));
    EXPECT_EQ(row(page, 1150), (std::map<int, std::string>{{margin, rule139}}));
    // 21 rows from 1100 down to 900, 60 dots apart.
    for (int i = 0; i <= 20; ++i) {
        // The first row stands at 1210 and the twenty-first at 1210 + 60 * 20 = 2410.
        const int y = 1210 + 60 * i;
        const std::map<int, std::string> cells = row(page, y);
        // Stops the test here when a cell is missing; the lookup with at() below would otherwise
        // throw if the missing cell were the price.
        ASSERT_EQ(cells.size(), 4u) << "y " << y;
        EXPECT_EQ(cells.at(wt.underlying), formatFixed(1100 - 10 * i, 5, 0)) << "y " << y;
    }
    // The rows whose value-table entries the option model's worked example states.
    const struct {
        // Net is the value less the 25 paid, so 31.60 gives 6.60 and the row at 1000 gives 0.
        // Delta is the difference of the rows above and below in tenths, over their distance of 20
        // points, 200 tenths: at 1010 it is (316 - 250) / 200 = 0.33.
        int y;
        const char* price;
        const char* value;
        const char* net;
        const char* delta;
    } rows[] = {
        {1690, " 1020", "  31.60", "   6.60", "   0.38"}, // (357 - 282) / 200, half rounded up
        {1750, " 1010", "  28.20", "   3.20", "   0.33"}, {1810, " 1000", "  25.00", "   0.00", "   0.29"},
        {1870, "  990", "  22.40", "  -2.60", "   0.28"}, {1930, "  980", "  19.40", "  -5.60", "   0.26"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(row(page, r.y),
                  (std::map<int, std::string>{
                      {wt.underlying, r.price}, {wt.warrant, r.value}, {wt.net, r.net}, {wt.delta, r.delta}}))
            << "y " << r.y;
    // 2470 is where a twenty-second row would stand.
    EXPECT_TRUE(row(page, 2470).empty());
    EXPECT_EQ(row(page, 2500),
              (std::map<int, std::string>{{basis.label, "Basis of calculation:"},
                                          {basis.figures, "   0.250  Years remaining life"}}));
    EXPECT_EQ(row(page, 2560),
              (std::map<int, std::string>{{basis.figures, "   7.0 %  Marked interest rate"}}));
    EXPECT_EQ(row(page, 2620), (std::map<int, std::string>{{basis.figures, "  27   %  Option"}}));
    // The sum is 42 header texts, four headings and their rule, four cells in each of 21 rows, and
    // four texts of the basis. It catches texts at heights the test does not look at and doubles
    // that row() would hide.
    EXPECT_EQ(page.size(), 42u + 5 + 21 * 4 + 4);
}

// The table keeps its 21 rows when it meets an end of the grid and moves as a whole. 9999 counts
// as 9990, whose ten rows above would reach 10090, so the table runs from 10000 to 9800. 50 would
// reach down to -50, so it runs from 200 to 0.
TEST_F(PrintedTablesTest, WarrantRowsFollowThePriceWithinTheGrid) {
    const struct {
        const char* why;
        double S;
        const char* first;
        const char* last;
    } cases[] = {
        {"ten rows either side", 1000, " 1100", "  900"},
        {"the price's row is its whole tens", 1009.9, " 1100", "  900"},
        {"the grid ends at 10 000", 9999, "10000", " 9800"},
        {"the grid starts at 0", 50, "  200", "    0"},
    };
    for (const auto& c : cases) {
        option = workedExampleOption(OptionType::call, 25);
        // The price has to be set before the valuation, which works from it; the table is then
        // filled for this price and not for the example's 1000.
        option.underlyingPrice = c.S;
        runNormalValuation(option, optionRun, normalTable(), today);
        const std::vector<Text> page = warrantPage();
        // 21 rows below the table heading and its rule.
        const std::map<int, std::string> top = row(page, 1210);
        const std::map<int, std::string> bottom = row(page, 2410);
        EXPECT_EQ(top.at(wt.underlying), c.first) << c.why;
        EXPECT_EQ(bottom.at(wt.underlying), c.last) << c.why;
        EXPECT_TRUE(row(page, 2470).empty()) << c.why;
        // The top row of the grid has no row above it to take a delta from.
        EXPECT_EQ(top.count(wt.delta), c.S == 9999 ? 0u : 1u) << c.why;
        EXPECT_EQ(row(page, 1270).count(wt.delta), 1u) << c.why;
        // The lowest row has its delta in every case, even at price 0, where the grid has no row
        // below.
        EXPECT_EQ(bottom.count(wt.delta), 1u) << c.why;
    }
}

// The printed rows take the option model's delta. A price moved up after GO leaves the table
// the run filled for 1000, up to its bound K = 200, and opens the page above that bound. Row K
// takes the one-sided difference with the row below, as the table sheet does, and the rows
// above K repeat it; the unfilled entry 201 (0) takes no part.
TEST_F(PrintedTablesTest, WarrantRowAtTheTableBoundTakesTheOneSidedDelta) {
    valuedOption();
    // The rows below are worked out for a bound of exactly 200, the price 2000. With another bound
    // their figures would mean nothing, so the test stops here.
    ASSERT_EQ(option.tableBound, 200);
    // The option is not valued again after this, on purpose: the page now opens at 2050 while the
    // table is still the one filled for 1000.
    option.underlyingPrice = 1950;
    const std::vector<Text> page = warrantPage();
    // Rows above the bound print their unfilled value as 0.00 but still carry the delta of row K.
    // In the last row 197 / 200 = 0.985 prints as 0.98, because the double nearest to 0.985 lies
    // just below it; the 0.375 of the table test above is exact and goes up to 0.38.
    const struct {
        int y;
        const char* price;
        const char* value;
        const char* delta;
    } rows[] = {
        {1210, " 2050", "   0.00", "   0.99"}, // row 205, above K
        {1450, " 2010", "   0.00", "   0.99"}, // row 201, whose row above is unfilled too
        {1510, " 2000", " 909.20", "   0.99"}, // row K: (9092 - 8993) / 100
        {1570, " 1990", " 899.30", "   0.98"}, // (9092 - 8895) / 200
    };
    for (const auto& r : rows) {
        const std::map<int, std::string> cells = row(page, r.y);
        EXPECT_EQ(cells.at(wt.underlying), r.price) << "y " << r.y;
        EXPECT_EQ(cells.at(wt.warrant), r.value) << "y " << r.y;
        EXPECT_EQ(cells.at(wt.delta), r.delta) << "y " << r.y;
    }
}

// At a price of 120 the gearing is 1000 / 120 = 8.33, printed with a minus for puts. The row at
// 780 is compared as a whole, so the yearly premium on the right must be gone as well as the
// premium itself.
TEST_F(PrintedTablesTest, PutsPrintNoPremiumAndANegativeGearing) {
    const struct {
        uint8_t type;
        const char* header;
    } puts[] = {{OptionType::europeanPut, "Euro.Put: BASF"}, {OptionType::americanPut, "Amer.Put: BASF"}};
    for (const auto& p : puts) {
        valuedOption(p.type, 120);
        const std::vector<Text> page = warrantPage();
        EXPECT_EQ(row(page, 100).at(fig.label), p.header);
        EXPECT_EQ(row(page, 720).at(fig.rightValue), "    -8.33");
        EXPECT_EQ(row(page, 780), (std::map<int, std::string>{{fig.label, "Put: Premium not applicable !"}}));
    }
}

TEST_F(PrintedTablesTest, WarrantExpensesLineAndTheNetAfterExpenses) {
    option = workedExampleOption();
    // The expenses are set before the valuation and the record is built here rather than by
    // valuedOption(), which would value it without them.
    option.expensePercent = 1;
    option.fixedExpenses = 10;
    option.minimumExpenses = 50;
    runNormalValuation(option, optionRun, normalTable(), today);
    const std::vector<Text> page = warrantPage();
    EXPECT_EQ(row(page, 440), (std::map<int, std::string>{{exp.label, "Expenses:"},
                                                          {exp.percent, "  1.0 %"},
                                                          {exp.fixed, "Fixed:     10"},
                                                          {exp.minimum, "Minimum:     50"}}));
    // The expenses line takes the free height between the maturity date at 380 and this rule, so
    // the rule and the blocks below stand where they do without expenses.
    EXPECT_EQ(row(page, 490), (std::map<int, std::string>{{margin, rule139}}));
    // 1 % of 25 and 10 fixed are less than the minimum of 50.
    EXPECT_EQ(row(page, 1810).at(wt.net), " -50.00");
}

// The block shifts the table and the basis by 200 dots: the heading from 1100 to 1300, the first
// row from 1210 to 1410, the last from 2410 to 2610 and the basis from 2500 to 2700.
TEST_F(PrintedTablesTest, WarrantWhatIfBlockMovesTheTableDown) {
    OptionRecord& r = valuedOption();
    r.whatIfShortening = 6;
    r.whatIfVolatility = 30;
    r.whatIfInterestRate = 8;
    // Runs after the normal valuation made by valuedOption() and with the same run parameters.
    // Setting the three what-if inputs does not value anything by itself.
    runWhatIfValuation(r, optionRun, normalTable(), today);
    const std::vector<Text> expected = {
        {whatIf.label, 1000, "What-if-calculations:"},
        {whatIf.label, 1060, "Shortening of life in weeks:"},
        {whatIf.value, 1060, "     6"},
        {whatIf.label, 1120, "Option:"},
        {whatIf.value, 1120, "    30   %"},
        {whatIf.label, 1180, "Interest rate: "},
        {whatIf.value, 1180, "     8.0 %"},
        {wt.underlying, 1300, "Underlying:"},
        {wt.warrant, 1300, "Warrant:"},
        {wt.net, 1300, "Net:"},
        {wt.delta, 1300, "Delta:"},
        {margin, 1350, rule139},
    };
    const std::vector<Text> page = warrantPage();
    // Starts one dot below the header's last rule at 950, so the list holds the what-if block and
    // the moved table heading and nothing of the header.
    EXPECT_EQ(band(page, 951, 1350), lines(expected));
    EXPECT_EQ(row(page, 1410).at(wt.underlying), " 1100");
    EXPECT_EQ(row(page, 2610).at(wt.underlying), "  900");
    // The basis is the what-if run's: 0.2501 years less six weeks.
    EXPECT_EQ(row(page, 2700),
              (std::map<int, std::string>{{basis.label, "Basis of calculation:"},
                                          {basis.figures, "   0.135  Years remaining life"}}));
    // The basis follows the what-if inputs in all three lines: 8 % and 30 % here, against 7 % and
    // 27 % after a normal run. Six weeks are about 0.115 years, which leaves 0.135.
    EXPECT_EQ(row(page, 2760),
              (std::map<int, std::string>{{basis.figures, "   8.0 %  Marked interest rate"}}));
    EXPECT_EQ(row(page, 2820), (std::map<int, std::string>{{basis.figures, "  30   %  Option"}}));
}

TEST_F(PrintedTablesTest, WarrantPageInGermanKeepsItsUmlauts) {
    // Replaces the English texts that SetUp loaded; the page looks its texts up while printing, so
    // this has to come before warrantPage().
    loadGermanTexts(texts);
    OptionRecord& r = valuedOption(OptionType::europeanPut, 120);
    r.whatIfShortening = 6;
    r.whatIfVolatility = 30;
    r.whatIfInterestRate = 8;
    runWhatIfValuation(r, optionRun, normalTable(), today);
    const std::vector<Text> page = warrantPage();
    EXPECT_EQ(row(page, 200), (std::map<int, std::string>{{fig.label, "Leitkurs:"},
                                                          {fig.value, " 1000.0"},
                                                          {fig.rightLabel, "Dividende:"},
                                                          {fig.rightValue, "    0"}}));
    EXPECT_EQ(row(page, 320).at(fig.label), "Stueckzahl:");
    EXPECT_EQ(row(page, 380).at(fig.label), "Ablaufdatum:");
    EXPECT_EQ(row(page, 600).at(fig.rightLabel), "Restlaufzeit:");
    EXPECT_EQ(row(page, 600).at(fig.rightValue), "     0.250 Jahre");
    EXPECT_EQ(row(page, 720).at(fig.rightLabel), "Hebel:");
    EXPECT_EQ(row(page, 780),
              (std::map<int, std::string>{{fig.label, "Agio-Berechnung bei Put nicht sinnvoll !"}}));
    EXPECT_EQ(row(page, 900).at(fig.label), "Zinsgewinn:");
    // Compared byte for byte, so the encoding of this literal has to agree with that of the
    // catalogue. Other German labels are spelt without umlauts, as in "Stueckzahl", and are
    // expected just so.
    EXPECT_EQ(row(page, 1000).at(whatIf.label), "Was-wäre-wenn-Einstellungen:");
    EXPECT_EQ(row(page, 1060).at(whatIf.label), "Verkuerzung der Laufzeit um Wochen");
    EXPECT_EQ(row(page, 1120).at(whatIf.label), "OPN:");
    EXPECT_EQ(row(page, 1180).at(whatIf.label), "Marktzins:");
    EXPECT_EQ(row(page, 1300).at(wt.net), "OS-Netto:");
    EXPECT_EQ(row(page, 2700).at(basis.label), "Rechenbasis:");
    EXPECT_EQ(row(page, 2700).at(basis.figures), "   0.135  Jahre Restlaufzeit");
    EXPECT_EQ(row(page, 2760).at(basis.figures), "   8.0 %  Marktzins");
    EXPECT_EQ(row(page, 2820).at(basis.figures), "  30   %  OPN-Wert");
}

// The one-year future on 1000 at 6 %, worth 1060; its table entries are 106 tenths per row.
class FuturePageTest : public PrintedTablesTest {
  protected:
    // Mode 1 computes the fair price from the rate, mode 2 the rate from futurePrice. The record
    // is built anew on each call, so further inputs go in through the returned reference.
    FutureRecord& valuedFuture(uint8_t mode, double futurePrice = 1000) {
        future = oneYearFuture(mode, futurePrice);
        future.name = "DAXMAR";
        // The run starts from the record's own rate, a fraction: 0.06 for 6 %. The first member is
        // the rate that computeFuture() works with.
        futureRun = {future.interestRate, 0, 0};
        computeFuture(future, futureRun);
        return future;
    }
    std::vector<Text> futurePage() {
        RecordedPage page;
        printFutureTable(page, texts, future, today);
        return page.texts;
    }

    FutureRecord future;
    FutureRun futureRun;
};

// Each future value is the spot price times 1.06, and net is that less the fair value of 1060:
// 1130 gives 1197.80 and 137.80, 880 gives 932.80 and -127.20. Without expenses the height 320
// stays empty.
TEST_F(FuturePageTest, FairValueFromTheRate) {
    valuedFuture(1);
    const std::vector<Text> header = {
        {fig.label, 100, "Future: DAXMAR"},
        {fig.rightLabel, 100, "01.01.2024"},
        {margin, 150, rule139},
        {fig.label, 200, "Spot price:"},
        {fig.value, 200, " 1000.0"},
        {fig.rightLabel, 200, "Premium/discount in %:"},
        {fig.rightValue, 200, "    0   %"},
        {fig.label, 260, "Maturity date:"},
        {fig.value, 260, "    1. Jan  2025"},
        {fig.rightLabel, 260, "Interest:"},
        {fig.rightValue, 260, "    6.0 %"},
        {margin, 370, rule139},
        {fig.label, 420, "Actual values:"},
        {fig.rightLabel, 420, "Fair Value:"},
        {fig.rightValue, 420, " 1060.0"},
        {fig.rightLabel, 480, "Life:"},
        {fig.rightValue, 480, "    1.000 Years"},
        {margin, 530, rule139},
        {ft.spot, 700, "Spot price"},
        {ft.future, 700, "Future"},
        {ft.net, 700, "Net"},
        {margin, 750, rule139},
    };
    const std::vector<Text> page = futurePage();
    EXPECT_EQ(band(page, 0, 750), lines(header));

    // 26 rows from 1130 down to 880.
    const struct {
        // The table is not symmetrical: 13 rows lie above the spot price of 1000 and 12 below it,
        // so 1000 stands at 810 + 13 * 60 = 1590.
        int y;
        const char* spot;
        const char* future;
        const char* net;
    } rows[] = {
        {810, " 1130", "1197.80", " 137.80"},
        {1590, " 1000", "1060.00", "   0.00"},
        {2310, "  880", " 932.80", "-127.20"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(row(page, r.y),
                  (std::map<int, std::string>{{ft.spot, r.spot}, {ft.future, r.future}, {ft.net, r.net}}))
            << "y " << r.y;
    for (int i = 0; i <= 25; ++i)
        EXPECT_EQ(row(page, 810 + 60 * i).size(), 3u) << "row " << i;
    EXPECT_TRUE(row(page, 2370).empty());
    EXPECT_EQ(row(page, 2400),
              (std::map<int, std::string>{{basis.label, "Basis of calculation:"},
                                          {basis.figures, "   1.000  Years remaining life"}}));
    EXPECT_EQ(row(page, 2460),
              (std::map<int, std::string>{{basis.figures, "   6.0 %  Marked interest rate"}}));
    // Three cells in each of 26 rows, and three texts for the basis: its label, the life and the
    // rate. Unlike the warrant page there is no volatility line.
    EXPECT_EQ(page.size(), header.size() + 26 * 3 + 3);
}

// A future at 1060 on a spot price of 1000 with one year to run implies 6 %. In this mode the
// header shows the future price as an input and the rate as the result, the reverse of the fair
// value page.
TEST_F(FuturePageTest, ImpliedRateWithExpensesAndWhatIf) {
    future = oneYearFuture(2, 1060);
    future.name = "DAXMAR";
    future.expensePercent = 0.5;
    future.expenseFixed = 5;
    future.expenseMinimum = 20;
    futureRun = {0.06, 0, 0};
    computeFuture(future, futureRun);
    // The what-if inputs are set after computeFuture() and no second run follows, so the page
    // itself must take life and rate from these fields. Here the rate is a fraction, 0.05 for 5 %,
    // while the option's what-if rate is given in per cent.
    future.whatIf = 1;
    future.shorteningWeeks = 13;
    future.whatIfRate = 0.05;
    const std::vector<Text> expected = {
        {fig.label, 260, "Maturity date:"},
        {fig.value, 260, "    1. Jan  2025"},
        {fig.rightLabel, 260, "Future price:  "},
        {fig.rightValue, 260, " 1060.0"},
        {exp.label, 320, "Expenses:"},
        {exp.percent, 320, "  0.5 %"},
        {exp.fixed, 320, "Fixed:      5"},
        {exp.minimum, 320, "Minimum:     20"},
        {margin, 370, rule139},
        {fig.label, 420, "Actual values:"},
        {fig.rightLabel, 420, "Interest:"},
        {fig.rightValue, 420, "    6.00 %"},
        {fig.rightLabel, 480, "Life:"},
        {fig.rightValue, 480, "    1.000 Years"},
        {margin, 530, rule139},
        {whatIf.label, 590, "What-if-calculations:"},
        {whatIf.label, 650, "Shortening of life in weeks:"},
        {whatIf.value, 650, "    13"},
        {whatIf.label, 710, "Interest:"},
        {whatIf.value, 710, "     5.0 %"},
        {ft.spot, 850, "Spot price"},
        {ft.future, 850, "Future"},
        {ft.net, 850, "Net"},
        {margin, 900, rule139},
    };
    const std::vector<Text> page = futurePage();
    EXPECT_EQ(band(page, 260, 900), lines(expected));
    // The what-if block moves the table by 150 dots, from 810 to 960, and the basis likewise from
    // 2400 to 2550.
    EXPECT_EQ(row(page, 960).at(ft.spot), " 1130");
    EXPECT_EQ(row(page, 960 + 25 * 60).at(ft.spot), "  880");
    // The basis is the what-if one: a quarter of a year less at 5 %.
    EXPECT_EQ(row(page, 2550),
              (std::map<int, std::string>{{basis.label, "Basis of calculation:"},
                                          {basis.figures, "   0.750  Years remaining life"}}));
    EXPECT_EQ(row(page, 2610),
              (std::map<int, std::string>{{basis.figures, "   5.0 %  Marked interest rate"}}));
}

// The five-year 7.5 coupon bond; its price-table entries are stated by the bond model's tests.
class BondPageTest : public PrintedTablesTest {
  protected:
    // Fills the price table by computeBond(), so a test that later changes only the mode or the
    // yield can print without computing again. A coupon of 0 gives a zero bond.
    BondRecord& valuedBond(double coupon = 7.5) {
        bond = fiveYearBond(coupon);
        bond.name = "BUND";
        // The date is five years after 1 January 2024, in step with the 5.000 years the page
        // prints as life.
        bond.maturityDay = 1;
        bond.maturityMonth = 1;
        bond.maturityYear = 2029;
        computeBond(bond);
        return bond;
    }
    std::vector<Text> bondPage() {
        RecordedPage page;
        printBondTable(page, texts, bond, today);
        return page.texts;
    }

    BondRecord bond;
};

// At a rate equal to the coupon the bond is worth its redemption, 100. The table has 31 rows, a
// tenth of a point and 60 dots apart, from 1.5 points above the rate to 1.5 below, so 7.5 stands
// at 760 + 15 * 60 = 1660.
TEST_F(BondPageTest, FairValueAtSevenAndAHalfPerCentPrintsYieldsNineDownToSix) {
    valuedBond();
    const std::vector<Text> header = {
        {fig.label, 100, "Bond: BUND"},
        {fig.rightLabel, 100, "01.01.2024"},
        {margin, 150, rule139},
        {fig.label, 200, "Redemption:"},
        {fig.value, 200, "  100.0"},
        {fig.rightLabel, 200, "Coupon per year:"},
        {fig.rightValue, 200, "     7.50"},
        {fig.label, 260, "Maturity date:"},
        {fig.value, 260, "    1. Jan  2029"},
        {fig.rightLabel, 260, "Market interest rate:"},
        {fig.rightValue, 260, "     7.5   %"},
        {margin, 310, rule139},
        {fig.label, 360, "Actual values:"},
        {fig.rightLabel, 360, "Fair Value:"},
        {fig.rightValue, 360, "   100.00"},
        {fig.rightLabel, 420, "Life:"},
        {fig.rightValue, 420, "     5.000 Years"},
        {margin, 470, rule139},
        {bt.yield, 650, "Interest rate: %"},
        {bt.price, 650, "Fair Value:"},
        {bt.volatility, 650, "Volatility"},
        {bt.duration, 650, "Duration"},
        {margin, 700, rule139},
    };
    const std::vector<Text> page = bondPage();
    EXPECT_EQ(band(page, 0, 700), lines(header));

    // Volatility compares the prices five rows, half a point, to either side, in hundredths: at
    // 7.5 these are 8.0 and 7.0, and 405 / 10000 is 4.05 %. Duration is that times one plus the
    // yield: 4.05 * 1.075 = 4.35. A row lists only the cells whose values are known; the count of
    // four covers the rest.
    const struct {
        int y;
        std::map<int, std::string> cells;
    } rows[] = {
        {760, {{bt.yield, "  9.0"}}},
        // (9683 - 9305) / 9491 points, and 1.088 times that.
        {880,
         {{bt.yield, "  8.8"}, {bt.price, "   94.91"}, {bt.volatility, "   3.98"}, {bt.duration, "   4.33"}}},
        {1360, {{bt.yield, "  8.0"}, {bt.price, "   98.00"}}},
        // (10205 - 9800) / 10000 points, and 1.075 times that.
        {1660,
         {{bt.yield, "  7.5"}, {bt.price, "  100.00"}, {bt.volatility, "   4.05"}, {bt.duration, "   4.35"}}},
        {1960, {{bt.yield, "  7.0"}, {bt.price, "  102.05"}}},
        {2560, {{bt.yield, "  6.0"}}},
    };
    for (const auto& r : rows) {
        const std::map<int, std::string> cells = row(page, r.y);
        ASSERT_EQ(cells.size(), 4u) << "y " << r.y;
        for (const auto& [x, text] : r.cells)
            EXPECT_EQ(cells.at(x), text) << "y " << r.y << ", x " << x;
    }
    // 2620 is where a thirty-second row would stand.
    EXPECT_TRUE(row(page, 2620).empty());
    // The bond page has only the life as its basis.
    EXPECT_EQ(row(page, 2650),
              (std::map<int, std::string>{{basis.label, "Basis of calculation:"},
                                          {basis.figures, "   5.000  Years remaining life"}}));
    EXPECT_EQ(page.size(), header.size() + 31 * 4 + 2);
}

// Rows count tenths of a per cent, from 0 to 300. The outermost rows 0 and 300 do not serve as
// neighbours: row 5 would need row 0 and stays empty, while row 6 can use row 1. At the top row
// 295 would need row 300, and row 294 is the first that is filled.
TEST_F(BondPageTest, VolatilityAndDurationNeedFiveRowsEitherSide) {
    const struct {
        const char* why;
        double yield;
        // Near the ends the table moves as a whole and keeps 31 rows. 0.2 % plus 1.5 points would
        // start it at 1.7 %, but it starts at 3.0 % so as to end at 0; 29 % plus 1.5 points would
        // pass 30 % and is held there.
        int topRow;
        int firstEmpty; // the first row from the top without volatility and duration
        int lastEmpty;
    } cases[] = {
        {"near 0 % the rows 0.5 % and below stay empty", 0.002, 30, 5, 0},
        {"near 30 % the rows 29.5 % and above stay empty", 0.29, 300, 300, 295},
    };
    for (const auto& c : cases) {
        BondRecord& b = valuedBond();
        b.computeMode = BondComputeMode::yield;
        // Set by hand instead of being computed from a price: in yield mode the page centres its
        // table on this field, a fraction, so 0.002 means 0.2 %.
        b.yieldToMaturity = c.yield;
        const std::vector<Text> page = bondPage();
        for (int r = c.topRow; r >= c.topRow - 30; --r) {
            const int y = 760 + 60 * (c.topRow - r);
            const bool empty = r <= c.firstEmpty && r >= c.lastEmpty;
            // A row without volatility and duration still prints its yield and price, hence two
            // cells and not none.
            EXPECT_EQ(row(page, y).size(), empty ? 2u : 4u) << c.why << ", row " << r;
        }
    }
}

// Without coupons the whole payment falls at maturity, so the duration equals the life and is the
// same at every yield. Five years less six months give 4.50, and the page prints this in the
// normal run too, though its basis there still says 5.000.
TEST_F(BondPageTest, ZeroBondDurationIsItsShortenedLifeInEitherMode) {
    BondRecord& b = valuedBond(0);
    b.shorteningMonths = 6;
    const struct {
        const char* why;
        uint8_t whatIf;
        // The what-if block of a bond has a single input and moves the table by 100 dots, from 760
        // to 860.
        int firstRow;
        const char* basis;
    } cases[] = {
        {"normal run", 0, 760, "   5.000  Years remaining life"},
        {"what-if run", 1, 860, "   4.500  Years remaining life"},
    };
    for (const auto& c : cases) {
        b.whatIf = c.whatIf;
        const std::vector<Text> page = bondPage();
        for (int i = 0; i <= 30; ++i) {
            const std::map<int, std::string> cells = row(page, c.firstRow + 60 * i);
            // A missing cell is compared as an empty text, so the test reports the row and goes on
            // instead of throwing from at().
            EXPECT_EQ(cells.count(bt.duration) ? cells.at(bt.duration) : "", "   4.50")
                << c.why << ", row " << i;
        }
        EXPECT_EQ(row(page, c.firstRow + 31 * 60 + 30).at(basis.figures), c.basis) << c.why;
    }
    // Relies on the loop having ended with the what-if case, which leaves b.whatIf at 1. With the
    // cases in another order this block would not be on the page.
    EXPECT_EQ(band(bondPage(), 471, 800), lines({{whatIf.label, 530, "What-if-calculations:"},
                                                 {whatIf.label, 590, "Shortening of life in months:"},
                                                 {whatIf.value, 590, "     6"},
                                                 {bt.yield, 750, "Interest rate: %"},
                                                 {bt.price, 750, "Fair Value:"},
                                                 {bt.volatility, 750, "Volatility"},
                                                 {bt.duration, 750, "Duration"},
                                                 {margin, 800, rule139}}));
}

// Yield mode changes the headings as well as the figures: the table's first columns read "Yield:%"
// and "Bond price:" instead of the rate and the fair value. The bond is computed once, and only
// the catalogue changes between the two passes.
TEST_F(BondPageTest, YieldFromThePriceInBothLanguages) {
    BondRecord& b = valuedBond();
    b.computeMode = BondComputeMode::yield;
    b.bondPrice = 95;
    computeBond(b);
    const struct {
        void (*load)(TextCatalogue&);
        std::map<int, std::string> input, result, heading;
    } languages[] = {
        {loadEnglishTexts,
         {{fig.rightLabel, "Bond price:"}, {fig.rightValue, "    95.00"}},
         {{fig.rightLabel, "Yield:"}, {fig.rightValue, "     8.78 %"}},
         {{bt.yield, "Yield:%"},
          {bt.price, "Bond price:"},
          {bt.volatility, "Volatility"},
          {bt.duration, "Duration"}}},
        {loadGermanTexts,
         {{fig.rightLabel, "Anleihe Tageskurs:"}, {fig.rightValue, "    95.00"}},
         {{fig.rightLabel, "Rendite:"}, {fig.rightValue, "     8.78 %"}},
         {{bt.yield, "Rendite:%"},
          {bt.price, "Tageskurs:"},
          {bt.volatility, "Volatilität"},
          {bt.duration, "Duration"}}},
    };
    for (const auto& l : languages) {
        l.load(texts);
        const std::vector<Text> page = bondPage();
        std::map<int, std::string> input = row(page, 260);
        // The left half of the row is the maturity date, which does not depend on the mode. Taking
        // it out leaves the bond price to be compared as a whole map.
        input.erase(fig.label);
        input.erase(fig.value);
        std::map<int, std::string> result = row(page, 360);
        result.erase(fig.label);
        EXPECT_EQ(input, l.input);
        EXPECT_EQ(result, l.result);
        EXPECT_EQ(row(page, 650), l.heading);
        // 8.776 % and 1.5 points more: the table starts at 10.2 %.
        EXPECT_EQ(row(page, 760).at(bt.yield), " 10.2");
    }
}

// A position of 100 shares, ten worked-example calls bought and five sold (slots 0 and 1), one
// future, two bonds and an account of 10 000 at 3 %; the table centred on the calls' 1000.
class CombinationPageTest : public PrintedTablesTest {
  protected:
    void SetUp() override {
        // The base class loads the English texts, so its SetUp has to be called here explicitly.
        PrintedTablesTest::SetUp();
        for (size_t i = 0; i < 3; ++i)
            book.options[i].name = "OPT" + std::to_string(i + 1);
        book.future.name = "FDAX";
        book.bond.name = "BUND";
        book.bond.maturityDay = 1;
        book.bond.maturityMonth = 1;
        book.bond.maturityYear = 2029;

        CombinationRecord& c = book.combination;
        c.shareCount = 100;
        // A negative count is a sold position, and a slot with count 0 is left off the page. The
        // third slot has a name all the same, for the test that fills it.
        c.optionCount = {10, -5, 0};
        c.futureCount = 1;
        c.futureMarginPercent = 10;
        c.bondCount = 2;
        c.accountAmount = 10000;
        c.accountInterestPercent = 3;
    }
    // Mode 0 is the Final combination at maturity, mode 1 the Actual one. Legs are checked first,
    // then the cash is added up, then the table is valued; a count changed afterwards needs
    // another call to enter the figures.
    void value(uint8_t mode) {
        CombinationRecord& c = book.combination;
        c.combinationMode = mode;
        validateCombinationLegs(c, book.legs);
        computeCombinationCash(c, book.legs);
        valueCombination(c, book.legs);
    }
    std::vector<Text> combinationPage() {
        RecordedPage page;
        printCombinationTable(page, texts, book.combination,
                              {book.options, book.future, book.bond, centrePrice}, book.today);
        return page.texts;
    }

    CombinationBook book;
    // The table's centre is handed to the page separately from the legs, so a test can move it
    // without touching the valuation.
    double centrePrice = 1000;
};

// The total is -100000 - 300 + 75 = -100225, and net is the value of a row less this outlay:
// 115250 - 100225 = 15025 at 1150, and 100000 - 100225 = -225 at 1000. The 31 rows run from 150
// above the centre price to 150 below it.
TEST_F(CombinationPageTest, FinalModeAtMaturity) {
    value(0);
    const std::vector<Text> expected = {
        {comb.position, 100, "Number/Amount"},
        {comb.runAndDate, 100, "Final-Combination  01.01.2024"},
        {margin, 150, rule133},
        {comb.position, 200, "   100/   -100000"},
        {comb.security, 200, "Underlying: 1000.0"},
        {comb.terms, 200, "Dividend:"},
        {comb.dividend, 200, "    0"},
        {margin, 250, rule133},
        // Ten calls at 25 plus the minimum expenses of 50; five sold bring 125 less 50.
        {comb.position, 300, "    10/      -300"},
        {comb.security, 300, "Call:OPT1   25.0"},
        {comb.terms, 300, "Maturity:    1. Apr  2024"},
        {comb.security, 360, "Strike: 1100.0 -  1.00"},
        {comb.terms, 360, "Option:       27 %"},
        {margin, 410, rule134},
        {comb.position, 460, "    -5/        75"},
        {comb.security, 460, "Call:OPT2   25.0"},
        {comb.terms, 460, "Maturity:    1. Apr  2024"},
        {comb.security, 520, "Strike: 1100.0 -  1.00"},
        {comb.terms, 520, "Option:       27 %"},
        {margin, 570, rule134},
        // At maturity neither the future, nor the bond, nor the account count.
        {comb.total, 620, "   -100225.0"},
        {comb.security, 620, "Total cash investment:"},
        {ct.underlying, 720, "Underlying    Combination      Net"},
        {margin, 770, rule120},
    };
    const std::vector<Text> page = combinationPage();
    EXPECT_EQ(band(page, 0, 770), lines(expected));

    // At 1150 the shares are worth 115 000, the calls bought 500 and the calls sold -250.
    EXPECT_EQ(row(page, 820),
              (std::map<int, std::string>{
                  {ct.underlying, "1150.0"}, {ct.value, "  115250.0"}, {ct.net, "    15025.0"}}));
    EXPECT_EQ(row(page, 820 + 15 * 60),
              (std::map<int, std::string>{
                  {ct.underlying, "1000.0"}, {ct.value, "  100000.0"}, {ct.net, "     -225.0"}}));
    EXPECT_EQ(row(page, 820 + 30 * 60).at(ct.underlying), " 850.0");
    EXPECT_TRUE(row(page, 820 + 31 * 60).empty());
    // Three cells in each of 31 rows and nothing more: this page has no basis of calculation under
    // its table.
    EXPECT_EQ(page.size(), expected.size() + 31 * 3);
}

TEST_F(CombinationPageTest, ActualModeListsEveryLeg) {
    value(1);
    // The legs of the Final page, then the future's margin of a tenth of 1060, the bonds at
    // 100 and the account: a total of -100 225 - 106 - 200 - 10 000.
    const std::vector<Text> expected = {
        {comb.position, 620, "     1/      -106"},
        {comb.security, 620, "Future:FDAX 1060.0"},
        {comb.terms, 620, "Maturity:    1. Jan  2025"},
        {margin, 670, rule134},
        {comb.position, 720, "     2/      -200"},
        {comb.security, 720, "Bond:BUND    100.00"},
        {comb.terms, 720, "Maturity:    1. Jan  2029"},
        {margin, 770, rule133},
        {comb.account, 820, "     10000"},
        {comb.security, 820, "Account:"},
        {comb.terms, 820, "Interest:    3.0 %"},
        {margin, 870, rule133},
        {comb.total, 920, "   -110531.0"},
        {comb.security, 920, "Total cash investment:"},
        {ct.underlying, 1020, "Underlying    Combination      Net"},
        {margin, 1070, rule120},
    };
    const std::vector<Text> page = combinationPage();
    // Starts just below the rule at 570 that closes the second option leg, since the lines above
    // it are those of the Final page apart from the run's name.
    EXPECT_EQ(band(page, 571, 1070), lines(expected));
    EXPECT_EQ(row(page, 100).at(comb.runAndDate), "Actual-Combination  01.01.2024");
    EXPECT_EQ(row(page, 1120).at(ct.underlying), "1150.0");
    EXPECT_EQ(row(page, 1120 + 30 * 60).at(ct.underlying), " 850.0");
}

TEST_F(CombinationPageTest, FinalPageLeavesOutOtherLegsEvenWhenTheyAreValid) {
    value(1);
    // Only the mode is changed, without valuing again. Future, bond and account are still valid
    // from the Actual run, so leaving them out has to follow from the mode.
    book.combination.combinationMode = 0;
    const std::vector<Text> page = combinationPage();
    EXPECT_EQ(row(page, 100).at(comb.runAndDate), "Final-Combination  01.01.2024");
    EXPECT_EQ(row(page, 620).at(comb.security), "Total cash investment:");
    // Searches the texts of the whole page, so a leg printed at an unexpected height is found as
    // well.
    for (const Text& t : page) {
        EXPECT_EQ(t.text.find("Future:"), std::string::npos) << t.text;
        EXPECT_EQ(t.text.find("Bond:"), std::string::npos) << t.text;
        EXPECT_EQ(t.text.find("Account:"), std::string::npos) << t.text;
    }
}

TEST_F(CombinationPageTest, WhatIfBlockInBothLanguages) {
    CombinationRecord& c = book.combination;
    c.optionCount = {10, 0, 0};
    c.futureCount = 0;
    c.bondCount = 0;
    c.accountAmount = 0;
    // The counts above must be set before this call, and the what-if changes after it, followed by
    // their own run. The changes are relative: 5 adds to the volatility and 1 to the rate, both in
    // points.
    value(1);
    c.whatIfVolatilityChange = 5;
    c.whatIfRateChange = 1;
    c.whatIfWeeks = 4;
    valueCombinationWhatIf(c, book.legs);
    // The block belongs to a what-if run; if that run did not take place, the test stops here
    // instead of reporting a long list of missing texts.
    ASSERT_EQ(c.lastRunWhatIf, 1);
    const struct {
        void (*load)(TextCatalogue&);
        std::vector<Text> expected;
    } languages[] = {
        {loadEnglishTexts,
         {{margin, 560, rule133},
          {whatIf.label, 610, "What-if-calculations:  EXPECTED RELATIVE CHANGE (+ OR -)"},
          {whatIf.label, 670, "Option:"},
          {whatIf.value, 670, "    5 %"},
          {whatIf.label, 730, "Interest rate: "},
          {whatIf.value, 730, "    1.0 %"},
          {whatIf.label, 790, "Shortening of life in weeks:"},
          {whatIf.value, 790, "    4"},
          {ct.underlying, 910, "Underlying    Combination      Net"},
          {margin, 960, rule120}}},
        // The German label of the weeks gets its colon here.
        {loadGermanTexts,
         {{margin, 560, rule133},
          {whatIf.label, 610, "Was-wäre-wenn-Einstellungen:  ERWARTETE VERÄNDERUNG +/- RELATIV"},
          {whatIf.label, 670, "OPN:"},
          {whatIf.value, 670, "    5 %"},
          {whatIf.label, 730, "Marktzins:"},
          {whatIf.value, 730, "    1.0 %"},
          {whatIf.label, 790, "Verkuerzung der Laufzeit um Wochen:"},
          {whatIf.value, 790, "    4"},
          {ct.underlying, 910, "Leitkurs      Kombination      Netto"},
          {margin, 960, rule120}}},
    };
    for (const auto& l : languages) {
        l.load(texts);
        // One option leg, then the total cash at 460.
        EXPECT_EQ(band(combinationPage(), 511, 960), lines(l.expected));
    }
}

// Thirty rows of 10 below a top of 270 would end under 0, so the table starts at 300 instead. Row
// 28 is 20 and row 29 is 10; row 30 would be 0 and repeats 10.
TEST_F(CombinationPageTest, TableFollowsItsCentrePriceAndStopsAtTheFirstPrice) {
    value(0);
    // A price apart from the combination's legs, as the current warrant's can be.
    centrePrice = 120;
    const std::vector<Text> page = combinationPage();
    const int firstRow = 820;
    EXPECT_EQ(row(page, firstRow).at(ct.underlying), " 300.0");
    EXPECT_EQ(row(page, firstRow + 28 * 60).at(ct.underlying), "  20.0");
    // Price 0 is left for the grid's first price, 10.
    for (int i : {29, 30}) {
        const std::map<int, std::string> cells = row(page, firstRow + i * 60);
        EXPECT_EQ(cells.at(ct.underlying), "  10.0") << "row " << i;
        // The grid is indexed by price / 10, so entry 1 is the value at price 10, which both rows
        // must show.
        EXPECT_EQ(cells.at(ct.value), formatFixed(book.combination.valueGrid[1], 10, 1)) << "row " << i;
    }
    EXPECT_TRUE(row(page, firstRow + 31 * 60).empty());
}

TEST_F(CombinationPageTest, FullPageEndsBelowALetterPage) {
    CombinationRecord& c = book.combination;
    // A count in the third slot too, so that with future, bond, account and what-if block the page
    // is at its longest.
    c.optionCount = {10, -5, 3};
    value(1);
    c.whatIfWeeks = 4;
    valueCombinationWhatIf(c, book.legs);
    ASSERT_EQ(c.lastRunWhatIf, 1);
    const std::vector<Text> page = combinationPage();
    EXPECT_EQ(row(page, 1530).at(ct.underlying), "Underlying    Combination      Net");
    // The first row stands 100 dots below the heading, at 1630, and the last at 1630 + 30 * 60 =
    // 3430. A Letter page of 11 inches has 3300 dots at 300 to the inch, so the table ends 130
    // dots below it. back() gives this row because the rows are printed downwards.
    EXPECT_EQ(heightsAt(page, ct.net).back(), 3430);
}

} // namespace
} // namespace tarvolix
