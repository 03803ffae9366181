/*
 * Tests the screen that asks for the date and time, by setting a fake clock, starting the program
 * on it, feeding scripted events and reading back clock, canvas and program state. The two dates
 * involved are kept apart throughout: clicks in the boxes change the platform's clock at once,
 * while the program's own date follows only when OK is clicked. A table of single clicks covers
 * the stepping rules, and the tests after it cover the layout in two languages, OK, repainting,
 * quitting and lack of memory. A run returns true either after OK or when the script is used up
 * with the screen still open, so tests tell the two apart by the screen copy, the button colour or
 * events left in the script.
 */
#include "screens/frame/DateScreen.h"
#include "support/ScreenTest.h"

#include <ostream>
#include <vector>

namespace tarvolix {
namespace {

class DateScreen : public ScreenTest {
  protected:
    // Starts the program on `clock` and opens the date screen on it.
    bool openDateScreen(const ClockTime& clock) {
        // The clock comes before start(), because the program takes its own date from it when it
        // starts.
        platform.clock = clock;
        start();
        // Forgets the cursor changes of the start, so that the first entry belongs to the date
        // screen.
        platform.cursors.clear();
        return reopenDateScreen();
    }
    bool reopenDateScreen() {
        // False means that the program ended while the screen was up, by a confirmed quit or for
        // lack of memory. Called by itself, this opens the screen on a program already running,
        // which lets a test change clock, language or memory after the start.
        return run([](Program& p) { confirmDateTime(p.shell, p.securities.today); });
    }
    int textsDrawnAt(int x, int y) const {
        int count = 0;
        // The log keeps texts that were later painted over, so this counts how often the position
        // was written and not what is visible now. Each comparison adds 1 or 0.
        for (const TextItem& item : program->shell.canvas.textLog())
            count += item.x == x && item.y == y;
        return count;
    }
};

// Covers all six values, the seconds too: they have no box on the screen, so a click must pass
// them through unchanged.
bool sameClock(const ClockTime& a, const ClockTime& b) {
    return a.day == b.day && a.month == b.month && a.year == b.year && a.hours == b.hours &&
           a.minutes == b.minutes && a.seconds == b.seconds;
}

// Where one click of each kind lands: the plus half and the minus half of each box.
constexpr int dayPlus = 50, dayMinus = 100, monthPlus = 140, monthMinus = 190, yearPlus = 230,
              yearMinus = 280, hoursPlus = 400, hoursMinus = 450, minutesPlus = 500, minutesMinus = 550;
// Inside the button row, which lies below the split line at y 199 and reaches down to the box's
// bottom line at y 235.
constexpr int buttonRow = 220;

// One row of the table: the clock at the start, a single click, and what the clock and both texts
// must show afterwards. A refused click has equal values before and after.
struct ClickCase {
    const char* name;
    ClockTime before;
    int x;
    int y;
    int buttons;
    ClockTime after;
    const char* date; // shown at (185, 139) after the click
    const char* time; // shown at (485, 139)
};

// The test library finds this function by the namespace of its argument, so it has to stay beside
// ClickCase. Without it a failing row would be reported as raw bytes instead of by its name.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the helpers of the fixture with the table's rows; the test body runs once for each row.
class DateScreenClicks : public DateScreen, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(DateScreenClicks, ChangeAtMostOneValueAndShowWhatTheClockHolds) {
    const ClickCase& c = GetParam();
    // Queued before the program starts and meant for the date screen. The script holds nothing
    // after it, so the run ends with the screen still open.
    platform.push({Event::Mouse, c.x, c.y, c.buttons});
    ASSERT_TRUE(openDateScreen(c.before));

    // The message spells out the clock that was found, since the comparison alone would report
    // only true or false.
    EXPECT_TRUE(sameClock(platform.clock, c.after))
        << platform.clock.day << "." << platform.clock.month << "." << platform.clock.year << " "
        << platform.clock.hours << ":" << platform.clock.minutes << ":" << platform.clock.seconds;
    // Every click rewrites both texts: once when the screen opens, once after the click.
    EXPECT_EQ(stringAt(185, 139), c.date);
    EXPECT_EQ(stringAt(485, 139), c.time);
    // Exactly two: fewer would mean that the click did not refresh the text, more that it was
    // handled repeatedly.
    EXPECT_EQ(textsDrawnAt(185, 139), 2);
    EXPECT_EQ(textsDrawnAt(485, 139), 2);
    // Today's date changes only with "OK".
    EXPECT_EQ(program->securities.today.todayDay, c.before.day);
    // No row clicks OK, so even a row that steps the clock, as from 1 to 2 January, leaves the
    // program on the date it started with.
    EXPECT_EQ(program->securities.today.todayYear, c.before.year);
}

// The rows follow a few rules. A date step that would give a day that does not exist, or a year
// outside 1900 to 2200, is refused and not corrected: a month added to 31 January would be 31
// February, so nothing changes. Date steps do not carry either, so December plus one month is
// refused. Hours and minutes wrap round within themselves: 23:30 plus an hour is 00:30 on the same
// date, and 10:59 plus a minute is 10:00. Clicks on lines, labels or gaps leave the clock alone
// but still rewrite both texts.
INSTANTIATE_TEST_SUITE_P(Table, DateScreenClicks,
                         ::testing::Values(ClickCase{"DayPlus",
                                                     {1, 1, 2027, 12, 0, 42},
                                                     dayPlus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {2, 1, 2027, 12, 0, 42},
                                                     "02.01.2027",
                                                     "12:00:42"},
                                           ClickCase{"DayPlusOn31MarchIsRefused",
                                                     {31, 3, 2027, 9, 15, 0},
                                                     dayPlus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {31, 3, 2027, 9, 15, 0},
                                                     "31.03.2027",
                                                     "09:15:00"},
                                           ClickCase{"DayPlusOn30AprilIsRefused",
                                                     {30, 4, 2027, 9, 15, 0},
                                                     dayPlus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {30, 4, 2027, 9, 15, 0},
                                                     "30.04.2027",
                                                     "09:15:00"},
                                           ClickCase{"DayMinusOnThe1stIsRefused",
                                                     {1, 4, 2027, 9, 15, 0},
                                                     dayMinus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {1, 4, 2027, 9, 15, 0},
                                                     "01.04.2027",
                                                     "09:15:00"},
                                           ClickCase{"DayPlusOn28February2027IsRefused",
                                                     {28, 2, 2027, 9, 15, 0},
                                                     dayPlus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {28, 2, 2027, 9, 15, 0},
                                                     "28.02.2027",
                                                     "09:15:00"},
                                           ClickCase{"DayPlusOn28February2028Gives29",
                                                     {28, 2, 2028, 9, 15, 0},
                                                     dayPlus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {29, 2, 2028, 9, 15, 0},
                                                     "29.02.2028",
                                                     "09:15:00"},
                                           ClickCase{"MonthPlusOn31JanuaryIsRefused",
                                                     {31, 1, 2027, 9, 15, 0},
                                                     monthPlus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {31, 1, 2027, 9, 15, 0},
                                                     "31.01.2027",
                                                     "09:15:00"},
                                           ClickCase{"MonthPlusInDecemberIsRefused",
                                                     {10, 12, 2027, 9, 15, 0},
                                                     monthPlus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {10, 12, 2027, 9, 15, 0},
                                                     "10.12.2027",
                                                     "09:15:00"},
                                           ClickCase{"MonthMinusInJanuaryIsRefused",
                                                     {10, 1, 2027, 9, 15, 0},
                                                     monthMinus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {10, 1, 2027, 9, 15, 0},
                                                     "10.01.2027",
                                                     "09:15:00"},
                                           ClickCase{"MonthMinus",
                                                     {10, 3, 2027, 9, 15, 0},
                                                     monthMinus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {10, 2, 2027, 9, 15, 0},
                                                     "10.02.2027",
                                                     "09:15:00"},
                                           ClickCase{"YearPlusFrom29FebruaryIsRefused",
                                                     {29, 2, 2028, 9, 15, 0},
                                                     yearPlus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {29, 2, 2028, 9, 15, 0},
                                                     "29.02.2028",
                                                     "09:15:00"},
                                           ClickCase{"YearMinus",
                                                     {5, 6, 2027, 9, 15, 0},
                                                     yearMinus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {5, 6, 2026, 9, 15, 0},
                                                     "05.06.2026",
                                                     "09:15:00"},
                                           // The years the records and the command line take.
                                           ClickCase{"YearMinusIn1900IsRefused",
                                                     {5, 6, 1900, 9, 15, 0},
                                                     yearMinus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {5, 6, 1900, 9, 15, 0},
                                                     "05.06.1900",
                                                     "09:15:00"},
                                           ClickCase{"YearPlusIn2200IsRefused",
                                                     {5, 6, 2200, 9, 15, 0},
                                                     yearPlus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {5, 6, 2200, 9, 15, 0},
                                                     "05.06.2200",
                                                     "09:15:00"},
                                           ClickCase{"HoursPlusAt23Gives0WithTheDateUnchanged",
                                                     {31, 12, 2027, 23, 30, 5},
                                                     hoursPlus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {31, 12, 2027, 0, 30, 5},
                                                     "31.12.2027",
                                                     "00:30:05"},
                                           ClickCase{"HoursMinusAt0Gives23WithTheDateUnchanged",
                                                     {1, 1, 2027, 0, 30, 5},
                                                     hoursMinus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {1, 1, 2027, 23, 30, 5},
                                                     "01.01.2027",
                                                     "23:30:05"},
                                           ClickCase{"MinutesPlusAt59Gives0WithTheHourUnchanged",
                                                     {1, 1, 2027, 10, 59, 5},
                                                     minutesPlus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {1, 1, 2027, 10, 0, 5},
                                                     "01.01.2027",
                                                     "10:00:05"},
                                           ClickCase{"MinutesMinusAt0Gives59WithTheHourUnchanged",
                                                     {1, 1, 2027, 10, 0, 5},
                                                     minutesMinus,
                                                     buttonRow,
                                                     LeftButton,
                                                     {1, 1, 2027, 10, 59, 5},
                                                     "01.01.2027",
                                                     "10:59:05"},
                                           // The half of the box decides, not the mouse button.
                                           ClickCase{"RightClickOnAPlusAdds",
                                                     {1, 1, 2027, 12, 0, 0},
                                                     dayPlus,
                                                     buttonRow,
                                                     RightButton,
                                                     {2, 1, 2027, 12, 0, 0},
                                                     "02.01.2027",
                                                     "12:00:00"},
                                           ClickCase{"ButtonRowIncludesTheBoxBottomLine",
                                                     {1, 1, 2027, 12, 0, 0},
                                                     dayPlus,
                                                     235,
                                                     LeftButton,
                                                     {2, 1, 2027, 12, 0, 0},
                                                     "02.01.2027",
                                                     "12:00:00"},
                                           ClickCase{"ClickInTheLabelRowRewritesTheUnchangedDate",
                                                     {1, 1, 2027, 12, 0, 0},
                                                     dayPlus,
                                                     190,
                                                     LeftButton,
                                                     {1, 1, 2027, 12, 0, 0},
                                                     "01.01.2027",
                                                     "12:00:00"},
                                           ClickCase{"ClickOnTheSplitLineChangesNothing",
                                                     {1, 1, 2027, 12, 0, 0},
                                                     dayPlus,
                                                     198,
                                                     LeftButton,
                                                     {1, 1, 2027, 12, 0, 0},
                                                     "01.01.2027",
                                                     "12:00:00"},
                                           ClickCase{"ClickOnTheMiddleLineChangesNothing",
                                                     {1, 1, 2027, 12, 0, 0},
                                                     80,
                                                     buttonRow,
                                                     LeftButton,
                                                     {1, 1, 2027, 12, 0, 0},
                                                     "01.01.2027",
                                                     "12:00:00"},
                                           ClickCase{"ClickBetweenTheDateAndTimeBoxesChangesNothing",
                                                     {1, 1, 2027, 12, 0, 0},
                                                     340,
                                                     buttonRow,
                                                     LeftButton,
                                                     {1, 1, 2027, 12, 0, 0},
                                                     "01.01.2027",
                                                     "12:00:00"}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             // The row's name becomes part of the test's name. The names must
                             // therefore differ from each other and consist of letters, digits and
                             // underscores only.
                             return std::string(info.param.name);
                         });

TEST_F(DateScreen, IsDrawnAsLaidOutInEnglish) {
    // Single-digit day, month, hour, minute and second, so that the leading zeros in both texts
    // are tested as well.
    ASSERT_TRUE(openDateScreen({7, 3, 2027, 8, 5, 9}));
    // Position and wording of each text, compared character by character; the blank at the start
    // of " Hours" counts too.
    const struct {
        int x, y;
        const char* text;
    } expected[] = {
        {75, 15, "Please confirm today's date:"},
        {75, 40, "The date must be correct, as it is used as a base for calculating interest and"},
        {75, 56, "yields. If the date is erroeous, interst will be wronlgy calculated."},
        {75, 72, "Input of time is optional."},
        {85, 139, "Date   :"},
        {185, 139, "07.03.2027"},
        {385, 139, "Time :"},
        {485, 139, "08:05:09"},
        {68, 181, "Day"},
        {155, 181, "Month"},
        {242, 181, "Year"},
        {404, 181, " Hours"},
        {492, 181, "Minutes"},
    };
    for (const auto& e : expected) {
        const TextItem* item = textAt(e.x, e.y);
        // Stops the test if nothing was drawn at the position, since the checks after it read
        // through the pointer.
        ASSERT_NE(item, nullptr) << e.text;
        EXPECT_EQ(item->text, e.text);
        EXPECT_EQ(item->font, FontRole::Standard) << e.text;
        EXPECT_EQ(item->colour, darkRed) << e.text;
        EXPECT_EQ(item->background, white) << e.text;
    }
    EXPECT_NE(findText("OK"), nullptr);

    // The plus and minus signs are 3-pixel strokes at y 216 .. 218 with white around them.
    for (int plusX : {58, 148, 238, 409, 499}) {
        // For the first box, with its plus at x 58, the horizontal stroke is probed at x 52 and
        // the upright one at x 59 near its top and x 57 near its bottom. White at x 60 then shows
        // that the upright is no wider than three pixels. Testing opposite edges catches a stroke
        // shifted by a single pixel.
        EXPECT_EQ(pixel(plusX - 6, 216), black) << plusX;
        EXPECT_EQ(pixel(plusX - 6, 218), black) << plusX;
        EXPECT_EQ(pixel(plusX - 6, 215), white) << plusX;
        EXPECT_EQ(pixel(plusX - 6, 219), white) << plusX;
        EXPECT_EQ(pixel(plusX + 1, 210), black) << plusX;
        EXPECT_EQ(pixel(plusX - 1, 224), black) << plusX;
        EXPECT_EQ(pixel(plusX + 2, 212), white) << plusX;
    }
    for (int minusX : {97, 187, 277, 448, 538}) {
        // A minus has the horizontal stroke alone and is probed on its right half: at x 103 for
        // the sign at 97.
        EXPECT_EQ(pixel(minusX + 6, 216), black) << minusX;
        EXPECT_EQ(pixel(minusX + 6, 218), black) << minusX;
        EXPECT_EQ(pixel(minusX + 6, 215), white) << minusX;
        EXPECT_EQ(pixel(minusX + 6, 219), white) << minusX;
    }
    // Box lines: the split at y 199, the middle lines, the shared edge of the date boxes.
    EXPECT_EQ(pixel(100, 199), black);
    EXPECT_EQ(pixel(450, 199), black);
    // The date boxes end at x 305 and the time boxes begin at x 386, so x 340 shows the panel
    // behind them.
    EXPECT_EQ(pixel(340, 199), lightGrey); // no split line between the date and time boxes
    // Each middle line halves its box: the day box from 35 to 125 is divided at 80, the hours box
    // from 386 to 476 at 431. They separate the plus half from the minus half.
    for (int middleX : {80, 170, 260, 431, 521})
        EXPECT_EQ(pixel(middleX, 230), black) << middleX;
    EXPECT_EQ(pixel(125, 190), black);
    // The explanation field's 2-pixel border and the raised panel around everything.
    EXPECT_EQ(pixel(30, 60), black);
    EXPECT_EQ(pixel(31, 60), black);
    EXPECT_EQ(pixel(32, 60), white);
    EXPECT_EQ(pixel(29, 60), lightGrey);
    EXPECT_EQ(pixel(300, 250), white);     // background pattern below the panel ...
    EXPECT_EQ(pixel(301, 250), lightGrey); // ... is the checkerboard
    // Light grey is the button at rest. After OK has been clicked the same button is red.
    EXPECT_EQ(pixel(300, 372), lightGrey); // the raised OK button

    // The copy of the screen is kept for as long as the date screen is open, as a sign that it has
    // not been left yet.
    ASSERT_TRUE(program->shell.screenCopy);
    // The hourglass stands while the screen is being built, and the arrow has to be back once it
    // waits for the user.
    EXPECT_EQ(platform.cursors.front(), Cursor::Hourglass);
    EXPECT_EQ(platform.cursors.back(), Cursor::Arrow);
}

// Every text of the screen stays inside the field it belongs to, in both languages.
TEST_F(DateScreen, NoTextLeavesItsFieldInEitherLanguage) {
    // Each field by its frame lines; a text must lie strictly between them.
    struct Field {
        // Coordinates of the frame lines themselves, not of the space inside them.
        int x1, y1, x2, y2;
    };
    // In order: the explanation, the date, the time, the labels of the five boxes and the OK
    // button. Neighbouring label fields share a frame line, such as x 125, which therefore belongs
    // to neither.
    const Field fields[] = {
        {31, 11, 610, 109},   {70, 130, 280, 160},  {370, 130, 580, 160},
        {35, 178, 125, 199},  {125, 178, 215, 199}, {215, 178, 305, 199},
        {386, 178, 476, 199}, {476, 178, 566, 199}, {253, 363, 387, 382},
    };
    for (int language : {englishLanguage, germanLanguage}) {
        platform.clock = {28, 12, 2027, 23, 58, 59};
        // The program is started anew for each language and switched over before the screen opens,
        // so its texts are drawn in that language from the first one on.
        start();
        program->shell.language = static_cast<uint8_t>(language);
        loadTexts(program->shell.texts, language);
        ASSERT_TRUE(reopenDateScreen());
        for (const TextItem& item : canvas().textLog()) {
            // An empty text occupies no pixels and cannot leave its field.
            if (item.text.empty())
                continue;
            // Width and height depend on the selected font, so the font the text was drawn in has
            // to be chosen before measuring.
            canvas().selectFont(item.font);
            // The last column covered by the text, hence the minus 1: a text at x 68 that is 30
            // wide ends at x 97.
            const int right = item.x + canvas().textWidth(item.text) - 1;
            const int bottom = item.y + canvas().textHeight() - 1;
            // The field is found by the text's upper left corner. The strict comparisons keep the
            // fields apart, so at most one can match; the lower right corner is then tested
            // against that one.
            const Field* home = nullptr;
            for (const Field& field : fields)
                if (field.x1 < item.x && item.x < field.x2 && field.y1 < item.y && item.y < field.y2)
                    home = &field;
            // A text that starts in no field is itself a failure, and going on would read through
            // a null pointer.
            ASSERT_NE(home, nullptr) << "no field at " << item.x << "," << item.y << ": " << item.text;
            EXPECT_LT(right, home->x2) << language << ": " << item.text;
            EXPECT_LT(bottom, home->y2) << language << ": " << item.text;
        }
    }
}

TEST_F(DateScreen, GermanTextsAreTheGermanCatalogue) {
    platform.clock = {7, 3, 2027, 8, 5, 9};
    start();
    // The start leaves the program in English, so the language and its texts are both replaced
    // before the screen is drawn.
    program->shell.language = germanLanguage;
    loadTexts(program->shell.texts, germanLanguage);
    ASSERT_TRUE(reopenDateScreen());
    EXPECT_EQ(stringAt(75, 15), "Bitte das heutige Datum einstellen bzw. bestätigen:");
    // The remark about the time stands at y 88, one text line of 16 pixels below its English place
    // at y 72.
    EXPECT_EQ(stringAt(75, 88), "Die Einstellung der Uhrzeit ist dagegen nicht zwingend.");
    EXPECT_EQ(stringAt(85, 139), "Datum  :");
    EXPECT_EQ(stringAt(385, 139), "Uhrzeit :");
    EXPECT_EQ(stringAt(404, 181), "Stunden");
    EXPECT_NE(findText("OK UND WEITER"), nullptr);
}

TEST_F(DateScreen, OkAfterYearPlusMovesTodayAndEveryRemainingLife) {
    platform.clock = {15, 6, 2027, 10, 0, 0};
    start();
    // A reference into the program's own records, so the life worked out at the end uses the same
    // warrant the program holds.
    OptionRecord& warrant = program->securities.options[0];
    warrant.maturityDay = 15;
    warrant.maturityMonth = 6;
    warrant.maturityYear = 2029;
    // The value to start from: the maturity is two years to the day after the date on the clock.
    EXPECT_DOUBLE_EQ(remainingLifeYears(15, 6, 2029, program->securities.today), 2.0);

    // Three events: step the year from 2027 to 2028, click OK, and one more click that nobody on
    // this screen may take.
    platform.click(yearPlus, buttonRow).click(320, 372).click(300, 300);
    ASSERT_TRUE(reopenDateScreen());
    // "OK" returns at once: the last click is left for the screen that opened the date screen.
    EXPECT_FALSE(platform.scriptDone());
    // The clock was moved by the year click, the program's date by OK; both have to arrive at the
    // same year.
    EXPECT_EQ(platform.clock.year, 2028);
    EXPECT_EQ(program->securities.today.todayDay, 15);
    EXPECT_EQ(program->securities.today.todayMonth, 6);
    EXPECT_EQ(program->securities.today.todayYear, 2028);
    // Five full months at 30.43 days and 15 days of June: 152.15 + 15 = 167.15.
    EXPECT_DOUBLE_EQ(program->securities.today.todayDayNumber, 5 * 30.43 + 15);
    // The maturity was not touched. The remaining life drops from 2.0 to 1.0 because it is worked
    // out from the program's date, which is now a year later.
    EXPECT_DOUBLE_EQ(remainingLifeYears(warrant.maturityDay, warrant.maturityMonth, warrant.maturityYear,
                                        program->securities.today),
                     1.0);
    // The OK button is left pressed, the copy discarded, the hourglass shown for the caller.
    EXPECT_EQ(pixel(260, 370), red);
    // Together with the red button this shows that the screen was left through OK and did not
    // merely run out of events.
    EXPECT_FALSE(program->shell.screenCopy);
    EXPECT_EQ(platform.cursors.back(), Cursor::Hourglass);
}

TEST_F(DateScreen, OkWithoutAChangeStillPicksUpADateThatMovedOn) {
    platform.clock = {31, 12, 2026, 23, 59, 59};
    start();
    // The start must have taken the old date, or the test would pass without OK doing anything.
    ASSERT_EQ(program->securities.today.todayYear, 2026);
    // Midnight passed while the program ran.
    platform.clock = {1, 1, 2027, 0, 0, 1};
    // The only event is OK, with no step before it, so the new date can come only from reading the
    // clock again.
    platform.click(320, 372);
    ASSERT_TRUE(reopenDateScreen());
    // OK was read from the script and nothing is left over.
    EXPECT_TRUE(platform.scriptDone());
    EXPECT_EQ(program->securities.today.todayDay, 1);
    EXPECT_EQ(program->securities.today.todayMonth, 1);
    EXPECT_EQ(program->securities.today.todayYear, 2027);
    // On 1 January no full month has passed, so the day number is 0 * 30.43 + 1.
    EXPECT_DOUBLE_EQ(program->securities.today.todayDayNumber, 1.0);
}

TEST_F(DateScreen, OkButtonBorderLinesDoNotFinish) {
    // One click on each border line: left at x 250, right at x 390, top at y 360 and bottom at y
    // 385. The other coordinate lies well inside the button each time, so the line alone decides.
    platform.click(250, 372).click(390, 372).click(320, 360).click(320, 385);
    ASSERT_TRUE(openDateScreen({1, 1, 2027, 12, 0, 0}));
    // All four clicks were read and none ended the screen. Had one of them counted as OK, the
    // later ones would still be in the script, or the copy would be gone.
    EXPECT_TRUE(platform.scriptDone());
    EXPECT_TRUE(program->shell.screenCopy); // still open
    EXPECT_EQ(pixel(300, 372), lightGrey);
}

TEST_F(DateScreen, RepaintShowsTheDateLastSetNotTheOneTheScreenOpenedWith) {
    // The picture after one day plus ...
    platform.click(dayPlus, buttonRow);
    ASSERT_TRUE(openDateScreen({1, 1, 2027, 12, 0, 0}));
    // A copy of the picture, because the program is started again below and draws on its canvas
    // anew.
    const Image afterClick = canvas().image();

    // ... is what a redraw request and a declined quit confirmation paint back.
    platform.click(dayPlus, buttonRow).redrawRequest();
    ASSERT_TRUE(openDateScreen({1, 1, 2027, 12, 0, 0}));
    EXPECT_EQ(stringAt(185, 139), "02.01.2027");
    EXPECT_TRUE(samePixels(canvas().image(), afterClick));
    EXPECT_GT(platform.disableCount, 0);

    // Answer 2 declines to quit and the screen goes on; answer 1 in the next test confirms it.
    platform.click(dayPlus, buttonRow).closeRequest().answer(2);
    ASSERT_TRUE(openDateScreen({1, 1, 2027, 12, 0, 0}));
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].text, "Quit program ?");
    // Also shows that nothing of the alert stays on the canvas and that the stepped date survived
    // the question.
    EXPECT_TRUE(samePixels(canvas().image(), afterClick));
    EXPECT_TRUE(platform.windowOpen);
}

TEST_F(DateScreen, QuitConfirmedEndsTheProgram) {
    platform.closeRequest().answer(1);
    // The quit leaves the screen from within, so the run reports false instead of returning as
    // after OK.
    EXPECT_FALSE(openDateScreen({1, 1, 2027, 12, 0, 0}));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(platform.windowOpen);
    // The copy has to be given up on this way out too, not just after OK.
    EXPECT_FALSE(program->shell.screenCopy);
}

TEST_F(DateScreen, TooLittleMemoryForItsCopyEndsTheProgram) {
    platform.clock = {1, 1, 2027, 12, 0, 0};
    // Started by itself and not through openDateScreen, because the memory may shrink only after
    // the program is up and before the screen opens. The canvas that tells the size exists only
    // from then on as well.
    start();
    // One byte less than a copy of the full 638 by 400 screen takes.
    platform.memory = canvas().copySize(0, 0, 637, 399) - 1;
    // Left in the script on purpose: if the screen opened in spite of the refusal, this click
    // would move the clock to 2 January.
    platform.click(dayPlus, buttonRow);
    EXPECT_FALSE(reopenDateScreen());
    EXPECT_TRUE(ended);
    // Just the one message and no question whether to quit: the user has no choice here.
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].icon, AlertIcon::Exclamation);
    EXPECT_EQ(platform.alerts[0].text, "Insufficient memory for this program !");
    EXPECT_EQ(platform.alerts[0].buttons, "    OK    ");
    EXPECT_FALSE(platform.windowOpen);
    // No click was handled: the clock is as it was.
    EXPECT_EQ(platform.clock.day, 1);
}

TEST_F(DateScreen, MovesWithoutAButtonAreNoClicks) {
    // The pointer passes over a plus half and over the OK button without a mouse button held, with
    // an unrelated event in between. Reading either move as a click would step the day or close
    // the screen.
    platform.move(dayPlus, buttonRow).otherEvent().move(320, 372);
    ASSERT_TRUE(openDateScreen({1, 1, 2027, 12, 0, 0}));
    EXPECT_EQ(platform.clock.day, 1);
    // Once, for the opening. A click would have written the date a second time even if it changed
    // nothing.
    EXPECT_EQ(textsDrawnAt(185, 139), 1);
    EXPECT_EQ(platform.pauseCount, 0);
}

} // namespace
} // namespace tarvolix
