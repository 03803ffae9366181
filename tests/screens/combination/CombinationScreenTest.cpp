#include "base/FormatNumber.h"
#include "screens/combination/CombinationFields.h"
#include "screens/combination/CombinationScreen.h"
#include "support/ScreenTest.h"

namespace tarvolix {
namespace {

constexpr int L = LeftButton;
constexpr int R = RightButton;

// The combination screen with today 1 January 2027. The securities start at their start values
// (underlying 1000, call at 25 on a strike of 1100, future and bond at par); a test values the
// legs it needs as their own screens would, then runs the screen.
class CombinationScreenTest : public AnalysisScreenTest {
  protected:
    void SetUp() override {
        AnalysisScreenTest::SetUp();
        start();
    }
    // A fresh start, in German when asked.
    void startIn(bool german) {
        start();
        if (german) {
            program->shell.language = germanLanguage;
            loadTexts(program->shell.texts, germanLanguage);
        }
    }
    Securities& securities() { return program->securities; }
    CombinationRecord& combination() { return program->securities.combination; }
    // Option slot i maturing on the first of the month, with the worked example's expenses.
    void valueOption(int slot, int month) {
        OptionRecord& r = securities().options[static_cast<size_t>(slot)];
        r.maturityMonth = static_cast<int16_t>(month);
        r.expensePercent = 1;
        r.fixedExpenses = 10;
        r.minimumExpenses = 50;
        runNormalValuation(r, securities().optionRun, *securities().normalTable, securities().today);
    }
    // The future maturing on 1 January 2028 with the figures its screen's GO gives it: a year of
    // life and the fair price 1000 carried a year at 6 %, 1060. Its table stays empty: the
    // combination values a future that it holds itself.
    void valueFuture() {
        FutureRecord& f = securities().futures[0];
        f.maturityYear = 2028;
        f.remainingLife = 1;
        f.effectiveLife = 1;
        f.futurePrice = 1060;
    }
    // The bond maturing on 1 January 2032 with the figures its screen's GO gives it: five years of
    // life and, its coupon of 7.5 being the market rate, the fair value par.
    void valueBond() {
        BondRecord& b = securities().bonds[0];
        b.maturityYear = 2032;
        b.remainingLife = 5;
        b.effectiveLife = 5;
        b.bondPrice = 100;
    }
    bool runCombination() {
        return run([](Program& p) { combinationScreen(p.context(), p.profitDisplay); });
    }
    void chooseFinal() { platform.click(370, 320); }
    void chooseActual() { platform.click(370, 343); }
    // The count box of leg row y.
    void count(int y, int clicks, int buttons = L) { this->clicks(290, y, clicks, buttons); }
    int redPixels(int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += pixel(x, y) == red;
        return n;
    }
};

TEST_F(CombinationScreenTest, SharesCostTheirPriceAndExpensesAndTheTableShowsTheNet) {
    chooseStep(100);
    count(20, 1);
    clicks(220, 20, 10); // expenses 1.0 %
    clickGo();
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(combination().shareCount, 100);
    EXPECT_DOUBLE_EQ(combination().shareCash, -101000);
    EXPECT_EQ(shown(265, 23), "-101000.0");
    EXPECT_EQ(shown(202, 17), "1.0");
    EXPECT_EQ(stringAt(5, 230), program->shell.texts.combinationTexts[CombinationText::totalCashInvestment] +
                                    formatNumber(-101000, 12, 1) + "  ");
    // The price 1000 stands in the eighth row from the bottom.
    EXPECT_EQ(shown(413, 104), "1000.0");
    EXPECT_EQ(shown(470, 104), "100000.0");
    EXPECT_EQ(shown(553, 104), "-1000.0");
}

TEST_F(CombinationScreenTest, ValidCallLegCostsItsPriceAndExpenses) {
    valueOption(0, 4);
    chooseStep(10);
    count(66, 1);
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(combination().optionCount[0], 10);
    EXPECT_EQ(shown(265, 54), "10");
    EXPECT_EQ(shown(265, 70), "-300.0");
    EXPECT_EQ(stringAt(5, 34), "Call: ");
    EXPECT_EQ(stringAt(164, 50), "-   0.250 Years");
}

// The maturity caption runs past x 58, where the date's field begins: the date's leading blanks
// are left out, so that they cover nothing of the caption's colon, and its digits stand in place.
TEST_F(CombinationScreenTest, MaturityCaptionKeepsItsColon) {
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        startIn(german);
        valueOption(0, 4);
        ASSERT_TRUE(runCombination());
        Canvas& shown = canvas();
        shown.selectFont(FontRole::Standard);
        const std::string caption = program->shell.texts.combinationTexts[CombinationText::maturity];
        ASSERT_EQ(stringAt(5, 50), caption);
        const std::string date = formatNumber(1, 3, 0) + ". " + monthName(4) + "2027";
        const int digitsX = 58 + shown.textWidth(date.substr(0, date.find_first_not_of(' ')));
        EXPECT_EQ(stringAt(digitsX, 50), trimmed(date));
        EXPECT_LE(5 + shown.textWidth(caption), digitsX);
    }
}

TEST_F(CombinationScreenTest, LegChecksCompareTheUnderlyingInTenths) {
    struct Case {
        const char* name;
        double underlying;
        bool valid;
    };
    for (const Case c :
         {Case{"1000.04 rounds to 1000.0", 1000.04, true}, Case{"1000.06 does not", 1000.06, false}}) {
        SCOPED_TRACE(c.name);
        start();
        valueOption(0, 4);
        securities().options[1].underlyingPrice = c.underlying;
        valueOption(1, 4);
        count(131, 1);
        ASSERT_TRUE(runCombination());
        EXPECT_EQ(combination().legValid[1], c.valid ? 1 : 0);
        EXPECT_EQ(combination().optionCount[1], c.valid ? 1 : 0);
        EXPECT_EQ(pixel(290, 125), c.valid ? white : lightGrey);
        EXPECT_EQ(textAt(5, 104) != nullptr && textAt(5, 104)->text == "Wrong underlying price !", !c.valid);
    }
}

TEST_F(CombinationScreenTest, LegsWithoutLifeShowTheirMessagesAndIgnoreClicks) {
    valueOption(0, 4);
    count(196, 1); // slot 3 was never valued
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(stringAt(5, 164 + 45), "No remaining life !");
    EXPECT_EQ(combination().optionCount[2], 0);
}

TEST_F(CombinationScreenTest, FinalModeIgnoresTheLowerRowsAndActualKeepsTheirCounts) {
    valueFuture();
    valueBond();
    count(245, 1);            // future
    count(295, 1);            // bond
    count(327, 1);            // account
    platform.click(550, 287); // what-if volatility
    platform.click(600, 380); // what-if GO
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(combination().futureCount, 0);
    EXPECT_EQ(combination().bondCount, 0);
    EXPECT_EQ(combination().accountAmount, 0);
    EXPECT_EQ(combination().whatIfVolatilityChange, 0);
    EXPECT_EQ(combination().lastRunWhatIf, 0);
    // The what-if box is covered by the background.
    EXPECT_EQ(pixel(501, 300), yellow);
    EXPECT_EQ(pixel(500, 300), white);

    chooseActual();
    count(245, 1);
    count(295, 1);
    count(327, 1);
    chooseFinal();
    chooseActual();
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(combination().futureCount, 1);
    EXPECT_EQ(combination().bondCount, 1);
    EXPECT_EQ(combination().accountAmount, 1);
    EXPECT_EQ(shown(265, 233), "1");
    EXPECT_EQ(shown(265, 282), "1");
    EXPECT_EQ(shown(265, 315), "1");
    EXPECT_EQ(stringAt(415, 257), "What-if-calculations:");
}

// Final after Actual is the Final screen entered afresh: nothing of the lower rows stays.
TEST_F(CombinationScreenTest, FinalAfterActualLeavesNothingOfTheLowerRows) {
    valueOption(0, 4);
    ASSERT_TRUE(runCombination());
    const Image finalAlone = canvas().image();
    start();
    valueOption(0, 4);
    chooseActual();
    chooseFinal();
    ASSERT_TRUE(runCombination());
    EXPECT_TRUE(samePixels(canvas().image(), finalAlone));
}

// GO revalues the future still at its start price: its row shows the new price at once, and the
// table's net is that of the same GO, after a scroll and after a switch to Final without GO.
TEST_F(CombinationScreenTest, GoShowsTheRevaluedFutureAndTheNetOfItsOwnGrid) {
    // A future of a year's life whose price is still 1000; Actual, one contract, GO.
    const auto goOnTheFuture = [&] {
        FutureRecord& f = securities().futures[0];
        f.maturityYear = 2028;
        f.remainingLife = 1;
        f.effectiveLife = 1;
        chooseActual();
        count(245, 1);
        clickGo();
    };
    goOnTheFuture();
    const FutureRecord& future = securities().futures[0];
    platform.click(500, 100);
    clicks(500, 100, 1, R);
    ASSERT_TRUE(runCombination());
    EXPECT_DOUBLE_EQ(future.futurePrice, 1060);
    EXPECT_EQ(stringAt(5, 230), "Future: " + future.name + formatNumber(1060, 7, 1));
    EXPECT_EQ(shown(470, 104), "1060.0");
    EXPECT_EQ(shown(553, 104), "0.0");

    count(245, 4);
    chooseFinal();
    platform.click(500, 100);
    clicks(500, 100, 1, R);
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(shown(470, 104), "1060.0");
    EXPECT_EQ(shown(553, 104), "0.0");

    // The screen's copy is the screen after GO: a redraw request changes nothing.
    start();
    goOnTheFuture();
    ASSERT_TRUE(runCombination());
    const Image afterGo = canvas().image();
    start();
    goOnTheFuture();
    platform.redrawRequest();
    ASSERT_TRUE(runCombination());
    EXPECT_TRUE(samePixels(canvas().image(), afterGo));
}

// A figure wider than its box is never shown as another one: a loan of a million has no room for
// its sign and fills its box with '#', where it used to read as a deposit; the cash of the most
// shares keeps every digit and its sign.
TEST_F(CombinationScreenTest, FiguresTooWideForTheirBoxesAreNeverShownAsOthers) {
    combination().combinationMode = 1;
    combination().accountAmount = -1000000;
    combination().shareCount = 100000;
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(shown(265, 315), "####");
    EXPECT_EQ(shown(265, 23), "-100000000.0");
    std::string cash = stringAt(265, 23);
    cash.erase(cash.find_last_not_of(' ') + 1);
    canvas().selectFont(FontRole::Tiny);
    EXPECT_LE(265 + canvas().textWidth(cash) - 1, 325) << "the cash ends inside the box's face";
}

// One click on a field in Actual mode, with every leg valued.
struct FieldCase {
    const char* name;
    int step;
    int x;
    int y;
    int buttons;
    int clicks;
    double (*value)(const CombinationRecord&);
    double expected;
};

const FieldCase fieldCases[] = {
    {"shares by STEP 10000 stop at 100000", 10000, 290, 20, L, 11,
     [](const CombinationRecord& c) { return double(c.shareCount); }, 100000},
    {"shares not below 0", 1, 290, 20, R, 1, [](const CombinationRecord& c) { return double(c.shareCount); },
     0},
    {"share count box edge x 262", 1, 262, 20, L, 1,
     [](const CombinationRecord& c) { return double(c.shareCount); }, 0},
    {"share count box edge x 327", 1, 327, 20, L, 1,
     [](const CombinationRecord& c) { return double(c.shareCount); }, 0},
    {"option count not below -10000", 10000, 290, 66, R, 2,
     [](const CombinationRecord& c) { return double(c.optionCount[0]); }, -10000},
    {"both buttons raise", 1, 290, 66, L | R, 1,
     [](const CombinationRecord& c) { return double(c.optionCount[0]); }, 1},
    {"share expenses by 0.1, not above 90", 1000, 220, 20, L, 905,
     [](const CombinationRecord& c) { return c.shareExpensePercent; }, 90},
    {"margin by STEP, not above 100", 100, 220, 245, L, 2,
     [](const CombinationRecord& c) { return double(c.futureMarginPercent); }, 100},
    {"bond expenses by 0.1", 100, 220, 295, L, 3,
     [](const CombinationRecord& c) { return c.bondExpensePercent; }, 0.3},
    {"account interest +1 left of x 229", 1, 228, 327, L, 1,
     [](const CombinationRecord& c) { return c.accountInterestPercent; }, 1},
    {"account interest +0.1 from x 229", 1, 229, 327, L, 1,
     [](const CombinationRecord& c) { return c.accountInterestPercent; }, 0.1},
    {"account by STEP, not below -10000000", 10000, 290, 327, R, 1001,
     [](const CombinationRecord& c) { return double(c.accountAmount); }, -10000000},
    {"bond count not below 0", 1, 290, 295, R, 1,
     [](const CombinationRecord& c) { return double(c.bondCount); }, 0},
    {"future count sold", 10, 290, 245, R, 1,
     [](const CombinationRecord& c) { return double(c.futureCount); }, -10},
    {"what-if volatility not below -50", 100, 550, 287, R, 1,
     [](const CombinationRecord& c) { return double(c.whatIfVolatilityChange); }, -50},
    {"what-if rate +1 left of x 565", 1, 564, 317, L, 1,
     [](const CombinationRecord& c) { return c.whatIfRateChange; }, 1},
    {"what-if rate +0.1 from x 565", 1, 565, 317, L, 1,
     [](const CombinationRecord& c) { return c.whatIfRateChange; }, 0.1},
    {"what-if rate not above 30", 1, 550, 317, L, 31,
     [](const CombinationRecord& c) { return c.whatIfRateChange; }, 30},
};

TEST_F(CombinationScreenTest, FieldClicksFollowTheirAreasStepsAndLimits) {
    for (const FieldCase& c : fieldCases) {
        SCOPED_TRACE(c.name);
        start();
        valueOption(0, 4);
        valueFuture();
        valueBond();
        combination().combinationMode = 1;
        chooseStep(c.step);
        clicks(c.x, c.y, c.clicks, c.buttons);
        ASSERT_TRUE(runCombination());
        EXPECT_NEAR(c.value(combination()), c.expected, 1e-9);
    }
}

TEST_F(CombinationScreenTest, WhatIfWeeksStopAtTheShortestLifeAndRestoreRunsGo) {
    valueOption(0, 7); // about half a year: 26 weeks
    combination().combinationMode = 1;
    count(66, 1);
    chooseStep(100);
    platform.click(550, 347);
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(combination().maxWhatIfWeeks, 26);
    EXPECT_EQ(combination().whatIfWeeks, 26);
    EXPECT_EQ(shown(522, 340), "26");

    clickWhatIfGo();
    clickRestore();
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(combination().whatIfWeeks, 0);
    EXPECT_EQ(combination().lastRunWhatIf, 0);
    EXPECT_NE(combination().valueGrid[110], 0);
}

TEST_F(CombinationScreenTest, TableOpensAroundTheCurrentPriceWithinTheOptionsBound) {
    valueOption(0, 4); // K = 200
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(program->profitDisplay.tableStart, 93);
    EXPECT_EQ(shown(413, 202), "930.0");
    EXPECT_EQ(shown(413, 20), "1060.0");

    clicks(500, 100, 120);
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(program->profitDisplay.tableStart, 187);
    EXPECT_EQ(shown(413, 20), "2000.0");

    clicks(500, 100, 300, R);
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(program->profitDisplay.tableStart, 1);
    EXPECT_EQ(shown(413, 202), "10.0");
}

TEST_F(CombinationScreenTest, LowUnderlyingWithoutValuedSlotsRepeatsTheFirstPrice) {
    for (OptionRecord& option : securities().options)
        option.underlyingPrice = 50;
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(program->profitDisplay.gridBound, 10);
    EXPECT_EQ(program->profitDisplay.tableStart, -3);
    for (int r = 0; r <= 4; ++r)
        EXPECT_EQ(shown(413, 202 - 14 * r), "10.0") << "row " << r;
    EXPECT_EQ(shown(413, 202 - 14 * 5), "20.0");
    EXPECT_EQ(shown(413, 20), "100.0");
}

TEST_F(CombinationScreenTest, GraphScalesByTheLargestGrossValueAndStaysInsideItsArea) {
    securities().options[0].tableBound = 50;
    combination().valueGrid.fill(25000);
    combination().valueGridMax = 50000;
    program->profitDisplay.mode = ProfitDisplayMode::graph;
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(pixel(500, 70), red);
    EXPECT_NE(pixel(500, 69), red);
    EXPECT_NE(pixel(500, 71), red);
    EXPECT_EQ(pixel(500, 120), black); // the zero line
    EXPECT_EQ(redPixels(408, 0, 411, 399), 0);
    EXPECT_EQ(redPixels(412, 225, 637, 399), 0);
    EXPECT_EQ(shown(441, 213), "100");
    EXPECT_EQ(shown(487, 213), "200");
    EXPECT_EQ(shown(533, 213), "300");
    EXPECT_EQ(shown(579, 213), "400");
    EXPECT_EQ(textAt(565, 227)->colour, yellow); // "Graph" chosen

    platform.click(470, 235); // back to the table
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(program->profitDisplay.mode, ProfitDisplayMode::table);
    EXPECT_EQ(textAt(445, 227)->colour, yellow);
}

// Leaving the screen puts back what a what-if run changed, also when Final was chosen before.
TEST_F(CombinationScreenTest, LeavingRestoresTheWarrantAndTheFutureAfterAWhatIfRun) {
    for (const bool switchToFinal : {false, true}) {
        SCOPED_TRACE(switchToFinal ? "Final before leaving" : "leaving from Actual");
        start();
        valueOption(0, 7);
        valueFuture();
        const OptionRecord normalOption = securities().options[0];
        combination().combinationMode = 1;
        count(66, 1);
        count(245, 1);
        chooseStep(10);
        platform.click(550, 347);
        clickWhatIfGo();
        if (switchToFinal)
            chooseFinal();
        platform.click(60, 382); // RETURN
        ASSERT_TRUE(runCombination());
        EXPECT_EQ(program->analysis.module, Module::mainMenu);
        EXPECT_EQ(securities().options[0].valuationMode, 0);
        EXPECT_EQ(securities().options[0].valueTable, normalOption.valueTable);
        EXPECT_EQ(securities().futures[0].whatIf, 0);
        // The year at 6 % again, in tenths: 1.06 times the spot price, where ten weeks less would
        // give 1048.2 at the spot price 1000.
        const FuturePriceTable& table = securities().futures[0].priceTable;
        EXPECT_EQ(table[1], 106);
        EXPECT_EQ(table[100], 10600);
        EXPECT_EQ(table[1000], 106000);
        EXPECT_DOUBLE_EQ(securities().futures[0].effectiveLife, 1);
        EXPECT_FALSE(program->shell.moduleScreen.has_value());
    }
}

TEST_F(CombinationScreenTest, EveryBoxIsWholeInBothLanguages) {
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        startIn(german);
        valueOption(0, 4);
        valueOption(1, 4);
        valueOption(2, 4);
        valueFuture();
        valueBond();
        combination().combinationMode = 1;
        chooseStep(1000);
        for (int y : {20, 66, 131, 196, 245, 295, 327})
            count(y, 1, y == 131 ? R : L);
        clickGo();
        ASSERT_TRUE(runCombination());
        const BoundFields<CombinationRecord> fields{
            combinationFields, [](Securities& s) -> CombinationRecord& { return s.combination; }};
        const ScreenLayout boxes{Module::combinations, yellow, {}, {}, &fields, {}, {}};
        EXPECT_EQ(brokenFrames(boxes), std::vector<std::string>{});
        for (const TextItem& item : canvas().textLog()) {
            canvas().selectFont(item.font);
            EXPECT_LE(item.x + canvas().textWidth(item.text), 638) << item.text;
        }
    }
}

TEST_F(CombinationScreenTest, RedrawAndDeclinedCloseKeepTheScreen) {
    valueOption(0, 4);
    combination().combinationMode = 1;
    count(66, 1);
    clickGo();
    ASSERT_TRUE(runCombination());
    const Image before = canvas().image();
    start();
    valueOption(0, 4);
    combination().combinationMode = 1;
    count(66, 1);
    clickGo();
    platform.redrawRequest();
    platform.closeRequest().answer(2);
    ASSERT_TRUE(runCombination());
    EXPECT_TRUE(samePixels(canvas().image(), before));
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

// The net of a combination worth hundreds of millions is as wide as its column allows: every
// digit of it stays inside the window, in every row shown.
TEST_F(CombinationScreenTest, TheWidestNetStaysInsideTheWindow) {
    for (OptionRecord& option : securities().options)
        option.underlyingPrice = 9999;
    combination().shareCount = 100000;
    program->profitDisplay.tableStart = 1;
    clickGo();
    // Scroll up a few rows and back.
    clicks(500, 100, 3);
    clicks(500, 100, 3, RightButton);
    ASSERT_TRUE(runCombination());
    Canvas& shown = canvas();
    shown.selectFont(FontRole::Standard);
    int nets = 0;
    for (const TextItem& item : shown.textLog()) {
        if (item.x < 540 || item.y > 202 || item.font != FontRole::Standard)
            continue;
        ++nets;
        EXPECT_LE(item.x + shown.textWidth(item.text) - 1, Canvas::width - 1) << '"' << item.text << '"';
    }
    EXPECT_GE(nets, 14);
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

// What each leg row of the table shows after one click on its count: calls in slots 1 and 2, slot
// 3 never valued, the future valued and the bond not. Final mode shows none of the lower part.
struct RowSeen {
    bool final;  // shown in Final mode
    bool actual; // shown in Actual mode
    const char* cash;
    const char* caption;
    const char* message; // the text of a failed test, where the row is not shown
    int messageY = 0;
};

const RowSeen rowsSeen[] = {
    {true, true, "-1000.0", "EXPENSES:", nullptr}, // shares
    {true, true, "-75.0", nullptr, nullptr},       // option slot 1: 25 and the minimum expenses
    {true, true, "-75.0", nullptr, nullptr},       // option slot 2: 25 and the minimum expenses
    {false, false, nullptr, nullptr, "No remaining life !", 209}, // option slot 3
    {false, true, "0.0", "MARGIN:", nullptr},                     // future
    {false, false, nullptr, nullptr, "No remaining life !", 278}, // bond
    {false, true, nullptr, "INTEREST:", nullptr},                 // account
};

TEST_F(CombinationScreenTest, EveryLegRowShowsItsBoxesCashAndChecksWhereTheTableSays) {
    const std::span<const LegRow> rows = combinationLegRows();
    ASSERT_EQ(rows.size(), std::size(rowsSeen));
    for (const bool actual : {false, true}) {
        SCOPED_TRACE(actual ? "Actual" : "Final");
        start();
        valueOption(0, 4);
        valueOption(1, 4);
        valueFuture();
        combination().combinationMode = actual ? 1 : 0;
        for (const LegRow& row : rows) {
            const Rect& box = row.count->frame;
            platform.click((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
        }
        ASSERT_TRUE(runCombination());
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            const LegRow& row = rows[i];
            const RowSeen& seen = rowsSeen[i];
            const bool visible = actual ? seen.actual : seen.final;
            const bool drawn = actual || row.y < 230; // Final mode leaves the lower part empty
            const Rect& box = row.count->frame;
            EXPECT_EQ(pixel(box.x1 + 1, box.y1 + 1), visible ? white : lightGrey);
            EXPECT_EQ(row.count->value(combination()).get(), visible ? 1 : 0);
            EXPECT_EQ(shown(row.count->display.x, row.count->display.y + 16),
                      visible && seen.cash ? seen.cash : "");
            if (row.percent) {
                EXPECT_EQ(pixel(row.percent->frame.x1 + 1, row.percent->frame.y2 - 1),
                          visible ? white : lightGrey);
                EXPECT_EQ(shown(row.boxCaptionX, row.percent->frame.y1 + 1), visible ? seen.caption : "");
            }
            if (seen.message) {
                EXPECT_EQ(stringAt(5, seen.messageY), drawn ? seen.message : "");
            }
            EXPECT_EQ(pixel(100, row.separatorY), drawn ? black : lightGrey);
        }
    }
}

// The combination's GO and what-if GO leave a change of the other screens' inputs for them, and
// RESTORE runs GO without a pause of its own.
TEST_F(CombinationScreenTest, GoButtonsLeaveInputsChangedAndRestoreDoesNotPause) {
    valueOption(0, 4);
    combination().combinationMode = 1;
    program->analysis.inputsChanged = InputsChanged::changed;
    clickWhatIfGo();
    clickGo();
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::changed);
    EXPECT_EQ(combination().lastRunWhatIf, 0);

    clickRestore();
    const int pausedBefore = platform.pauseCount;
    ASSERT_TRUE(runCombination());
    EXPECT_EQ(platform.pauseCount - pausedBefore, 1); // the click's
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::changed);
}

} // namespace
} // namespace tarvolix
