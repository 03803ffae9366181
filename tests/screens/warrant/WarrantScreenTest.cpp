#include "support/ScreenTest.h"
#include "screens/warrant/WarrantResults.h"
#include "base/FormatNumber.h"
#include "screens/warrant/WarrantScreen.h"
#include "model/files/SecurityFile.h"
#include "tests/support/SecurityRecords.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <cmath>

namespace tarvolix {
namespace {

using Column = WarrantTitleColumns;
using Box = WarrantResultsBox;

class WarrantScreenTest : public AnalysisScreenTest {
  protected:
    // From the main menu into the warrant analysis.
    void openWarrant() { platform.click(100, 267); }
    // Maturity 1 April 2027 with today 1 January 2027: three clicks on the month field.
    void maturityInApril() {
        for (int i = 0; i < 3; ++i)
            platform.click(200, 293);
    }
    // Maturity 1 January 2028: one click on the year field (the month's name stays).
    void maturityNextYear() { platform.click(280, 293); }
    OptionRecord& option() { return program->securities.options[program->securities.currentOptionSlot]; }
    int countTextsAt(int x, int y) {
        int count = 0;
        for (const TextItem& item : canvas().textLog())
            count += item.x == x && item.y == y;
        return count;
    }
};

TEST_F(WarrantScreenTest, WorkedCallExampleShowsItsFiguresInTheTitleBandAndResultsBox) {
    start();
    openWarrant();
    maturityInApril();
    clickGo();
    ASSERT_TRUE(runMainMenu());

    EXPECT_EQ(program->analysis.module, Module::warrants);
    EXPECT_EQ(option().maturityMonth, 4);
    EXPECT_EQ(shown(188, 285), "Apr");
    // The title band, under its headings.
    EXPECT_EQ(titleFigure(Column::underlying), "1000.0");
    EXPECT_EQ(titleFigure(Column::warrant), "25.0");
    EXPECT_EQ(titleFigure(Column::net), "0.0");
    EXPECT_EQ(titleFigure(Column::delta), "0.29");
    EXPECT_EQ(titleFigure(Column::vega), "1.75");
    EXPECT_EQ(titleFigure(Column::theta), "-0.30");
    EXPECT_EQ(titleFigure(Column::gearing), "40.0");
    EXPECT_EQ(titleFigure(Column::premium), "2.5 %");
    EXPECT_EQ(titleFigure(Column::yearlyPremium), "10.0 %");
    EXPECT_EQ(textAt(Column::delta.x, titleValueY)->colour, yellow);
    EXPECT_EQ(textAt(Column::delta.x, titleValueY)->background, black);
    // The results box.
    EXPECT_EQ(shown(Box::figureX, Box::lifeY), "0.250");
    EXPECT_EQ(shown(Box::figureX, Box::volatilityY), "27");
    EXPECT_EQ(shown(Box::figureX, Box::yieldY), "-3.17");
    EXPECT_EQ(shown(Box::figureX, Box::interestY), "68.25");
    EXPECT_EQ(shown(Box::figureX, Box::lossY), "-99.96");
    EXPECT_EQ(stringAt(titleDateX, titleHeadingY), "01.01.2027");
    EXPECT_EQ(textAt(titleDateX, titleHeadingY)->colour, darkRed);
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::current);
    EXPECT_EQ(platform.cursors.back(), Cursor::Arrow);
}

TEST_F(WarrantScreenTest, WorkedCallExampleTablePageShowsTheRowsAroundThePriceAndTheGraph) {
    start();
    openWarrant();
    maturityInApril();
    clickGo();
    platform.click(300, 10);
    ASSERT_TRUE(runMainMenu());

    EXPECT_EQ(option().firstTableRow, 90);
    // Rows run upwards from y 321 in steps of 14: price 1000 (k 100) is the row j = 10.
    struct Row {
        int y;
        const char* price;
        const char* value;
        const char* net;
        const char* delta;
    };
    for (const Row& row :
         {Row{195, "990.0", "22.4", "-2.6", "0.28"}, Row{181, "1000.0", "25.0", "0.0", "0.29"},
          Row{167, "1010.0", "28.2", "3.2", "0.33"}}) {
        SCOPED_TRACE(row.price);
        EXPECT_EQ(shown(Column::underlying.x, row.y), row.price);
        EXPECT_EQ(shown(Column::warrant.x, row.y), row.value);
        EXPECT_EQ(shown(Column::net.x, row.y), row.net);
        EXPECT_EQ(shown(Column::delta.x, row.y), row.delta);
    }
    EXPECT_EQ(stringAt(420, 352), "Interest rate: ");
    EXPECT_EQ(textAt(420, 352)->colour, black);
    EXPECT_EQ(shown(520, 382), "0.250 Years");
    EXPECT_EQ(shown(292 + 64, 317), "400");
    // The graph: price 1000 at x 470 with the value 25.0 at y 306; price 1800 at x 598.
    EXPECT_EQ(pixel(470, 306), red);
    const int y1800 = static_cast<int>(310 - option().valueTable[180] / 100.0 * 265 / 200);
    EXPECT_EQ(pixel(598, y1800), red);
    // The clip keeps the axes black and nothing red beyond x 629.
    EXPECT_EQ(pixel(310, 300), black);
    for (int y = 40; y < 320; ++y)
        EXPECT_NE(pixel(630, y), red) << y;
    // The title band stays visible above the page.
    EXPECT_EQ(titleFigure(Column::delta), "0.29");
}

TEST_F(WarrantScreenTest, PutShowsNegativeGearingAndNoPremiumFigures) {
    start();
    openWarrant();
    maturityInApril();
    platform.click(280, 207); // Euro.Put
    chooseStep(100);
    platform.click(110, 172); // P 125
    chooseStep(1);
    for (int i = 0; i < 5; ++i)
        platform.rightClick(110, 172); // P 120
    clickGo();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(option().optionType, OptionType::europeanPut);
    EXPECT_EQ(option().warrantPrice, 120);
    EXPECT_EQ(shown(Box::figureX, Box::volatilityY), "34");
    EXPECT_EQ(titleFigure(Column::putGearing), "-8.3");
    EXPECT_EQ(stringAt(Column::premium.x, titleValueY), std::string(18, ' '));
    EXPECT_EQ(stringAt(Column::yearlyPremium.x, titleValueY), std::string(18, ' '));
    EXPECT_EQ(textAt(251, 199)->colour, yellow);
    EXPECT_EQ(textAt(47, 199)->colour, black);
}

// A call after a put: the call's gearing, a place narrower than the put's, leaves nothing of the
// put's behind; the title band is the one of a call valued alone.
TEST_F(WarrantScreenTest, CallAfterAPutLeavesNothingOfThePutsGearing) {
    start();
    openWarrant();
    maturityInApril();
    clickGo();
    ASSERT_TRUE(runMainMenu());
    const Image callAlone = canvas().image().copy(0, 20, 638, 19);
    start();
    openWarrant();
    maturityInApril();
    platform.click(280, 207); // Euro.Put
    clickGo();
    platform.click(60, 207); // Call
    clickGo();
    ASSERT_TRUE(runMainMenu());
    EXPECT_TRUE(samePixels(canvas().image().copy(0, 20, 638, 19), callAlone));
}

// One field click of the input or what-if box, from the start values (today 1 January 2027).
struct FieldCase {
    const char* name;
    int step;
    int x;
    int y;
    int buttons;
    int clicks;
    double (*value)(const OptionRecord&);
    double expected;
};

double interestRate(const OptionRecord& r) {
    return r.interestRate;
}
double underlying(const OptionRecord& r) {
    return r.underlyingPrice;
}
double dividend(const OptionRecord& r) {
    return r.dividend;
}
double warrantPrice(const OptionRecord& r) {
    return r.warrantPrice;
}
double strike(const OptionRecord& r) {
    return r.strike;
}
double ratio(const OptionRecord& r) {
    return r.ratio;
}
double day(const OptionRecord& r) {
    return r.maturityDay;
}
double month(const OptionRecord& r) {
    return r.maturityMonth;
}
double year(const OptionRecord& r) {
    return r.maturityYear;
}
double expensePercent(const OptionRecord& r) {
    return r.expensePercent;
}
double fixedExpenses(const OptionRecord& r) {
    return r.fixedExpenses;
}
double minimumExpenses(const OptionRecord& r) {
    return r.minimumExpenses;
}
double whatIfVolatility(const OptionRecord& r) {
    return r.whatIfVolatility;
}
double whatIfRate(const OptionRecord& r) {
    return r.whatIfInterestRate;
}
double whatIfShortening(const OptionRecord& r) {
    return r.whatIfShortening;
}

constexpr int L = LeftButton;
constexpr int R = RightButton;

const FieldCase fieldCases[] = {
    {"rate left part +1", 1, 260, 100, L, 1, interestRate, 8.0},
    {"rate right part +0.1 whatever the STEP", 100, 300, 100, L, 1, interestRate, 7.1},
    {"rate gap at x 296", 1, 296, 100, L, 1, interestRate, 7.0},
    {"rate lower limit 0.1", 1, 260, 100, R, 8, interestRate, 0.1},
    {"rate upper limit 99", 1, 260, 100, L, 95, interestRate, 99},
    {"S STEP 10000 on 1000 gives 9999", 10000, 110, 137, L, 1, underlying, 9999},
    {"S right click keeps 1", 1000, 110, 137, R, 2, underlying, 1},
    {"S decimal part +0.1", 1000, 150, 137, L, 1, underlying, 1000.1},
    {"S frame edge x 90", 1, 90, 137, L, 1, underlying, 1000},
    {"S both buttons count as left", 1, 110, 137, L | R, 1, underlying, 1001},
    {"S middle button counts as left", 1, 110, 137, MiddleButton, 1, underlying, 1001},
    {"dividend in whole STEPs", 10, 260, 137, L, 1, dividend, 100},
    {"dividend not below 0", 10, 260, 137, R, 1, dividend, 0},
    {"dividend upper limit 31500 tenths", 10000, 260, 137, L, 1, dividend, 31500},
    {"P not below 1", 100, 110, 172, R, 1, warrantPrice, 1},
    {"P decimal part -0.1", 100, 150, 172, R, 1, warrantPrice, 24.9},
    {"X by STEP", 100, 110, 242, L, 1, strike, 1200},
    {"ratio STEP area from x 211", 1, 211, 242, L, 1, ratio, 2},
    {"ratio STEP area up to x 279", 1, 279, 242, L, 1, ratio, 2},
    {"ratio 0.1 area from x 281", 1, 281, 242, L, 1, ratio, 1.1},
    {"ratio 0.1 area up to x 289", 1, 289, 242, L, 1, ratio, 1.1},
    {"ratio 0.01 area from x 290", 1, 290, 242, L, 1, ratio, 1.01},
    {"ratio 0.01 area up to x 329", 1, 329, 242, L, 1, ratio, 1.01},
    {"ratio x 210 outside", 1, 210, 242, L, 1, ratio, 1},
    {"ratio lower limit 0.01", 1, 300, 242, R, 101, ratio, 0.01},
    {"ratio upper limit 99999", 10000, 250, 242, L, 10, ratio, 99999},
    {"day +1", 1000, 100, 293, L, 1, day, 2},
    {"day 1 back to 31", 1, 100, 293, R, 1, day, 31},
    {"month 1 back to 12", 1, 200, 293, R, 1, month, 12},
    {"month 12 on to 1", 1, 200, 293, L, 12, month, 1},
    {"year not before today's", 1, 280, 293, R, 1, year, 2027},
    {"year not after 2200", 1, 280, 293, L, 175, year, 2200},
    {"expense per cent +0.1 whatever the STEP", 1000, 100, 340, L, 1, expensePercent, 0.1},
    {"expense per cent not below 0", 1, 100, 340, R, 1, expensePercent, 0},
    {"expense per cent upper limit 50", 1, 100, 340, L, 505, expensePercent, 50},
    {"expense row ends before y 352", 1, 100, 352, L, 1, expensePercent, 0},
    {"fixed expenses upper limit 32000", 10000, 200, 340, L, 4, fixedExpenses, 32000},
    {"minimum expenses by STEP", 10, 280, 340, L, 2, minimumExpenses, 20},
    {"minimum expenses not below 0", 10, 280, 340, R, 1, minimumExpenses, 0},
    {"what-if volatility by STEP", 10, 550, 287, L, 1, whatIfVolatility, 10},
    {"what-if volatility upper limit 200", 100, 550, 287, L, 3, whatIfVolatility, 200},
    {"what-if rate +1 left of x 565", 1, 564, 317, L, 1, whatIfRate, 8.0},
    {"what-if rate +0.1 from x 565", 1, 565, 317, L, 1, whatIfRate, 7.1},
    {"shortening cut to a life never valued", 10, 550, 347, L, 1, whatIfShortening, 0},
};

TEST_F(WarrantScreenTest, FieldClicksFollowTheirAreasStepsAndLimits) {
    for (const FieldCase& c : fieldCases) {
        SCOPED_TRACE(c.name);
        start();
        openWarrant();
        chooseStep(c.step);
        for (int i = 0; i < c.clicks; ++i)
            platform.press(c.x, c.y, c.buttons);
        ASSERT_TRUE(runMainMenu());
        EXPECT_NEAR(c.value(option()), c.expected, 1e-9);
    }
}

// A press of both buttons is never simultaneous: one goes down first, the other during the
// click pause, and they come up one after the other. Whatever the order, the press raises the
// value once; letting go of a button is no click.
TEST_F(WarrantScreenTest, BothButtonsPressedTogetherRaiseTheValueInEveryOrder) {
    constexpr int x = 110, y = 137; // the underlying's STEP area
    struct Case {
        const char* name;
        void (*script)(ScriptedPlatform&);
        double expected;
    };
    const Case cases[] = {
        {"right first, right up first",
         [](ScriptedPlatform& p) {
             p.press(x, y, R).pressDuringPause(x, y, L | R).release(x, y, L).release(x, y, 0);
         },
         1001},
        {"left first, left up first",
         [](ScriptedPlatform& p) {
             p.press(x, y, L).pressDuringPause(x, y, L | R).release(x, y, R).release(x, y, 0);
         },
         1001},
        {"both reported at once", [](ScriptedPlatform& p) { p.press(x, y, L | R).release(x, y, 0); }, 1001},
        {"twice, right first each time",
         [](ScriptedPlatform& p) {
             for (int i = 0; i < 2; ++i)
                 p.press(x, y, R).pressDuringPause(x, y, L | R).release(x, y, L).release(x, y, 0);
         },
         1002},
        {"a right click after its release is a click of its own",
         [](ScriptedPlatform& p) { p.press(x, y, R).release(x, y, 0).press(x, y, R).release(x, y, 0); }, 998},
        {"a held button repeats while the mouse moves",
         [](ScriptedPlatform& p) {
             p.press(x, y, R).move(x + 1, y, R).move(x + 2, y, R).release(x + 2, y, 0);
         },
         997},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        openWarrant();
        c.script(platform);
        ASSERT_TRUE(runMainMenu());
        EXPECT_EQ(option().underlyingPrice, c.expected);
        EXPECT_EQ(shown(97, 130), trimmed(formatNumber(c.expected, 7, 1)));
    }
}

TEST_F(WarrantScreenTest, InputClicksMarkTheInputsChangedButWhatIfClicksDoNot) {
    start();
    openWarrant();
    platform.click(550, 287);
    platform.click(565, 317);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::current);

    start();
    openWarrant();
    platform.click(110, 137);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::changed);
    // The input shows the new value at once; the results box keeps the figures of the last
    // run (none yet).
    EXPECT_EQ(shown(97, 130), "1001.0");
    EXPECT_EQ(shown(Box::figureX, Box::volatilityY), "0");
}

// A click presents what it drew over and not the whole window: every pixel that changed lies in
// a presented rectangle, and all of them together are a few per cent of the window. A field click
// changes the field's figure and the figures computed from it; GO again on unchanged inputs
// draws again only the GO button, pressed and let go, and the few figures it clears first.
TEST_F(WarrantScreenTest, AClickPresentsOnlyTheRectanglesItChanged) {
    constexpr Rect underlyingFrame{90, 127, 165, 147};
    struct Case {
        const char* name;
        int x, y;
        int mostPresented; // pixels
    };
    for (const Case& c : {Case{"field", 110, 137, 8000}, Case{"GO again", 270, 382, 8000}}) {
        SCOPED_TRACE(c.name);
        start();
        openWarrant();
        maturityInApril();
        clickGo();
        platform.click(c.x, c.y);
        // The picture as each wait presents it.
        std::vector<Image> frames;
        platform.beforeEvent = [&] { frames.push_back(canvas().image()); };
        ASSERT_TRUE(runMainMenu());
        platform.beforeEvent = nullptr;
        ASSERT_GE(frames.size(), 2u);
        const Image& before = frames[frames.size() - 2];
        const Image& after = frames.back();
        // The click's own waits: its pause, and the wait after it.
        std::vector<Rect> presented = platform.presented.back();
        const auto& pause = platform.presented[platform.presented.size() - 2];
        presented.insert(presented.end(), pause.begin(), pause.end());
        const auto inside = [](const Rect& r, int x, int y) { return r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2; };
        int area = 0;
        for (const Rect& r : presented)
            area += (r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1);
        for (int y = 0; y < Canvas::height; ++y)
            for (int x = 0; x < Canvas::width; ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ASSERT_TRUE(std::any_of(presented.begin(), presented.end(),
                                            [&](const Rect& r) { return inside(r, x, y); }))
                        << x << "," << y << " changed and is not presented";
                }
        EXPECT_LE(area, c.mostPresented) << "of " << Canvas::width * Canvas::height;
        if (c.x == 110) {
            EXPECT_EQ(shown(97, 130), "1001.0");
            EXPECT_TRUE(std::any_of(presented.begin(), presented.end(), [&](const Rect& r) {
                return inside(underlyingFrame, r.x1, r.y1) && inside(underlyingFrame, r.x2, r.y2);
            }));
        }
    }
}

TEST_F(WarrantScreenTest, ChoosingAnotherOptionTypeRedrawsTheTypeButtons) {
    start();
    openWarrant();
    platform.click(150, 207); // Amer.Put
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(option().optionType, OptionType::americanPut);
    EXPECT_EQ(countTextsAt(142, 199), 2);
    EXPECT_EQ(textAt(142, 199)->colour, yellow);
    EXPECT_EQ(pixel(60, 207), white);
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::changed);

    start();
    openWarrant();
    platform.click(60, 207); // Call, already chosen
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(option().optionType, OptionType::call);
    EXPECT_EQ(countTextsAt(47, 199), 1);
    EXPECT_FALSE(program->analysis.redrawSelector);
}

TEST_F(WarrantScreenTest, WhatIfGoAfterAnInputChangeRunsTheNormalValuationFirst) {
    start();
    openWarrant();
    maturityInApril(); // an input change
    chooseStep(10);
    platform.click(550, 287); // what-if volatility 10
    clickWhatIfGo();
    platform.click(300, 10);
    ASSERT_TRUE(runMainMenu());
    const OptionRecord& r = option();
    // Both runs within the one click: the normal run's figures, the what-if run's table.
    EXPECT_EQ(r.impliedVolatility, 27);
    EXPECT_NEAR(r.remainingLife, 0.2501096, 1e-6);
    EXPECT_EQ(r.valuationMode, 1);
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::current);
    EXPECT_NEAR(r.shortenedLife, r.remainingLife, 1e-12);
    EXPECT_LT(r.valueTable[100], 250); // 10 % instead of the calibrated 27 %
    EXPECT_EQ(titleFigure(Column::delta), "0.29");
    // The table page says which valuation it shows.
    EXPECT_EQ(stringAt(350, 337), "What-if-calculations:");
    EXPECT_EQ(textAt(350, 352)->colour, red);
    EXPECT_EQ(shown(520, 367), "10  %");
}

TEST_F(WarrantScreenTest, RestoreResetsTheWhatIfInputsAndEndsWithANormalRun) {
    start();
    openWarrant();
    maturityInApril();
    clickGo();
    chooseStep(10);
    platform.click(550, 287);      // volatility 10
    platform.rightClick(565, 317); // rate 6.9
    platform.click(550, 347);      // shortening 10 weeks
    clickWhatIfGo();
    clickRestore();
    ASSERT_TRUE(runMainMenu());
    const OptionRecord& r = option();
    EXPECT_EQ(r.whatIfVolatility, 27);
    EXPECT_EQ(r.whatIfInterestRate, 7.0);
    EXPECT_EQ(r.whatIfShortening, 0);
    EXPECT_EQ(r.valuationMode, 0);
    EXPECT_EQ(r.valueTable[100], 250);
    EXPECT_EQ(shown(522, 280), "27");
    EXPECT_EQ(shown(538, 310), "7.0");
}

TEST_F(WarrantScreenTest, WhatIfGoBeforeAnyNormalRunFillsIntrinsicValues) {
    start();
    openWarrant();
    clickWhatIfGo();
    ASSERT_TRUE(runMainMenu());
    const OptionRecord& r = option();
    EXPECT_EQ(r.valuationMode, 1);
    EXPECT_EQ(r.remainingLife, 0);
    EXPECT_EQ(r.impliedVolatility, 0);
    EXPECT_EQ(r.valueTable[100], 0);
    EXPECT_EQ(r.valueTable[120], 1000); // (1200 - 1100) x 10
}

TEST_F(WarrantScreenTest, ShorteningLongerThanANewLifeIsShownInverted) {
    start();
    openWarrant();
    maturityInApril();
    clickGo();
    chooseStep(10);
    platform.click(550, 347);
    platform.click(550, 347); // 20 weeks cut to the 13 whole weeks of 0.25 years
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(option().whatIfShortening, 13);
    EXPECT_EQ(textAt(522, 340)->colour, black);
    EXPECT_EQ(pixel(585, 340), white);

    start();
    openWarrant();
    maturityInApril();
    clickGo();
    chooseStep(10);
    platform.click(550, 347);
    platform.click(550, 347);
    platform.rightClick(200, 293); // maturity in March: a life of 8.7 weeks
    clickGo();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(option().whatIfShortening, 13);
    EXPECT_EQ(textAt(522, 340)->colour, white);
    EXPECT_EQ(textAt(522, 340)->background, black);
    EXPECT_EQ(pixel(585, 340), black);
}

TEST_F(WarrantScreenTest, TablePageScrollsBetweenRowZeroAndKMinus20) {
    start();
    openWarrant();
    maturityInApril();
    clickGo();
    platform.click(300, 10);
    for (int i = 0; i < 95; ++i)
        platform.rightClick(500, 200);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(option().firstTableRow, 0);
    // k = 0 is shown as k = 1: the two lowest rows both show price 10.
    EXPECT_EQ(shown(Column::underlying.x, 321), "10.0");
    EXPECT_EQ(shown(Column::underlying.x, 307), "10.0");
    EXPECT_EQ(shown(Column::underlying.x, 293), "20.0");

    start();
    openWarrant();
    maturityInApril();
    clickGo();
    platform.click(300, 10);
    for (int i = 0; i < 95; ++i)
        platform.click(500, 200);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(option().firstTableRow, 180);
    EXPECT_EQ(shown(Column::underlying.x, 41), "2000.0");
    // The top row has no row above it; its delta is the one-sided difference with the row below.
    // The worked-example call (S 1000, X 1100, P 25, 7 %, implied 27 %, a quarter of a year) holds
    // 8993 and 9092 tenths at the prices 1990 and 2000: (9092 - 8993) / 100 = 0.99.
    EXPECT_EQ(option().valueTable[199], 8993);
    EXPECT_EQ(option().valueTable[200], 9092);
    EXPECT_EQ(shown(Column::delta.x, 41), "0.99");
}

TEST_F(WarrantScreenTest, TablePageReturnsToTheScreenAsItWas) {
    start();
    openWarrant();
    maturityNextYear();
    clickGo();
    ASSERT_TRUE(runMainMenu());
    const Image before = canvas().image();

    start();
    openWarrant();
    maturityNextYear();
    clickGo();
    platform.click(300, 10);
    platform.click(200, 362); // RETURN of the page
    ASSERT_TRUE(runMainMenu());
    EXPECT_TRUE(program->shell.tableScreen == std::nullopt);
    EXPECT_TRUE(samePixels(canvas().image(), before));
}

TEST_F(WarrantScreenTest, RedrawRequestPaintsTheSameScreen) {
    start();
    openWarrant();
    maturityNextYear();
    chooseStep(100);
    clickGo();
    ASSERT_TRUE(runMainMenu());
    const Image before = canvas().image();

    start();
    openWarrant();
    maturityNextYear();
    chooseStep(100);
    clickGo();
    platform.redrawRequest();
    ASSERT_TRUE(runMainMenu());
    EXPECT_GT(platform.disableCount, 0);
    EXPECT_TRUE(samePixels(canvas().image(), before));
}

TEST_F(WarrantScreenTest, DeclinedCloseRequestResetsTheValuationModeAndKeepsTheScreen) {
    start();
    openWarrant();
    clickWhatIfGo();
    platform.closeRequest();
    platform.answer(2);
    ASSERT_TRUE(runMainMenu());
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].text, "Quit program ?");
    EXPECT_EQ(option().valuationMode, 0);
    EXPECT_EQ(program->analysis.module, Module::warrants);
    EXPECT_EQ(shown(97, 130), "1000.0");

    start();
    openWarrant();
    platform.closeRequest();
    platform.answer(1);
    EXPECT_FALSE(runMainMenu());
    EXPECT_TRUE(ended);
}

TEST_F(WarrantScreenTest, ReturnLeavesForTheMainMenuAndReentryStartsAtStep1) {
    start();
    openWarrant();
    chooseStep(1000);
    platform.click(60, 382); // RETURN
    openWarrant();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->analysis.module, Module::warrants);
    EXPECT_EQ(program->analysis.stepValue, 1);
    EXPECT_EQ(pixel(345, 75), red);
    EXPECT_EQ(pixel(345, 150), white);
}

TEST_F(WarrantScreenTest, SlotButtonsBelowTheButtonRowChooseTheSlot) {
    start();
    openWarrant();
    chooseStep(1000);
    platform.click(110, 137); // slot 1: S 2000
    platform.click(362, 378); // relative x 32: slot 2
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->securities.currentOptionSlot, 1);
    EXPECT_EQ(program->securities.options[0].underlyingPrice, 2000);
    EXPECT_EQ(shown(97, 130), "1000.0");

    start();
    openWarrant();
    platform.click(380, 378); // relative x 50: between the buttons
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->securities.currentOptionSlot, 0);
}

TEST_F(WarrantScreenTest, ChoosingCombisLeavesTheScreen) {
    start();
    platform.click(370, 283);
    ASSERT_TRUE(run([](Program& p) { warrantScreen(p.context()); }));
    EXPECT_TRUE(platform.scriptDone());
    EXPECT_EQ(program->analysis.module, Module::combinations);
    EXPECT_EQ(program->securities.combination.combinationMode, 0);
    EXPECT_FALSE(program->shell.moduleScreen.has_value());
}

TEST_F(WarrantScreenTest, TodaysDateBoxOpensTheDateScreenAndTheScreenComesBack) {
    start();
    openWarrant();
    chooseStep(100);
    platform.click(120, 100); // today's date box
    platform.click(50, 210);  // day + 1
    platform.click(300, 372); // OK
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->securities.today.todayDay, 2);
    EXPECT_EQ(program->analysis.module, Module::warrants);
    EXPECT_EQ(stringAt(92, 95), "02.01.2027");
    EXPECT_EQ(stringAt(titleDateX, titleHeadingY), "02.01.2027");
    // The screen is back from its copy, with the STEP chosen before and the type buttons.
    EXPECT_EQ(pixel(5, 390), white);
    EXPECT_EQ(pixel(345, 126), red);
    EXPECT_EQ(pixel(20, 207), black);
    EXPECT_FALSE(program->shell.screenCopy.has_value());
}

TEST_F(WarrantScreenTest, GermanLayoutReadsTheCatalogue) {
    start();
    platform.click(500, 340); // Deutsche Sprache
    openWarrant();
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(stringAt(2, 62), "Eingabewerte zur Optionsscheinanalyse:");
    EXPECT_EQ(stringAt(415, 257), "Was-wäre-wenn-Einstellungen:");
    EXPECT_EQ(stringAt(170, 95), "Marktzins:");
    EXPECT_EQ(stringAt(166, 183), "EINGABE NICHT ZWINGEND");
    EXPECT_NE(findText("ABBRUCH"), nullptr);
    EXPECT_NE(findText("OK, RECHNEN"), nullptr);
    // Every text of the screen fits the window.
    for (const TextItem& item : canvas().textLog()) {
        if (trimmed(item.text).empty())
            continue;
        canvas().selectFont(item.font);
        EXPECT_LE(item.x + canvas().textWidth(item.text), 638) << item.text;
    }
}

// No text of the layout or of the values cuts a frame or a value box, in either language, when
// the screen is entered and after a valuation.
TEST_F(WarrantScreenTest, EveryFrameAndValueBoxIsWholeInBothLanguages) {
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        start();
        if (german)
            platform.click(500, 340);
        openWarrant();
        ASSERT_TRUE(runMainMenu());
        EXPECT_EQ(brokenFrames(warrantLayout()), std::vector<std::string>{});

        maturityInApril();
        clickGo();
        ASSERT_TRUE(runMainMenu());
        EXPECT_EQ(brokenFrames(warrantLayout()), std::vector<std::string>{});
    }
}

TEST_F(WarrantScreenTest, NameBoxNamesTheWarrantOnTheScreenAndInTheTitleBand) {
    start();
    openWarrant();
    platform.click(270, 172); // the name box
    platform.click(57, 210);  // "A"
    platform.click(80, 210);  // "B"
    platform.click(550, 372); // OK
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(option().name, "AB");
    EXPECT_EQ(stringAt(215, 165), "AB");
    EXPECT_EQ(stringAt(titleDateX, titleValueY), "AB");
    EXPECT_EQ(program->analysis.inputsChanged, InputsChanged::current); // a name is no input of the valuation
    EXPECT_EQ(stringAt(2, 62), "Input value for warrant analysis:"); // the screen is back
}

TEST_F(WarrantScreenTest, PrintOnTheScreenAndOnTheTablePagePrintsOrCopies) {
    start();
    openWarrant();
    maturityInApril();
    clickGo();
    platform.click(160, 382).answer(3).confirmPrint(true); // PRINT, "Print table"
    platform.click(300, 10);                                // the table page
    platform.click(60, 362).answer(2);                      // its PRINT, "Clipboard"
    ASSERT_TRUE(runMainMenu());
    ASSERT_EQ(platform.alerts.size(), 2u);
    EXPECT_EQ(platform.alerts[0].buttons, "Cancel|Clipboard|Print table");
    ASSERT_EQ(platform.printed.size(), 1u);
    EXPECT_EQ(platform.printed[0].jobName, "Option 1");
    EXPECT_EQ(platform.printed[0].pages.size(), 1u);
    EXPECT_TRUE(platform.printed[0].ended);
    ASSERT_TRUE(platform.clipboard.has_value());
    EXPECT_EQ(platform.clipboard->width(), 638);
    EXPECT_EQ(platform.clipboard->height(), 400);
    // The page is back as it was before its PRINT.
    EXPECT_EQ(shown(Column::underlying.x, 321), "900.0");
}

// An option that matured on 15 June 1994, loaded through LOAD on 1 January 2027, keeps its
// maturity on the screen: GO values it with no life left, and SAVE writes the file it came from.
TEST_F(WarrantScreenTest, AnExpiredOptionLoadedStaysExpiredOnTheScreenAndInItsFile) {
    TemporaryFolder folder;
    const std::string expired = optionFileText(exampleCall());
    folder.write("ABC_____.OPT", expired);
    start();
    openWarrant();
    platform.chooseFile(folder.path("ABC_____.OPT"));
    platform.click(370, 343); // LOAD
    clickGo();
    platform.chooseFile(folder.path("SAVED___.OPT"));
    platform.click(370, 319); // SAVE
    ASSERT_TRUE(runMainMenu());
    EXPECT_TRUE(platform.alerts.empty());
    EXPECT_EQ(option().maturityYear, 1994);
    EXPECT_EQ(shown(255, 285), "1994");
    EXPECT_EQ(option().remainingLife, 0);
    EXPECT_EQ(shown(WarrantResultsBox::figureX, WarrantResultsBox::lifeY), "0.000");
    EXPECT_EQ(folder.read("SAVED___.OPT"), expired);
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

// A narrower figure drawn where a wider one stood clears the rest of the wider one's cell: after
// a Net of "-32013" a Net of "-12.5" leaves nothing of the old digits beside it.
TEST_F(WarrantScreenTest, ANarrowerFigureLeavesNothingOfTheWiderOneBesideIt) {
    start();
    openWarrant();
    maturityNextYear();
    clickGo();
    platform.click(370, 173); // STEP 10000
    for (int i = 0; i < 4; ++i) {
        platform.rightClick(200, 343);
        platform.rightClick(280, 343);
    }
    clickGo();
    program->securities.options[0].expensePercent = 50;
    program->securities.options[0].fixedExpenses = 32000;
    program->securities.options[0].minimumExpenses = 32000;
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(option().fixedExpenses, 0);
    EXPECT_EQ(titleFigure(Column::net), "-12.5");
    const TextItem* net = textAt(Column::net.x, titleValueY);
    ASSERT_NE(net, nullptr);
    canvas().selectFont(net->font);
    const int end = Column::net.x + canvas().textWidth(net->text);
    for (int y = titleValueY; y < titleValueY + canvas().textHeight(); ++y)
        for (int x = end; x < Column::delta.x; ++x)
            ASSERT_EQ(canvas().colourAt(x, y), black) << x << "," << y;
}

} // namespace
} // namespace tarvolix
