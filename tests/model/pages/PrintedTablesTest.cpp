#include "model/pages/PrintedTables.h"
#include "output/PrintDialog.h"

#include "base/FormatNumber.h"
#include "tests/support/ModelFixtures.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace tarvolix {
namespace {

const std::string rule139(139, '-');
const std::string rule133(133, '-');
const std::string rule134(134, '-');
const std::string rule120(120, '-');

// One printed text as the tests write it: "y x 'text'", so that a failing comparison lists
// the page line by line.
struct Text {
    int x;
    int y;
    std::string text;
};
std::string line(int x, int y, const std::string& text) {
    std::ostringstream out;
    out << y << " " << x << " '" << text << "'";
    return out.str();
}
std::vector<std::string> lines(std::vector<Text> texts) {
    std::stable_sort(texts.begin(), texts.end(),
                     [](const Text& a, const Text& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    std::vector<std::string> result;
    for (const Text& t : texts)
        result.push_back(line(t.x, t.y, t.text));
    return result;
}

using PageFunction = void (*)(Page&, const TextCatalogue&, const Securities&);

// The securities of the worked examples, valued as their screens value them, on 1 January
// 2024: slot 0 of each analysis is the one printed.
class PrintedTablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loadEnglishTexts(texts);
        securities.today = workedExampleToday();
    }

    OptionRecord& valuedOption(uint8_t type = OptionType::call, double warrantPrice = 25) {
        OptionRecord& r = securities.options[0];
        r = workedExampleOption(type, warrantPrice);
        r.name = "BASF";
        runNormalValuation(r, securities.optionRun, normalTable(), securities.today);
        return r;
    }

    // The page as the printer receives it: every text with its position, one page only.
    std::vector<Text> print(PageFunction page) {
        platform.confirmPrint(true);
        std::unique_ptr<PrintJob> job = platform.startPrintJob("test");
        page(*job, texts, securities);
        job->endPage();
        job->endDocument();
        const ScriptedPlatform::PrintedDocument& document = platform.printed.back();
        EXPECT_EQ(document.pages.size(), 1u);
        std::vector<Text> result;
        for (const auto& t : document.pages.front())
            result.push_back({t.x, t.y, t.text});
        return result;
    }
    // The texts of the page between the heights `from` and `to`, both included.
    std::vector<std::string> band(PageFunction page, int from, int to) {
        std::vector<Text> inside;
        for (const Text& t : print(page))
            if (t.y >= from && t.y <= to)
                inside.push_back(t);
        return lines(inside);
    }
    // The texts printed at one height, by x.
    static std::map<int, std::string> row(const std::vector<Text>& page, int y) {
        std::map<int, std::string> result;
        for (const Text& t : page)
            if (t.y == y)
                result[t.x] = t.text;
        return result;
    }
    // The heights of the texts printed at x, in the order printed.
    static std::vector<int> heightsAt(const std::vector<Text>& page, int x) {
        std::vector<int> result;
        for (const Text& t : page)
            if (t.x == x)
                result.push_back(t.y);
        return result;
    }

    ScriptedPlatform platform;
    TextCatalogue texts;
    Securities securities;
};

TEST_F(PrintedTablesTest, WarrantHeaderOfTheWorkedExampleCall) {
    valuedOption();
    const std::vector<Text> expected = {
        {200, 100, "Call: BASF"},
        {1350, 100, "01.01.2024"},
        {200, 150, rule139},
        {200, 200, "Underlying:"},
        {700, 200, " 1000.0"},
        {1350, 200, "Dividend:"},
        {1900, 200, "    0"},
        {200, 260, "Warrant:"},
        {700, 260, "   25.0"},
        {1350, 260, "Strike price:"},
        {1900, 260, " 1100.0"},
        {200, 320, "No. of Assets:"},
        {700, 320, "    1.00"},
        {1350, 320, "Interest rate: "},
        {1900, 320, "    7.0 %"},
        {200, 380, "Maturity date:"},
        {700, 380, "    1. Apr  2024"},
        // No expenses: no expenses line, and the rule stays where it is.
        {200, 490, rule139},
        {200, 540, "Actual values:"},
        {200, 600, "Option:"},
        {700, 600, "    27 %"},
        {1350, 600, "Life:"},
        {1900, 600, "     0.250 Years"},
        {200, 660, "Delta:"},
        {700, 660, "     0.29"},
        {1350, 660, "Vega:"},
        {1900, 660, "     1.75"},
        {200, 720, "Theta:"},
        {700, 720, "    -0.30"},
        {1350, 720, "Gearing:"},
        {1900, 720, "    40.00"},
        {200, 780, "Premium:"},
        {700, 780, "     2.50 %"},
        {1350, 780, "Yearly:"},
        {1900, 780, "    10.00 %"},
        {200, 840, "Yield:"},
        {700, 840, "    -3.17 %"},
        {200, 900, "Interest:"},
        {700, 900, "    68.25"},
        {1350, 900, "Loss in value:"},
        {1900, 900, "   -99.96"},
        {200, 950, rule139},
    };
    EXPECT_EQ(band(printWarrantTable, 0, 999), lines(expected));
}

TEST_F(PrintedTablesTest, WarrantTableAroundTheUnderlyingPriceAndItsBasis) {
    valuedOption();
    const std::vector<Text> page = print(printWarrantTable);
    EXPECT_EQ(row(page, 1100),
              (std::map<int, std::string>{
                  {200, "Underlying:"}, {700, "Warrant:"}, {1200, "Net:"}, {1700, "Delta:"}}));
    EXPECT_EQ(row(page, 1150), (std::map<int, std::string>{{200, rule139}}));
    // 21 rows from 1100 down to 900, 60 dots apart.
    for (int i = 0; i <= 20; ++i) {
        const int y = 1210 + 60 * i;
        const std::map<int, std::string> cells = row(page, y);
        ASSERT_EQ(cells.size(), 4u) << "y " << y;
        EXPECT_EQ(cells.at(200), formatFixed(1100 - 10 * i, 5, 0)) << "y " << y;
    }
    // The rows whose value-table entries the option model's worked example states.
    const struct {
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
        EXPECT_EQ(row(page, r.y), (std::map<int, std::string>{
                                      {200, r.price}, {700, r.value}, {1200, r.net}, {1700, r.delta}}))
            << "y " << r.y;
    EXPECT_TRUE(row(page, 2470).empty());
    EXPECT_EQ(row(page, 2500), (std::map<int, std::string>{{200, "Basis of calculation:"},
                                                           {1000, "   0.250  Years remaining life"}}));
    EXPECT_EQ(row(page, 2560), (std::map<int, std::string>{{1000, "   7.0 %  Marked interest rate"}}));
    EXPECT_EQ(row(page, 2620), (std::map<int, std::string>{{1000, "  27   %  Option"}}));
    EXPECT_EQ(page.size(), 42u + 5 + 21 * 4 + 4);
}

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
        OptionRecord& r = securities.options[0];
        r = workedExampleOption(OptionType::call, 25);
        r.underlyingPrice = c.S;
        runNormalValuation(r, securities.optionRun, normalTable(), securities.today);
        const std::vector<Text> page = print(printWarrantTable);
        // 21 rows below the table heading and its rule.
        const std::map<int, std::string> top = row(page, 1210);
        const std::map<int, std::string> bottom = row(page, 2410);
        EXPECT_EQ(top.at(200), c.first) << c.why;
        EXPECT_EQ(bottom.at(200), c.last) << c.why;
        EXPECT_TRUE(row(page, 2470).empty()) << c.why;
        // The top row of the grid has no row above it to take a delta from.
        EXPECT_EQ(top.count(1700), c.S == 9999 ? 0u : 1u) << c.why;
        EXPECT_EQ(row(page, 1270).count(1700), 1u) << c.why;
        EXPECT_EQ(bottom.count(1700), 1u) << c.why;
    }
}

TEST_F(PrintedTablesTest, PutsPrintNoPremiumAndANegativeGearing) {
    const struct {
        uint8_t type;
        const char* header;
    } puts[] = {{OptionType::europeanPut, "Euro.Put: BASF"}, {OptionType::americanPut, "Amer.Put: BASF"}};
    for (const auto& p : puts) {
        valuedOption(p.type, 120);
        const std::vector<Text> page = print(printWarrantTable);
        EXPECT_EQ(row(page, 100).at(200), p.header);
        EXPECT_EQ(row(page, 720).at(1900), "    -8.33");
        EXPECT_EQ(row(page, 780), (std::map<int, std::string>{{200, "Put: Premium not applicable !"}}));
    }
}

TEST_F(PrintedTablesTest, WarrantExpensesLineAndTheNetAfterExpenses) {
    OptionRecord& r = securities.options[0];
    r = workedExampleOption();
    r.expensePercent = 1;
    r.fixedExpenses = 10;
    r.minimumExpenses = 50;
    runNormalValuation(r, securities.optionRun, normalTable(), securities.today);
    const std::vector<Text> page = print(printWarrantTable);
    EXPECT_EQ(row(page, 440),
              (std::map<int, std::string>{
                  {200, "Expenses:"}, {500, "  1.0 %"}, {850, "Fixed:     10"}, {1400, "Minimum:     50"}}));
    EXPECT_EQ(row(page, 490), (std::map<int, std::string>{{200, rule139}}));
    // 1 % of 25 and 10 fixed are less than the minimum of 50.
    EXPECT_EQ(row(page, 1810).at(1200), " -50.00");
}

TEST_F(PrintedTablesTest, WarrantWhatIfBlockMovesTheTableDown) {
    OptionRecord& r = valuedOption();
    r.whatIfShortening = 6;
    r.whatIfVolatility = 30;
    r.whatIfInterestRate = 8;
    runWhatIfValuation(r, securities.optionRun, normalTable(), securities.today);
    const std::vector<Text> expected = {
        {200, 1000, "What-if-calculations:"},
        {200, 1060, "Shortening of life in weeks:"},
        {1400, 1060, "     6"},
        {200, 1120, "Option:"},
        {1400, 1120, "    30   %"},
        {200, 1180, "Interest rate: "},
        {1400, 1180, "     8.0 %"},
        {200, 1300, "Underlying:"},
        {700, 1300, "Warrant:"},
        {1200, 1300, "Net:"},
        {1700, 1300, "Delta:"},
        {200, 1350, rule139},
    };
    EXPECT_EQ(band(printWarrantTable, 951, 1350), lines(expected));
    const std::vector<Text> page = print(printWarrantTable);
    EXPECT_EQ(row(page, 1410).at(200), " 1100");
    EXPECT_EQ(row(page, 2610).at(200), "  900");
    // The basis is the what-if run's: 0.2501 years less six weeks.
    EXPECT_EQ(row(page, 2700), (std::map<int, std::string>{{200, "Basis of calculation:"},
                                                           {1000, "   0.135  Years remaining life"}}));
    EXPECT_EQ(row(page, 2760), (std::map<int, std::string>{{1000, "   8.0 %  Marked interest rate"}}));
    EXPECT_EQ(row(page, 2820), (std::map<int, std::string>{{1000, "  30   %  Option"}}));
}

TEST_F(PrintedTablesTest, WarrantPageInGermanKeepsItsUmlauts) {
    loadGermanTexts(texts);
    OptionRecord& r = valuedOption(OptionType::europeanPut, 120);
    r.whatIfShortening = 6;
    r.whatIfVolatility = 30;
    r.whatIfInterestRate = 8;
    runWhatIfValuation(r, securities.optionRun, normalTable(), securities.today);
    const std::vector<Text> page = print(printWarrantTable);
    EXPECT_EQ(row(page, 200),
              (std::map<int, std::string>{
                  {200, "Leitkurs:"}, {700, " 1000.0"}, {1350, "Dividende:"}, {1900, "    0"}}));
    EXPECT_EQ(row(page, 320).at(200), "Stueckzahl:");
    EXPECT_EQ(row(page, 380).at(200), "Ablaufdatum:");
    EXPECT_EQ(row(page, 600).at(1350), "Restlaufzeit:");
    EXPECT_EQ(row(page, 600).at(1900), "     0.250 Jahre");
    EXPECT_EQ(row(page, 720).at(1350), "Hebel:");
    EXPECT_EQ(row(page, 780),
              (std::map<int, std::string>{{200, "Agio-Berechnung bei Put nicht sinnvoll !"}}));
    EXPECT_EQ(row(page, 900).at(200), "Zinsgewinn:");
    EXPECT_EQ(row(page, 1000).at(200), "Was-wäre-wenn-Einstellungen:");
    EXPECT_EQ(row(page, 1060).at(200), "Verkuerzung der Laufzeit um Wochen");
    EXPECT_EQ(row(page, 1120).at(200), "OPN:");
    EXPECT_EQ(row(page, 1180).at(200), "Marktzins:");
    EXPECT_EQ(row(page, 1300).at(1200), "OS-Netto:");
    EXPECT_EQ(row(page, 2700).at(200), "Rechenbasis:");
    EXPECT_EQ(row(page, 2700).at(1000), "   0.135  Jahre Restlaufzeit");
    EXPECT_EQ(row(page, 2760).at(1000), "   8.0 %  Marktzins");
    EXPECT_EQ(row(page, 2820).at(1000), "  30   %  OPN-Wert");
}

// The one-year future on 1000 at 6 %, worth 1060; its table entries are 106 tenths per row.
class FuturePageTest : public PrintedTablesTest {
  protected:
    FutureRecord& valuedFuture(uint8_t mode, double futurePrice = 1000) {
        FutureRecord& f = securities.futures[0];
        f = oneYearFuture(mode, futurePrice);
        f.name = "DAXMAR";
        securities.futureRun = {f.interestRate, 0, 0};
        computeFuture(f, securities.futureRun);
        return f;
    }
};

TEST_F(FuturePageTest, FairValueFromTheRate) {
    valuedFuture(1);
    const std::vector<Text> header = {
        {200, 100, "Future: DAXMAR"}, {1350, 100, "01.01.2024"},      {200, 150, rule139},
        {200, 200, "Spot price:"},    {700, 200, " 1000.0"},          {1350, 200, "Premium/discount in %:"},
        {1900, 200, "    0   %"},     {200, 260, "Maturity date:"},   {700, 260, "    1. Jan  2025"},
        {1350, 260, "Interest:"},     {1900, 260, "    6.0 %"},       {200, 370, rule139},
        {200, 420, "Actual values:"}, {1350, 420, "Fair Value:"},     {1900, 420, " 1060.0"},
        {1350, 480, "Life:"},         {1900, 480, "    1.000 Years"}, {200, 530, rule139},
        {200, 700, "Spot price"},     {700, 700, "Future"},           {1200, 700, "Net"},
        {200, 750, rule139},
    };
    EXPECT_EQ(band(printFutureTable, 0, 750), lines(header));

    const std::vector<Text> page = print(printFutureTable);
    // 26 rows from 1130 down to 880.
    const struct {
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
        EXPECT_EQ(row(page, r.y), (std::map<int, std::string>{{200, r.spot}, {700, r.future}, {1200, r.net}}))
            << "y " << r.y;
    for (int i = 0; i <= 25; ++i)
        EXPECT_EQ(row(page, 810 + 60 * i).size(), 3u) << "row " << i;
    EXPECT_TRUE(row(page, 2370).empty());
    EXPECT_EQ(row(page, 2400), (std::map<int, std::string>{{200, "Basis of calculation:"},
                                                           {1000, "   1.000  Years remaining life"}}));
    EXPECT_EQ(row(page, 2460), (std::map<int, std::string>{{1000, "   6.0 %  Marked interest rate"}}));
    EXPECT_EQ(page.size(), header.size() + 26 * 3 + 3);
}

TEST_F(FuturePageTest, ImpliedRateWithExpensesAndWhatIf) {
    FutureRecord& f = securities.futures[0];
    f = oneYearFuture(2, 1060);
    f.name = "DAXMAR";
    f.expensePercent = 0.5;
    f.expenseFixed = 5;
    f.expenseMinimum = 20;
    securities.futureRun = {0.06, 0, 0};
    computeFuture(f, securities.futureRun);
    f.whatIf = 1;
    f.shorteningWeeks = 13;
    f.whatIfRate = 0.05;
    const std::vector<Text> expected = {
        {200, 260, "Maturity date:"},
        {700, 260, "    1. Jan  2025"},
        {1350, 260, "Future price:  "},
        {1900, 260, " 1060.0"},
        {200, 320, "Expenses:"},
        {500, 320, "  0.5 %"},
        {850, 320, "Fixed:      5"},
        {1400, 320, "Minimum:     20"},
        {200, 370, rule139},
        {200, 420, "Actual values:"},
        {1350, 420, "Interest:"},
        {1900, 420, "    6.00 %"},
        {1350, 480, "Life:"},
        {1900, 480, "    1.000 Years"},
        {200, 530, rule139},
        {200, 590, "What-if-calculations:"},
        {200, 650, "Shortening of life in weeks:"},
        {1400, 650, "    13"},
        {200, 710, "Interest:"},
        {1400, 710, "     5.0 %"},
        {200, 850, "Spot price"},
        {700, 850, "Future"},
        {1200, 850, "Net"},
        {200, 900, rule139},
    };
    EXPECT_EQ(band(printFutureTable, 260, 900), lines(expected));
    const std::vector<Text> page = print(printFutureTable);
    EXPECT_EQ(row(page, 960).at(200), " 1130");
    EXPECT_EQ(row(page, 960 + 25 * 60).at(200), "  880");
    // The basis is the what-if one: a quarter of a year less at 5 %.
    EXPECT_EQ(row(page, 2550), (std::map<int, std::string>{{200, "Basis of calculation:"},
                                                           {1000, "   0.750  Years remaining life"}}));
    EXPECT_EQ(row(page, 2610), (std::map<int, std::string>{{1000, "   5.0 %  Marked interest rate"}}));
}

// The five-year 7.5 coupon bond; its price-table entries are stated by the bond model's tests.
class BondPageTest : public PrintedTablesTest {
  protected:
    BondRecord& valuedBond(double coupon = 7.5) {
        BondRecord& b = securities.bonds[0];
        b = fiveYearBond(coupon);
        b.name = "BUND";
        b.maturityDay = 1;
        b.maturityMonth = 1;
        b.maturityYear = 2029;
        computeBond(b);
        return b;
    }
};

TEST_F(BondPageTest, FairValueAtSevenAndAHalfPerCentPrintsYieldsNineDownToSix) {
    valuedBond();
    const std::vector<Text> header = {
        {200, 100, "Bond: BUND"},
        {1350, 100, "01.01.2024"},
        {200, 150, rule139},
        {200, 200, "Redemption:"},
        {700, 200, "  100.0"},
        {1350, 200, "Coupon per year:"},
        {1900, 200, "     7.50"},
        {200, 260, "Maturity date:"},
        {700, 260, "    1. Jan  2029"},
        {1350, 260, "Market interest rate:"},
        {1900, 260, "     7.5   %"},
        {200, 310, rule139},
        {200, 360, "Actual values:"},
        {1350, 360, "Fair Value:"},
        {1900, 360, "   100.00"},
        {1350, 420, "Life:"},
        {1900, 420, "     5.000 Years"},
        {200, 470, rule139},
        {200, 650, "Interest rate: %"},
        {700, 650, "Fair Value:"},
        {1200, 650, "Volatility"},
        {1700, 650, "Duration"},
        {200, 700, rule139},
    };
    EXPECT_EQ(band(printBondTable, 0, 700), lines(header));

    const std::vector<Text> page = print(printBondTable);
    const struct {
        int y;
        std::map<int, std::string> cells;
    } rows[] = {
        {760, {{200, "  9.0"}}},
        // (9683 - 9305) / 9491 points, and 1.088 times that.
        {880, {{200, "  8.8"}, {700, "   94.91"}, {1200, "   3.98"}, {1700, "   4.33"}}},
        {1360, {{200, "  8.0"}, {700, "   98.00"}}},
        // (10205 - 9800) / 10000 points, and 1.075 times that.
        {1660, {{200, "  7.5"}, {700, "  100.00"}, {1200, "   4.05"}, {1700, "   4.35"}}},
        {1960, {{200, "  7.0"}, {700, "  102.05"}}},
        {2560, {{200, "  6.0"}}},
    };
    for (const auto& r : rows) {
        const std::map<int, std::string> cells = row(page, r.y);
        ASSERT_EQ(cells.size(), 4u) << "y " << r.y;
        for (const auto& [x, text] : r.cells)
            EXPECT_EQ(cells.at(x), text) << "y " << r.y << ", x " << x;
    }
    EXPECT_TRUE(row(page, 2620).empty());
    // The bond page has only the life as its basis.
    EXPECT_EQ(row(page, 2650), (std::map<int, std::string>{{200, "Basis of calculation:"},
                                                           {1000, "   5.000  Years remaining life"}}));
    EXPECT_EQ(page.size(), header.size() + 31 * 4 + 2);
}

TEST_F(BondPageTest, VolatilityAndDurationNeedFiveRowsEitherSide) {
    const struct {
        const char* why;
        double yield;
        int topRow;
        int firstEmpty; // the first row from the top without volatility and duration
        int lastEmpty;
    } cases[] = {
        {"near 0 % the rows 0.5 % and below stay empty", 0.002, 30, 5, 0},
        {"near 30 % the rows 29.5 % and above stay empty", 0.29, 300, 300, 295},
    };
    for (const auto& c : cases) {
        BondRecord& b = valuedBond();
        b.computeMode = 2;
        b.yieldToMaturity = c.yield;
        const std::vector<Text> page = print(printBondTable);
        for (int r = c.topRow; r >= c.topRow - 30; --r) {
            const int y = 760 + 60 * (c.topRow - r);
            const bool empty = r <= c.firstEmpty && r >= c.lastEmpty;
            EXPECT_EQ(row(page, y).size(), empty ? 2u : 4u) << c.why << ", row " << r;
        }
    }
}

TEST_F(BondPageTest, ZeroBondDurationIsItsShortenedLifeInEitherMode) {
    BondRecord& b = valuedBond(0);
    b.shorteningMonths = 6;
    const struct {
        const char* why;
        uint8_t whatIf;
        int firstRow;
        const char* basis;
    } cases[] = {
        {"normal run", 0, 760, "   5.000  Years remaining life"},
        {"what-if run", 1, 860, "   4.500  Years remaining life"},
    };
    for (const auto& c : cases) {
        b.whatIf = c.whatIf;
        const std::vector<Text> page = print(printBondTable);
        for (int i = 0; i <= 30; ++i) {
            const std::map<int, std::string> cells = row(page, c.firstRow + 60 * i);
            EXPECT_EQ(cells.count(1700) ? cells.at(1700) : "", "   4.50") << c.why << ", row " << i;
        }
        EXPECT_EQ(row(page, c.firstRow + 31 * 60 + 30).at(1000), c.basis) << c.why;
    }
    EXPECT_EQ(band(printBondTable, 471, 800), lines({{200, 530, "What-if-calculations:"},
                                                     {200, 590, "Shortening of life in months:"},
                                                     {1400, 590, "     6"},
                                                     {200, 750, "Interest rate: %"},
                                                     {700, 750, "Fair Value:"},
                                                     {1200, 750, "Volatility"},
                                                     {1700, 750, "Duration"},
                                                     {200, 800, rule139}}));
}

TEST_F(BondPageTest, YieldFromThePriceInBothLanguages) {
    BondRecord& b = valuedBond();
    b.computeMode = 2;
    b.bondPrice = 95;
    computeBond(b);
    const struct {
        void (*load)(TextCatalogue&);
        std::map<int, std::string> input, result, heading;
    } languages[] = {
        {loadEnglishTexts,
         {{1350, "Bond price:"}, {1900, "    95.00"}},
         {{1350, "Yield:"}, {1900, "     8.78 %"}},
         {{200, "Yield:%"}, {700, "Bond price:"}, {1200, "Volatility"}, {1700, "Duration"}}},
        {loadGermanTexts,
         {{1350, "Anleihe Tageskurs:"}, {1900, "    95.00"}},
         {{1350, "Rendite:"}, {1900, "     8.78 %"}},
         {{200, "Rendite:%"}, {700, "Tageskurs:"}, {1200, "Volatilität"}, {1700, "Duration"}}},
    };
    for (const auto& l : languages) {
        l.load(texts);
        const std::vector<Text> page = print(printBondTable);
        std::map<int, std::string> input = row(page, 260);
        input.erase(200);
        input.erase(700);
        std::map<int, std::string> result = row(page, 360);
        result.erase(200);
        EXPECT_EQ(input, l.input);
        EXPECT_EQ(result, l.result);
        EXPECT_EQ(row(page, 650), l.heading);
        // 8.776 % and 1.5 points more: the table starts at 10.2 %.
        EXPECT_EQ(row(page, 760).at(200), " 10.2");
    }
}

// A position of 100 shares, ten worked-example calls bought and five sold (slots 0 and 1), one
// future, two bonds and an account of 10 000 at 3 %.
class CombinationPageTest : public PrintedTablesTest {
  protected:
    void SetUp() override {
        PrintedTablesTest::SetUp();
        for (size_t i = 0; i < 3; ++i) {
            OptionRecord& r = securities.options[i];
            r = workedExampleOption();
            r.name = "OPT" + std::to_string(i + 1);
            r.expensePercent = 1;
            r.fixedExpenses = 10;
            r.minimumExpenses = 50;
            runNormalValuation(r, securities.optionRun, normalTable(), securities.today);
        }
        FutureRecord& f = securities.futures[0];
        f = oneYearFuture(1);
        f.name = "FDAX";
        futureRemainingLife(f, securities.today);
        securities.futureRun.rateInUse = f.interestRate;
        computeFuture(f, securities.futureRun);
        BondRecord& b = securities.bonds[0];
        b = fiveYearBond();
        b.name = "BUND";
        b.maturityDay = 1;
        b.maturityMonth = 1;
        b.maturityYear = 2029;
        computeBond(b);

        CombinationRecord& c = securities.combination;
        c.shareCount = 100;
        c.optionCount = {10, -5, 0};
        c.futureCount = 1;
        c.futureMarginPercent = 10;
        c.bondCount = 2;
        c.accountAmount = 10000;
        c.accountInterestPercent = 3;
    }
    void value(uint8_t mode) {
        CombinationRecord& c = securities.combination;
        c.combinationMode = mode;
        validateCombinationLegs(c, legs);
        computeCombinationCash(c, legs);
        valueCombination(c, legs);
    }

    CombinationLegs legs{securities.options,   securities.optionRun, securities.futures[0],
                         securities.futureRun, securities.bonds[0],  normalTable(),
                         securities.today};
};

TEST_F(CombinationPageTest, FinalModeAtMaturity) {
    value(0);
    const std::vector<Text> expected = {
        {200, 100, "Number/Amount"},
        {1200, 100, "Final-Combination  01.01.2024"},
        {200, 150, rule133},
        {200, 200, "   100/   -100000"},
        {900, 200, "Underlying: 1000.0"},
        {1800, 200, "Dividend:"},
        {2100, 200, "    0"},
        {200, 250, rule133},
        // Ten calls at 25 plus the minimum expenses of 50; five sold bring 125 less 50.
        {200, 300, "    10/      -300"},
        {900, 300, "Call:OPT1   25.0"},
        {1800, 300, "Maturity:    1. Apr  2024"},
        {900, 360, "Strike: 1100.0 -  1.00"},
        {1800, 360, "Option:       27 %"},
        {200, 410, rule134},
        {200, 460, "    -5/        75"},
        {900, 460, "Call:OPT2   25.0"},
        {1800, 460, "Maturity:    1. Apr  2024"},
        {900, 520, "Strike: 1100.0 -  1.00"},
        {1800, 520, "Option:       27 %"},
        {200, 570, rule134},
        // At maturity neither the future, nor the bond, nor the account count.
        {408, 620, "   -100225.0"},
        {900, 620, "Total cash investment:"},
        {200, 720, "Underlying    Combination      Net"},
        {200, 770, rule120},
    };
    EXPECT_EQ(band(printCombinationTable, 0, 770), lines(expected));

    const std::vector<Text> page = print(printCombinationTable);
    // At 1150 the shares are worth 115 000, the calls bought 500 and the calls sold -250.
    EXPECT_EQ(row(page, 820),
              (std::map<int, std::string>{{200, "1150.0"}, {600, "  115250.0"}, {1000, "    15025.0"}}));
    EXPECT_EQ(row(page, 820 + 15 * 60),
              (std::map<int, std::string>{{200, "1000.0"}, {600, "  100000.0"}, {1000, "     -225.0"}}));
    EXPECT_EQ(row(page, 820 + 30 * 60).at(200), " 850.0");
    EXPECT_TRUE(row(page, 820 + 31 * 60).empty());
    EXPECT_EQ(page.size(), expected.size() + 31 * 3);
}

TEST_F(CombinationPageTest, ActualModeListsEveryLeg) {
    value(1);
    // The legs of the Final page, then the future's margin of a tenth of 1060, the bonds at
    // 100 and the account: a total of -100 225 - 106 - 200 - 10 000.
    const std::vector<Text> expected = {
        {200, 620, "     1/      -106"},
        {900, 620, "Future:FDAX 1060.0"},
        {1800, 620, "Maturity:    1. Jan  2025"},
        {200, 670, rule134},
        {200, 720, "     2/      -200"},
        {900, 720, "Bond:BUND    100.00"},
        {1800, 720, "Maturity:    1. Jan  2029"},
        {200, 770, rule133},
        {410, 820, "     10000"},
        {900, 820, "Account:"},
        {1800, 820, "Interest:    3.0 %"},
        {200, 870, rule133},
        {408, 920, "   -110531.0"},
        {900, 920, "Total cash investment:"},
        {200, 1020, "Underlying    Combination      Net"},
        {200, 1070, rule120},
    };
    EXPECT_EQ(band(printCombinationTable, 571, 1070), lines(expected));
    const std::vector<Text> page = print(printCombinationTable);
    EXPECT_EQ(row(page, 100).at(1200), "Actual-Combination  01.01.2024");
    EXPECT_EQ(row(page, 1120).at(200), "1150.0");
    EXPECT_EQ(row(page, 1120 + 30 * 60).at(200), " 850.0");
}

TEST_F(CombinationPageTest, FinalPageLeavesOutOtherLegsEvenWhenTheyAreValid) {
    value(1);
    securities.combination.combinationMode = 0;
    const std::vector<Text> page = print(printCombinationTable);
    EXPECT_EQ(row(page, 100).at(1200), "Final-Combination  01.01.2024");
    EXPECT_EQ(row(page, 620).at(900), "Total cash investment:");
    for (const Text& t : page) {
        EXPECT_EQ(t.text.find("Future:"), std::string::npos) << t.text;
        EXPECT_EQ(t.text.find("Bond:"), std::string::npos) << t.text;
        EXPECT_EQ(t.text.find("Account:"), std::string::npos) << t.text;
    }
}

TEST_F(CombinationPageTest, WhatIfBlockInBothLanguages) {
    CombinationRecord& c = securities.combination;
    c.optionCount = {10, 0, 0};
    c.futureCount = 0;
    c.bondCount = 0;
    c.accountAmount = 0;
    value(1);
    c.whatIfVolatilityChange = 5;
    c.whatIfRateChange = 1;
    c.whatIfWeeks = 4;
    valueCombinationWhatIf(c, legs);
    ASSERT_EQ(c.lastRunWhatIf, 1);
    const struct {
        void (*load)(TextCatalogue&);
        std::vector<Text> expected;
    } languages[] = {
        {loadEnglishTexts,
         {{200, 560, rule133},
          {200, 610, "What-if-calculations:  EXPECTED RELATIVE CHANGE (+ OR -)"},
          {200, 670, "Option:"},
          {1400, 670, "    5 %"},
          {200, 730, "Interest rate: "},
          {1400, 730, "    1.0 %"},
          {200, 790, "Shortening of life in weeks:"},
          {1400, 790, "    4"},
          {200, 910, "Underlying    Combination      Net"},
          {200, 960, rule120}}},
        // The German label of the weeks gets its colon here.
        {loadGermanTexts,
         {{200, 560, rule133},
          {200, 610, "Was-wäre-wenn-Einstellungen:  ERWARTETE VERÄNDERUNG +/- RELATIV"},
          {200, 670, "OPN:"},
          {1400, 670, "    5 %"},
          {200, 730, "Marktzins:"},
          {1400, 730, "    1.0 %"},
          {200, 790, "Verkuerzung der Laufzeit um Wochen:"},
          {1400, 790, "    4"},
          {200, 910, "Leitkurs      Kombination      Netto"},
          {200, 960, rule120}}},
    };
    for (const auto& l : languages) {
        l.load(texts);
        // One option leg, then the total cash at 460.
        EXPECT_EQ(band(printCombinationTable, 511, 960), lines(l.expected));
    }
}

TEST_F(CombinationPageTest, TableFollowsTheCurrentWarrantAndStopsAtTheFirstPrice) {
    value(0);
    // Slot 2 is not in the combination; the table still centres on its price.
    securities.currentOptionSlot = 2;
    securities.options[2].underlyingPrice = 120;
    const std::vector<Text> page = print(printCombinationTable);
    const int firstRow = 820;
    EXPECT_EQ(row(page, firstRow).at(200), " 300.0");
    EXPECT_EQ(row(page, firstRow + 28 * 60).at(200), "  20.0");
    // Price 0 is left for the grid's first price, 10.
    for (int i : {29, 30}) {
        const std::map<int, std::string> cells = row(page, firstRow + i * 60);
        EXPECT_EQ(cells.at(200), "  10.0") << "row " << i;
        EXPECT_EQ(cells.at(600), formatFixed(securities.combination.valueGrid[1], 10, 1)) << "row " << i;
    }
    EXPECT_TRUE(row(page, firstRow + 31 * 60).empty());
}

TEST_F(CombinationPageTest, FullPageEndsBelowALetterPage) {
    CombinationRecord& c = securities.combination;
    c.optionCount = {10, -5, 3};
    value(1);
    c.whatIfWeeks = 4;
    valueCombinationWhatIf(c, legs);
    ASSERT_EQ(c.lastRunWhatIf, 1);
    const std::vector<Text> page = print(printCombinationTable);
    EXPECT_EQ(row(page, 1530).at(200), "Underlying    Combination      Net");
    EXPECT_EQ(heightsAt(page, 1000).back(), 3430);
}

TEST_F(PrintedTablesTest, EachAnalysisPrintsItsOwnPage) {
    valuedOption();
    const struct {
        Module module;
        int x;
        const char* first;
    } pages[] = {{Module::warrants, 200, "Call: BASF"},
                 {Module::futures, 200, "Future: "},
                 {Module::bonds, 200, "Bond: "},
                 {Module::combinations, 200, "Number/Amount"}};
    for (const auto& p : pages) {
        platform.confirmPrint(true);
        std::unique_ptr<PrintJob> job = platform.startPrintJob("test");
        printTable(*job, texts, securities, p.module);
        job->endDocument();
        EXPECT_EQ(platform.printed.back().pages.at(0).at(0).text, p.first);
    }
    platform.confirmPrint(true);
    std::unique_ptr<PrintJob> job = platform.startPrintJob("menu");
    printTable(*job, texts, securities, Module::mainMenu);
    job->endDocument();
    EXPECT_TRUE(platform.printed.back().pages.empty());
}

} // namespace
} // namespace tarvolix
