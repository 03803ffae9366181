#include "app/HelpBox.h"
#include "support/ScreenTest.h"

#include <algorithm>
#include <iterator>
#include <ostream>

namespace tarvolix {
namespace {

constexpr int panelClickX = 300;
constexpr int panelClickY = 100;

class HelpBox : public ScreenTest {
  protected:
    // A started program with its main menu drawn; the script is still empty then.
    void showMenu() {
        start();
        ASSERT_TRUE(runMainMenu());
    }
    // The help box over that menu, opened at `scroll`, running the script.
    bool runHelpBoxAt(int scroll) {
        program->helpScroll = static_cast<int16_t>(scroll);
        return run([](Program& p) { showHelpBox(p); });
    }
    // The 11 lines as last drawn must be helpLines from `first` on, each after a line of blanks.
    void expectLinesFrom(int first) const {
        for (int i = 0; i < 11; ++i) {
            const int y = 25 + 16 * i;
            const TextItem* line = textAt(40, y);
            ASSERT_NE(line, nullptr) << i;
            EXPECT_EQ(line->text, program->shell.texts.helpLines[static_cast<size_t>(first + i)]) << i;
            EXPECT_EQ(line->font, FontRole::Standard);
            EXPECT_EQ(line->colour, darkRed);
            EXPECT_EQ(line->background, white);
            const auto& log = program->shell.canvas.textLog();
            const auto it =
                std::find_if(log.rbegin(), log.rend(), [&](const TextItem& t) { return &t == line; });
            ASSERT_NE(std::next(it), log.rend());
            EXPECT_EQ(std::next(it)->text, std::string(155, ' ')) << i;
        }
    }
};

struct ScrollCase {
    const char* name;
    int scroll;
    int buttons;
    int expected;
};

void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpBoxScroll : public HelpBox, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(HelpBoxScroll, StaysBetween0And73) {
    const ScrollCase& c = GetParam();
    showMenu();
    platform.push({Event::Mouse, panelClickX, panelClickY, c.buttons});
    ASSERT_TRUE(runHelpBoxAt(c.scroll));
    EXPECT_TRUE(platform.scriptDone());
    EXPECT_EQ(program->helpScroll, c.expected);
    expectLinesFrom(c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HelpBoxScroll,
    ::testing::Values(ScrollCase{"LeftScrollsForward", 0, LeftButton, 1},
                      ScrollCase{"RightScrollsBack", 10, RightButton, 9},
                      ScrollCase{"RightAt0Stays0", 0, RightButton, 0},
                      ScrollCase{"LeftAt73Stays73", 73, LeftButton, 73},
                      ScrollCase{"BothButtonsScrollForward", 5, LeftButton | RightButton, 6},
                      ScrollCase{"MiddleButtonScrollsForward", 5, MiddleButton, 6}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

TEST_F(HelpBox, IsDrawnInsideTheTextFieldWithItsFooter) {
    showMenu();
    ASSERT_TRUE(runHelpBoxAt(0));
    const TextItem* footer = textAt(160, 208);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->text,
              "Scroll: mouse left / right" + std::string(53, ' ') + "End: click out of the box");
    EXPECT_EQ(footer->font, FontRole::Small);
    EXPECT_EQ(footer->colour, darkRed);
    EXPECT_EQ(footer->background, white);
    expectLinesFrom(0);
    // The long help lines and the white box are clipped to x 30 .. 609, y 20 .. 224: the
    // frame of the menu's text field stays black on the left, the right and the top.
    for (int y = 20; y <= 220; ++y) {
        EXPECT_EQ(pixel(29, y), black) << y;
        EXPECT_EQ(pixel(610, y), black) << y;
    }
    for (int x = 30; x <= 609; ++x)
        EXPECT_EQ(pixel(x, 19), black) << x;
    // The menu's title is covered: above the first help line (an empty one) all is white.
    for (int y = 25; y <= 40; ++y)
        for (int x = 40; x <= 600; ++x)
            ASSERT_EQ(pixel(x, y), white) << x << "," << y;
    EXPECT_EQ(platform.cursors.back(), Cursor::Arrow);
}

TEST_F(HelpBox, BorderLinesOfThePanelScrollAndOnePixelFurtherOutLeaves) {
    showMenu();
    platform.click(20, 100).click(620, 100).click(300, 10).click(300, 230);
    ASSERT_TRUE(runHelpBoxAt(0));
    EXPECT_EQ(program->helpScroll, 4);

    const struct { int x, y; } outside[] = {{19, 100}, {621, 100}, {300, 9}, {300, 231}};
    for (const auto& out : outside) {
        platform.click(out.x, out.y).click(panelClickX, panelClickY);
        ASSERT_TRUE(runHelpBoxAt(7));
        // Left at the first click: the scroll click after it is not taken.
        EXPECT_FALSE(platform.scriptDone()) << out.x << "," << out.y;
        EXPECT_EQ(program->helpScroll, 7) << out.x << "," << out.y;
        platform = ScriptedPlatform{};
    }
}

TEST_F(HelpBox, RedrawRequestOrDeclinedQuitLeavesAndConfirmedQuitEnds) {
    showMenu();
    platform.redrawRequest().click(panelClickX, panelClickY);
    ASSERT_TRUE(runHelpBoxAt(3));
    EXPECT_FALSE(platform.scriptDone());
    EXPECT_EQ(program->helpScroll, 3);

    platform = ScriptedPlatform{};
    platform.closeRequest().answer(2).click(panelClickX, panelClickY);
    ASSERT_TRUE(runHelpBoxAt(3));
    EXPECT_FALSE(platform.scriptDone());
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].text, "Quit program ?");
    EXPECT_EQ(program->helpScroll, 3);

    platform = ScriptedPlatform{};
    platform.closeRequest().answer(1);
    EXPECT_FALSE(runHelpBoxAt(3));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(platform.windowOpen);
}

TEST_F(HelpBox, TheMenuOpensItAndReopeningShowsTheSameLines) {
    start();
    ASSERT_TRUE(runMainMenu());
    const Image menu = canvas().image();

    // Open, scroll three lines, leave with a click on the background.
    platform.cursors.clear();
    platform.click(panelClickX, panelClickY).click(300, 60).click(300, 60).click(300, 60).click(300, 300);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->helpScroll, 3);
    EXPECT_EQ(program->analysis.module, Module::mainMenu);
    ASSERT_GE(platform.cursors.size(), 2u);
    EXPECT_EQ(platform.cursors[platform.cursors.size() - 2], Cursor::Hourglass);
    EXPECT_EQ(platform.cursors.back(), Cursor::Arrow);
    // The menu is painted back whole, drawing no longer clipped to the box.
    EXPECT_TRUE(samePixels(canvas().image(), menu));

    // A click that leaves the box is not also a click on the menu.
    platform.click(panelClickX, panelClickY).click(100, 372);
    ASSERT_TRUE(runMainMenu());
    EXPECT_TRUE(platform.alerts.empty());
    EXPECT_TRUE(samePixels(canvas().image(), menu));

    canvas().clearTextLog();
    platform.click(panelClickX, panelClickY);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->helpScroll, 3);
    expectLinesFrom(3);

    // Leaving the box lifts its clipping: the menu drawn next reaches the language selector.
    platform.click(300, 300).click(500, 345);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->shell.language, germanLanguage);
    EXPECT_EQ(pixel(500, 352), black);
}

TEST_F(HelpBox, GermanFooterAndLines) {
    start();
    platform.click(500, 345).click(panelClickX, panelClickY);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(stringAt(160, 208), "Textsrollen: Mausklick links / rechts" + std::string(11, ' ') +
                                      "Ende: Mausklick außerhalb Textbox");
    expectLinesFrom(0);
    EXPECT_EQ(trimmed(stringAt(40, 25 + 16 * 1)).substr(0, 10), "Tarvolix 1");
}

} // namespace
} // namespace tarvolix
