/*
 * Drives the print-or-copy dialog on a scripted platform and checks its three outcomes: nothing at
 * all, a bitmap on the clipboard, or one finished print job. Answers are queued on the platform
 * before the dialog runs, and the alerts, cursors, clipboard and printed documents it recorded are
 * read afterwards. The fixture opens the warrant screen first, so that there is a real picture to
 * copy, and passes a page callback that counts its calls. The plain tests at the end start no
 * program: they check how a job gets its name, which slot a print refers to and how each page
 * begins.
 */
#include "screens/dialogs/PrintDialog.h"
#include "model/pages/PrintedTables.h"

#include "support/ModelFixtures.h"
#include "support/ScreenTest.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvolix {
namespace {

// Answers are counted from 1 in the order of the labels between the bars, so 2 picks "Clipboard"
// in "Cancel|Clipboard|Print table".
constexpr int cancelButton = 1;
constexpr int clipboardButton = 2;
constexpr int printButton = 3;

// PRINT on the warrant screen of a started program, which has drawn the screen on the Canvas.
class PrintDialogTest : public ScreenTest {
  protected:
    // Returns void because the ASSERT macros leave the function they stand in with a plain return.
    void openWarrantScreen() {
        start();
        // The click has to be queued before the menu runs, since the menu takes its input from the
        // script. The check of the module then shows that the position hit the warrants entry and
        // no other.
        platform.click(100, 267);
        ASSERT_TRUE(runMainMenu());
        ASSERT_EQ(program->analysis.module, Module::warrants);
    }
    // The dialog with a page that records that it was asked for.
    void runDialog(const PrintSubject& subject) {
        // The page is one known text, so a printed document can be recognised by a single item.
        // The counter tells a page that was not asked for from one that was asked for but did not
        // reach the printer.
        printOrCopyDialog(program->shell, naming, subject, [this](PrintJob& job) {
            ++pagesAsked;
            job.text(200, 100, "page");
        });
    }

    // Carries the last job name from one dialog to the next within a test. Each test gets a new
    // fixture object and so starts without a name.
    PrintNaming naming;
    int pagesAsked = 0;
    // Slots count from 0 and names from 1, so this unnamed slot 2 prints as "Option 3".
    const PrintSubject warrantSlot3{Module::warrants, "", 2};
};

TEST_F(PrintDialogTest, AsksInTheLanguageOfTheMoment) {
    const struct {
        uint8_t language;
        const char* text;
        const char* buttons;
    } languages[] = {
        {englishLanguage,
         "Copy screen to Clipboard ?|or|Print detailed table (please use printer font courier 10-12 cpi) ?",
         "Cancel|Clipboard|Print table"},
        {germanLanguage,
         "Bildschirm ins Clipboard kopieren ?|oder|Ausführlicher Tabellendruck (möglichst Druckerfont "
         "Courier 10-12 cpi wählen)?",
         "Abbruch|Clipboard|Tabellendruck"},
    };
    openWarrantScreen();
    for (const auto& l : languages) {
        // The texts are exchanged in the running shell between two dialogs, so wording kept from
        // the first pass would fail in the second.
        loadTexts(program->shell.texts, l.language);
        // Without this the second pass would find two alerts and look at the first one, which is
        // in the other language.
        platform.alerts.clear();
        platform.answer(cancelButton);
        runDialog(warrantSlot3);
        ASSERT_EQ(platform.alerts.size(), 1u);
        const ScriptedPlatform::AlertRecord& asked = platform.alerts.front();
        EXPECT_EQ(asked.icon, AlertIcon::Question);
        EXPECT_EQ(asked.text, l.text);
        EXPECT_EQ(asked.buttons, l.buttons);
        EXPECT_EQ(asked.defaultButton, cancelButton);
    }
}

// Cancel, chosen or taken as the default when the box is closed, touches neither the
// clipboard, nor the printer, nor the name of the last print.
TEST_F(PrintDialogTest, CancelTouchesNothing) {
    openWarrantScreen();
    // A name that slot 2 could not produce by itself ("Option 3" would be its own), so any
    // renaming shows.
    naming.lastDocumentName = "earlier";
    platform.answer(cancelButton);
    runDialog(warrantSlot3);
    runDialog(warrantSlot3); // no answer scripted: the default button
    EXPECT_EQ(platform.alerts.size(), 2u);
    EXPECT_FALSE(platform.clipboard.has_value());
    EXPECT_TRUE(platform.printed.empty());
    EXPECT_EQ(pagesAsked, 0);
    EXPECT_EQ(naming.lastDocumentName, "earlier");
}

TEST_F(PrintDialogTest, ClipboardGetsTheScreenAsABitmap) {
    openWarrantScreen();
    const Canvas& screen = program->shell.canvas;
    // Drops the cursor changes made while the warrant screen opened; the exact sequence compared
    // below is then the dialog's own.
    platform.cursors.clear();
    platform.answer(clipboardButton);
    runDialog(warrantSlot3);
    ASSERT_TRUE(platform.clipboard.has_value());
    // The corners of the copied area, 0 and 637, both belong to it, which gives 638 columns.
    EXPECT_EQ(platform.clipboard->width(), 638);
    EXPECT_EQ(platform.clipboard->height(), 400);
    EXPECT_TRUE(samePixels(*platform.clipboard, screen.image()));
    // The screen is no blank picture.
    std::set<std::uint32_t> colours;
    // Samples every fourth pixel both ways: 100 rows of 160 pixels are enough to find the colours
    // without reading the whole picture.
    for (int y = 0; y < 400; y += 4)
        for (int x = 0; x < 638; x += 4)
            colours.insert(platform.clipboard->pixel(x, y));
    EXPECT_GE(colours.size(), 4u);
    EXPECT_EQ(platform.cursors, (std::vector<Cursor>{Cursor::Hourglass, Cursor::Arrow}));
    EXPECT_TRUE(platform.printed.empty());
    EXPECT_EQ(pagesAsked, 0);
    EXPECT_EQ(platform.alerts.size(), 1u);
}

TEST_F(PrintDialogTest, ClipboardNeedsTheMemoryOfAScreenCopy) {
    openWarrantScreen();
    const std::uint64_t needed = program->shell.canvas.copySize(0, 0, 637, 399);
    // One byte too few must be refused and the exact amount accepted further down, which pins the
    // limit from both sides.
    platform.memory = needed - 1;
    platform.answer(clipboardButton);
    runDialog(warrantSlot3);
    EXPECT_FALSE(platform.clipboard.has_value());
    // Entry 0 is the dialog's question, entry 1 the refusal that follows the choice.
    ASSERT_EQ(platform.alerts.size(), 2u);
    EXPECT_EQ(platform.alerts[1].icon, AlertIcon::Exclamation);
    EXPECT_EQ(platform.alerts[1].text, "Insufficient memory for this program !");
    EXPECT_EQ(platform.alerts[1].buttons, "    OK    ");
    EXPECT_EQ(platform.cursors.back(), Cursor::Arrow);

    // The first run left the clipboard empty, so a bitmap found now can come only from this second
    // run.
    platform.memory = needed;
    platform.answer(clipboardButton);
    runDialog(warrantSlot3);
    EXPECT_TRUE(platform.clipboard.has_value());
}

TEST_F(PrintDialogTest, PrintTablePrintsOnePageAndEndsTheJob) {
    openWarrantScreen();
    // Two answers for two boxes in a row: the button of the question, then the confirmation of the
    // printer dialog.
    platform.answer(printButton).confirmPrint(true);
    runDialog(warrantSlot3);
    ASSERT_EQ(platform.printed.size(), 1u);
    const ScriptedPlatform::PrintedDocument& document = platform.printed.front();
    EXPECT_EQ(document.jobName, "Option 3");
    // The page callback only draws, so ending the job is left to the dialog.
    EXPECT_TRUE(document.ended);
    ASSERT_EQ(document.pages.size(), 1u);
    ASSERT_EQ(document.pages[0].size(), 1u);
    EXPECT_EQ(document.pages[0][0].text, "page");
    EXPECT_EQ(pagesAsked, 1);
    EXPECT_FALSE(platform.clipboard.has_value());
}

// A print dialog that the user cancels prints nothing, but the job was already named.
TEST_F(PrintDialogTest, CancelledPrintDialogPrintsNothing) {
    openWarrantScreen();
    platform.answer(printButton).confirmPrint(false);
    runDialog(warrantSlot3);
    EXPECT_TRUE(platform.printed.empty());
    EXPECT_EQ(pagesAsked, 0);
    EXPECT_EQ(naming.lastDocumentName, "Option 3");
}

TEST_F(PrintDialogTest, TheWarrantScreensPageUnderItsSlotsName) {
    openWarrantScreen();
    Securities& securities = program->securities;
    // With a name in the slot the job is called "BASF"; an unnamed slot 1 would give "Option 2".
    securities.currentOptionSlot = 1;
    securities.options[1].name = "BASF";
    platform.answer(printButton).confirmPrint(true);
    printOrCopyDialog(
        program->shell, naming, printSubjectOf(Module::warrants, securities),
        [&](PrintJob& job) { printTable(job, program->shell.texts, securities, Module::warrants); });
    ASSERT_EQ(platform.printed.size(), 1u);
    EXPECT_EQ(platform.printed[0].jobName, "BASF");
    ASSERT_EQ(platform.printed[0].pages.size(), 1u);
    EXPECT_EQ(platform.printed[0].pages[0].front().text.substr(0, 10), "Call: BASF");
}

// The rows build on each other, because one naming object runs through the whole table. A
// combination has no name of its own and takes the one before it: "Option 3" after the warrant,
// "BUND" after the named bond. Reordering the rows changes the expected names.
TEST(PrintDocumentName, IsTheSecurityOrItsSlotAndTheCombinationKeepsTheLast) {
    const struct {
        const char* why;
        PrintSubject subject;
        const char* name;
    } prints[] = {
        {"nothing printed yet", {Module::combinations, "", 0}, ""},
        {"warrant slot 2 without a name", {Module::warrants, "", 2}, "Option 3"},
        {"the combination after it", {Module::combinations, "", 0}, "Option 3"},
        {"future slot 0", {Module::futures, "", 0}, "Future 1"},
        {"bond slot 1", {Module::bonds, "", 1}, "Bond 2"},
        {"a bond the user named", {Module::bonds, "BUND", 1}, "BUND"},
        {"the combination after that", {Module::combinations, "", 0}, "BUND"},
    };
    PrintNaming naming;
    for (const auto& p : prints) {
        EXPECT_EQ(printDocumentName(naming, p.subject), p.name) << p.why;
        EXPECT_EQ(naming.lastDocumentName, p.name) << p.why;
    }
}

TEST(PrintSubjectOf, TakesTheCurrentSlotOfTheAnalysis) {
    Securities securities;
    // Option and future use slots other than 0, so a subject that ignored the current slot would
    // be caught. The bond slot stays at its initial value, which the table expects to be 0.
    securities.currentOptionSlot = 2;
    securities.options[2].name = "OPT";
    securities.currentFutureSlot = 1;
    securities.futures[1].name = "FUT";
    securities.bonds[0].name = "BON";
    const struct {
        Module module;
        std::string name;
        int slot;
    } cases[] = {{Module::warrants, "OPT", 2},
                 {Module::futures, "FUT", 1},
                 {Module::bonds, "BON", 0},
                 {Module::combinations, "", 0}};
    for (const auto& c : cases) {
        const PrintSubject subject = printSubjectOf(c.module, securities);
        EXPECT_EQ(subject.module, c.module);
        EXPECT_EQ(subject.securityName, c.name);
        EXPECT_EQ(subject.slot, c.slot);
    }
}

// Each analysis prints the page of its current slot. The combination lists the legs it values,
// from option slot 0 on, and centres its table on the current warrant.
TEST(PrintTable, EachAnalysisPrintsThePageOfItsCurrentSlot) {
    TextCatalogue texts;
    loadEnglishTexts(texts);
    Securities securities;
    securities.today = workedExampleToday();
    securities.currentOptionSlot = 1;
    OptionRecord& current = securities.options[1];
    current = workedExampleOption();
    // The name is set after the assignment, which replaces the whole record, name included.
    current.name = "BASF";
    runNormalValuation(current, securities.optionRun, normalTable(), securities.today);
    securities.currentFutureSlot = 2;
    securities.futures[2].name = "FDAX";
    securities.currentBondSlot = 1;
    securities.bonds[1].name = "BUND";
    const struct {
        Module module;
        const char* first;
    } pages[] = {{Module::warrants, "Call: BASF"},
                 {Module::futures, "Future: FDAX"},
                 {Module::bonds, "Bond: BUND"},
                 {Module::combinations, "Number/Amount"}};
    ScriptedPlatform platform;
    for (const auto& p : pages) {
        // Each job needs its own confirmation, and the newest document is the last in the list.
        platform.confirmPrint(true);
        std::unique_ptr<PrintJob> job = platform.startPrintJob("test");
        printTable(*job, texts, securities, p.module);
        job->endDocument();
        ASSERT_EQ(platform.printed.back().pages.size(), 1u) << p.first;
        EXPECT_EQ(platform.printed.back().pages[0].at(0).text, p.first);
    }

    // Picks up the page printed last, so the combination has to stay the final row of the table
    // above. Texts are keyed by position; a position without text reads as an empty string and
    // fails its comparison instead of stopping the test.
    std::map<std::pair<int, int>, std::string> combination;
    for (const auto& t : platform.printed.back().pages[0])
        combination[{t.x, t.y}] = t.text;
    const auto at = [&](int x, int y) { return combination[{x, y}]; };
    // The underlying of the header is slot 0's, still 0.
    EXPECT_EQ(at(pageColumns::combination.security, 200), "Underlying:    0.0");
    // No leg is valid, so the table's heading follows the total cash at 300; its first row is
    // 150 above the current warrant's 1000.
    EXPECT_EQ(at(pageColumns::combinationTable.underlying, 400),
              texts.combinationTexts[CombinationText::titleHeadings]);
    EXPECT_EQ(at(pageColumns::combinationTable.underlying, 500), "1150.0");

    // The main menu has no table: the job is started and ended, yet contains no page.
    platform.confirmPrint(true);
    std::unique_ptr<PrintJob> job = platform.startPrintJob("menu");
    printTable(*job, texts, securities, Module::mainMenu);
    job->endDocument();
    EXPECT_TRUE(platform.printed.back().pages.empty());
}

} // namespace
} // namespace tarvolix
