/*
 * Plays scripted mouse clicks into editSecurityName and checks the returned name, the pixels and
 * logged text on the canvas, and the platform's records. A test queues its input first; edit()
 * then appends the closing click on "OK", runs the dialog and requires the whole script to be used
 * up, so no click leaks into a later run of the same test. Screen positions are written out as
 * plain numbers, so moving a bar, button or text line in the dialog means changing them here too.
 */
#include "screens/dialogs/NameDialog.h"

#include "support/ScreenTest.h"

#include <string>
#include <vector>

namespace tarvolix {
namespace {

// Where a click lands in the middle of a cell of the bars and on the buttons.
int letterX(char letter) {
    // Cells repeat every 21 pixels and A's runs from x 48 to 67, so 57 is its middle; 'C' gives 57
    // + 42 = 99.
    return 57 + 21 * (letter - 'A');
}
int digitX(char digit) {
    return 57 + 21 * (digit - '0');
}
constexpr int letterY = 211;
constexpr int digitY = 233;
// Not on the 21-pixel grid, which would give 267: this cell takes x 258 to 274, and 266 is its
// middle.
constexpr int underscoreX = 266;
constexpr int buttonY = 372;
constexpr int deleteX = 85;
constexpr int okX = 555;

class NameDialog : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        start();
    }
    // Runs the dialog from `name` over the clicks scripted, ended by a click on "OK".
    std::string edit(const std::string& name) {
        // Must be queued after the test's own clicks, because it ends the dialog.
        platform.click(okX, buttonY);
        // An empty name is a valid result, so this marker tells a dialog that never returned from
        // one that returned "".
        std::string result = "(not returned)";
        EXPECT_TRUE(run([&](Program& p) { result = editSecurityName(p.shell, name); }));
        EXPECT_TRUE(platform.scriptDone());
        return result;
    }
    // Accepts only A-Z, '_' and digits: whatever is not a capital or '_' is placed by digitX, so a
    // lowercase letter would click somewhere meaningless.
    void type(const std::string& characters) {
        for (char c : characters) {
            if (c >= 'A' && c <= 'Z')
                platform.click(letterX(c), letterY);
            else if (c == '_')
                platform.click(underscoreX, digitY);
            else
                platform.click(digitX(c), digitY);
        }
    }
    // Sets the language number and reloads the texts together, so that the two agree when the
    // dialog draws.
    void useLanguage(int language) {
        program->shell.language = static_cast<uint8_t>(language);
        loadTexts(program->shell.texts, language);
    }
    // The first pixel of the outline that is not black, or "".
    std::string brokenOutline(const Rect& r) const {
        // Both ends are inclusive, so the corners are checked too. The result is "x,y", which lets
        // a failed comparison with "" show where the gap is.
        for (int x = r.x1; x <= r.x2; ++x)
            for (int y : {r.y1, r.y2})
                if (pixel(x, y) != black)
                    return std::to_string(x) + "," + std::to_string(y);
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x : {r.x1, r.x2})
                if (pixel(x, y) != black)
                    return std::to_string(x) + "," + std::to_string(y);
        return {};
    }
    // Pixels of the colour inside the rectangle.
    int pixelsOf(int colour, const Rect& r) const {
        int count = 0;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x)
                count += pixel(x, y) == colour;
        return count;
    }
};

TEST_F(NameDialog, ClicksOnTheEdgesOfTheCells) {
    // A separator belongs to the cell on its right: (68 - 47) / 21 = 1 gives B, while x 67 still
    // gives 0, A. Two cases leave this rule: x 593 would divide to 26, past Z, yet must give Z,
    // and x 257 must give 9 rather than _. An empty `added` means the click is ignored.
    const struct {
        const char* why;
        int x;
        int y;
        const char* added;
    } cases[] = {
        {"first pixel inside the letter bar", 48, letterY, "A"},
        {"last pixel of A's cell", 67, letterY, "A"},
        {"B's left separator", 68, letterY, "B"},
        {"last pixel inside the letter bar", 593, letterY, "Z"},
        {"the letter bar's right frame", 594, letterY, ""},
        {"the letter bar's left frame", 47, letterY, ""},
        {"the letter bar's top frame", 100, 200, ""},
        {"the line between the bars", 100, 222, ""},
        {"the letter bar's bottom row", 100, 221, "C"},
        {"the digit bar's top row", 100, 223, "2"},
        {"last pixel of 0's cell", 67, digitY, "0"},
        {"1's left separator", 68, digitY, "1"},
        {"the separator before _ still gives 9", 257, digitY, "9"},
        {"first pixel of _'s cell", 258, digitY, "_"},
        {"last pixel the digit bar takes", 274, digitY, "_"},
        {"x 275 is outside the digit bar", 275, digitY, ""},
        {"the digit bar's bottom frame", 100, 244, ""},
        {"below the letters, right of the digit bar", 400, digitY, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        platform.click(c.x, c.y);
        // Starts from "N" because the digit bar ignores clicks while the name is empty.
        EXPECT_EQ(edit("N"), std::string("N") + c.added);
    }
}

TEST_F(NameDialog, DigitBarTakesNoClickWhileTheNameIsEmpty) {
    type("5_");
    // The clicks are used up without effect, and "OK" still returns the empty name.
    EXPECT_EQ(edit(""), "");
    type("5B5_");
    // Only the first 5 is dropped; once B is in the name, the digit bar works.
    EXPECT_EQ(edit(""), "B5_");
}

TEST_F(NameDialog, IgnoresANinthCharacter) {
    type("HIJ");
    EXPECT_EQ(edit("ABCDEFG"), "ABCDEFGH");
    // The limit counts characters: a name read from a file may hold umlauts.
    type("ABC");
    // Six characters, but seven bytes in UTF-8. A limit on bytes would stop after A, whereas eight
    // characters leave room for A and B.
    EXPECT_EQ(edit("MÜLLER"), "MÜLLERAB");
}

TEST_F(NameDialog, DeleteNameEmptiesTheNameAndTheDigitBarIsInactiveAgain) {
    platform.click(deleteX, buttonY);
    // The first 7 comes while the name is empty and is lost, C is taken, and then the second 7
    // counts.
    type("7C7");
    EXPECT_EQ(edit("AB"), "C7");

    // Both edges of the "Delete name" button: x 20 and 150 are still on it, 19 and 151 not.
    for (int x : {20, 150}) {
        platform.click(x, 360);
        EXPECT_EQ(edit("AB"), "") << x;
    }
    for (int x : {19, 151}) {
        platform.click(x, buttonY);
        EXPECT_EQ(edit("AB"), "AB") << x;
    }
}

TEST_F(NameDialog, OkReturnsTheStartingNameWhenNothingWasClicked) {
    EXPECT_EQ(edit("ABC"), "ABC");
    // "OK" takes x 490 .. 620, y 360 .. 385.
    platform.click(489, buttonY).click(621, buttonY).click(okX, 386);
    type("D");
    // The corner pixel of "OK" closes the dialog here, so run() is called directly instead of
    // edit(), which would add a click of its own. Had one of the three near misses closed it, D
    // would be missing from the result.
    platform.click(490, 385);
    std::string result;
    EXPECT_TRUE(run([&](Program& p) { result = editSecurityName(p.shell, "ABC"); }));
    EXPECT_EQ(result, "ABCD");
    EXPECT_TRUE(platform.scriptDone());
}

TEST_F(NameDialog, ShowsEachCharacterInItsCellAndTheNameInTheField) {
    type("XY");
    EXPECT_EQ(edit("Q"), "QXY");
    for (int j = 0; j < 26; ++j)
        EXPECT_EQ(stringAt(54 + 21 * j, 204), std::string(1, static_cast<char>('A' + j)));
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(stringAt(54 + 21 * j, 226), std::string(1, static_cast<char>('0' + j)));
    // One pixel left of the grid used for the digits, which would put it at 54 + 210 = 264.
    EXPECT_EQ(stringAt(263, 226), "_");
    const TextItem* name = textAt(270, 151);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "QXY");
    EXPECT_EQ(name->colour, yellow);
    EXPECT_EQ(name->background, black);
}

TEST_F(NameDialog, TextsInBothLanguages) {
    const struct {
        int language;
        std::vector<std::string> lines;
        const char* deleteCaption;
    } cases[] = {
        {englishLanguage,
         {"Please name the security:",
          "Maximum 8 characters. First character always has to be a real letter, not a numeral",
          "or a _ . If necessary use an abbreviation. ", "", ""},
         "Delete name"},
        {germanLanguage,
         {"Hier kann ein Name für das Wertpapier eingegeben werden:",
          "Klicken Sie dazu in der Buchstabenleiste unten die einzelnen Zeichen mit der Maus",
          "an. Der Name darf höchstens aus 8 Zeichen bestehen. Verwenden Sie notfalls eine", "Abkürzung.",
          "Erstes Zeichen muß immer ein Buchstabe sein, nie Zahl oder Unterstrich."},
         "Namen löschen"},
    };
    // One entry for each text line; both languages list five, the English ones padded with empty
    // strings that must be found in the log as well.
    const int lineY[] = {26, 47, 63, 79, 95};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleteCaption);
        useLanguage(c.language);
        // "OK" reads the same in both languages, so an entry left from the English run could
        // satisfy the German lookup.
        canvas().clearTextLog();
        edit("A");
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const TextItem* line = textAt(40, lineY[i]);
            ASSERT_NE(line, nullptr) << i;
            EXPECT_EQ(line->text, c.lines[i]);
            EXPECT_EQ(line->colour, darkRed);
            EXPECT_EQ(line->background, white);
            // Every line ends inside the message box's frame.
            canvas().selectFont(line->font);
            // The frame around x 620 is three pixels wide, so 619 is its innermost column and the
            // text must end before it. The width is measured in the font the line was drawn with.
            EXPECT_LT(40 + canvas().textWidth(line->text), 619) << c.lines[i];
        }
        EXPECT_NE(findText(c.deleteCaption), nullptr);
        EXPECT_NE(findText("OK"), nullptr);
    }
}

TEST_F(NameDialog, FramesAndSeparatorsAreWhole) {
    type("AB");
    edit("");
    for (const Rect& frame : {Rect{47, 200, 594, 222}, Rect{47, 222, 278, 244}, Rect{150, 140, 490, 178},
                              Rect{153, 143, 487, 175}})
        EXPECT_EQ(brokenOutline(frame), "") << frame.x1 << "," << frame.y1;
    // The message box's frame is three pixels wide.
    for (int n = -1; n <= 1; ++n)
        EXPECT_EQ(brokenOutline(Rect{20, 20, 620, 112}.grown(n)), "") << n;
    for (int j = 0; j <= 25; ++j) {
        const int x = 47 + 21 * j;
        // Separators 0 to 10 run through both bars, the others through the letter bar only; number
        // 10 stands at x 257, between 9 and _.
        const int bottom = j <= 10 ? 244 : 222;
        for (int y = 200; y <= bottom; ++y)
            ASSERT_EQ(pixel(x, y), black) << "separator " << j << " at y " << y;
        // Separator 11 goes on as the digit bar's right frame.
        if (j != 11) {
            EXPECT_EQ(pixel(x, bottom + 1), lightGrey)
                << "separator " << j << " ends on the panel at " << bottom;
        }
    }
    // The name field is solid black around the name.
    for (const auto& [x, y] : {std::pair{240, 148}, {400, 169}, {265, 160}, {399, 150}})
        EXPECT_EQ(pixel(x, y), black) << x << "," << y;
    EXPECT_GT(pixelsOf(yellow, {270, 151, 330, 168}), 0) << "the name is written in yellow";
}

TEST_F(NameDialog, ARepaintShowsTheNameOfNowOverTheCopy) {
    // Eight wide letters are replaced by one narrow one, so remains of the old name would show to
    // the right of the I.
    platform.click(deleteX, buttonY);
    type("I");
    platform.redrawRequest();
    // The script runs out while the dialog waits: the picture is the one after the repaint.
    run([&](Program& p) { editSecurityName(p.shell, "WWWWWWWW"); });
    EXPECT_EQ(stringAt(270, 151), "I");
    canvas().selectFont(FontRole::Standard);
    const int nameEnd = 270 + canvas().textWidth("I");
    EXPECT_EQ(pixelsOf(yellow, {nameEnd, 148, 400, 169}), 0) << "nothing of the starting name shows";
    EXPECT_EQ(platform.disableCount, 1) << "the copy is painted with the window's input disabled";
}

TEST_F(NameDialog, PausesSixTicksAndTakesAPressOfBothButtonsAsOneClick) {
    platform.click(letterX('K'), letterY);
    platform.rightClick(letterX('L'), letterY);
    // The right button goes down during the pause that follows the left press; counted separately,
    // it would give "KLMM" and five pauses.
    platform.press(letterX('M'), letterY, LeftButton).pressDuringPause(letterX('M'), letterY, RightButton);
    platform.pausedTicks = 0;
    EXPECT_EQ(edit(""), "KLM");
    EXPECT_EQ(platform.pausedTicks, 4 * 6) << "three characters and OK";
}

TEST_F(NameDialog, OpensOnTheScreenOrEndsTheProgramWithoutMemoryForItsCopy) {
    platform.window.left = -50;
    EXPECT_EQ(edit("A"), "A");
    EXPECT_EQ(platform.window.left, 0) << "the window is moved back onto the display";

    platform.memory = 0;
    platform.alerts.clear();
    // The run reports false because the program ends inside the dialog.
    EXPECT_FALSE(run([&](Program& p) { editSecurityName(p.shell, "A"); }));
    EXPECT_TRUE(ended);
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].text, "Insufficient memory for this program !");
}

TEST_F(NameDialog, CursorsAndTheQuitQuestion) {
    platform.cursors.clear();
    // Answer 2 declines to quit and answer 1, used further down, accepts.
    platform.closeRequest().answer(2);
    type("Q");
    EXPECT_EQ(edit("A"), "AQ") << "declining to quit goes on with the dialog";
    // The list must match exactly, so the declined question may not add a cursor change.
    EXPECT_EQ(platform.cursors, (std::vector<Cursor>{Cursor::Hourglass, Cursor::Arrow, Cursor::Hourglass}));
    EXPECT_FALSE(program->shell.screenCopy.has_value()) << "the copy is discarded";

    platform.closeRequest().answer(1);
    // No click on "OK" is queued: accepting the question ends the run by itself.
    EXPECT_FALSE(run([&](Program& p) { editSecurityName(p.shell, "A"); }));
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace tarvolix
