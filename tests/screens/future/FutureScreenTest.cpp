/*
 * Drives the futures screen through scripted clicks and checks the record, the texts and the
 * pixels that come out. The helpers and the platform calls queue clicks at window positions, and
 * runMainMenu() then plays them in order, so results are read after it. A test begins with start()
 * and enters the screen with openFuture() before touching a field. Calling runMainMenu() again
 * without start() carries on with the same program, which is how some tests check a second step.
 * The tables of cases call start() for each case, so no case inherits the values of the one
 * before.
 */
#include "base/FormatNumber.h"
#include "screens/future/FutureScreen.h"
#include "support/ScreenTest.h"

namespace tarvolix {
namespace {

using Column = FutureTitleColumns;

constexpr int L = LeftButton;
constexpr int R = RightButton;

// The future screen, entered from the main menu with today 1 January 2027; each slot starts at
// spot 1000, future 1000 and 6 %, maturing today.
class FutureScreenTest : public AnalysisScreenTest {
  protected:
    // The position belongs to the main menu, so this click has to be queued before any click meant
    // for the futures screen.
    void openFuture() { platform.click(100, 327); }
    // One left click on the year field moves the maturity from 1 January 2027 to 1 January 2028, a
    // life of 1.000. With that life a rate of 6 % adds exactly 6 % to the spot, which keeps the
    // expected figures easy to check.
    void maturityInAYear() { platform.click(280, 293); }
    // Switches to the mode in which the future price is the input and GO finds the rate. The field
    // at y 242 then takes the price instead of the rate.
    void chooseInterestMode() { platform.click(280, 207); }
    FutureRecord& future() { return program->securities.currentFuture(); }
    // The text of the table row whose spot price is `spot` in the column.
    std::string row(int spot, const TitleColumn& column) {
        // Table rows are 10 apart in spot, and tableStart is the bottom row's spot divided by 10.
        // With tableStart 90, a spot of 1000 gives k = 10 and y = 321 - 140 = 181. The spot should
        // be a multiple of 10 and k within 0 to 20, the rows from y 321 up to y 41.
        const int k = spot / 10 - future().tableStart;
        return shown(column.x, 321 - 14 * k);
    }
};

TEST_F(FutureScreenTest, FairPriceInTheTitleAndOnTheTable) {
    start();
    openFuture();
    maturityInAYear();
    clickGo();
    openTable();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->analysis.module, Module::futures);
    EXPECT_EQ(titleFigure(Column::future), "1060.0");
    EXPECT_EQ(titleFigure(Column::life), "1.000");
    EXPECT_EQ(shown(Column::spot.x, 321), "900.0");
    EXPECT_EQ(shown(Column::spot.x, 41), "1100.0");
    EXPECT_EQ(row(1000, Column::future), "1060.0");
    EXPECT_EQ(row(1000, Column::net), "0.0");
    EXPECT_EQ(row(1100, Column::future), "1166.0");
    // The net is measured against the future at the current spot: 1166.0 - 1060.0 = 106.0.
    EXPECT_EQ(row(1100, Column::net), "106.0");
    EXPECT_EQ(textAt(342, 100)->colour, black);
    // A normal run draws no what-if heading here; the what-if test below expects one at this same
    // position.
    EXPECT_EQ(textAt(342, 84), nullptr);
    EXPECT_EQ(shown(525, 116), "6.0");
}

TEST_F(FutureScreenTest, PremiumDiscountLowersTheCarryingBase) {
    start();
    openFuture();
    maturityInAYear();
    chooseStep(10);
    // Five clicks of STEP 10 make 50 %. Half of the spot then carries no interest, so the future
    // is 1000 + 6 % of 500 = 1030.
    clicks(240, 172, 5);
    clickGo();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(shown(230, 165), "50.0 %");
    EXPECT_EQ(titleFigure(Column::future), "1030.0");
}

// With a life of one year the implied rate is future / spot - 1, so 1060 gives 6 % and 980 gives
// -2 %. GO stores it as the interest rate and switches back to the fair price mode, so the field
// at y 235 shows a rate again.
TEST_F(FutureScreenTest, ImpliedRateBecomesTheInputAndTheFairValueModeIsChosen) {
    struct Case {
        const char* name;
        int clicks; // of STEP 10 on the future price, from 1000
        int buttons;
        const char* rate;
    };
    const Case cases[] = {
        {"future 1060", 6, L, "6.0 %"},
        {"future 980", 2, R, "-2.0 %"},
        {"future at the spot", 0, L, "0.0 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        openFuture();
        maturityInAYear();
        chooseInterestMode();
        chooseStep(10);
        clicks(240, 242, c.clicks, c.buttons);
        clickGo();
        ASSERT_TRUE(runMainMenu());
        EXPECT_EQ(future().computeMode, FutureComputeMode::fairPrice);
        EXPECT_EQ(shown(230, 235), c.rate);
        EXPECT_EQ(textAt(135, 199)->colour, yellow); // " Fair Value" chosen
        EXPECT_EQ(textAt(248, 199)->colour, black);
        EXPECT_EQ(stringAt(3, 235), "Interest rate: ");
    }
}

// An implied rate beyond the field's limits is shown as found, white on black, and the table's
// basis says it; a click leaves what the field can hold, an input again, black on white.
TEST_F(FutureScreenTest, ImpliedRateBeyondTheFieldIsShownAsFound) {
    start();
    openFuture(); // maturity today: life 0, no rate reaches a future above the spot
    chooseInterestMode();
    chooseStep(10);
    platform.click(240, 242);
    clickGo();
    platform.click(300, 10); // the table sheet
    platform.click(200, 362); // its RETURN
    ASSERT_TRUE(runMainMenu());
    // The record holds rates as fractions, so 10.01 is the 1001.0 % on the screen.
    EXPECT_NEAR(future().interestRate, 10.01, 1e-9);
    EXPECT_EQ(shown(230, 235), "1001.0 %");
    // The field is white on black inside its frame, and the input box's outline stays.
    EXPECT_EQ(textAt(230, 235)->colour, white);
    EXPECT_EQ(pixel(212, 234), black);
    EXPECT_EQ(pixel(328, 250), black);
    EXPECT_EQ(pixel(329, 240), black);
    // The sheet's basis is the rate found.
    bool basisSaysIt = false;
    // The sheet has been closed by now, but the text log still holds what was drawn on it, so the
    // whole log is searched. The basis is written without a decimal, unlike the field's "1001.0
    // %".
    for (const TextItem& item : canvas().textLog())
        basisSaysIt = basisSaysIt || trimmed(item.text) == "1001";
    EXPECT_TRUE(basisSaysIt);

    chooseStep(1);
    // One point less than 1001 % is still far above the field's upper limit, so the click lands on
    // 50 %.
    clicks(240, 242, 1, R);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(shown(230, 235), "50.0 %");
    EXPECT_EQ(textAt(230, 235)->colour, black);
    EXPECT_EQ(pixel(212, 234), white);
}

// A name of eight wide letters stays whole inside the window.
TEST_F(FutureScreenTest, AWideNameStaysInsideTheWindow) {
    start();
    // Set before the run, so the name is already in the slot when the queued click opens the
    // screen.
    program->securities.futures[0].name = "WWWWWWWW";
    openFuture();
    ASSERT_TRUE(runMainMenu());
    expectWholeTitleNameInsideTheWindow("WWWWWWWW");
}

// A future of 1600 on a spot of 1000 a year ahead implies 60 %, not a tenth short of it.
TEST_F(FutureScreenTest, ImpliedRateIsFoundToTheTenth) {
    start();
    openFuture();
    maturityInAYear();
    chooseInterestMode();
    chooseStep(100);
    clicks(240, 242, 6);
    clickGo();
    ASSERT_TRUE(runMainMenu());
    // Compared without a tolerance on purpose: in floating point 1.6 - 1 is slightly off 0.6, and
    // such a result would fail here.
    EXPECT_EQ(future().impliedRate, 0.6);
    EXPECT_EQ(shown(230, 235), "60.0 %");
    // White because 60 % lies above the field's limit of 50 %.
    EXPECT_EQ(textAt(230, 235)->colour, white);
}

TEST_F(FutureScreenTest, ExpensesShowAsTheNetAtTheSpot) {
    start();
    openFuture();
    maturityInAYear();
    // This field moves by 0.1 a click whatever the STEP, so ten clicks give 1.0 %.
    clicks(100, 340, 10); // 1.0 %
    chooseStep(10);
    platform.click(200, 340); // fixed 10
    clicks(280, 340, 5);      // minimum 50
    clickGo();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(shown(95, 335), "1.0");
    // One per cent of a price near 1000 plus the fixed 10 comes to about 20, less than the minimum
    // of 50, so the minimum is what the net shows.
    EXPECT_EQ(titleFigure(Column::net), "-50.0");
}

// One field, clicked `clicks` times from the start values, and the value its record must then
// hold.
struct FieldCase {
    const char* name;
    // Chosen before the clicks, because it decides whether y 242 edits the rate or the future
    // price.
    bool interestMode;
    int step;
    int x;
    int y;
    int buttons;
    int clicks;
    double (*value)(const FutureRecord&);
    // In the record's own units: the interest and expected rates are fractions (0.07 for 7 %),
    // while the premium and the expense are per cent figures.
    double expected;
};

double spot(const FutureRecord& f) {
    return f.spotPrice;
}
double premium(const FutureRecord& f) {
    return f.premiumDiscountPercent;
}
double rate(const FutureRecord& f) {
    return f.interestRate;
}
double price(const FutureRecord& f) {
    return f.futurePrice;
}
double expensePercent(const FutureRecord& f) {
    return f.expensePercent;
}
double expenseFixed(const FutureRecord& f) {
    return f.expenseFixed;
}
double expenseMinimum(const FutureRecord& f) {
    return f.expenseMinimum;
}
double weeks(const FutureRecord& f) {
    return f.shorteningWeeks;
}
double expectedRate(const FutureRecord& f) {
    return f.whatIfRate;
}
double day(const FutureRecord& f) {
    return f.maturityDay;
}

// The limit cases overshoot on purpose: 505 clicks of 0.1 would give 50.5 and stop at 50, and four
// of 10000 would give 40000 and stop at 32000. The x values just beside 275 and 555 pin down where
// a field changes from its coarse step to its fine one.
const FieldCase fieldCases[] = {
    {"spot by STEP", false, 100, 240, 137, L, 1, spot, 1100},
    {"spot +0.1 right of x 275", false, 100, 276, 137, L, 1, spot, 1000.1},
    {"spot not below 1", false, 10000, 240, 137, R, 1, spot, 1},
    {"spot not above 9999", false, 10000, 240, 137, L, 1, spot, 9999},
    {"premium by STEP, anywhere in the field", false, 10, 320, 172, L, 1, premium, 10},
    {"premium not below 0", false, 1, 240, 172, R, 1, premium, 0},
    {"premium not above 90", false, 100, 240, 172, L, 1, premium, 90},
    {"rate by STEP points", false, 1, 240, 242, L, 1, rate, 0.07},
    {"rate +0.1 points right of x 275", false, 1000, 276, 242, L, 1, rate, 0.061},
    {"rate not below -50 %", false, 100, 240, 242, R, 1, rate, -0.5},
    {"rate not above 50 %", false, 100, 240, 242, L, 1, rate, 0.5},
    {"future price by STEP in mode 2", true, 10, 240, 242, L, 1, price, 1010},
    {"future price +0.1 in mode 2", true, 10, 300, 242, L, 1, price, 1000.1},
    {"future price not below 1", true, 10000, 240, 242, R, 1, price, 1},
    {"rate untouched in mode 2", true, 1, 240, 242, L, 1, rate, 0.06},
    {"day from the top of its row", false, 1, 100, 273, L, 1, day, 2},
    {"expense per cent by 0.1 whatever the STEP", false, 1000, 100, 340, L, 1, expensePercent, 0.1},
    {"expense per cent not above 50", false, 1, 100, 340, L, 505, expensePercent, 50},
    {"fixed expenses by STEP", false, 100, 200, 340, L, 1, expenseFixed, 100},
    {"minimum expenses not above 32000", false, 10000, 280, 340, L, 4, expenseMinimum, 32000},
    {"minimum expenses not below 0", false, 10, 280, 340, R, 1, expenseMinimum, 0},
    {"weeks cut to a life of 0", false, 10, 545, 287, L, 1, weeks, 0},
    {"expected rate +1 point left of x 555", false, 1, 554, 317, L, 1, expectedRate, 0.01},
    {"expected rate +0.1 point from x 555", false, 1, 555, 317, L, 1, expectedRate, 0.001},
    {"expected rate not below -50 %", false, 1, 520, 317, R, 60, expectedRate, -0.5},
};

TEST_F(FutureScreenTest, FieldClicksFollowTheirAreasStepsAndLimits) {
    for (const FieldCase& c : fieldCases) {
        SCOPED_TRACE(c.name);
        start();
        openFuture();
        if (c.interestMode)
            chooseInterestMode();
        chooseStep(c.step);
        clicks(c.x, c.y, c.clicks, c.buttons);
        ASSERT_TRUE(runMainMenu());
        // The tolerance absorbs the rounding of repeated steps of 0.1, which binary fractions
        // can't hold exactly.
        EXPECT_NEAR(c.value(future()), c.expected, 1e-9);
    }
}

TEST_F(FutureScreenTest, WhatIfFieldsLeaveTheInputsUnchanged) {
    start();
    openFuture();
    maturityInAYear();
    // GO brings the inputs back to current after the maturity click, so a change seen at the end
    // could come only from the two what-if clicks.
    clickGo();
    platform.click(520, 317);
    platform.click(545, 287);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::current);
}

TEST_F(FutureScreenTest, WeeksAreCutToTheLifeAndTurnBlackWhenTheLifeShrinks) {
    start();
    openFuture();
    maturityInAYear();
    chooseStep(100);
    platform.click(545, 287);
    ASSERT_TRUE(runMainMenu());
    // STEP 100 asks for 100 weeks; a life of 365 days holds 52 whole ones.
    EXPECT_EQ(future().shorteningWeeks, 52);
    EXPECT_EQ(pixel(515, 290), white);

    platform.rightClick(280, 293); // maturity back to today: 52 weeks exceed the life
    // Shortening the life doesn't cut the weeks already entered. The field turns white on black
    // instead, and the shortened life reads zero, without a GO.
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(pixel(515, 290), black);
    EXPECT_EQ(textAt(512, 280)->colour, white);
    EXPECT_EQ(stringAt(Column::shortenedLife.x, titleValueY), "    00.000");
}

TEST_F(FutureScreenTest, WhatIfRunChangesOnlyTheTableAndShowsRedLabels) {
    start();
    openFuture();
    maturityInAYear();
    clickGo();
    chooseStep(10);
    // Left of x 555 a click adds one point whatever the STEP, so ten clicks make 10 %.
    clicks(520, 317, 10); // expected rate 10 %
    clickWhatIfGo();
    openTable();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(titleFigure(Column::future), "1060.0"); // the title keeps the normal run
    // The what-if run values the table at the expected rate: 1000 plus 10 % for one year.
    EXPECT_EQ(row(1000, Column::future), "1100.0");
    EXPECT_EQ(textAt(342, 84)->text, "What-if-calculations:");
    EXPECT_EQ(textAt(342, 84)->colour, red);
    EXPECT_EQ(textAt(342, 100)->colour, red);
    EXPECT_EQ(shown(525, 116), "10.0");
}

TEST_F(FutureScreenTest, RestoreCopiesTheRateIntoTheExpectedRateAndRunsGo) {
    start();
    openFuture();
    maturityInAYear();
    chooseStep(10);
    platform.click(545, 287);
    clickRestore();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(future().whatIfRate, future().interestRate);
    EXPECT_EQ(future().shorteningWeeks, 0);
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::current);
    // No GO was clicked in this test, so this figure shows that RESTORE ran the valuation itself.
    EXPECT_EQ(titleFigure(Column::future), "1060.0");
    EXPECT_EQ(shown(512, 310), "6.0");
}

TEST_F(FutureScreenTest, TableStartsBelowTheSpotWithinItsLimits) {
    struct Case {
        const char* name;
        int spotStep;
        int clicks;
        int buttons;
        const char* bottom;
        const char* top;
    };
    // The table normally starts 100 below the spot. A spot of 50 would start below zero, so the
    // bottom row stays at 10; 9999 would start at 9890, so it is held at 9800, which puts the top
    // row at 10000.
    const Case cases[] = {
        {"spot 50", 10, 95, R, "10.0", "210.0"},
        {"spot 9999", 10000, 1, L, "9800.0", "10000.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        openFuture();
        chooseStep(c.spotStep);
        clicks(240, 137, c.clicks, c.buttons);
        openTable();
        ASSERT_TRUE(runMainMenu());
        EXPECT_EQ(shown(Column::spot.x, 321), c.bottom);
        EXPECT_EQ(shown(Column::spot.x, 41), c.top);
    }
}

TEST_F(FutureScreenTest, TableScrollsWithoutPauseUpToItsLastRow) {
    start();
    openFuture();
    openTable();
    // The table starts at row 90 and moves one row a click, so 890 clicks reach row 980 and the
    // last ten must change nothing.
    clicks(100, 200, 900);
    const int pausedBefore = platform.pauseCount;
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(future().tableStart, 980);
    EXPECT_EQ(shown(Column::spot.x, 41), "10000.0");
    EXPECT_EQ(platform.pauseCount - pausedBefore, 2); // the menu button and the title row
}

TEST_F(FutureScreenTest, EveryFrameIsWholeInBothLanguages) {
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        start();
        if (german)
            platform.click(500, 340);
        openFuture();
        ASSERT_TRUE(runMainMenu());
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the frames that are broken.
        EXPECT_EQ(brokenFrames(futureLayout()), std::vector<std::string>{});

        maturityInAYear();
        chooseInterestMode();
        clickGo();
        ASSERT_TRUE(runMainMenu());
        EXPECT_EQ(brokenFrames(futureLayout()), std::vector<std::string>{});
    }
}

TEST_F(FutureScreenTest, SidePanelMovesBetweenTheThreeAnalysesEachWithItsOwnSlot) {
    start();
    openFuture();
    platform.click(370, 377); // future slot 2
    platform.click(370, 258); // Bonds
    platform.click(390, 377); // bond slot 3
    platform.click(370, 210); // Options
    platform.click(370, 234); // Futures
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->analysis.module, Module::futures);
    // Slots count from 0 in the record, so the screen's slot 2 is 1 here and bond slot 3 is 2.
    EXPECT_EQ(program->securities.currentFutureSlot, 1);
    EXPECT_EQ(program->securities.currentBondSlot, 2);
    EXPECT_EQ(program->securities.currentOptionSlot, 0);
    // The side panel's choice follows the analysis on show: back on futures it is 1 again, not the
    // 2 chosen for bonds.
    EXPECT_EQ(program->analysis.slotChoice, 1);
    EXPECT_EQ(stringAt(2, 62), "Input value for future analysis:");
}

} // namespace
} // namespace tarvolix
