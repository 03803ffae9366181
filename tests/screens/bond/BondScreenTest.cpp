/*
 * Drives the bond screen as a user would and checks what it computes, keeps and draws. A test
 * starts the program, queues clicks on the platform and then calls runMainMenu, which plays them
 * through the main menu and the bond screen; until that call nothing has happened yet. Afterwards
 * the test reads the bond record, the logged texts and the pixels of the canvas. A further run
 * goes on from the state the last one left, so a test can check, click and check again.
 */
#include "base/FormatNumber.h"
#include "screens/bond/BondScreen.h"
#include "support/ScreenTest.h"

#include <cstdio>

namespace tarvolix {
namespace {

using Column = BondTitleColumns;

constexpr int L = LeftButton;
constexpr int R = RightButton;

// The bond screen, entered from the main menu with today 1 January 2027; each slot starts as a
// 7.5 coupon on 100 at 7.5 %, maturing today.
class BondScreenTest : public AnalysisScreenTest {
  protected:
    // The click belongs to the main menu, so start() has to come first and clicks on the bond
    // screen after it.
    void openBond() { platform.click(100, 297); }
    // Maturity 1 January 2032: five clicks on the year.
    void maturityInFiveYears() { clicks(280, 293, 5); }
    // In yield mode the field at y 242 holds the price, in the other mode the rate: the same click
    // changes a different value before and after this call.
    void chooseYieldMode() { platform.click(280, 207); }
    // The slot is looked up at each call, so the reference is that of the bond current after the
    // last run.
    BondRecord& bond() { return program->securities.currentBond(); }
    // Both corners belong to the area. Each comparison adds 1 for a red pixel and 0 for another,
    // so an area of one pixel gives 0 or 1.
    int redPixels(int x1, int y1, int x2, int y2) {
        int count = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                count += pixel(x, y) == red;
        return count;
    }
};

// Goes through both directions: first the rate is given and GO finds the price, then a price is
// given and GO finds the rate.
TEST_F(BondScreenTest, WorkedExampleShowsFairValueAndYieldInTheTitleRows) {
    start();
    openBond();
    maturityInFiveYears();
    // At x 280 and x 300 the steps are fixed, so no STEP needs choosing here: 7.5 + 7 x 0.1 + 5 x
    // 0.01 = 8.25.
    clicks(280, 242, 7); // + 0.1 points each: 8.20 %
    clicks(300, 242, 5); // + 0.01 points each: 8.25 %
    clickGo();
    // The queued clicks run here. A failed run ends the test, as the checks below would read a
    // screen that was not reached.
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->analysis.module, Module::bonds);
    EXPECT_EQ(shown(230, 235), "8.25 %");
    EXPECT_EQ(titleFigure(Column::rate), "8.25");
    // The coupons are worth 7.5 x 3.9665 = 29.749 and the redemption 67.276, together 97.025; the
    // figure is cut to hundredths, not rounded.
    EXPECT_EQ(titleFigure(Column::price), "97.02");
    EXPECT_EQ(titleFigure(Column::life), "5.000");
    EXPECT_EQ(titleFigure(Column::shortenedLife), "5.000");
    // The vola and duration of the five-year 7.5 coupon at 8.25 %: the clicks leave the rate a
    // hair above 0.0825, so it rounds to the row 83, and vola = (entry 78 - entry 88) / entry 83
    // x 100 = 4.01, duration 4.01 x 1.083 = 4.34.
    EXPECT_EQ(titleFigure(Column::vola), "4.01");
    EXPECT_EQ(titleFigure(Column::duration), "4.34");
    EXPECT_EQ(stringAt(titleHeadingX, titleHeadingY), program->shell.texts.bondTexts[BondText::fairValueHeadings]);
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::current);

    // The first GO left its fair value in the price, so the yield calculation starts from 97.02
    // and not from the slot's 100.
    chooseYieldMode();
    // The area around x 240 moves by STEP, which must be 1 for the two clicks below to take off 2.
    chooseStep(1);
    clicks(240, 242, 2, R); // the fair value 97.02 less 2
    clicks(300, 242, 2, R); // less 0.02: 95.00
    clickGo();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(shown(230, 235), "95.00");
    EXPECT_EQ(titleFigure(Column::rate), "8.78");
    EXPECT_EQ(titleFigure(Column::price), "95.00");
    EXPECT_EQ(titleFigure(Column::vola), "3.98");
    // The relation is the one above: 8.78 % rounds to the row 88, and 3.98 x 1.088 = 4.33.
    EXPECT_EQ(titleFigure(Column::duration), "4.33");
    EXPECT_EQ(stringAt(titleHeadingX, titleHeadingY),
              program->shell.texts.bondTexts[BondText::yieldHeadings]);
    EXPECT_EQ(stringAt(3, 235), "Bond price:");
}

// The title rows show one valuation: the rate beside the fair value of the same GO, while the rate
// field changes and the mode switches, until the next GO.
TEST_F(BondScreenTest, TitleRowsKeepTheRateOfTheirOwnGo) {
    // Leaves the rate field at 8.30 % while the last valuation was made at 8.20 %, so that a title
    // row reading the field would show the wrong one.
    start();
    openBond();
    maturityInFiveYears();
    clicks(280, 242, 7); // 8.20 %
    clickGo();
    clicks(280, 242, 1); // 8.30 %, not yet valued
    chooseYieldMode();
    ASSERT_TRUE(runMainMenu());
    // 97.2198 cut to hundredths. The field shows the price of the GO at 8.20 %, since the later
    // rate click valued nothing.
    EXPECT_EQ(shown(230, 235), "97.21");
    // Kept as text, to be compared with the title row after the next GO.
    const std::string fairValueAt820 = titleFigure(Column::price);
    EXPECT_EQ(titleFigure(Column::rate), "8.20");
    EXPECT_EQ(stringAt(titleHeadingX, titleHeadingY),
              program->shell.texts.bondTexts[BondText::fairValueHeadings]);

    // This GO starts from the price, not from the 8.30 % in the rate field, and must find the way
    // back to the rate the price came from.
    clickGo();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(titleFigure(Column::price), fairValueAt820);
    EXPECT_EQ(titleFigure(Column::rate), "8.20") << "the yield of the fair value at 8.20 %";
    EXPECT_EQ(stringAt(titleHeadingX, titleHeadingY),
              program->shell.texts.bondTexts[BondText::yieldHeadings]);
}

// A name of eight wide letters stays whole inside the window.
TEST_F(BondScreenTest, AWideNameStaysInsideTheWindow) {
    start();
    // Set before the screen opens, so that its first drawing already has the wide name.
    program->securities.bonds[0].name = "WWWWWWWW";
    openBond();
    ASSERT_TRUE(runMainMenu());
    expectWholeTitleNameInsideTheWindow("WWWWWWWW");
}

// With no coupon the one payment comes at maturity, so the mean time to payment is the whole life.
TEST_F(BondScreenTest, ZeroBondHasItsLifeAsDuration) {
    start();
    openBond();
    maturityInFiveYears();
    chooseStep(10);
    platform.rightClick(240, 172); // coupon 7.5 - 10, limited to 0
    clickGo();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(bond().couponPerYear, 0);
    // The redemption alone: 100 / 1.075^5 = 69.656, cut to 69.65.
    EXPECT_EQ(titleFigure(Column::price), "69.65");
    EXPECT_EQ(titleFigure(Column::duration), "5.00");
}

// One click on an area of a field, from the start values.
struct FieldCase {
    const char* name;
    // Decides whether a click at y 242 meets the rate or the price.
    bool yieldMode;
    // Chosen in every case, also where the area has its own fixed step: there a large STEP shows
    // that it is not used.
    int step;
    int x;
    int y;
    int buttons;
    int clicks;
    // Reads the member under test. The result is a double so that whole numbers and fractions
    // share one table.
    double (*value)(const BondRecord&);
    double expected;
};

double redemption(const BondRecord& b) {
    return b.redemption;
}
double coupon(const BondRecord& b) {
    return b.couponPerYear;
}
// A fraction, not a percentage: 8.5 % reads as 0.085.
double rate(const BondRecord& b) {
    return b.marketRate;
}
double price(const BondRecord& b) {
    return b.bondPrice;
}
double day(const BondRecord& b) {
    return b.maturityDay;
}
double month(const BondRecord& b) {
    return b.maturityMonth;
}
double year(const BondRecord& b) {
    return b.maturityYear;
}
double shortening(const BondRecord& b) {
    return b.shorteningMonths;
}

// Each row begins at the start values. Cases on neighbouring x positions pin the edge between two
// areas, as 284 adds 0.1 to the coupon and 285 adds 0.01. Limit cases overshoot on purpose: 30
// clicks of 10000 on a redemption of 100 would give 300100 and stop at 250000. The bond matures
// today, so a shortening of 10 months has no month to take and is cut to 0.
const FieldCase fieldCases[] = {
    {"redemption by STEP", false, 100, 240, 137, L, 1, redemption, 200},
    {"redemption +0.1 right of x 275", false, 100, 276, 137, L, 1, redemption, 100.1},
    {"redemption x 275 is in neither area", false, 1, 275, 137, L, 1, redemption, 100},
    {"redemption not below 1", false, 1000, 240, 137, R, 1, redemption, 1},
    {"redemption not above 250000", false, 10000, 240, 137, L, 30, redemption, 250000},
    {"coupon by STEP", false, 1, 240, 172, L, 1, coupon, 8.5},
    {"coupon +0.1 up to x 284", false, 1000, 284, 172, L, 1, coupon, 7.6},
    {"coupon +0.01 from x 285", false, 1000, 285, 172, L, 1, coupon, 7.51},
    {"coupon not below 0", false, 10, 240, 172, R, 1, coupon, 0},
    {"coupon not above 9999", false, 10000, 240, 172, L, 1, coupon, 9999},
    {"rate by STEP points", false, 1, 240, 242, L, 1, rate, 0.085},
    {"rate +0.1 points up to x 284", false, 1000, 284, 242, L, 1, rate, 0.076},
    {"rate +0.01 points from x 285", false, 1000, 285, 242, L, 1, rate, 0.0751},
    {"rate not below 0.1 %", false, 100, 240, 242, R, 1, rate, 0.001},
    {"rate not above 30 %", false, 100, 240, 242, L, 1, rate, 0.3},
    {"price untouched in mode 1", false, 1, 240, 242, L, 1, price, 100},
    {"price by STEP in mode 2", true, 10, 240, 242, L, 1, price, 110},
    {"price +0.1 in mode 2", true, 10, 280, 242, L, 1, price, 100.1},
    {"price +0.01 in mode 2", true, 10, 300, 242, L, 1, price, 100.01},
    {"price not below 1", true, 1000, 240, 242, R, 1, price, 1},
    {"price without upper limit", true, 10000, 240, 242, L, 2, price, 20100},
    {"rate untouched in mode 2", true, 1, 240, 242, L, 1, rate, 0.075},
    {"day from the top of its row", false, 1000, 100, 273, L, 1, day, 2},
    {"day 1 back to 31", false, 1, 100, 293, R, 1, day, 31},
    {"month 1 back to 12", false, 1, 200, 293, R, 1, month, 12},
    {"year not before today's", false, 1, 280, 293, R, 1, year, 2027},
    {"shortening cut to a life of 0", false, 10, 545, 287, L, 1, shortening, 0},
};

TEST_F(BondScreenTest, FieldClicksFollowTheirAreasStepsAndLimits) {
    for (const FieldCase& c : fieldCases) {
        SCOPED_TRACE(c.name);
        // A fresh start for each case keeps the values, the mode and the STEP of one case out of
        // the next.
        start();
        openBond();
        if (c.yieldMode)
            chooseYieldMode();
        // STEP has to be chosen before the clicks that use it.
        chooseStep(c.step);
        clicks(c.x, c.y, c.clicks, c.buttons);
        ASSERT_TRUE(runMainMenu());
        // Steps such as 0.1 have no exact binary form, so the sum is compared within a small
        // tolerance.
        EXPECT_NEAR(c.value(bond()), c.expected, 1e-9);
    }
}

// Before the first GO the title rows follow the maturity at once. After a GO they keep the life of
// that valuation, as the last test of the file shows.
TEST_F(BondScreenTest, LifeIsMeasuredOnEveryClickBeforeAnyGo) {
    start();
    openBond();
    platform.click(100, 293); // maturity 2 January 2027
    ASSERT_TRUE(runMainMenu());
    // One day is 1 / 365 = 0.0027 years, shown as 0.003.
    EXPECT_EQ(titleFigure(Column::life), "0.003");
    platform.rightClick(100, 293); // back to today
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(titleFigure(Column::life), "0.000");
    EXPECT_EQ(titleFigure(Column::shortenedLife), "0.000");
}

TEST_F(BondScreenTest, ShorteningIsCutToTheWholeMonthsAndTurnsBlackWhenTheLifeShrinks) {
    start();
    openBond();
    maturityInFiveYears();
    // A STEP of 100 asks for more months than the life has, so one click reaches the limit: five
    // years are 60 months.
    chooseStep(100);
    platform.click(545, 287);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(bond().shorteningMonths, 60);
    EXPECT_EQ(pixel(515, 290), white);
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::changed); // from the year clicks; the shortening leaves it

    platform.rightClick(280, 293); // maturity a year earlier: 60 months exceed the life
    ASSERT_TRUE(runMainMenu());
    // The cut is made when the shortening is clicked, not when the maturity moves: 60 stays
    // although four years have just 48 months.
    EXPECT_EQ(bond().shorteningMonths, 60);
    EXPECT_EQ(pixel(515, 290), black);
    EXPECT_EQ(textAt(512, 280)->colour, white);
    // The shortened life stops at 0 instead of showing 4 - 5 = -1.
    EXPECT_EQ(titleFigure(Column::shortenedLife), "0.000");
}

// The figures of the GO at par must outlive the switch, while the inputs count as changed until
// the next GO.
TEST_F(BondScreenTest, SwitchingTheSelectorComputesNothing) {
    start();
    openBond();
    maturityInFiveYears();
    clickGo();
    chooseYieldMode();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(bond().computeMode, BondComputeMode::yield);
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::changed);
    EXPECT_EQ(titleFigure(Column::price), "100.00");
    EXPECT_EQ(titleFigure(Column::vola), "4.05");
    // The chosen half of the selector has yellow text, the other one black text on white.
    EXPECT_EQ(textAt(258, 199)->colour, yellow);
    EXPECT_EQ(textAt(135, 199)->colour, black);
    EXPECT_EQ(pixel(125, 210), white);
}

// The year clicks are still without a GO, so the what-if button has to run the normal valuation
// first. That run must not clear the 10 months the what-if run needs.
TEST_F(BondScreenTest, WhatIfGoAfterAnInputChangeRunsGoFirstAndKeepsTheShortening) {
    start();
    openBond();
    maturityInFiveYears();
    chooseStep(10);
    platform.click(545, 287); // 10 months
    clickWhatIfGo();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::current);
    EXPECT_EQ(bond().whatIf, 1);
    EXPECT_EQ(bond().shorteningMonths, 10);
    // The normal run filled the title rows; the what-if run the table.
    EXPECT_EQ(titleFigure(Column::price), "100.00");
    // 5 - 10 / 12 = 4.167.
    EXPECT_EQ(titleFigure(Column::shortenedLife), "4.167");
    // The table at the life shortened by 10 months, 4 2/12 years: a 7.5 coupon on 100, entries
    // 1 ... 300 for the yields 0.1 % ... 30 %, in hundredths; at 7.5 % (entry 75) still par.
    const int32_t shortened[300] = {
        13075, 13026, 12976, 12928, 12879, 12830, 12782, 12734, 12687, 12639, 12592, 12545,
        12498, 12452, 12406, 12359, 12314, 12268, 12223, 12177, 12133, 12088, 12043, 11999,
        11955, 11911, 11867, 11824, 11781, 11738, 11695, 11652, 11610, 11568, 11526, 11484,
        11442, 11401, 11360, 11319, 11278, 11237, 11197, 11157, 11117, 11077, 11037, 10998,
        10958, 10919, 10880, 10842, 10803, 10765, 10727, 10689, 10651, 10613, 10576, 10538,
        10501, 10464, 10428, 10391, 10355, 10318, 10282, 10246, 10211, 10175, 10140, 10104,
        10069, 10034, 10000, 9965, 9930, 9896, 9862, 9828, 9794, 9761, 9727, 9694,
        9660, 9627, 9595, 9562, 9529, 9497, 9464, 9432, 9400, 9368, 9337, 9305,
        9274, 9242, 9211, 9180, 9149, 9119, 9088, 9057, 9027, 8997, 8967, 8937,
        8907, 8878, 8848, 8819, 8789, 8760, 8731, 8702, 8674, 8645, 8616, 8588,
        8560, 8532, 8504, 8476, 8448, 8421, 8393, 8366, 8338, 8311, 8284, 8257,
        8230, 8204, 8177, 8151, 8125, 8098, 8072, 8046, 8020, 7995, 7969, 7943,
        7918, 7893, 7867, 7842, 7817, 7792, 7768, 7743, 7718, 7694, 7670, 7645,
        7621, 7597, 7573, 7549, 7526, 7502, 7478, 7455, 7432, 7408, 7385, 7362,
        7339, 7316, 7294, 7271, 7248, 7226, 7204, 7181, 7159, 7137, 7115, 7093,
        7071, 7050, 7028, 7006, 6985, 6963, 6942, 6921, 6900, 6879, 6858, 6837,
        6816, 6796, 6775, 6755, 6734, 6714, 6694, 6673, 6653, 6633, 6613, 6594,
        6574, 6554, 6534, 6515, 6495, 6476, 6457, 6438, 6419, 6399, 6380, 6362,
        6343, 6324, 6305, 6287, 6268, 6250, 6231, 6213, 6195, 6177, 6159, 6141,
        6123, 6105, 6087, 6069, 6052, 6034, 6017, 5999, 5982, 5964, 5947, 5930,
        5913, 5896, 5879, 5862, 5845, 5828, 5812, 5795, 5779, 5762, 5746, 5729,
        5713, 5697, 5680, 5664, 5648, 5632, 5616, 5600, 5585, 5569, 5553, 5538,
        5522, 5507, 5491, 5476, 5460, 5445, 5430, 5415, 5400, 5385, 5370, 5355,
        5340, 5325, 5310, 5296, 5281, 5266, 5252, 5237, 5223, 5209, 5194, 5180,
        5166, 5152, 5138, 5124, 5110, 5096, 5082, 5068, 5054, 5040, 5027, 5013};
    // The price table counts from 1, entry j standing for a yield of j / 10 %, while the expected
    // array counts from 0.
    for (int j = 1; j <= 300; ++j)
        EXPECT_EQ(bond().priceTable[j], shortened[j - 1]) << "entry " << j;
    // Entry 0 stands for no yield and stays 0.
    EXPECT_EQ(bond().priceTable[0], 0);
    EXPECT_NE(bond().priceTable[50], 0);
}

TEST_F(BondScreenTest, RestoreClearsTheShorteningAndRunsGo) {
    start();
    openBond();
    maturityInFiveYears();
    clickGo();
    chooseStep(10);
    platform.click(545, 287);
    clickWhatIfGo();
    // The what-if run before it makes sure there is a shortened valuation to undo.
    clickRestore();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(bond().shorteningMonths, 0);
    EXPECT_EQ(bond().whatIf, 0);
    // Equal lives show that the valuation itself is back to the full life, not just the months in
    // the field.
    EXPECT_EQ(bond().effectiveLife, bond().remainingLife);
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::current);
    EXPECT_EQ(titleFigure(Column::shortenedLife), "5.000");
}

TEST_F(BondScreenTest, TableOpensOnePointBelowTheRate) {
    start();
    openBond();
    maturityInFiveYears();
    clickGo();
    openTable();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(shown(Column::rate.x, 321), "6.5");
    EXPECT_EQ(shown(Column::rate.x, 41), "8.5");
    EXPECT_EQ(shown(Column::price.x, 181), "100.00"); // 7.5 % in the middle
    EXPECT_EQ(shown(Column::vola.x, 181), "4.05");
    EXPECT_EQ(textAt(350, 352)->colour, black);
    EXPECT_EQ(stringAt(420, 352), "Life:    5.000 Years");
    EXPECT_EQ(pixel(310, 200), black); // the 5-pixel axis
    EXPECT_EQ(pixel(312, 200), black);
    EXPECT_EQ(pixel(313, 200), white);
    // The curve passes 100 % of the redemption at 7.5 %: x 310 + 75 x 1.6, y 310 - 100 x 1.325.
    EXPECT_EQ(pixel(430, 177), red);
    // The strip takes in the axis up to its last column, x 312, so a curve drawn over the axis
    // would be counted.
    EXPECT_EQ(redPixels(300, 40, 312, 330), 0); // clipped right of the axis
    // The area is 317 columns wide, so more than 300 red pixels call for a curve across nearly all
    // of it.
    EXPECT_GT(redPixels(313, 45, 629, 307), 300);
}

// The table starts at entry 65, so 100 clicks down and 300 clicks up both run past the limits 1
// and 280. The upper limit leaves the top row at entry 280 + 20 = 300, the last one. Vola needs
// the entries five rows either side: from start 1, row 4 is entry 5, which would need the empty
// entry 0, and row 5 is the first with figures. At the top, entry 295 is blank and 294 is filled.
TEST_F(BondScreenTest, TableScrollsWithoutPauseBetweenItsLimits) {
    struct Case {
        const char* name;
        int buttons;
        int clicks;
        int tableStart;
        int blankRow; // the lowest row without vola and duration
        int fullRow;  // a row beside it with both
    };
    const Case cases[] = {
        {"down to 0.1 %", R, 100, 1, 4, 5},
        {"up to 30.0 %", L, 300, 280, 15, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        openBond();
        maturityInFiveYears();
        clickGo();
        openTable();
        clicks(100, 200, c.clicks, c.buttons);
        // Read after the clicks are queued but before they run, so the difference below is that of
        // this run alone.
        const int pausedBefore = platform.pauseCount;
        ASSERT_TRUE(runMainMenu());
        EXPECT_EQ(bond().tableStart, c.tableStart);
        EXPECT_EQ(shown(Column::rate.x, 321), trimmed(formatNumber(c.tableStart / 10.0, 6, 1)));
        EXPECT_EQ(shown(Column::rate.x, 41), trimmed(formatNumber((c.tableStart + 20) / 10.0, 6, 1)));
        // The blank cells are written as 28 spaces, which cover the figures a row held before the
        // scroll.
        EXPECT_EQ(stringAt(165, 321 - 14 * c.blankRow), std::string(28, ' '));
        // The pauses are those of the menu click, the five year clicks, GO and the click that
        // opens the sheet, eight in all; the scroll clicks add none.
        EXPECT_NE(trimmed(stringAt(165, 321 - 14 * c.fullRow)), "");
        // Only the clicks before the sheet opened paused.
        EXPECT_EQ(platform.pauseCount - pausedBefore, 1 + 5 + 1 + 1);
    }
}

// At the lowest yield, 0.1 %, the bond is worth about 100 + 5 x 7.4 = 137, so no entry reaches 200
// and the yield stays 0. One point below that would be entry -10, and the start is held at 1.
TEST_F(BondScreenTest, YieldNotFoundOpensTheTableAtTheFirstRow) {
    start();
    openBond();
    maturityInFiveYears();
    chooseYieldMode();
    chooseStep(100);
    platform.click(240, 242); // price 200: above every table entry
    clickGo();
    openTable();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(bond().yieldToMaturity, 0);
    EXPECT_EQ(bond().tableStart, 1);
    EXPECT_EQ(shown(Column::rate.x, 321), "0.1");
}

TEST_F(BondScreenTest, TableAfterAWhatIfRunShowsRedLabelsAndTheShortenedLife) {
    start();
    openBond();
    maturityInFiveYears();
    clickGo();
    chooseStep(10);
    platform.click(545, 287);
    clickWhatIfGo();
    openTable();
    ASSERT_TRUE(runMainMenu());
    // Ends the test if the label is not there, since the next lines read through the pointer.
    ASSERT_NE(textAt(350, 337), nullptr);
    EXPECT_EQ(textAt(350, 337)->text, "What-if-calculations:");
    EXPECT_EQ(textAt(350, 337)->colour, red);
    EXPECT_EQ(textAt(420, 352)->colour, red);
    EXPECT_EQ(stringAt(420, 352), "Life:    4.167 Years");
}

// Takes the same clicks twice from a fresh start, the second time with a visit to the table, and
// compares the two pictures pixel by pixel.
TEST_F(BondScreenTest, ReturnFromTheTableBringsTheScreenBack) {
    start();
    openBond();
    maturityInFiveYears();
    clickGo();
    ASSERT_TRUE(runMainMenu());
    // A copy of the picture, which the second start and its drawing leave as it is.
    const Image before = canvas().image();
    start();
    openBond();
    maturityInFiveYears();
    clickGo();
    openTable();
    platform.click(200, 362); // RETURN
    ASSERT_TRUE(runMainMenu());
    EXPECT_FALSE(program->shell.tableScreen.has_value());
    EXPECT_TRUE(samePixels(canvas().image(), before));
}

TEST_F(BondScreenTest, EveryFrameIsWholeInBothLanguages) {
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        start();
        // The language is chosen on the main menu, so this click has to come before the bond
        // screen opens.
        if (german)
            platform.click(500, 340);
        openBond();
        ASSERT_TRUE(runMainMenu());
        // Comparing with an empty list makes a failure print the broken frames.
        EXPECT_EQ(brokenFrames(bondLayout()), std::vector<std::string>{});

        // The frames are checked again after a GO and in yield mode, where the field at y 242 and
        // the selector are drawn differently.
        maturityInFiveYears();
        clickGo();
        chooseYieldMode();
        ASSERT_TRUE(runMainMenu());
        EXPECT_EQ(brokenFrames(bondLayout()), std::vector<std::string>{});
    }
}

TEST_F(BondScreenTest, SidePanelLeadsToTheWarrantsAndBack) {
    start();
    openBond();
    platform.click(370, 210); // Options
    platform.click(370, 258); // Bonds
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->analysis.module, Module::bonds);
    EXPECT_EQ(stringAt(2, 62), "Input value for bonds analysis:");
    EXPECT_EQ(pixel(1, 44), darkGreen);
}

TEST_F(BondScreenTest, RedrawAndDeclinedCloseKeepTheScreen) {
    start();
    openBond();
    maturityInFiveYears();
    clickGo();
    ASSERT_TRUE(runMainMenu());
    const Image before = canvas().image();
    platform.redrawRequest();
    // The answer 2 declines to close, so the run goes on and the screen has to be put back as it
    // was.
    platform.closeRequest().answer(2);
    ASSERT_TRUE(runMainMenu());
    EXPECT_TRUE(samePixels(canvas().image(), before));
    EXPECT_EQ(bond().whatIf, 0);
}

TEST_F(BondScreenTest, SaveAndLoadKeepTheBondInItsFile) {
    const std::string path = ::testing::TempDir() + "BONDTEST.BON";
    // A run that stopped at an ASSERT did not reach the remove at the end and may have left its
    // file.
    std::remove(path.c_str());
    start();
    openBond();
    platform.click(270, 102); // the name box
    platform.click(57, 210);  // "A"
    platform.click(550, 372); // OK
    chooseStep(10);
    platform.click(240, 172); // coupon 17.5
    // The file is chosen before the click on SAVE, because the dialog takes its answer while that
    // click is handled.
    platform.chooseFile(path);
    platform.click(370, 319); // SAVE
    // Changing the coupon after saving proves that the 17.5 below comes from the file and not from
    // the record in memory.
    platform.rightClick(240, 172); // coupon back to 7.5
    platform.chooseFile(path);
    // This GO gives the title rows a price, so that the load has one to take away.
    platform.click(270, 382); // GO
    platform.click(370, 343); // LOAD
    ASSERT_TRUE(runMainMenu());
    EXPECT_TRUE(platform.alerts.empty());
    // The number is asserted first because the next line reads the first dialog.
    ASSERT_EQ(platform.fileDialogs.size(), 2u);
    // The suggested name is the bond's own, filled up to eight characters with underscores.
    EXPECT_EQ(platform.fileDialogs[0].second, "A_______.BON");
    EXPECT_EQ(bond().couponPerYear, 17.5);
    EXPECT_EQ(bond().name, "A");
    EXPECT_EQ(shown(230, 165), "17.50");
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::changed); // a loaded bond waits for its GO
    // The fair value of the GO before the load was the other bond's: the column waits for the GO.
    EXPECT_EQ(titleFigure(Column::price), "");
    EXPECT_EQ(titleFigure(Column::rate), "7.50");
    std::remove(path.c_str());
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

// A fair value below the price field's limit of 1 is the figure computed, white in the title rows
// and white on black in the price field; a GO in yield mode reads the price the field can hold.
TEST_F(BondScreenTest, AFairValueBelowOneIsShownAsComputed) {
    start();
    program->securities.bonds[0].redemption = 1;
    program->securities.bonds[0].couponPerYear = 0;
    program->securities.bonds[0].marketRate = 0.3;
    openBond();
    maturityInFiveYears();
    clickGo();
    chooseYieldMode();
    ASSERT_TRUE(runMainMenu());
    // 1 / 1.3^5 = 0.2693, cut to hundredths.
    EXPECT_EQ(titleFigure(Column::price), "0.26");
    EXPECT_EQ(textAt(Column::price.x, titleValueY)->colour, white);
    EXPECT_EQ(shown(230, 235), "0.26");
    EXPECT_EQ(textAt(230, 235)->colour, white);
    EXPECT_EQ(pixel(212, 234), black);

    clickGo();
    ASSERT_TRUE(runMainMenu());
    // The GO raises 0.2693 to the field's lowest price before it looks for the yield, and the
    // record keeps the raised price.
    EXPECT_EQ(bond().bondPrice, 1);
    EXPECT_EQ(shown(230, 235), "1.00");
    EXPECT_EQ(textAt(230, 235)->colour, black);
    EXPECT_EQ(titleFigure(Column::price), "1.00");
    EXPECT_EQ(textAt(Column::price.x, titleValueY)->colour, yellow);
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

// The title rows and the table sheet's basis belong to one valuation: after GO at five years a
// click on the year and one on the shortening change the inputs, not the life beside the price.
TEST_F(BondScreenTest, TheTitleRowsShowTheLifeTheFiguresWereComputedAt) {
    start();
    openBond();
    maturityInFiveYears();
    clickGo();
    platform.click(280, 293);  // the year: six years
    platform.click(545, 287);  // the shortening: one month
    ASSERT_TRUE(runMainMenu());
    // The life in the record follows the click at once; the tolerance leaves room for the leap
    // day.
    EXPECT_NEAR(bond().remainingLife, 6, 0.01);
    EXPECT_EQ(titleFigure(Column::life), "5.000");
    EXPECT_EQ(shown(Column::shortenedLife.x, titleValueY), "5.000");

    platform.click(300, 10); // the table sheet
    ASSERT_TRUE(runMainMenu());
    bool basisAtFive = false;
    // Looks for one text that both begins with the label of the remaining life and contains 5.000,
    // so a 5.000 elsewhere on the sheet does not count.
    for (const TextItem& item : canvas().textLog())
        basisAtFive = basisAtFive || (item.text.find("5.000") != std::string::npos &&
                                      item.text.find(program->shell.texts.messages[Message::remainingLife]) == 0);
    EXPECT_TRUE(basisAtFive);
}

} // namespace
} // namespace tarvolix
