/*
 * Drives the start-up and the main menu through a scripted platform and checks what was drawn,
 * asked and stored. A test queues clicks, requests and dialog answers, then calls runMainMenu,
 * which returns true when the script runs out and false when the program has ended. Each call
 * draws the menu anew, while the program's state, such as the language, carries over to the next
 * call. Clock, display and memory are set on the platform before the step that reads them. Further
 * tests cover the exit codes, the position of the window and the width of the help lines.
 */
#include "support/ScreenTest.h"

namespace tarvolix {
namespace {

class MainMenu : public ScreenTest {};

// The maturities asserted below equal the clock's date, so the clock has to be set before start()
// fills the records. Its fields are day, month, year, hour, minute and second.
TEST_F(MainMenu, StartsWithEveryRecordAtItsStartValues) {
    platform.clock = {22, 12, 2026, 9, 30, 0};
    start();
    ASSERT_TRUE(started);
    EXPECT_EQ(program->versionText, "Aug93");
    EXPECT_EQ(program->shell.language, englishLanguage);
    EXPECT_EQ(program->securities.today.todayDay, 22);
    EXPECT_EQ(program->securities.today.todayMonth, 12);
    EXPECT_EQ(program->securities.today.todayYear, 2026);
    // December has eleven months before it: 11 * 30.43 + 22 = 356.73.
    EXPECT_DOUBLE_EQ(program->securities.today.todayDayNumber, 11 * 30.43 + 22);
    EXPECT_EQ(monthName(0), "   ");
    EXPECT_EQ(monthName(9), "Sep  ");
    EXPECT_EQ(program->securities.normalTable->entries[5], 50179564);
    // All three slots of each kind must start alike, so a start value set only for the first slot
    // fails here.
    for (int slot = 0; slot < 3; ++slot) {
        const OptionRecord& option = program->securities.options[static_cast<size_t>(slot)];
        EXPECT_EQ(option.optionType, OptionType::call);
        EXPECT_EQ(option.interestRate, 7.0);
        EXPECT_EQ(option.whatIfInterestRate, 7.0);
        EXPECT_EQ(option.underlyingPrice, 1000);
        EXPECT_EQ(option.warrantPrice, 25);
        EXPECT_EQ(option.strike, 1100);
        EXPECT_EQ(option.ratio, 1);
        EXPECT_EQ(option.maturityDay, 22);
        EXPECT_EQ(option.maturityMonth, 12);
        EXPECT_EQ(option.maturityYear, 2026);
        const BondRecord& bond = program->securities.bonds[static_cast<size_t>(slot)];
        EXPECT_EQ(bond.computeMode, BondComputeMode::fairValue);
        // The units differ between the records: this rate is a fraction, 0.075, while the coupon
        // below is 7.5 per year and the option's rate above is written 7.0.
        EXPECT_EQ(bond.marketRate, 0.075);
        EXPECT_EQ(bond.redemption, 100);
        EXPECT_EQ(bond.bondPrice, 100);
        EXPECT_EQ(bond.couponPerYear, 7.5);
        EXPECT_EQ(bond.maturityYear, 2026);
        const FutureRecord& future = program->securities.futures[static_cast<size_t>(slot)];
        EXPECT_EQ(future.computeMode, FutureComputeMode::fairPrice);
        EXPECT_EQ(future.interestRate, 0.06);
        EXPECT_EQ(future.spotPrice, 1000);
        EXPECT_EQ(future.futurePrice, 1000);
        EXPECT_EQ(future.maturityDay, 22);
    }
    EXPECT_TRUE(platform.windowEverOpened);
}

// With an empty script the menu is drawn once and the call returns, leaving the canvas and its
// text log to be inspected. The coordinates given to textAt and stringAt are the positions at
// which the strings were drawn.
TEST_F(MainMenu, IsDrawnAsLaidOut) {
    start();
    ASSERT_TRUE(runMainMenu());
    const TextItem* title = textAt(100, 30);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Tarvolix 1");
    EXPECT_EQ(title->font, FontRole::Title);
    EXPECT_EQ(title->colour, darkRed);
    EXPECT_EQ(title->background, white);
    EXPECT_EQ(stringAt(100, 50), "Version:  Windows - Aug93");
    EXPECT_EQ(stringAt(100, 190), "For more information please click on this field ...");
    EXPECT_NE(findText("Warrant analysis"), nullptr);
    EXPECT_NE(findText("Bond analysis"), nullptr);
    EXPECT_NE(findText("Future analysis"), nullptr);
    EXPECT_NE(findText("Exit"), nullptr);
    // English is the current language: its field is black with yellow text.
    EXPECT_EQ(textAt(467, 310)->colour, yellow);
    EXPECT_EQ(textAt(467, 335)->colour, darkRed);
    EXPECT_EQ(pixel(500, 327), black);
    // Row 353 is the lower outline of the German field and row 352 the last one inside it. The
    // inside stays white because German is not the chosen language.
    EXPECT_EQ(pixel(500, 353), black);
    EXPECT_EQ(pixel(500, 352), white);
    EXPECT_EQ(pixel(587, 345), white);
    // The checkerboard background and the 3-pixel frame of the text field.
    EXPECT_EQ(pixel(10, 250), white);
    EXPECT_EQ(pixel(11, 250), lightGrey);
    EXPECT_EQ(pixel(27, 100), black);
    EXPECT_EQ(pixel(29, 100), black);
    EXPECT_EQ(pixel(30, 100), white);
    EXPECT_EQ(platform.cursors.back(), Cursor::Arrow);
}

TEST_F(MainMenu, ClicksOnBorderLinesDoNothing) {
    start();
    platform.click(300, 300); // draw the menu, then click the background
    ASSERT_TRUE(runMainMenu());
    const Image before = canvas().image();
    // The log is not cleared, so it holds the texts of one drawing here. The second runMainMenu
    // adds one more on entry, hence the factor of 2 below; a redraw caused by a click would raise
    // it further.
    const size_t textsBefore = canvas().textLog().size();

    // The first twelve points lie on the edges of the four buttons, such as x 20 and 200 or y 255
    // and 280 for the first. The others surround the language fields: clicks count from x 463 to
    // 588, so 462 and 589 are just outside, and rows 329 to 331 belong to neither field.
    const struct {
        int x, y;
    } borders[] = {{20, 267},  {200, 267}, {100, 255}, {100, 280}, {100, 285}, {100, 310}, {100, 315},
                   {100, 340}, {100, 360}, {100, 385}, {20, 370},  {200, 370}, {462, 318}, {589, 318},
                   {500, 307}, {500, 329}, {500, 331}, {500, 354}, {500, 330}};
    for (const auto& border : borders)
        platform.click(border.x, border.y);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->analysis.module, Module::mainMenu);
    EXPECT_EQ(program->shell.language, englishLanguage);
    EXPECT_TRUE(platform.alerts.empty());
    // The menu is drawn once on entry and nothing after the clicks.
    EXPECT_EQ(canvas().textLog().size(), 2 * textsBefore);
    EXPECT_TRUE(samePixels(canvas().image(), before));
}

// The clicks alternate between the languages, beginning with German since the program starts in
// English. Each one therefore has to change something, and a click that is ignored shows at once.
TEST_F(MainMenu, LanguageFieldsTakeClicksOnTheirOutlinesAndGermanOneRowAboveItsOwn) {
    start();
    const struct {
        int x, y;
        int language;
    } clicks[] = {{500, 332, germanLanguage},
                  {463, 308, englishLanguage},
                  {588, 353, germanLanguage},
                  {500, 328, englishLanguage},
                  {463, 333, germanLanguage}};
    // Each click gets a run of its own, so the language is checked after it and not only at the
    // end of the script.
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.y);
        platform.click(click.x, click.y);
        ASSERT_TRUE(runMainMenu());
        EXPECT_EQ(program->shell.language, click.language);
    }
}

TEST_F(MainMenu, GermanAndBackRestoresEveryTextAndPixel) {
    start();
    ASSERT_TRUE(runMainMenu());
    const Image english = canvas().image();
    const std::string englishPrompt = stringAt(100, 190);

    platform.click(500, 345);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->shell.language, germanLanguage);
    EXPECT_EQ(stringAt(100, 30), "Tarvolix");
    EXPECT_EQ(stringAt(100, 50), "<Tarvolix 1>  Version:  Windows - Aug93");
    EXPECT_EQ(stringAt(100, 190), "Für weitere Infos bitte Mausklick in dieses Textfeld ...");
    EXPECT_NE(findText("Optionsschein Analyse"), nullptr);
    EXPECT_NE(findText("Ende"), nullptr);
    EXPECT_EQ(textAt(467, 335)->colour, yellow);
    EXPECT_EQ(pixel(11, 250), lightGrey); // the background stays
    EXPECT_FALSE(canvas().image() == english);

    // German again changes nothing; English restores the menu exactly.
    canvas().clearTextLog();
    // The menu is already German at this point, so neither of the first two clicks may redraw it.
    platform.click(500, 345).click(500, 345).click(500, 318);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->shell.language, englishLanguage);
    // Gathers each drawing of the prompt, told by its position, so that the size counts how often
    // the menu was drawn. The first entry is German, the second English.
    std::vector<std::string> prompts;
    for (const TextItem& item : canvas().textLog())
        if (item.x == 100 && item.y == 190)
            prompts.push_back(item.text);
    // Drawn on entry in German, not by the second German click, then in English.
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[1], englishPrompt);
    EXPECT_TRUE(samePixels(canvas().image(), english));
}

TEST_F(MainMenu, CloseRequestAsksAndNoLeavesTheMenuAsItWas) {
    start();
    ASSERT_TRUE(runMainMenu());
    const Image before = canvas().image();
    // Answers are button numbers counted from 1, so with "Yes | No" 2 declines and 1 confirms. The
    // default is 2 as well, which makes No the preselected button.
    platform.closeRequest().answer(2);
    ASSERT_TRUE(runMainMenu());
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].icon, AlertIcon::Question);
    EXPECT_EQ(platform.alerts[0].text, "Quit program ?");
    EXPECT_EQ(platform.alerts[0].buttons, "  Yes  |    No    ");
    EXPECT_EQ(platform.alerts[0].defaultButton, 2);
    EXPECT_EQ(program->shell.dialogAnswer, 2);
    EXPECT_TRUE(samePixels(canvas().image(), before));
    EXPECT_TRUE(platform.windowOpen);

    platform.closeRequest().answer(1);
    EXPECT_FALSE(runMainMenu());
    EXPECT_TRUE(ended);
    EXPECT_FALSE(platform.windowOpen);
    // Ending the program also gives up the stored copy of the screen.
    EXPECT_FALSE(program->shell.screenCopy);
}

TEST_F(MainMenu, ExitButtonAsksAndGermanAsksInGerman) {
    start();
    // Order matters: the language must change before the Exit click, or the question would come up
    // in English.
    platform.click(500, 345).click(100, 372).answer(2);
    ASSERT_TRUE(runMainMenu());
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].text, "Programm beenden ?");
    EXPECT_EQ(platform.alerts[0].buttons, "   Ja   |  Nein  ");
    // Declined: the button is raised again.
    EXPECT_EQ(pixel(100, 364), lightGrey);
    // German carries over from the first run, and only the answer differs: 1 ends the program.
    platform.click(100, 372).answer(1);
    EXPECT_FALSE(runMainMenu());
    EXPECT_TRUE(ended);
}

// Three events reach the menu while the pointer is over the Exit button, but only the last has a
// button held. One alert and a pause of exactly one click prove that the other two were passed
// over.
TEST_F(MainMenu, RightClickAndOtherEventsAreClicksOnlyWithAButtonHeld) {
    start();
    platform.move(100, 372).otherEvent().rightClick(100, 372).answer(2);
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.pausedTicks, clickPauseTicks);
}

TEST_F(MainMenu, CombinationsAreReachedThroughTheSidePanelAndReturnLeadsBack) {
    start();
    // Choosing an analysis does not leave the menu at once: the second click has to hit an entry
    // of the side panel that the first one opened.
    platform.click(100, 267); // Warrant analysis
    platform.click(370, 283); // Combis in its side panel
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->analysis.module, Module::combinations);
    EXPECT_EQ(stringAt(415, 2), "Underlying    Combination      Net");

    platform.click(60, 382); // RETURN
    ASSERT_TRUE(runMainMenu());
    EXPECT_EQ(program->analysis.module, Module::mainMenu);
    // The menu needs its screen copy to answer redraw requests, so it must exist again after the
    // return.
    ASSERT_TRUE(program->shell.screenCopy);
    EXPECT_EQ(stringAt(100, 30), "Tarvolix 1");
}

TEST_F(MainMenu, TooSmallDisplayEndsBeforeAWindowOpens) {
    // One pixel too narrow; the second display below is one pixel too low. Either shortfall alone
    // must be enough for a refusal.
    platform.display = {639, 480};
    start();
    EXPECT_FALSE(started);
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].icon, AlertIcon::Exclamation);
    EXPECT_EQ(platform.alerts[0].text, "Insufficient resolution; VGA obligatory !");
    EXPECT_EQ(platform.alerts[0].buttons, "    OK    ");
    EXPECT_FALSE(platform.windowEverOpened);

    // A second platform and program are used because the first start has already left its alert
    // and its state behind.
    ScriptedPlatform tall;
    tall.display = {640, 479};
    Program other(tall);
    EXPECT_FALSE(startUp(other));
    EXPECT_FALSE(tall.windowEverOpened);
}

// The computer's clock in a year the program cannot take as today: refused with a message before a
// window opens, as the command line refuses --today 2201-06-01; 1900 and 2200 are still taken.
TEST_F(MainMenu, AClockOutsideTheAcceptedYearsEndsBeforeAWindowOpens) {
    platform.clock = {1, 6, 2201, 12, 0, 0};
    start();
    EXPECT_FALSE(started);
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].icon, AlertIcon::Exclamation);
    EXPECT_EQ(platform.alerts[0].text, "The computer's date lies outside the years 1900 to 2200 !");
    EXPECT_FALSE(platform.windowEverOpened);

    // The year 1899 is the one refused here, so `clock.year != 1899` serves as the expected value
    // for both checks. The last clock stands one second before the end of 2200 and must still be
    // taken.
    for (const ClockTime clock : {ClockTime{31, 12, 1899, 12, 0, 0}, ClockTime{1, 1, 1900, 0, 0, 0},
                                  ClockTime{31, 12, 2200, 23, 59, 59}}) {
        ScriptedPlatform other;
        other.clock = clock;
        Program program(other);
        EXPECT_EQ(startUp(program), clock.year != 1899) << clock.year;
        EXPECT_EQ(other.windowEverOpened, clock.year != 1899) << clock.year;
    }
}

TEST_F(MainMenu, TooLittleMemoryEndsTheProgram) {
    start();
    // One byte less than the copy of the menu's area, x 0 to 637 and y 0 to 399, requires. The
    // value is set after start(), so the shortage is met when the menu runs and not during the
    // start-up.
    platform.memory = canvas().copySize(0, 0, 637, 399) - 1;
    EXPECT_FALSE(runMainMenu());
    EXPECT_TRUE(ended);
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].text, "Insufficient memory for this program !");
    EXPECT_EQ(platform.alerts[0].buttons, "    OK    ");
    EXPECT_FALSE(platform.windowOpen);
}

// A launcher learns from the exit code whether the program refused to start or the user quit.
TEST(ProgramRun, RefusalsEndWithANonZeroExitCodeAndTheQuitWithZero) {
    // These cases go through runProgram, from start-up to exit code, with a fresh platform each
    // time instead of the fixture's.
    const struct {
        const char* why;
        DisplaySize display;
        std::uint64_t memory;
        bool quits; // the script asks to quit and answers "Yes"
        int exitCode;
        const char* alert;
    } cases[] = {
        {"a 600 x 480 display",
         {600, 480},
         1ull << 30,
         false,
         refusedExitCode,
         "Insufficient resolution; VGA obligatory !"},
        {"too little memory for the menu's screen copy",
         {1024, 768},
         1000,
         false,
         refusedExitCode,
         "Insufficient memory for this program !"},
        {"the quit confirmed with Yes", {1024, 768}, 1ull << 30, true, 0, "Quit program ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ScriptedPlatform platform;
        platform.display = c.display;
        platform.memory = c.memory;
        // Only the quit needs a script; the two refusals must end without any input.
        if (c.quits)
            platform.closeRequest().answer(1);
        EXPECT_EQ(runProgram(platform), c.exitCode);
        ASSERT_FALSE(platform.alerts.empty());
        EXPECT_EQ(platform.alerts.back().text, c.alert);
        EXPECT_FALSE(platform.windowOpen);
    }
    // Without this check a refusedExitCode of 0 would satisfy the table above, and a refusal would
    // look like a normal quit.
    EXPECT_NE(refusedExitCode, 0);
}

TEST_F(MainMenu, RedrawRequestPaintsTheCopyBack) {
    start();
    ASSERT_TRUE(runMainMenu());
    const Image before = canvas().image();
    // Overpaints the area in red, so that equal pixels at the end show that the whole menu was
    // painted again.
    canvas().setColour(red);
    canvas().fillBox(0, 0, 637, 399);
    platform.redrawRequest();
    ASSERT_TRUE(runMainMenu());
    EXPECT_TRUE(samePixels(canvas().image(), before));
    // The window is disabled at least once on the way and must be enabled again afterwards, or it
    // would take no more input.
    EXPECT_GE(platform.disableCount, 1);
    EXPECT_TRUE(platform.windowEnabled);
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

class Toolkit : public ScreenTest {};

// The display is 1024 x 768, and a window is given as left, top, width and height. At left 500 a
// width of 640 would reach 1140, so the window moves back to 1024 - 640 = 384. The coordinates are
// corrected independently: in the last case the top also moves, from 700 to 768 - 421 = 347.
TEST_F(Toolkit, KeepWindowOnScreenMovesEachCoordinateBack) {
    start();
    const struct {
        const char* why;
        WindowRect window;
        int left, top;
    } cases[] = {
        {"inside stays", {10, 20, 640, 421}, 10, 20},
        {"left of the display", {-15, 20, 640, 421}, 0, 20},
        {"above the display", {10, -3, 640, 421}, 10, 0},
        {"right of the display", {500, 20, 640, 421}, 1024 - 640, 20},
        {"below and right", {900, 700, 640, 421}, 1024 - 640, 768 - 421},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Set anew for each case, because the call changes the window in place.
        platform.window = c.window;
        keepWindowOnScreen(program->shell);
        EXPECT_EQ(platform.window.left, c.left);
        EXPECT_EQ(platform.window.top, c.top);
    }
}

} // namespace
} // namespace tarvolix

namespace tarvolix {
namespace {

// The help box shows its lines from x 40 and clips them at x 609.
TEST(HelpText, EveryLineFitsTheHelpBoxInBothLanguages) {
    Canvas canvas;
    canvas.selectFont(FontRole::Standard);
    for (int language : {englishLanguage, germanLanguage}) {
        // A fresh catalogue for each language, so no line of the first can remain in the second.
        TextCatalogue texts;
        loadTexts(texts, language);
        // Both ends of the range count, which leaves 609 - 40 + 1 = 570 pixels. Blanks that pad a
        // line are trimmed first, since being cut off does them no harm.
        for (const std::string& line : texts.helpLines)
            EXPECT_LE(canvas.textWidth(trimmed(line)), 609 - 40 + 1) << line;
    }
}

} // namespace
} // namespace tarvolix
